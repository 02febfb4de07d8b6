/*
 * Runs the car wash hub, where two robot arms sweep along the car, one spraying water and the
 * other foam. Each update turns the two inputs into arm positions, from 0 at the car's left end to
 * 1 at its right, and poses the joints from them. The positions then act on a grid of foam points,
 * whose levels drive the particles, the bubble sound and a closing sparkle. Setting a car measures
 * its body and lays out that grid, so arms and foam share the same bounds.
 */
#include "pylex/modes/pylex_car_wash.h"

#include "app/core/util.h"
#include "engine/core/random.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/particles.h"
#include "engine/rendering/renderer.h"

namespace Pylex {

REGISTER_COMPONENT(PylexCarWashBehaviour);

void PylexCarWashBehaviour::ArmLayoutData::Bind(Fields& fields) {
    fields.Required("Rotation1", Rotation1);
    fields.Required("Rotation2", Rotation2);
    fields.Required("Rotation3", Rotation3);
    fields.Required("BaseToEndLength", BaseToEndLength);
}

void PylexCarWashBehaviour::ArmData::Bind(Fields& fields) {
    fields.Required("RobotArmBehaviour", RobotArmBehaviour);
    fields.Required("ClosestArmLayoutData", ClosestArmLayoutData);
    fields.Required("FurthestArmLayoutdata", FurthestArmLayoutdata);
    fields.Optional("LoopingAudioClip", LoopingAudioClip);
    fields.Optional("StoppingAudioClip", StoppingAudioClip);
}

void PylexCarWashBehaviour::FoamLayerData::Bind(Fields& fields) {
    fields.Required("FoamLevel", FoamLevel);
    fields.Optional("ParticleTemplate", ParticleTemplate);
    fields.Optional("EmissionRateOverTime", EmissionRateOverTime);
    fields.Optional("ShapeRadius", ShapeRadius);
}

void PylexCarWashBehaviour::Bind(Fields& fields) {
    PylexGarageHubBehaviour::Bind(fields);
    fields.Required("_armDataList", _armDataList);
    fields.Optional("_foamLayerDataList", _foamLayerDataList);
    fields.Optional("_foamClearTemplate", _foamClearTemplate);
    fields.Optional("_sparkleTemplate", _sparkleTemplate);
    fields.Optional("_foamDropObject", _foamDropObject);
    fields.Optional("_audioMixer", _audioMixer);
    fields.Optional("_audioMixerGroup", _audioMixerGroup);
    fields.Optional("_bubblesLoopAudioClip", _bubblesLoopAudioClip);
    fields.Optional("_bubblesStoppingAudioClip", _bubblesStoppingAudioClip);
    fields.Optional("_rinseVOIdList", _rinseVOIdList);
    fields.Optional("_foamVOIdList", _foamVOIdList);
    fields.Optional("_cleaningVOIdList", _cleaningVOIdList);
    fields.Optional("_enterModeVOIdList", _enterModeVOIdList);
    fields.Optional("_exitModeVOIdList", _exitModeVOIdList);
    fields.Optional("_promptPlayVOIdList", _promptPlayVOIdList);
    fields.Optional("_idleVOIdList", _idleVOIdList);
    // OnInit and UpdateArm index this list by arm number without a check of their own, so a wrong
    // count has to fail at load.
    if (_armDataList.size() != PylexCarWash::ArmCount)
        throw LoadError(fmt::format("the car wash has {} arms, not {}", PylexCarWash::ArmCount, _armDataList.size()));
}

// Finds the three joint angles for a wanted reach by mixing two authored poses. With lengths 2 and
// 4, a reach of 3 gives t 0.5, so angles of 10 and 50 mix to 30. A reach outside the two lengths
// gets the nearer pose, and equal lengths give the closest pose instead of a division by zero.
PylexCarWashBehaviour::ArmLayoutData PylexCarWashBehaviour::CalculateArmEntendData(float desiredLength,
                                                                                   const ArmLayoutData& closest,
                                                                                   const ArmLayoutData& furthest) {
    const float span = furthest.BaseToEndLength - closest.BaseToEndLength;
    const float t = span == 0 ? 0 : std::clamp((desiredLength - closest.BaseToEndLength) / span, 0.f, 1.f);
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(closest.Rotation1, furthest.Rotation1), mix(closest.Rotation2, furthest.Rotation2),
            mix(closest.Rotation3, furthest.Rotation3), mix(closest.BaseToEndLength, furthest.BaseToEndLength)};
}

void PylexCarWash::OnInit() {
    _carWashBehaviour = Behaviour().As<PylexCarWashBehaviour>();
    const PylexCarWashBehaviour& b = *_carWashBehaviour;
    // The voice lists are made before the arms because each arm keeps a bare pointer to one of
    // them.
    _rinseWheelVOList = PylexVOList::CreateVOList(b.RinseVOIdList().IdList, VOManager());
    _foamWheelVOList = PylexVOList::CreateVOList(b.FoamVOIdList().IdList, VOManager());
    _cleaningWheelVOList = PylexVOList::CreateVOList(b.CleaningVOIdList().IdList, VOManager());
    _enterModeVOList = PylexVOList::CreateVOList(b.EnterModeVOIdList().IdList, VOManager());
    _exitModeVOList = PylexVOList::CreateVOList(b.ExitModeVOIdList().IdList, VOManager());
    _promptPlayVOList = PylexVOList::CreateVOList(b.PromptPlayVOIdList().IdList, VOManager());
    _idleVOList = PylexVOList::CreateVOList(b.IdleVOIdList().IdList, VOManager());
    const Ref<SceneObject> root = &_carWashBehaviour->GetObject();
    _armDataList.clear();
    for (int i = 0; i < ArmCount; ++i) {
        const PylexCarWashBehaviour::ArmData& authored = b.ArmDataList()[static_cast<size_t>(i)];
        ArmData arm;
        arm.RobotArmController = std::make_shared<PylexRobotArmController>();
        arm.RobotArmController->Init(authored.RobotArmBehaviour, AnimatorLayerCount);
        PylexAnimatorController& animator = arm.RobotArmController->AnimatorController();
        for (const std::string_view state :
             {ArmIdleAnimationStateName, ArmEntryAnimationStateName, ArmExitAnimationStateName})
            animator.TryRegisterAnimationState(state, ArmAnimationLayerIndex);
        for (const std::string_view state :
             {WaterSprayLoop1AnimationStateName, WaterSprayLoop2AnimationStateName, WaterSprayLoop3AnimationStateName,
              WaterSprayLoop4AnimationStateName, WaterSprayIdleAnimationStateName})
            animator.TryRegisterAnimationState(state, WaterSprayAnimationLayerIndex);
        for (const std::string_view state :
             {WaterTapOnAnimationStateName, WaterTapOffAnimationStateName, WaterTapIdleAnimationStateName})
            animator.TryRegisterAnimationState(state, WaterTapAnimationLayerIndex);
        // This is a number of engagements, not seconds: UpdateArm compares it with EngagedCount.
        arm.TryPlayVONextEngagedCount = RandomRange(TryPlayArmVOAfterSecondsMin, TryPlayArmVOAfterSecondsMax);
        arm.AudioBlender = std::make_shared<PylexAudioBlend>();
        arm.AudioBlender->Init(fmt::format("ArmAudioBlend{}", i), root, 2, b.AudioMixer(), b.AudioMixerGroup(), 5);
        arm.LoopingAudioClip = authored.LoopingAudioClip;
        arm.StoppingAudioClip = authored.StoppingAudioClip;
        // Arm 0 sprays water and arm 1 foam, and OnUpdate passes their positions to
        // UpdateFoamLevels in these roles.
        arm.VOList = i == 0 ? _rinseWheelVOList.get() : _foamWheelVOList.get();
        _armDataList.push_back(arm);
    }
    _foamData = {};
    _foamParticlesRootObject = SceneObject::Create("FormParticlesRoot", root);
    _foamBatch = ParticleBatch::Create(_foamParticlesRootObject);
    ShowOnGarageLayer(*_foamParticlesRootObject);
    _bubbleAudioBlend.Init("BubbleAudioBlend", root, 2, b.AudioMixer(), b.AudioMixerGroup(), 5);
    if (b.SparkleTemplate()) {
        _sparkleObject = Instantiate(b.SparkleTemplate(), root);
        ShowOnGarageLayer(*_sparkleObject);
        _sparkleParticleSystem = _sparkleObject->GetComponentInChildren<ParticleSystem>(true);
    }
    // With no sparkle running, this just turns emission off, so that the new object does not emit
    // until a wash is done.
    UpdateSparkle(0);
}

void PylexCarWash::OnDeInit() {
    ResetFoam();
    _carInstanceObject = {};
    for (ArmData& arm : _armDataList) {
        arm.AudioBlender->DeInit();
        arm.RobotArmController->DeInit();
    }
    // The arms go before the voice lists are destroyed below, since their VOList pointers lead
    // into them.
    _armDataList.clear();
    _bubbleAudioBlend.DeInit();
    if (_sparkleObject)
        Destroy(_sparkleObject);
    _sparkleObject = {};
    _sparkleParticleSystem = {};
    if (_foamParticlesRootObject)
        Destroy(_foamParticlesRootObject);
    _foamParticlesRootObject = {};
    _foamBatch = {};
    for (std::unique_ptr<PylexVOList>* list : {&_rinseWheelVOList, &_foamWheelVOList, &_cleaningWheelVOList,
                                               &_enterModeVOList, &_exitModeVOList, &_promptPlayVOList, &_idleVOList})
        PylexVOList::DestroyVOList(*list);
    _carWashBehaviour = {};
}

void PylexCarWash::ShowOnGarageLayer(SceneObject& effect) const {
    // Made while the garage runs, the effects are seen only by its camera once they are on its layer.
    if (RenderLayer() > 0)
        Util::SetObjectAndChildrensLayer(effect, RenderLayer());
}

bool PylexCarWash::IsFoamActive() const {
    return std::ranges::any_of(_foamData.FoamAreaDataList, [](const FoamAreaData& area) { return area.Level > 0; });
}

// Takes over a new car: clears the old bounds, looks for the body mesh, and sets the sweep range
// and the foam grid from it. Passing the same car again changes nothing, which keeps the foam
// already on it. Null means that there is no car.
void PylexCarWash::SetCarInstanceObject(Ref<SceneObject> car) {
    if (car == _carInstanceObject)
        return;
    // Until a body is found the car has zero width, which makes ArmGunIntensity return 0, so
    // neither foam nor water takes effect.
    _worldCarBoundsMin = _worldCarBoundsMax = _targetLeftCar = _targetRightCar = _dTargetLeftRightCar = Vec3(0);
    _worldCarBoundsSet = false;
    if (car && car->ChildCount() > 0) {
        // The body's mesh is on the car's first child, or further down where the wheels controller split it off.
        Ref<Renderer> body;
        for (const Ref<SceneObject>& object : car->Child(0)->Subtree()) {
            const Ref<Renderer> renderer = object->GetComponent<Renderer>();
            if (renderer && renderer->GetMesh()) {
                body = renderer;
                break;
            }
        }
        if (body) {
            SetCarBounds(*car, *body->GetMesh());
            const Vec3 size = _worldCarBoundsMax - _worldCarBoundsMin;
            // The grid is inset by a tenth of the size at the left, right and bottom, and by 0.35
            // of it at the top. A car 4 wide and 2 high that starts at 0, 0 gets foam from x 0.4
            // to 3.6 and from y 0.2 to 1.3.
            SetupFoam(Vec2(_worldCarBoundsMin.x + 0.1f * size.x, _worldCarBoundsMin.y + 0.1f * size.y),
                      Vec2(_worldCarBoundsMax.x - 0.1f * size.x, _worldCarBoundsMax.y - 0.35f * size.y),
                      _worldCarBoundsMin.z - FoamOffsetZ, FoamMinSpacing);
        }
    }
    if (!car || car->ChildCount() == 0)
        StopSparkles();
    _voIdleTimer = 0;
    _carInstanceObject = car;
}

// Turns the mesh's box into world bounds, then gives each arm the yaw and distance to both ends of
// the car, which UpdateArm mixes by the arm's position.
void PylexCarWash::SetCarBounds(const SceneObject& car, const Mesh& mesh) {
    Bounds local = mesh.GetBounds();
    const Vec3 centre = local.Center();
    Vec3 extents = local.Extents();
    // Half the contraction comes off the half size, so the full height shrinks by the whole
    // constant: with 0.2, a height of 1.4 becomes 1.2. The floor at zero keeps a small box from
    // turning inside out.
    extents.y = std::max(0.f, extents.y - ContractCarBoundingBoxHeight * 0.5f);
    extents.z = std::max(0.f, extents.z - ContractCarBoundingBoxLength * 0.5f);
    const Vec3 a = car.TransformPoint(centre - extents);
    const Vec3 b = car.TransformPoint(centre + extents);
    // A turned car can swap the two corners: after half a turn about y, the local minimum has the
    // larger world x. Sorting them keeps the left end below the right end.
    _worldCarBoundsMin = glm::min(a, b);
    _worldCarBoundsMax = glm::max(a, b);
    _targetLeftCar = _worldCarBoundsMin;
    // Both ends share the lowest y and z, so they differ in x alone and the sweep runs along world
    // x.
    _targetRightCar = Vec3(_worldCarBoundsMax.x, _worldCarBoundsMin.y, _worldCarBoundsMin.z);
    _dTargetLeftRightCar = _targetRightCar - _targetLeftCar;
    _worldCarBoundsSet = true;
    for (ArmData& arm : _armDataList) {
        PylexRobotArmController::JointData joint;
        if (!arm.RobotArmController->TryGetJointData(ArmBaseJointId, joint) || !joint.Transform)
            continue;
        const Vec3 p = joint.Transform->Position();
        Vec3 left = _targetLeftCar - p;
        Vec3 right = _targetRightCar - p;
        // Height is dropped because the base joint turns about y and the reach is measured in the
        // ground plane. An end at x -1 and z 1 from the joint gives a yaw of -45 degrees, stored
        // in radians, and a distance of about 1.41.
        left.y = right.y = 0;
        arm.TargetLeftCarBaseRotationY = std::atan2(left.x, left.z);
        arm.TargetRightCarBaseRotationY = std::atan2(right.x, right.z);
        arm.TargetLeftCarDistance = glm::length(left);
        arm.TargetRightCarDistance = glm::length(right);
    }
}

void PylexCarWash::ResetFoam() {
    for (FoamAreaData& area : _foamData.FoamAreaDataList) {
        for (const Ref<ParticleSystem>& particles : area.ParticleSystemList) {
            if (particles)
                Destroy(Ref<SceneObject>(&particles->GetObject()));
        }
        if (area.FoamClearObject)
            Destroy(area.FoamClearObject);
    }
    _foamData.FoamAreaDataList.clear();
    _reusabledFoamDataList.clear();
}

// Lays out the foam points like bricks: even rows span the full width, while odd rows start half a
// step in and have one point fewer. The spacing is a minimum, since the steps are stretched to
// reach both edges. With a spacing of 0.5, a width of 3.2 gives 6 steps of about 0.53 and a height
// of 1.1 gives 2 steps of 0.55, so the rows hold 7, 6 and 7 points.
void PylexCarWash::SetupFoam(Vec2 planeMin, Vec2 planeMax, float depth, Vec2 spacing) {
    ResetFoam();
    const Vec2 size = planeMax - planeMin;
    const int columns = std::max(0, static_cast<int>(std::floor(size.x / spacing.x)));
    const int rows = std::max(0, static_cast<int>(std::floor(size.y / spacing.y)));
    const float stepX = columns == 0 ? size.x : size.x / static_cast<float>(columns);
    const float stepY = rows == 0 ? size.y : size.y / static_cast<float>(rows);
    // A height of less than one spacing leaves a single row, which is placed at half height.
    const float offsetY = rows == 0 ? stepY / 2 : 0;
    for (int row = 0; row <= rows; ++row) {
        const bool even = row % 2 == 0;
        const int points = even ? columns + 1 : columns;
        const float startX = even ? planeMin.x : planeMin.x + stepX / 2;
        for (int column = 0; column < points; ++column) {
            const Vec3 point(startX + stepX * static_cast<float>(column),
                             offsetY + planeMin.y + stepY * static_cast<float>(row), depth);
            FoamAreaData area;
            area.Location = point;
            if (_carWashBehaviour->FoamClearTemplate()) {
                area.FoamClearObject = Instantiate(_carWashBehaviour->FoamClearTemplate(), _foamParticlesRootObject);
                ShowOnGarageLayer(*area.FoamClearObject);
                area.FoamClearObject->SetLocalPosition(point);
                area.FoamClearObject->SetActive(false);
            }
            for (const PylexCarWashBehaviour::FoamLayerData& layer : _carWashBehaviour->FoamLayerDataList()) {
                if (!layer.ParticleTemplate)
                    continue;
                const Ref<SceneObject> effect = Instantiate(layer.ParticleTemplate, _foamParticlesRootObject);
                ShowOnGarageLayer(*effect);
                effect->SetLocalPosition(point);
                const Ref<ParticleSystem> particles = effect->GetComponentInChildren<ParticleSystem>(true);
                if (particles) {
                    particles->emissionEnabled = false;
                    if (_foamBatch)
                        _foamBatch->Join(*particles);
                }
                // Added even when null, so that the index matches the list that UpdateFoamLevels
                // builds, with one entry for each layer that has a template.
                area.ParticleSystemList.push_back(particles);
            }
            _foamData.FoamAreaDataList.push_back(std::move(area));
        }
    }
}

// Tells how strongly a spray hits a point, from 1 at the arm's position down to 0 at the radius,
// measured in fractions of the car's width. With the left end at x -2 and a width of 4, a point at
// x 0 lies at 0.5, so an arm at 0.4 with a radius of 0.2 hits it at half strength.
float PylexCarWash::ArmGunIntensity(float armPosition, float radius, bool engaged, float pointX) const {
    if (!engaged || _dTargetLeftRightCar.x == 0)
        return 0;
    const float along = (pointX - _targetLeftCar.x) / _dTargetLeftRightCar.x;
    return 1 - std::clamp(std::abs(armPosition - along) / radius, 0.f, 1.f);
}

// Advances the foam points by one step, then sets the bubble sound and the sparkle from the sum of
// their levels. A point that water has hit is closed to new foam for FoamClearShownFor seconds and
// adds nothing to the sum in that time, because its level was set to 0 when the washing began.
void PylexCarWash::UpdateFoamLevels(float dt, float foamPosition, bool foamEngaged, float waterPosition,
                                    bool waterEngaged) {
    if (!_carWashBehaviour)
        return;
    float total = 0;
    for (FoamAreaData& area : _foamData.FoamAreaDataList) {
        const float foam = ArmGunIntensity(foamPosition, GunRadius, foamEngaged, area.Location.x);
        const float water = ArmGunIntensity(waterPosition, GunRadius, waterEngaged, area.Location.x);
        if (area.WashingAway) {
            area.WashingAwayTimer += dt;
            if (area.WashingAwayTimer > FoamClearShownFor) {
                if (area.FoamClearObject)
                    area.FoamClearObject->SetActive(false);
                area.WashingAway = false;
                area.WashingAwayTimer = 0;
            }
        } else {
            // Water wins where both sprays overlap: the level falls there even though foam is
            // landing.
            if (foam > 0 && water <= 0) {
                area.Level += foam * FoamGrowthSpeed * dt;
                _requiresSparkleOnClean = true;
            } else {
                area.Level -= FoamDecaySpeed * dt;
            }
            area.Level = std::clamp(area.Level, 0.f, 1.f);
            area.WashingAway = water > 0;
            // The level is added before the water clears it, so the point still counts as foamy in
            // the update that washes it.
            total += area.Level;
            if (water > 0 && area.Level > 0) {
                if (area.FoamClearObject)
                    area.FoamClearObject->SetActive(true);
                area.Level = 0;
            }
        }
        _reusabledFoamDataList.clear();
        for (const PylexCarWashBehaviour::FoamLayerData& layer : _carWashBehaviour->FoamLayerDataList()) {
            FoamParticleData data;
            data.Enabled = !area.WashingAway && area.Level >= layer.FoamLevel && _carInstanceObject;
            data.ShapeRadius = layer.ShapeRadius;
            // Washed foam gets a downward pull of 5 to 10, while standing foam gets a lift of up
            // to 0.1. The value is drawn anew in each update.
            data.ForceMultipierMinY = area.WashingAway ? -10.f : 0.f;
            data.ForceMultipierMaxY = area.WashingAway ? -5.f : 0.1f;
            // A layer without a template replaces the settings of the nearest earlier layer that
            // has one, once its own level is reached, so the order of the list matters. Take a
            // first layer from level 0.1 with radius 0.2 and a second, without a template, from
            // 0.5 with radius 0.4: at level 0.6 the first layer's particles run with radius 0.4.
            if (layer.ParticleTemplate)
                _reusabledFoamDataList.push_back(data);
            else if (data.Enabled && !_reusabledFoamDataList.empty())
                _reusabledFoamDataList.back() = data;
        }
        for (size_t k = 0; k < area.ParticleSystemList.size(); ++k) {
            const Ref<ParticleSystem>& particles = area.ParticleSystemList[k];
            if (!particles)
                continue;
            if (k >= _reusabledFoamDataList.size()) {
                particles->emissionEnabled = false;
                continue;
            }
            const FoamParticleData& data = _reusabledFoamDataList[k];
            particles->emissionEnabled = data.Enabled;
            particles->SetArea(Vec3(data.ShapeRadius * 2));
            // The force pushes up for positive values; the particles' gravity pulls down.
            particles->SetGravity(-Engine::Random::Range(data.ForceMultipierMinY, data.ForceMultipierMaxY));
        }
    }
    const size_t areas = _foamData.FoamAreaDataList.size();
    const float average = areas == 0 ? 0 : std::clamp(total / static_cast<float>(areas), 0.f, 1.f);
    if (average >= BubbleSoundThreshold) {
        _bubbleAudioBlend.TryPlay(0, _carWashBehaviour->BubblesLoopAudioClip(), false, true);
        _bubblesStoppingPlayed = false;
    } else if (!_bubblesStoppingPlayed) {
        // The flag takes the call's result, so a stopping sound that was refused is tried again in
        // the next update.
        _bubblesStoppingPlayed =
            _bubbleAudioBlend.TryPlay(1, _carWashBehaviour->BubblesStoppingAudioClip(), false, false);
    }
    // The total can reach exactly zero because each level is clamped there. The sparkle needs foam
    // to have landed beforehand and then an unbroken clean spell of SparkleDelayTime, since
    // returning foam sets the delay back to zero.
    if (total <= 0 && _requiresSparkleOnClean) {
        _sparkleDelayTimer += dt;
        if (_sparkleDelayTimer >= SparkleDelayTime && !_sparklePlaying) {
            _sparkleTimer = 0;
            _sparklePlaying = true;
        }
    } else {
        _sparkleDelayTimer = 0;
    }
}

void PylexCarWash::UpdateSparkle(float dt) {
    if (!_sparklePlaying) {
        if (_sparkleParticleSystem)
            _sparkleParticleSystem->emissionEnabled = false;
        return;
    }
    const float height = _worldCarBoundsMax.y - _worldCarBoundsMin.y;
    const float fraction = std::clamp(_sparkleTimer / SparkleTime, 0.f, 1.f);
    const Vec3 from = _targetLeftCar + Vec3(0, height, 0);
    const Vec3 to = _targetRightCar + Vec3(0, height, 0);
    if (_sparkleObject)
        _sparkleObject->SetLocalPosition(from + (to - from) * fraction);
    // Emission ends before the sweep does, so that the last particles get time to die out. A sweep
    // of 2 seconds with a margin of 0.5 emits until 1.5.
    if (_sparkleParticleSystem)
        _sparkleParticleSystem->emissionEnabled = SparkleTime - _sparkleTimer > SparkleStopEmittingBeforeEndTime;
    if (fraction >= 1) {
        _sparklePlaying = false;
        // Clearing this gives one sweep for each wash, and foam that lands later sets it again.
        _requiresSparkleOnClean = false;
    }
    _sparkleTimer += dt;
}

// Changes the flags and the delay alone; emission goes off at the next UpdateSparkle.
void PylexCarWash::StopSparkles() {
    _sparklePlaying = false;
    _requiresSparkleOnClean = false;
    _sparkleDelayTimer = 0;
}

void PylexCarWash::PlayIfQuiet(PylexVOList& list) {
    if (!VOManager() || !VOManager()->IsPlaying())
        list.PlayNext(false, false);
}

// Runs one arm for one update: entry and exit state, sounds on a press or release, spray and tap
// animation, sweep target, motion, and finally the joints. Input counts only while the arm is idle
// and the hub is active, so an arm that is entering or leaving does not spray.
void PylexCarWash::UpdateArm(int index, ArmData& arm, bool input, float dt) {
    PylexAnimatorController& animator = arm.RobotArmController->AnimatorController();
    if (arm.State == ArmData::StateType::Exiting &&
        animator.IsAnimationStateAtEnd(ArmExitAnimationStateName, ArmAnimationLayerIndex))
        arm.State = ArmData::StateType::WaitingToEnter;
    else if (arm.State == ArmData::StateType::Entering &&
             animator.IsAnimationStateAtEnd(ArmIdleAnimationStateName, ArmAnimationLayerIndex))
        arm.State = ArmData::StateType::Idle;
    const bool engaged = arm.State == ArmData::StateType::Idle && Active() && input;
    // arm.Engaged still holds the last update's value here and is stored at the very end, so these
    // branches run once at the press and once at the release.
    if (engaged && !arm.Engaged) {
        arm.AudioBlender->TryPlay(0, arm.LoopingAudioClip, false, true);
        ++arm.EngagedCount;
    } else if (!engaged && arm.Engaged) {
        arm.AudioBlender->TryPlay(1, arm.StoppingAudioClip, false, false);
    }
    if (arm.EngagedCount >= arm.TryPlayVONextEngagedCount) {
        if (arm.VOList)
            PlayIfQuiet(*arm.VOList);
        arm.TryPlayVONextEngagedCount =
            arm.EngagedCount + RandomRange(TryPlayArmVOAfterSecondsMin, TryPlayArmVOAfterSecondsMax);
    }
    arm.RobotArmController->Update(dt);
    arm.AudioBlender->Update(dt);

    if (engaged) {
        // The prompt timer counts up to PlayVOPromptAfterSeconds, so this start value must lie far
        // below it to keep the prompt quiet after a press.
        _voPromptTimer = NeverPlayVOPromptAfterSeconds;
        _voIdleTimer = 0;
        // Input is still 0 in the first update of a press. An arm near the end it was heading for
        // turns round here, so that the new press sweeps it back over the car.
        if (arm.Input == 0) {
            if (arm.Position > TurnBackAbove && arm.Direction > 0)
                arm.Direction = -1;
            else if (arm.Position < TurnBackBelow && arm.Direction < 0)
                arm.Direction = 1;
        }
        if (!animator.IsCrossFading(WaterSprayAnimationLayerIndex) &&
            animator.IsAnimationStatePlaying(WaterSprayIdleAnimationStateName, WaterSprayAnimationLayerIndex)) {
            animator.TryCrossFadeToAnimationState(WaterSprayLoop1AnimationStateName, CrossFadeSeconds,
                                                  WaterSprayAnimationLayerIndex);
            animator.TrySetAnimatorIntParameter(std::string(WaterSprayExitAnimationParameterName), RandomRange(0, 2));
        }
        animator.TrySetAnimatorIntParameter(std::string(WaterTapExitAnimationParameterName), 0);
        if (animator.IsAnimationStateAtEnd(WaterTapIdleAnimationStateName, WaterTapAnimationLayerIndex))
            animator.TryPlayAnimationState(WaterTapOnAnimationStateName, WaterTapAnimationLayerIndex);
        arm.Input = 1;
        arm.NoInputTimer = 0;
    } else {
        if (!animator.IsCrossFading(WaterSprayAnimationLayerIndex) &&
            !animator.IsAnimationStatePlaying(WaterSprayIdleAnimationStateName, WaterSprayAnimationLayerIndex))
            animator.TryCrossFadeToAnimationState(WaterSprayIdleAnimationStateName, CrossFadeSeconds,
                                                  WaterSprayAnimationLayerIndex);
        animator.TrySetAnimatorIntParameter(std::string(WaterTapExitAnimationParameterName), 1);
        arm.Input = 0;
        arm.NoInputTimer += dt;
    }

    float speedLimit = SweepSpeedLimit;
    // Home is the car's left end for arm 0 and its right end for arm 1. An arm goes there after
    // ReturnHomeAfter seconds without input, while the hub is not active, and whenever its state
    // is not Idle. Its direction is set to lead across the car at the next press.
    if (arm.State != ArmData::StateType::Idle || !Active() || arm.NoInputTimer >= ReturnHomeAfter) {
        arm.Target = index == 0 ? 0.f : 1.f;
        arm.Direction = index == 0 ? 1 : -1;
        speedLimit = HomeSpeedLimit;
    } else {
        // Input is 0 or 1, so the target stands still once the player lets go. During a press it
        // runs back and forth, turning round after it has crossed TurnHigh or TurnLow.
        arm.Target += SweepSpeed * arm.Input * dt * static_cast<float>(arm.Direction);
        if (arm.Target > TurnHigh)
            arm.Direction = -1;
        else if (arm.Target < TurnLow)
            arm.Direction = 1;
    }

    // The wanted speed grows with the gap to the target, up to the limit, and the real speed
    // follows it by no more than maxChange. With a gap of 0.1 and a gain of 5 the arm wants 0.5,
    // but with a maxChange of 0.2 a resting arm starts at 0.2.
    const float wanted = std::clamp((arm.Target - arm.Position) * PositionGain, -speedLimit, speedLimit);
    const float maxChange = AccelerationLimit * dt;
    arm.Velocity += std::clamp(wanted - arm.Velocity, -maxChange, maxChange);
    const float moved = arm.Position + arm.Velocity * dt;
    if (arm.Position != arm.Target) {
        // A step that would cross the target ends on it, so the arm does not swing to and fro
        // around it.
        const bool passes =
            (arm.Position < arm.Target && moved > arm.Target) || (arm.Position > arm.Target && moved < arm.Target);
        arm.Position = passes ? arm.Target : moved;
    }

    const float reach =
        arm.TargetLeftCarDistance + (arm.TargetRightCarDistance - arm.TargetLeftCarDistance) * arm.Position;
    const PylexCarWashBehaviour::ArmData& authored = _carWashBehaviour->ArmDataList()[static_cast<size_t>(index)];
    const PylexCarWashBehaviour::ArmLayoutData layout = PylexCarWashBehaviour::CalculateArmEntendData(
        reach, authored.ClosestArmLayoutData, authored.FurthestArmLayoutdata);
    const std::array<std::pair<std::string_view, float>, 3> extend{{{ArmExtendJointFirstId, layout.Rotation1},
                                                                    {ArmExtendJointSecondId, layout.Rotation2},
                                                                    {ArmExtendJointThirdId, layout.Rotation3}}};
    for (const auto& [id, degrees] : extend) {
        PylexRobotArmController::JointData joint;
        if (arm.RobotArmController->TryGetJointData(id, joint) && joint.Transform) {
            // The y and z angles come from the pose stored at Init and not from the current one,
            // so repeated conversions cannot make them drift.
            const Vec3 original = Math::EulerAngles(joint.OriginalLocalRotation);
            joint.Transform->SetLocalRotation(Math::Euler(Vec3(degrees, original.y, original.z)));
        }
    }
    PylexRobotArmController::JointData base;
    if (arm.RobotArmController->TryGetJointData(ArmBaseJointId, base) && base.Transform) {
        const float angle = glm::mix(arm.TargetLeftCarBaseRotationY, arm.TargetRightCarBaseRotationY, arm.Position);
        base.Transform->SetLocalRotation(Math::Euler(Vec3(0, glm::degrees(angle), 0)));
    }
    arm.Engaged = engaged;
}

void PylexCarWash::OnUpdate(float dt) {
    // After OnDeInit the list is empty and the behaviour is null, so this return also guards the
    // uses of the behaviour below.
    if (_armDataList.size() != ArmCount)
        return;
    // Both arms move first, since the voice timers and the foam below read this update's Engaged
    // flags and positions.
    UpdateArm(0, _armDataList[0], LeftArmEngaged(), dt);
    UpdateArm(1, _armDataList[1], RightArmEngaged(), dt);
    if (Active() && HasFocus()) {
        _voPromptTimer += dt;
        _voIdleTimer += dt;
        if (_voPromptTimer >= PlayVOPromptAfterSeconds) {
            PlayIfQuiet(*_promptPlayVOList);
            _voPromptTimer = NeverPlayVOPromptAfterSeconds;
        }
        if (_voIdleTimer >= PlayVOIdleAfterSeconds) {
            PlayIfQuiet(*_idleVOList);
            _voIdleTimer = 0;
        }
        if (_armDataList[0].Engaged || _armDataList[1].Engaged) {
            // This adds up spraying time over several presses; letting go does not set it back.
            _tryPlayCleaningVOTimer += dt;
            if (_tryPlayCleaningVOTimer >= _tryPlayCleaningVOAfterSeconds) {
                PlayIfQuiet(*_cleaningWheelVOList);
                _tryPlayCleaningVOTimer = 0;
                _tryPlayCleaningVOAfterSeconds =
                    RandomRange(TryPlayCleaningVOAfterSecondsMin, TryPlayCleaningVOAfterSecondsMax);
            }
        }
    }
    UpdateSparkle(dt);
    UpdateFoamLevels(dt, _armDataList[1].Position, _armDataList[1].Engaged, _armDataList[0].Position,
                     _armDataList[0].Engaged);
    _bubbleAudioBlend.Update(dt);
    if (_carWashBehaviour->FoamDropObject())
        _carWashBehaviour->FoamDropObject()->SetActive(!_carInstanceObject);
}

// Both arms must be idle and within a tenth of their home ends, so that the exit animation starts
// from the rest position. UpdateArm brings them there by itself when the input stops for long
// enough or the hub is no longer active.
bool PylexCarWash::IsReadyToStartExitingHub() const {
    return _armDataList.size() == ArmCount && _armDataList[0].State == ArmData::StateType::Idle &&
           _armDataList[1].State == ArmData::StateType::Idle && _armDataList[0].Position <= 0.1f &&
           _armDataList[1].Position >= 0.9f;
}

// The state changes whatever the animator answers. UpdateArm moves it on to Idle once the idle
// animation is at its end, and until then the arm takes no input.
void PylexCarWash::PlayRobotArmEnterAnimation() {
    for (ArmData& arm : _armDataList) {
        arm.RobotArmController->AnimatorController().TryPlayAnimationState(ArmEntryAnimationStateName,
                                                                           ArmAnimationLayerIndex);
        arm.State = ArmData::StateType::Entering;
    }
}

void PylexCarWash::PlayRobotArmExitAnimation() {
    for (ArmData& arm : _armDataList) {
        arm.RobotArmController->AnimatorController().TryPlayAnimationState(ArmExitAnimationStateName,
                                                                           ArmAnimationLayerIndex);
        arm.State = ArmData::StateType::Exiting;
    }
}

void PylexCarWash::OnStartEnteringHub() {
    PlayRobotArmEnterAnimation();
}

void PylexCarWash::OnFinishedEnteringHub() {
    if (_carInstanceObject)
        _enterModeVOList->PlayNext(true, true);
}

void PylexCarWash::OnPrepareToExitHub() {
    // The exit line is played only if both arms have been used since the last reset, which sets
    // the counts to zero.
    if (_armDataList.size() == ArmCount && _armDataList[0].EngagedCount > 0 && _armDataList[1].EngagedCount > 0)
        _exitModeVOList->PlayNext(true, true);
}

void PylexCarWash::OnStartExitingHub() {
    PlayRobotArmExitAnimation();
}

void PylexCarWash::OnReset() {
    ResetFoam();
    for (int i = 0; i < static_cast<int>(_armDataList.size()); ++i) {
        ArmData& arm = _armDataList[static_cast<size_t>(i)];
        arm.RobotArmController->Reset();
        arm.AudioBlender->StopAndReset();
        arm.State = ArmData::StateType::WaitingToEnter;
        arm.Engaged = false;
        arm.Input = arm.NoInputTimer = arm.Velocity = 0;
        arm.EngagedCount = 0;
        // The arms are put at their home ends at once, and the joints follow in the next
        // UpdateArm.
        arm.Position = arm.Target = i == 0 ? 0.f : 1.f;
        arm.Direction = i == 0 ? 1 : -1;
    }
    // This returns early when no car was set, which is why the foam and the sparkle are also
    // cleared by calls of their own.
    SetCarInstanceObject(nullptr);
    _tryPlayCleaningVOTimer = 0;
    _tryPlayCleaningVOAfterSeconds = RandomRange(TryPlayCleaningVOAfterSecondsMin, TryPlayCleaningVOAfterSecondsMax);
    _voPromptTimer = _voIdleTimer = 0;
    _bubbleAudioBlend.StopAndReset();
    _bubblesStoppingPlayed = false;
    StopSparkles();
    UpdateSparkle(0);
    // Turning emission off does not remove particles that are already alive, so they are cleared
    // here.
    if (_sparkleParticleSystem)
        _sparkleParticleSystem->Clear();
}

} // namespace Pylex
