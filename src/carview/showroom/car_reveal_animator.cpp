/*
 * Stages a newly gained car in the showroom as a steerable sequence: load it through the garage,
 * play the scan timeline around it, then keep it or bring the previous car back. `LoadCar` records
 * what was shown and selected before, and `RevertSelectedCar` depends on that record. The
 * celebration waits on a flag that the director's stop handler or `DeInit` clears. Most of the
 * routines outlive a frame, so the garage reference is tested again after a wait, since `DeInit`
 * may have run meanwhile.
 */
#include "carview/showroom/car_reveal_animator.h"

#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "carview/showroom/attract_camera_behaviour.h"
#include "carview/showroom/drag_controls.h"
#include "carview/showroom/garage.h"
#include "carview/showroom/garage_camera_target.h"
#include "engine/animation/timeline.h"
#include "engine/cameras/camera.h"
#include "engine/cameras/virtual_camera.h"

namespace Nimbra {
namespace {

// Fills in just these two fields; the rest keep their defaults.
CarInstanceData BareRecord(std::string id, int64_t apn) {
    CarInstanceData record;
    record.Id = std::move(id);
    record.APN = apn;
    return record;
}

} // namespace

// A garage without a scan director is accepted: `DoRevealCelebration` then succeeds at once and
// `SkipReveal` returns.
void CarRevealAnimator::Init(Ref<Garage> garage) {
    m_lastGarageCarInstanceData = {};
    m_garage = garage;
    if ((m_playableDirector = garage->CarScanPlayableDirector()))
        m_playableDirector->Stopped.Add(this, &CarRevealAnimator::OnPlayableDirectorStopped);
}

void CarRevealAnimator::DeInit() {
    if (m_playableDirector)
        m_playableDirector->Stopped.Remove(this, &CarRevealAnimator::OnPlayableDirectorStopped);
    // The stop handler is already detached, so the flag is cleared here to let go of routines
    // still waiting on it. They then find no garage and leave the cameras alone.
    m_playingAnimation = false;
    m_garage = nullptr;
    m_playableDirector = nullptr;
    m_loadedCarData = {};
    // During the timeline the wheels hang beside the car rather than under it, so destroying the
    // car alone would leave them behind.
    Destroy(std::exchange(m_wheels, nullptr));
    Destroy(std::exchange(m_loadedCar, nullptr));
}

Routine CarRevealAnimator::LoadCar(AsyncResult request, CarData car) {
    m_loadedCarData = car.IsInstance() ? car.Instance() : BareRecord(car.ID(), car.APN());
    // Must come before the blackboard is written and the load begins, as `PreviousCar` reads the
    // garage's shown car and may read that same key.
    m_lastGarageCarInstanceData = PreviousCar();

    DataManager& blackboard = DataManager::global();
    const std::optional<std::string> selected = blackboard.TryGet(Keys::UI_CAR_GARAGE_CARDATA);
    blackboard.Set(Keys::UI_CAR_GARAGE_CARDATA, m_loadedCarData.Id);
    co_await m_garage->LoadSelectedCar(request, m_loadedCarData);
    m_loadedCar = m_garage ? m_garage->SelectedCar() : nullptr;
    // A car that did not load is not the garage's, or the screens that read the selection would name another car
    // than the showroom shows.
    if (!request->DidSucceed)
        SetSelection(selected);
}

Routine CarRevealAnimator::DoRevealCelebration(AsyncResult result) {
    if (m_playableDirector) {
        HandCarToTimeline();
        HoldCameras();
        m_playableDirector->time = 0;
        m_playableDirector->Play();
        // Cleared by `OnPlayableDirectorStopped`, whether the timeline runs out or `SkipReveal`
        // stops it.
        m_playingAnimation = true;
        co_await While{[this] { return m_playingAnimation; }};

        if (m_garage) {
            m_garage->AttractCamera()->Reset(true);
            m_garage->GarageCameraBehaviour->PauseUpdate = false;
        }
    }
    result->SetSuccess();
}

void CarRevealAnimator::HandCarToTimeline() {
    // A caller who waited on the load's request can get here before `LoadCar` has ended.
    if (!m_loadedCar && !(m_loadedCar = m_garage->SelectedCar()))
        return;
    const Ref<SceneObject> locator = m_playableDirector->GetObject().FindChild("CarLocator");
    m_loadedCar->SetParent(locator, true);
    m_loadedCar->SetLocalPosition(Vec3(0));
    m_loadedCar->SetLocalRotation(Quat(1, 0, 0, 0));
    locator->Child(0)->SetName("wheels_disabled");
    // The wheels become the car's sibling under the locator for as long as the timeline plays.
    // `m_wheels` remembers them so that the stop handler can put them back.
    if ((m_wheels = m_loadedCar->FindChild(CarWheelConsts::WheelRootName)))
        m_wheels->SetParent(locator, true);
}

void CarRevealAnimator::HoldCameras() {
    m_garage->MainCamera()->SetEnabled(true);
    if (const Ref<Camera> camera = Camera::Main())
        camera->GetComponent<CameraBrain>()->SetEnabled(true);
    m_garage->AttractCamera()->Reset(true);
    // Set after the reset, because `Reset` clears this flag. The `Reset` at the end of the
    // celebration lifts the pause again.
    m_garage->AttractCamera()->PauseUpdate = true;
    m_garage->GarageCameraTarget()->ForceCenter = true;
    m_garage->GarageCameraBehaviour->ResetCameraPosition();
    m_garage->GarageCameraBehaviour->PauseUpdate = true;
}

void CarRevealAnimator::OnPlayableDirectorStopped(PlayableDirector& director) {
    if (&director == m_playableDirector.Get())
        m_playingAnimation = false;
    // Emptying `m_wheels` in the same step makes a second stop event do nothing. The wheels stay
    // where they are if the car has gone.
    if (const Ref<SceneObject> wheels = std::exchange(m_wheels, nullptr); wheels && m_loadedCar)
        wheels->SetParent(m_loadedCar, true);
}

Routine CarRevealAnimator::SkipReveal() {
    if (!m_playableDirector || !m_playableDirector->IsPlaying())
        co_return;
    // Evaluates at the end time before stopping, so the skipped timeline leaves its final pose
    // rather than the one it was in when the skip came. `Stop` then leads to the handler that ends
    // the wait.
    m_playableDirector->time = m_playableDirector->Duration();
    m_playableDirector->Evaluate();
    m_playableDirector->Stop();
    co_await While{[this] { return m_playingAnimation; }};
}

// Keeps the revealed car. If it is on show, it goes back from the timeline's locator to its slot,
// and the load in `Replace` finds the same model there and merely renews the record. Otherwise the
// slot is cleared and the car loaded afresh.
Routine CarRevealAnimator::ReplaceSelectedCar() {
    const bool isShown = static_cast<bool>(m_garage->SelectedCar());
    if (isShown)
        m_garage->ResetSpawnedCar();
    co_await Replace(!isShown, m_loadedCarData);
}

/// The car shown before the reveal. With none shown, a revert only removes the revealed car: the record keeps the
/// blackboard's selection, so that it is given back rather than cleared, but has no model to load.
CarInstanceData CarRevealAnimator::PreviousCar() const {
    if (m_garage->HasSpawnedCar()) {
        const CarData shown = m_garage->SpawnedCarData();
        return BareRecord(shown.InstanceID(), shown.APN());
    }
    return BareRecord(DataManager::global().TryGet(Keys::UI_CAR_GARAGE_CARDATA).value_or(""), 0);
}

// If the showroom was empty but "A" was selected, the record holds "A" and 0: the revealed car is
// removed, "A" is selected again, and nothing is loaded.
Routine CarRevealAnimator::RevertSelectedCar() {
    co_await Replace(true, m_lastGarageCarInstanceData);
}

Routine CarRevealAnimator::Replace(bool removeShownCar, CarInstanceData car) {
    if (removeShownCar)
        co_await m_garage->RemoveOldCar();
    // An empty id stands for no selection, so the key is removed rather than set to an empty
    // string.
    SetSelection(car.Id.empty() ? std::nullopt : std::optional(car.Id));
    if (m_garage && car.APN != 0)
        co_await m_garage->LoadSelectedCar(NewResult(), car);
    // The garage keeps the car from here on. Holding on to it would make a later `DeInit` destroy
    // the car on show.
    m_loadedCar = nullptr;
}

void CarRevealAnimator::SetSelection(const std::optional<std::string>& id) {
    if (id)
        DataManager::global().Set(Keys::UI_CAR_GARAGE_CARDATA, *id);
    else
        DataManager::global().UnSet(Keys::UI_CAR_GARAGE_CARDATA);
}

// Passes false, unlike the resets around the celebration, as the ceremony is over by the time this
// is wanted.
void CarRevealAnimator::ResetAttractCamera() {
    m_garage->AttractCamera()->Reset(false);
}

} // namespace Nimbra
