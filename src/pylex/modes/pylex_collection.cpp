/*
 * Runs a set of bays that open to show a car and close again to swap it for another. A bay goes
 * Closed, Opening, Open, Closing and back to Closed; OnUpdate moves it along by reading the door
 * animation, except that Opening is entered from OnCarLoaded when a requested car arrives. The
 * bay's Apn reserves the car during the load and is how the callback finds the bay again.
 * _loadingCar is shared by the bays and allows one request at a time, so each way out of
 * OnCarLoaded has to clear it.
 */
#include "pylex/modes/pylex_collection.h"

#include "app/core/util.h"
#include "content/cms/dynamic_asset_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/sound/audio_mixer.h"
#include "pylex/audio/pylex_vo_manager.h"
#include "pylex/core/pylex_car_loader.h"
#include "pylex/core/pylex_car_records.h"
#include "pylex/core/pylex_save_game.h"
#include "pylex/garage/pylex_car_root_replace_behaviour.h"

namespace Pylex {

REGISTER_COMPONENT(PylexCollectionBehaviour);

void PylexCollectionBehaviour::CarBay::Bind(Fields& fields) {
    fields.Required("CarRootReplaceBehaviour", CarRootReplaceBehaviour);
    fields.Required("BayAnimator", BayAnimator);
    fields.Optional("ShadowReceiver", ShadowReceiver);
}

void PylexCollectionBehaviour::Bind(Fields& fields) {
    PylexGarageHubBehaviour::Bind(fields);
    fields.Required("_carBayList", _carBayList);
    fields.Optional("_bayOpenAudioClip", _bayOpenAudioClip);
    fields.Optional("_bayCloseAudioClip", _bayCloseAudioClip);
    fields.Optional("_audioSource", _audioSource);
}

void PylexCollection::OnInit() {
    _collectionBehaviour = Behaviour().As<PylexCollectionBehaviour>();
    _carBayList.clear();
    if (_collectionBehaviour) {
        for (const PylexCollectionBehaviour::CarBay& authored : _collectionBehaviour->CarBayList()) {
            CarBay bay;
            // Copies the authored references into a runtime bay, which adds the state, ids and
            // timer that change during play.
            bay.CarRootReplaceBehaviour = authored.CarRootReplaceBehaviour;
            bay.BayAnimator = authored.BayAnimator;
            bay.ShadowReceiverRenderLayer = authored.ShadowReceiver ? authored.ShadowReceiver->Layer() : 0;
            _carBayList.push_back(bay);
        }
    }
    _loadingCar = false;
    // Must follow the filling of the list, since it passes the last index: 4 bays give 3, and no
    // bays give -1.
    _closeBayRandomSelection.Init(static_cast<int>(_carBayList.size()) - 1);
    _nextBayIndexToTryAndClose = _closeBayRandomSelection.SelectNext();
    // Zero makes the first close attempt fall due on the first update with a positive dt. No bay
    // is open by then, so it merely picks the next bay and starts a real delay.
    _tryCloseBayCountdownTime = 0;
    _doNotUseCarAPNList.clear();
    _tryAssignNewCarCountdownTime = RandomRange(MinTimeToAssignNewCar, MaxTimeToAssignNewCar);
    // Load callbacks hold a weak_ptr to this token. A new token for each init means that a
    // callback from before a de-init cannot reach the object through it.
    _alive = std::make_shared<PylexCollection*>(this);
}

void PylexCollection::OnDeInit() {
    // Goes first so that a car arriving from here on fails the lock in its callback and is
    // destroyed instead of being put in a bay.
    _alive.reset();
    DestroyCarBays();
    _carBayList.clear();
    _doNotUseCarAPNList.clear();
    _collectionBehaviour = {};
}

void PylexCollection::AddDoNotUseCarAPN(int64_t apn) {
    if (!IsDoNotUseCarAPNList(apn))
        _doNotUseCarAPNList.push_back(apn);
}

bool PylexCollection::IsDoNotUseCarAPNList(int64_t apn) const {
    return std::ranges::find(_doNotUseCarAPNList, apn) != _doNotUseCarAPNList.end();
}

// An index out of range counts as not open, and so does a bay whose door has begun to close.
bool PylexCollection::IsBayOpen(int index) const {
    if (index < 0 || index >= static_cast<int>(_carBayList.size()))
        return false;
    const CarBay::StateType state = _carBayList[static_cast<size_t>(index)].State;
    return state == CarBay::StateType::Opening || state == CarBay::StateType::Open;
}

void PylexCollection::OnUpdate(float dt) {
    _tryAssignNewCarCountdownTime -= dt;
    // Read before the timer is rearmed below. The timer restarts even if a load is running or the
    // hub is inactive, so a missed turn waits for a whole new interval.
    bool mayFill = !_loadingCar && _tryAssignNewCarCountdownTime < 0 && Active();
    if (_tryAssignNewCarCountdownTime < 0)
        _tryAssignNewCarCountdownTime = RandomRange(MinTimeToAssignNewCar, MaxTimeToAssignNewCar);
    _tryCloseBayCountdownTime -= dt;
    for (int index = 0; index < static_cast<int>(_carBayList.size()); ++index) {
        CarBay& bay = _carBayList[static_cast<size_t>(index)];
        const Animator::StateInfo door = bay.BayAnimator ? bay.BayAnimator->CurrentState(0) : Animator::StateInfo{};
        // Both tests are needed. A closed bay also rests at the end of this animation, and without
        // the Closing test its teardown would run again every frame.
        if (door.name == HubAnimationCloseStateName && bay.State == CarBay::StateType::Closing &&
            door.normalisedTime >= 1) {
            if (bay.CarRootReplaceBehaviour)
                bay.CarRootReplaceBehaviour->DestroyCarObjectsAndReset();
            bay.State = CarBay::StateType::Closed;
            bay.CarInstance = {};
            // Moves the id to LastAPN, which frees the car for other bays while this one skips it
            // at its next pick. That pick can happen further down in the same pass.
            bay.LastAPN = std::exchange(bay.Apn, InvalidApn);
        }
        const bool opened = bay.State == CarBay::StateType::Opening && door.name == HubAnimationOpenStateName &&
                            door.normalisedTime >= 1;
        if (bay.State == CarBay::StateType::Open || opened) {
            bay.TimeOpen += dt;
            bay.State = CarBay::StateType::Open;
            // A hub that goes inactive or a car that becomes barred closes the bay at once and
            // silently, without waiting for MinTimeOpen.
            if (!Active() || IsDoNotUseCarAPNList(bay.Apn))
                CloseBay(bay, false);
        } else if (bay.State == CarBay::StateType::Closed && mayFill) {
            int64_t apn = InvalidApn;
            if (TryChooseCarApnToUseInCarBar(bay.LastAPN, apn)) {
                // The flag and bay.Apn are set before the request, so they would be right even if
                // the callback ran immediately. Clearing mayFill makes the other closed bays wait
                // for a later turn.
                _loadingCar = true;
                mayFill = false;
                bay.Apn = apn;
                if (CarLoader())
                    CarLoader()->RequestLoadCar(
                        apn, [alive = std::weak_ptr<PylexCollection*>(_alive)](int64_t loaded, Ref<SceneObject> car) {
                            // The collection may be gone by the time the car arrives. The callback
                            // then destroys the car itself, as no bay will take it over.
                            if (const auto self = alive.lock())
                                (*self)->OnCarLoaded(loaded, car);
                            else if (car)
                                Destroy(car);
                        });
            }
        }
        if (index == _nextBayIndexToTryAndClose && _tryCloseBayCountdownTime < 0) {
            // The bay's own car is still reserved and so is missing from this list. A non-empty
            // list therefore means that a different car is available, and a bay is not closed with
            // nothing to replace its car.
            UpdateListWithUsableAPNs(_reusableCarRecordApnList);
            if (bay.State == CarBay::StateType::Open && !_reusableCarRecordApnList.empty() &&
                bay.TimeOpen >= MinTimeOpen)
                CloseBay(bay, true);
            // Moves on whether or not the bay closed, so one that cannot close does not hold up
            // the others.
            _nextBayIndexToTryAndClose = _closeBayRandomSelection.SelectNext();
            _tryCloseBayCountdownTime = RandomRange(MinTryCloseBayTime, MaxTryCloseBayTime);
        }
    }
}

// Starts the door and no more: the car stays until OnUpdate sees the animation finish. Calls in
// any state but Open do nothing, so a closing door is not restarted.
void PylexCollection::CloseBay(CarBay& bay, bool playSound) {
    if (bay.State != CarBay::StateType::Open)
        return;
    if (bay.BayAnimator)
        bay.BayAnimator->Play(HubAnimationCloseStateName, -1, 0.0f);
    bay.State = CarBay::StateType::Closing;
    if (playSound && _collectionBehaviour)
        PlayClip(_collectionBehaviour->BayCloseAudioClip());
}

void PylexCollection::PlayClip(const std::shared_ptr<AudioClip>& clip) const {
    if (clip && _collectionBehaviour && _collectionBehaviour->GetAudioSource())
        _collectionBehaviour->GetAudioSource()->PlayOneShot(clip);
}

// Forgets LastAPN too, unlike a normal close, so the bay may show the same car again. The door
// animation is left to the caller.
void PylexCollection::ResetCarBay(CarBay& bay) {
    if (bay.CarRootReplaceBehaviour)
        bay.CarRootReplaceBehaviour->DestroyCarObjectsAndReset();
    bay.CarInstance = {};
    bay.Apn = bay.LastAPN = InvalidApn;
    bay.State = CarBay::StateType::Closed;
}

void PylexCollection::DestroyCarBays() {
    for (CarBay& bay : _carBayList)
        ResetCarBay(bay);
}

// With usable cars 11 and 12 and 11 to skip, 12 is chosen. With 11 alone the result is false, and
// the bay stays closed until another car becomes usable.
bool PylexCollection::TryChooseCarApnToUseInCarBar(int64_t apnToSkip, int64_t& apn) {
    UpdateListWithUsableAPNs(_reusableCarRecordApnList);
    if (const auto skipped = std::ranges::find(_reusableCarRecordApnList, apnToSkip);
        skipped != _reusableCarRecordApnList.end())
        _reusableCarRecordApnList.erase(skipped);
    if (_reusableCarRecordApnList.empty()) {
        apn = InvalidApn;
        return false;
    }
    // Relies on Range leaving out its upper bound: three entries must give an index from 0 to 2.
    apn = _reusableCarRecordApnList[static_cast<size_t>(
        Engine::Random::Range(0, static_cast<int>(_reusableCarRecordApnList.size())))];
    return true;
}

void PylexCollection::UpdateListWithUsableAPNs(std::vector<int64_t>& list) const {
    list.clear();
    // The list is already cleared here, so while asset setup runs callers see no usable cars and
    // neither fill a bay nor swap one.
    if (GetDynamicAssetManager() && GetDynamicAssetManager()->IsInitRunning())
        return;
    if (CarRecords())
        CarRecords()->PopulateListWithAPNs(list);
    const auto removeOne = [&](int64_t apn) {
        if (const auto found = std::ranges::find(list, apn); found != list.end())
            list.erase(found);
    };
    for (const int64_t apn : _doNotUseCarAPNList)
        removeOne(apn);
    // Includes the bay whose car is still loading, which keeps two bays from showing the same car.
    for (const CarBay& bay : _carBayList)
        removeOne(bay.Apn);
    std::erase_if(list, [&](int64_t apn) {
        return !CarLoader() || !CarLoader()->IsCarSuppported(apn) || !CarLoader()->IsCarLicensed(apn);
    });
}

void PylexCollection::OnCarLoaded(int64_t apn, Ref<SceneObject> car) {
    if (Inited() && car) {
        if (RenderLayer() > 0)
            Util::SetObjectAndChildrensLayer(*car, RenderLayer());
        for (CarBay& bay : _carBayList) {
            // The waiting bay has the matching id and no car yet. After a reset during the load no
            // bay matches, and the car is destroyed below.
            if (bay.Apn != apn || bay.CarInstance)
                continue;
            if (bay.CarRootReplaceBehaviour) {
                bay.CarRootReplaceBehaviour->DestroyCarObjectsAndReset();
                bay.CarRootReplaceBehaviour->TrySwapInCarObject(car, 0);
            }
            bay.CarInstance = car;
            bay.TimeOpen = 0;
            bay.State = CarBay::StateType::Opening;
            if (bay.BayAnimator)
                bay.BayAnimator->Play(HubAnimationOpenStateName, -1, 0.0f);
            if (_collectionBehaviour)
                PlayClip(_collectionBehaviour->BayOpenAudioClip());
            _loadingCar = false;
            return;
        }
    }
    if (car)
        Destroy(car);
    // Cleared on failure too, or no bay would be filled again. A bay whose load failed keeps that
    // id, so the next pick leaves the failed car out.
    _loadingCar = false;
}

void PylexCollection::OnReset() {
    for (CarBay& bay : _carBayList) {
        ResetCarBay(bay);
        // Starting at 1.0 shows the door already shut, without playing the movement.
        if (bay.BayAnimator && bay.BayAnimator->IsActiveAndEnabled())
            bay.BayAnimator->Play(HubAnimationCloseStateName, -1, 1.0f);
    }
    _tryAssignNewCarCountdownTime = RandomRange(MinTimeToAssignNewCar, MaxTimeToAssignNewCar);
    _doNotUseCarAPNList.clear();
}

// Greets the player once per save. The flag is set even without a voice manager, and before
// SaveSoon so that the save includes it.
void PylexCollection::OnStartEnteringHub() {
    if (!SaveGame() || SaveGame()->SaveData().HadEnteredCollection)
        return;
    if (VOManager())
        VOManager()->PlayVO("HomeArrival", true, true);
    SaveGame()->SaveData().HadEnteredCollection = true;
    SaveGame()->SaveSoon();
}

} // namespace Pylex
