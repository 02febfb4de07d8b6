/*
 * Scores the flight of a slingshot car in three ways and gives passing cars a push. The two jump
 * modes share one pattern: StartRun starts a routine that measures the car once a frame against a
 * mark, Measure moves the mark up as it scores, and EndRun takes a last reading. The rings mode
 * lays out its rings in StartGameMode and then waits for their triggers. The push volume works
 * apart from the modes and fires once until ResetTrigger arms it again.
 */
#include "minigames/slingshot/game_mode_jumps.h"

#include "engine/physics/collider.h"

namespace Nimbra {

REGISTER_COMPONENT(GameModeHighJump);
REGISTER_COMPONENT(GameModeLongJump);
REGISTER_COMPONENT(GameModeRings);
REGISTER_COMPONENT(SlingshotTrigger);

void GameModeHighJump::Bind(Fields& fields) {
    GameMode::Bind(fields);
    fields.Optional("_height", _height);
    fields.Optional("_score", _score);
}

void GameModeHighJump::StartGameMode() {
    GameMode::StartGameMode();
    // Zero keeps scoring off, because Measure scores only against a mark above zero; StartRun sets
    // the first one.
    _nextHeight = 0;
}

void GameModeHighJump::StartRun(SlingshotCar& car) {
    GameMode::StartRun(car);
    _measuring.Stop();
    _measuring = StartRoutine(MeasureRoutine(&car));
    _nextHeight = _height;
}

void GameModeHighJump::EndRun(SlingshotCar& car) {
    // The last reading comes before the base class closes the run, so a mark passed since the
    // previous frame can still score.
    Measure(car);
    _measuring.Stop();
    GameMode::EndRun(car);
}

Routine GameModeHighJump::MeasureRoutine(Ref<SlingshotCar> car) {
    while (car) {
        Measure(*car);
        co_await NextFrame{};
    }
}

void GameModeHighJump::Measure(const SlingshotCar& car) {
    const Ref<SceneObject> from = JumpStartLocator();
    if (!from)
        return;
    const float height = (car.GetObject().Position().y - from->Position().y) * WorldUnitToDisplayUnit();
    SetHeight(height);
    // One call scores one step at most. With the defaults, a height of 12 scores 100 against mark
    // 5 and moves it to 10, and the next frame scores again if the car is still above 10. Exactly
    // 5 does not score.
    if (_nextHeight > 0 && height > static_cast<float>(_nextHeight)) {
        _nextHeight += _height;
        AddScore(_score, true);
    }
}

void GameModeLongJump::Bind(Fields& fields) {
    GameMode::Bind(fields);
    fields.Optional("_distance", _distance);
    fields.Optional("_score", _score);
}

void GameModeLongJump::StartGameMode() {
    GameMode::StartGameMode();
    _nextDistance = 0;
}

void GameModeLongJump::StartRun(SlingshotCar& car) {
    GameMode::StartRun(car);
    _measuring.Stop();
    _measuring = StartRoutine(MeasureRoutine(&car));
    _nextDistance = _distance;
}

void GameModeLongJump::EndRun(SlingshotCar& car) {
    Measure(car);
    _measuring.Stop();
    GameMode::EndRun(car);
}

Routine GameModeLongJump::MeasureRoutine(Ref<SlingshotCar> car) {
    while (car) {
        Measure(*car);
        co_await NextFrame{};
    }
}

void GameModeLongJump::Measure(const SlingshotCar& car) {
    const Ref<SceneObject> from = JumpStartLocator();
    if (!from)
        return;
    Vec3 along = car.GetObject().Position() - from->Position();
    // Height is dropped before the length is taken, so a car 3 across, 4 ahead and 10 up is 5
    // world units away.
    along.y = 0;
    const float distance = glm::length(along) * WorldUnitToDisplayUnit();
    SetDistance(distance);
    if (_nextDistance > 0 && distance > static_cast<float>(_nextDistance)) {
        _nextDistance += _distance;
        AddScore(_score, true);
    }
}

void GameModeRings::Bind(Fields& fields) {
    GameMode::Bind(fields);
    fields.Required("_ringPrefab", _ringPrefab);
    fields.Optional("_numRings", _numRings);
    fields.Required("_rootPosition", _rootPosition);
    fields.Optional("_ringSpacing", _ringSpacing);
    fields.Optional("_ringRotation", _ringRotation);
}

void GameModeRings::StartGameMode() {
    GameMode::StartGameMode();
    for (const Ref<SceneObject>& ring : _rings)
        Destroy(ring);
    _rings.clear();
    // Counting from 1 puts the first ring one spacing ahead of the root: with the defaults the
    // rings stand at 5, 10, 15, 20 and 25.
    for (int i = 1; i <= _numRings; ++i) {
        const Ref<SceneObject> ring = Instantiate(_ringPrefab, &GetObject());
        if (!ring)
            continue;
        ring->SetPosition(_rootPosition->Position() + static_cast<float>(i) * _ringSpacing * _rootPosition->Forward());
        ring->SetRotation(_ringRotation);
        if (const Ref<TriggerReporter> trigger = ring->GetComponentInChildren<TriggerReporter>(true))
            trigger->OnTriggerEntered.Add(this, &GameModeRings::RingEntered);
        _rings.push_back(ring);
    }
}

void GameModeRings::StartRun(SlingshotCar& car) {
    GameMode::StartRun(car);
    _completedRings.clear();
}

void GameModeRings::EndRun(SlingshotCar& car) {
    GameMode::EndRun(car);
}

void GameModeRings::RingEntered(TriggerReporter& ring, Collider& other) {
    const Ref<SlingshotCar> car = other.GetComponentInParent<SlingshotCar>();
    // The insert comes last so that only the car of the current run marks a ring as passed. It
    // fails for a ring already in the set, so a second collider of the same car adds nothing.
    if (!car || car != CurrentCar() || !_completedRings.insert(&ring).second)
        return;
    AddScore(1, true);
}

void SlingshotTrigger::TriggerForce::Bind(Fields& fields) {
    fields.Optional("_force", _force);
    fields.Optional("_minX", _minX);
    fields.Optional("_maxX", _maxX);
    fields.Optional("_minY", _minY);
    fields.Optional("_maxY", _maxY);
    fields.Optional("_minZ", _minZ);
    fields.Optional("_maxZ", _maxZ);
    fields.Optional("_minDragPercent", _minDragPercent);
    fields.Optional("_maxDragPercent", _maxDragPercent);
}

void SlingshotTrigger::OnAwake() {
    const Ref<Collider> collider = GetComponent<Collider>();
    if (!collider || collider->isTrigger)
        return;
    collider->isTrigger = true;
    // A collider that the world already holds takes the change when it is enabled again.
    if (collider->Enabled()) {
        collider->SetEnabled(false);
        collider->SetEnabled(true);
    }
}

void SlingshotTrigger::OnTriggerEnter(Collider& other) {
    if (std::exchange(_triggered, true))
        return;
    const Ref<SlingshotCar> car = other.GetComponentInParent<SlingshotCar>();
    const Ref<Rigidbody> body = car ? car->RigidBody() : nullptr;
    if (!body)
        return;
    const TriggerForce& push = _applyAForce;
    Vec3 force = push._force + Vec3(Random::Range(push._minX, push._maxX), Random::Range(push._minY, push._maxY),
                                    Random::Range(push._minZ, push._maxZ));
    const int drag = Random::Range(push._minDragPercent, push._maxDragPercent);
    // The percentage is taken from the current velocity: at 20 units a second and 50 percent, 10
    // is subtracted from the impulse along the direction of travel. The change in speed that
    // results also depends on the body's mass.
    if (drag != 0)
        force -= body->Velocity() * static_cast<float>(drag) / 100.0f;
    body->AddForce(force, Rigidbody::ForceMode::Impulse);
}

} // namespace Nimbra
