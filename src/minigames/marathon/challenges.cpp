/*
 * Runs the marathon's challenges: boxes, hoops, a high jump, and best distance, height or speed.
 * ChallengesManager instantiates a definition's playspace; the ChallengeSet on it matches its
 * Challenge components to the definition, then initialises and starts them. Trigger events and
 * per-frame checks lead to Challenge::Completed, which adds the score and reports to the set, and
 * the set counts a win once its challenges are complete. Progress is pulled the other way, as
 * text, by UpdateUI. The objectives at the end are separate from the sets and signal through
 * OnObjectiveComplete.
 */
#include "minigames/marathon/challenges.h"

#include "engine/animation/timeline.h"
#include "engine/sound/sound_system.h"
#include "engine/ui/view_parts.h"
#include "gamedata/localisation/localisation_manager.h"
#include "minigames/marathon/marathon_manager.h"
#include "minigames/portal_arcade/mini_game_definitions.h"
#include "minigames/portal_arcade/slingshot_screen_controller.h"
#include "minigames/slingshot/debug_stats.h"

namespace Nimbra {

REGISTER_COMPONENT(ChallengeBoxMarker);
REGISTER_COMPONENT(ChallengeHoopsMarker);
REGISTER_COMPONENT(ChallengeHighJump);
REGISTER_COMPONENT(BoxKnockDownObjective);
REGISTER_COMPONENT(HitTriggerAreaObjective);
REGISTER_COMPONENT(ChallengeBoxes);
REGISTER_COMPONENT(ChallengeHoops);
REGISTER_COMPONENT(ChallengeDistance);
REGISTER_COMPONENT(ChallengeHeight);
REGISTER_COMPONENT(ChallengeSpeed);
REGISTER_COMPONENT(ChallengeSet);

namespace {

std::string PositionText(const SceneObject& object) {
    const Vec3 at = object.Position();
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", at.x, at.y, at.z);
}

} // namespace

void ChallengeHoopsMarker::Bind(Fields& fields) {
    fields.Optional("_completionAnimator", _completionAnimator);
    fields.Optional("_lit", _lit);
    fields.Optional("_flash", _flash);
    fields.Optional("_passAudioEvent", _passAudioEvent);
}

void ChallengeHoopsMarker::PlayCompletion() const {
    _completionAnimator.Play();
    Show(_lit, true);
    if (_flash) {
        // Switching off first gives the flash a fresh activation even when it is still active from
        // an earlier pass.
        _flash->SetActive(false);
        _flash->SetActive(true);
    }
    if (!_passAudioEvent.empty())
        Service<SoundSystem>().PlayOneShot(_passAudioEvent);
}

void ChallengeHoopsMarker::ResetCompletion() const {
    Show(_lit, false);
}

void Challenge::ChallengeObjects::PrefabToClone::Bind(Fields& fields) {
    fields.Optional("_prefab", _prefab);
    fields.Optional("_root", _root);
}

void Challenge::ChallengeObjects::Bind(Fields& fields) {
    fields.Optional("_root", _root);
    fields.Optional("_prefabs", _prefabs);
}

// Clears the earlier copies first, so repeated calls replace the clones instead of piling them up.
// Entries that are not valid, or that fail to instantiate, are skipped, so there may be fewer
// clones than prefabs.
void Challenge::ChallengeObjects::Init() {
    Cleanup();
    for (const PrefabToClone& entry : _prefabs) {
        if (!entry.Valid())
            continue;
        const Ref<SceneObject> copy = Instantiate(entry._prefab, entry._root);
        if (!copy)
            continue;
        copy->SetPosition(entry._root->Position());
        copy->SetRotation(entry._root->Rotation());
        _clonedObjects.push_back(copy);
    }
}

void Challenge::ChallengeObjects::Cleanup() {
    for (const Ref<SceneObject>& copy : _clonedObjects)
        Destroy(copy);
    _clonedObjects.clear();
}

void Challenge::Bind(Fields& fields) {
    fields.Optional("_score", _score);
    fields.Optional("_challengeObjects", _challengeObjects);
    fields.Optional("celebrationTimeline", celebrationTimeline);
}

// Lists where a challenge looks for its boxes or hoops: the configured root, or the challenge's
// own object when there is no root, followed by the live clones. The clones exist only after
// ChallengeObjects::Init, so subclasses call Challenge::Init before they search.
std::vector<Ref<SceneObject>> Challenge::ObjectsOfChallenge() const {
    std::vector<Ref<SceneObject>> objects;
    objects.push_back(_challengeObjects._root ? _challengeObjects._root : Ref<SceneObject>(&GetObject()));
    for (const Ref<SceneObject>& copy : _challengeObjects._clonedObjects) {
        if (copy)
            objects.push_back(copy);
    }
    return objects;
}

MarathonManager* Challenge::Game() const {
    return _challengeSet ? _challengeSet->Manager() : nullptr;
}

std::string Challenge::TitleOf(std::string_view kind) const {
    const MarathonManager* game = Game();
    // The conditional yields a temporary string when there is no game, and binding it to a const
    // reference keeps it alive to the end of the function.
    const std::string& key = game ? game->TitleKey(kind) : std::string{};
    return key.empty() ? std::string{} : LocalisationManager::Instance().GetLocalisedText(key);
}

// Hides and disables the challenge but keeps its clones, whereas Cleanup destroys them as well.
void Challenge::Deactivate() {
    Show(_challengeObjects._root, false);
    SetEnabled(false);
    _completed = false;
}

void Challenge::Init(const SlingshotChallengeDefinition&) {
    if (_challengeObjects._root || !_challengeObjects._prefabs.empty()) {
        _challengeObjects.Init();
        Show(_challengeObjects._root, true);
    }
    SetEnabled(true);
    _completed = false;
}

void Challenge::Cleanup() {
    _challengeObjects.Cleanup();
    Show(_challengeObjects._root, false);
    SetEnabled(false);
    _completed = false;
}

std::string Challenge::GetTitle() const {
    const std::string title = GetChallengeTitle();
    return title.empty() ? GetDebugTitle() : title;
}

bool Challenge::IsCelebrationPlaying() const {
    return celebrationTimeline && celebrationTimeline->IsPlaying();
}

// Takes effect once until _completed is cleared, so callers may repeat it without adding the score
// twice. The car may be null; the set then falls back to the last car launched.
void Challenge::Completed(SlingshotCar* car) {
    if (_completed)
        return;
    if (celebrationTimeline) {
        celebrationTimeline->GetObject().SetActive(true);
        // Rewinds, so that a timeline left at its end by an earlier run plays from the start.
        celebrationTimeline->time = 0;
        celebrationTimeline->Play();
    }
    if (MarathonManager* game = Game())
        game->AddScore(_score);
    // Must be set before the set is told: ChallengeSet::ChallengeCompleted asks whether its
    // challenges are complete, and this one has to count as done for the last completion to
    // register.
    _completed = true;
    if (_challengeSet)
        _challengeSet->ChallengeCompleted(car);
}

void ChallengeBoxes::Bind(Fields& fields) {
    Challenge::Bind(fields);
    fields.Optional("_targetDistanceThreshold", _targetDistanceThreshold);
}

std::string ChallengeBoxes::GetChallengeTitle() const {
    return TitleOf("boxes");
}

// Rebuilds the target list from the markers under the challenge's objects. Markers without a
// Rigidbody are left out. The positions stored here are both the reference for detecting hits and
// the places ResetObjective returns the boxes to, so this has to run while the boxes stand where
// they belong.
void ChallengeBoxes::Init(const SlingshotChallengeDefinition& definition) {
    Challenge::Init(definition);
    _boxesRequired = definition.BoxesRequired;
    _targets.clear();
    _targetsHit.clear();
    _reportIndex = 0;
    // Starts at the largest float so that the first box found sets the minimum.
    _lowestHeightOfAllBoxes = std::numeric_limits<float>::max();
    for (const Ref<SceneObject>& objects : ObjectsOfChallenge()) {
        for (const Ref<ChallengeBoxMarker>& marker : objects->GetComponentsInChildren<ChallengeBoxMarker>(true)) {
            SceneObject& box = marker->GetObject();
            const Ref<Rigidbody> body = box.GetComponent<Rigidbody>();
            if (!body)
                continue;
            box.SetName("Box " + PositionText(box));
            _targets.push_back({&box, box.Position(), body});
            _lowestHeightOfAllBoxes = std::min(_lowestHeightOfAllBoxes, box.Position().y);
        }
    }
}

void ChallengeBoxes::ResetObjective() {
    for (const BoxTarget& target : _targets) {
        if (!target._target)
            continue;
        target._target->SetPosition(target._originalPosition);
        target._target->SetRotation(Quat(1, 0, 0, 0));
        if (target._rigidbody) {
            // Clears the motion too; otherwise a box put back in place would carry on with the
            // speed it had when it was hit.
            target._rigidbody->SetVelocity(Vec3(0));
            target._rigidbody->SetAngularVelocity(Vec3(0));
        }
    }
    _targetsHit.clear();
    _reportIndex = 0;
}

void ChallengeBoxes::StartChallenge() {
    Challenge::StartChallenge();
    ResetObjective();
}

void ChallengeBoxes::StopChallenge() {
    Challenge::StopChallenge();
    ResetObjective();
}

void ChallengeBoxes::ReportHit(SceneObject& box) {
    // The counter advances even when no callback is set, and it caps the reports at the number
    // required: with 3 required, the fourth box hit is still recorded but not reported.
    if (_reportIndex++ < _boxesRequired && _reportObjectHit)
        _reportObjectHit(box);
}

void ChallengeBoxes::OnUpdate() {
    for (const BoxTarget& target : _targets) {
        if (!target._target || _targetsHit.contains(target._target.Get()))
            continue;
        const Vec3 at = target._target->Position();
        // A box counts once it is further from its start than the threshold, or more than 0.5
        // below the lowest starting height. With the lowest start at 1.0, a box at 0.4 counts (0.9
        // < 1.0) and one at 0.6 does not (1.1). Rotation is not looked at, so a box that merely
        // turns on the spot is no hit.
        if (glm::distance(at, target._originalPosition) > _targetDistanceThreshold ||
            at.y + 0.5f < _lowestHeightOfAllBoxes) {
            _targetsHit.insert(target._target.Get());
            ReportHit(*target._target);
        }
    }
    const int hits = static_cast<int>(_targetsHit.size());
    if (hits >= _boxesRequired) {
        // This branch runs on each update once enough boxes are down. Completed ignores repeats by
        // itself, but the car and player stats above it would keep growing without this check.
        if (!HasCompleted()) {
            MarathonManager* game = Game();
            const Ref<SlingshotCar> car = game ? game->LaunchGetLastCarLaunched() : nullptr;
            if (car)
                car->AddCarStat(CarStats::BoxesP, 1);
            if (game)
                game->LaunchCarAndPlayerStats->AddPlayerStat(PlayerStats::PlayerBoxesP, 1);
            Completed(car.Get());
        }
        // Shows the required number and not the hits, so 5 boxes down out of 3 still reads as 3 of
        // 3.
        SetProgressOutOf(_boxesRequired, _boxesRequired);
    } else {
        SetProgressOutOf(hits, _boxesRequired);
    }
}

std::string ChallengeHoops::GetChallengeTitle() const {
    return TitleOf("hoops");
}

void ChallengeHoops::Init(const SlingshotChallengeDefinition& definition) {
    Challenge::Init(definition);
    _hoopsRequired = definition.HoopsRequired;
    // Has to come before the list is cleared, since the list is what Unsubscribe walks. Without
    // it, a trigger found again by a second Init would call OnHoop twice per entry.
    Unsubscribe();
    _hoopTriggers.clear();
    for (const Ref<SceneObject>& objects : ObjectsOfChallenge()) {
        for (const Ref<TriggerReporter>& trigger : objects->GetComponentsInChildren<TriggerReporter>(true)) {
            trigger->OnTriggerEntered.Add(this, &ChallengeHoops::OnHoop);
            trigger->GetObject().SetName("Hoop " + PositionText(trigger->GetObject()));
            _hoopTriggers.push_back(trigger);
        }
    }
}

// Puts out the hoop lights and forgets the hoops passed, but keeps the subscriptions made in Init,
// so a challenge can be started again without a new Init.
void ChallengeHoops::StartChallenge() {
    Challenge::StartChallenge();
    for (const Ref<TriggerReporter>& trigger : _hoopTriggers) {
        if (const Ref<ChallengeHoopsMarker> marker =
                trigger ? trigger->GetComponentInParent<ChallengeHoopsMarker>() : nullptr)
            marker->ResetCompletion();
    }
    _hoopsTriggered.clear();
    _reportIndex = 0;
    UpdateProgress();
}

void ChallengeHoops::Unsubscribe() {
    for (const Ref<TriggerReporter>& trigger : _hoopTriggers) {
        if (trigger)
            trigger->OnTriggerEntered.RemoveAll(this);
    }
}

void ChallengeHoops::Cleanup() {
    // Detaches from the triggers before the base class destroys the clones that may hold them.
    Unsubscribe();
    Challenge::Cleanup();
}

void ChallengeHoops::UpdateProgress() {
    const int passed = std::min(static_cast<int>(_hoopsTriggered.size()), _hoopsRequired);
    SetProgressOutOf(HasCompleted() ? _hoopsRequired : passed, _hoopsRequired);
}

// Counts a hoop once per run: a car with several colliders, or one that flies through again, finds
// the hoop already listed and returns early. Colliders that belong to no car are ignored, as are
// entries while the challenge is disabled.
void ChallengeHoops::OnHoop(TriggerReporter& hoop, Collider& other) {
    const Ref<SlingshotCar> car = other.GetComponentInParent<SlingshotCar>();
    if (!car || !IsActiveAndEnabled() || std::ranges::find(_hoopsTriggered, &hoop) != _hoopsTriggered.end())
        return;
    if (_reportIndex++ < _hoopsRequired && _reportObjectHit)
        _reportObjectHit(hoop.GetObject());
    _hoopsTriggered.push_back(&hoop);
    if (const Ref<ChallengeHoopsMarker> marker = hoop.GetComponentInParent<ChallengeHoopsMarker>())
        marker->PlayCompletion();
    if (static_cast<int>(_hoopsTriggered.size()) >= _hoopsRequired && !HasCompleted()) {
        car->AddCarStat(CarStats::HoopsP, 1);
        if (MarathonManager* game = Game())
            game->LaunchCarAndPlayerStats->AddPlayerStat(PlayerStats::PlayerHoopsP, 1);
        Completed(car.Get());
    }
    // Comes after Completed so that the text reflects the finished state. Hoops passed beyond the
    // required number are clamped by UpdateProgress.
    UpdateProgress();
}

void ChallengeHighJump::Bind(Fields& fields) {
    Challenge::Bind(fields);
    fields.Optional("_highJumpTrigger", _highJumpTrigger);
}

std::string ChallengeHighJump::GetChallengeTitle() const {
    return TitleOf("highJump");
}

void ChallengeHighJump::Init(const SlingshotChallengeDefinition& definition) {
    Challenge::Init(definition);
    if (_highJumpTrigger) {
        // Removing before adding keeps a single subscription however often Init runs.
        _highJumpTrigger->OnTriggerEntered.RemoveAll(this);
        _highJumpTrigger->OnTriggerEntered.Add(this, &ChallengeHighJump::OnTarget);
    }
}

void ChallengeHighJump::StartChallenge() {
    Challenge::StartChallenge();
    SetProgress(HasCompleted() ? "*" : "-");
}

void ChallengeHighJump::Cleanup() {
    if (_highJumpTrigger)
        _highJumpTrigger->OnTriggerEntered.RemoveAll(this);
    Challenge::Cleanup();
}

void ChallengeHighJump::OnTarget(TriggerReporter&, Collider& other) {
    const Ref<SlingshotCar> car = other.GetComponentInParent<SlingshotCar>();
    if (!car || !IsActiveAndEnabled())
        return;
    // Needs no check of its own for repeat jumps, because Completed returns early once the
    // challenge is done.
    Completed(car.Get());
    SetProgress("*");
}

// Shared by distance, height and speed: a subclass supplies the target through TargetOf and the
// current value and its car through Measure. The target is read once here and kept for the run.
void ChallengeMeasured::Init(const SlingshotChallengeDefinition& definition) {
    Challenge::Init(definition);
    _target = TargetOf(definition);
}

void ChallengeMeasured::StartChallenge() {
    Challenge::StartChallenge();
    _best = 0;
    SetProgressOutOf(0, _target);
}

void ChallengeMeasured::OnUpdate() {
    // The check on Game() also protects the Measure overrides, which use the result of Game()
    // without testing it.
    if (HasCompleted() || !Game())
        return;
    const auto [value, car] = Measure();
    // Drops the fraction, so 12.9 counts as 12 and misses a target of 13. Only a rise to a new
    // whole number gets past the next check, which keeps the progress text from being rebuilt on
    // each update and from going down when the measured value falls.
    const int whole = static_cast<int>(value);
    if (whole <= _best)
        return;
    _best = whole;
    if (_best >= _target) {
        Completed(car);
        SetProgressOutOf(_target, _target);
    } else {
        SetProgressOutOf(_best, _target);
    }
}

std::string ChallengeDistance::GetChallengeTitle() const {
    return TitleOf("distance");
}
int ChallengeDistance::TargetOf(const SlingshotChallengeDefinition& definition) const {
    return definition.DistanceMinHeight;
}
std::pair<float, SlingshotCar*> ChallengeDistance::Measure() const {
    const auto stats = Game()->LaunchGetStats()._active;
    return {stats._furthestDistance, stats._furthestDistanceCar.Get()};
}

std::string ChallengeHeight::GetChallengeTitle() const {
    return TitleOf("height");
}
int ChallengeHeight::TargetOf(const SlingshotChallengeDefinition& definition) const {
    return definition.HeightMinimum;
}
std::pair<float, SlingshotCar*> ChallengeHeight::Measure() const {
    const auto stats = Game()->LaunchGetStats()._active;
    return {stats._greatestHeight, stats._greatestHeightCar.Get()};
}

std::string ChallengeSpeed::GetChallengeTitle() const {
    return TitleOf("speed");
}
int ChallengeSpeed::TargetOf(const SlingshotChallengeDefinition& definition) const {
    return definition.SpeedMinimum;
}
std::pair<float, SlingshotCar*> ChallengeSpeed::Measure() const {
    const auto stats = Game()->LaunchGetStats()._active;
    return {stats._fastestLaunchSpeed, stats._fastestLaunchSpeedCar.Get()};
}

void ChallengeSet::OnAwake() {
    Gather();
}

void ChallengeSet::Gather() {
    _challenges = GetObject().GetComponentsInChildren<Challenge>(true);
    // A challenge that the set dropped may still be on its way out.
    std::erase_if(_challenges, [](const Ref<Challenge>& challenge) { return !challenge; });
    for (const Ref<Challenge>& challenge : _challenges)
        challenge->SetParent(this);
}

// Brings one kind of measured challenge into line with the definition: adds it when it is required
// and absent, destroys it when it is present and not required. Only a component on its way out is
// returned, so that Init can wait for it to go; in the other cases the result is null.
template <class Kind>
Ref<Challenge> ChallengeSet::SetupComponent(bool required) {
    const Ref<Kind> existing = GetObject().GetComponentInChildren<Kind>(true);
    if (required && !existing)
        GetObject().AddComponent<Kind>();
    if (required || !existing)
        return nullptr;
    Destroy(Ref<Component>(existing));
    return existing;
}

// Prepares the set over at least one frame when there is a definition, so callers must await it
// before StartChallenge. Once it has finished, further calls do nothing until Cleanup. The
// definition is held by shared pointer and so outlives the waits.
Routine ChallengeSet::Init(std::shared_ptr<const SlingshotChallengeDefinition> definition, MarathonManager* manager,
                           Ref<SlingshotScreenController> screen) {
    if (_initialised)
        co_return;
    _manager = manager;
    // Kept beside the raw pointer so that later calls can tell whether the manager has ended
    // before they use it.
    _managerLifetime = manager ? manager->GetLifetime() : Lifetime{};
    if (definition) {
        const std::array dropped{SetupComponent<ChallengeDistance>(definition->DistanceMinHeight > 0),
                                 SetupComponent<ChallengeHeight>(definition->HeightMinimum > 0),
                                 SetupComponent<ChallengeSpeed>(definition->SpeedMinimum > 0)};
        // A frame, and as many more as it takes for the dropped ones to be gone.
        do {
            co_await NextFrame{};
        } while (std::ranges::any_of(dropped, [](const Ref<Challenge>& challenge) { return challenge != nullptr; }));
    }
    // The list made in OnAwake is out of date by now, as components may have been added or
    // destroyed above. The row numbers given to the screen below are indices into this new list.
    Gather();
    _score = definition ? definition->RewardScore : 0;
    if (screen)
        screen->SetVisibleChallengeInfoCount(static_cast<int>(_challenges.size()));
    for (int i = 0; i < static_cast<int>(_challenges.size()); ++i) {
        const Ref<Challenge>& challenge = _challenges[i];
        challenge->SetParent(this);
        if (definition)
            challenge->Init(*definition);
        if (screen)
            screen->InitChallengeInfo(i, challenge->GetTitle(), challenge->GetProgress());
    }
    _initialised = true;
    _name = definition ? definition->name : std::string{};
}

void ChallengeSet::StartChallenge() {
    if (_started)
        return;
    for (const Ref<Challenge>& challenge : _challenges) {
        if (challenge)
            challenge->StartChallenge();
    }
    if (_manager && !_managerLifetime.HasEnded())
        _manager->LaunchStartActive();
    _started = true;
}

void ChallengeSet::StopChallenge() {
    if (!_started)
        return;
    for (const Ref<Challenge>& challenge : _challenges) {
        if (challenge)
            challenge->StopChallenge();
    }
    _started = false;
}

// Stops a running challenge first, then releases what the challenges created. Clearing
// _initialised is what lets Init run again; on a set that was not initialised this does nothing.
void ChallengeSet::Cleanup() {
    if (!_initialised)
        return;
    StopChallenge();
    for (const Ref<Challenge>& challenge : _challenges) {
        if (challenge)
            challenge->Cleanup();
    }
    _manager = nullptr;
    _initialised = false;
}

void ChallengeSet::Deactivate() {
    for (const Ref<Challenge>& challenge : _challenges) {
        if (challenge)
            challenge->Deactivate();
    }
}

void ChallengeSet::DebugCompleteAll() {
    const Ref<SlingshotCar> car = _manager ? _manager->LaunchGetLastCarLaunched() : nullptr;
    for (const Ref<Challenge>& challenge : _challenges) {
        if (challenge)
            challenge->Completed(car.Get());
    }
}

// Entries that are gone count as complete, so a destroyed challenge cannot block the win. An empty
// list is complete as well.
bool ChallengeSet::HasCompleted() const {
    return std::ranges::all_of(_challenges, [](const Ref<Challenge>& c) { return !c || c->HasCompleted(); });
}

bool ChallengeSet::IsCelebrationPlaying() const {
    return std::ranges::any_of(_challenges, [](const Ref<Challenge>& c) { return c && c->IsCelebrationPlaying(); });
}

// Called for each completion, but only goes on when nothing is left to do: with two challenges,
// the first call returns here and the second adds the stats. The player's stat is added even if no
// car can be found.
void ChallengeSet::ChallengeCompleted(SlingshotCar* car) {
    if (!HasCompleted() || !_manager || _managerLifetime.HasEnded())
        return;
    Ref<SlingshotCar> counted = car;
    if (!counted)
        counted = _manager->LaunchGetLastCarLaunched();
    if (counted)
        counted->AddCarStat(CarStats::SlingShotP, 1);
    _manager->LaunchCarAndPlayerStats->AddPlayerStat(PlayerStats::PlayerMarathonChallengesP, 1);
}

void ChallengeSet::UpdateUI(SlingshotScreenController& screen) const {
    for (int i = 0; i < static_cast<int>(_challenges.size()); ++i) {
        // Skips the entry but keeps its index, so the remaining challenges stay on the rows that
        // Init gave them.
        if (!_challenges[i])
            continue;
        screen.UpdateChallengeInfo(i, _challenges[i]->GetProgress());
        if (_challenges[i]->HasCompleted())
            screen.SetChallengeComplete(i, true);
    }
}

void ChallengeSet::UpdateDebugStats(MarathonDebugStats& debugStats) const {
    for (int i = 0; i < static_cast<int>(_challenges.size()); ++i) {
        DebugText* row = debugStats.GetChallenge(i);
        if (!row || !_challenges[i])
            continue;
        row->_title = fmt::format("#{} {}", i + 1, _challenges[i]->GetDebugTitle());
        row->_value = _challenges[i]->GetProgress() + (_challenges[i]->HasCompleted() ? " (*)" : "");
    }
}

void ChallengesManager::Init(Ref<SceneObject> parent,
                             std::shared_ptr<const SlingshotChallengeCollectionDefinition> collection,
                             MarathonManager* manager, Ref<SlingshotScreenController> screen) {
    _parentObject = std::move(parent);
    _collection = std::move(collection);
    _marathonManager = manager;
    _screenController = std::move(screen);
}

int ChallengesManager::Count() const {
    return _collection ? static_cast<int>(_collection->Challenges.size()) : 0;
}

// Gives the first index that holds a definition, since entries may be null, or -1 when there is
// none.
int ChallengesManager::FirstChallengeIndex() const {
    for (int i = 0; i < Count(); ++i) {
        if (_collection->Challenges[i])
            return i;
    }
    return -1;
}

// Searches forward from the current index, wrapping round and skipping null entries. With 3
// entries and Index 2 it tries 0, 1 and then 2 itself, so a lone definition follows itself.
// Without a valid current index it starts from the first usable one.
int ChallengesManager::NextIndex() const {
    if (Index < 0 || Index >= Count())
        return FirstChallengeIndex();
    for (int k = 1; k <= Count(); ++k) {
        const int at = (Index + k) % Count();
        if (_collection->Challenges[at])
            return at;
    }
    return -1;
}

void ChallengesManager::StopChallenge() {
    if (_challengeSet) {
        _challengeSet->StopChallenge();
        _challengeSet->Cleanup();
    }
    // Loses the current place, so a caller that wants the following challenge has to ask NextIndex
    // before stopping or starting one.
    Index = -1;
}

void ChallengesManager::Reset() {
    if (_challengeSet)
        Destroy(Ref<SceneObject>(&_challengeSet->GetObject()));
    _challengeSet = nullptr;
    Index = -1;
}

// Replaces the current challenge with the one at the index and reports through the result. An
// index out of range, a null definition, a playspace that does not load or one without a
// ChallengeSet ends in failure, with the previous set already gone and Index at -1. Success is
// reported only after the new set has been initialised and started.
Routine ChallengesManager::StartChallenge(int index, AsyncResult result) {
    StopChallenge();
    Reset();
    const auto definition = index >= 0 && index < Count() ? _collection->Challenges[index]
                                                          : std::shared_ptr<SlingshotChallengeDefinition>();
    const auto playspace = definition ? Resources::Load<Template>(definition->PlayspacePrefabPath) : nullptr;
    co_await NextFrame{};
    if (!playspace) {
        result->SetFailure("");
        co_return;
    }
    const Ref<SceneObject> instance = Instantiate(playspace, _parentObject);
    const Ref<ChallengeSet> set = instance ? instance->GetComponent<ChallengeSet>() : nullptr;
    if (!set) {
        // The playspace was created but cannot be used, so it is removed here; nothing else holds
        // on to it for a later Reset.
        if (instance)
            Destroy(instance);
        result->SetFailure("");
        co_return;
    }
    // Recorded before the wait on Init, so Update and UpdateDebugStats can already reach the set
    // during those frames.
    _challengeSet = set;
    Index = index;
    co_await set->Init(definition, _marathonManager, _screenController);
    set->StartChallenge();
    result->SetSuccess();
}

Routine ChallengesManager::WaitForChallengeCelebration() const {
    // Looks at the set afresh on each frame, so the wait also ends when Reset drops the set in
    // mid-celebration.
    while (_challengeSet && _challengeSet->IsCelebrationPlaying())
        co_await NextFrame{};
}

void ChallengesManager::Update() const {
    if (_challengeSet && _screenController)
        _challengeSet->UpdateUI(*_screenController);
}

void ChallengesManager::UpdateDebugStats(MarathonDebugStats& debugStats) const {
    if (_challengeSet)
        _challengeSet->UpdateDebugStats(debugStats);
}

bool ChallengesManager::UserQuit() const {
    return _screenController && _screenController->EndTriggered();
}

void BaseSlingshotObjective::Bind(Fields& fields) {
    fields.Optional("celebrationTimeline", celebrationTimeline);
}

void BoxKnockDownObjective::Bind(Fields& fields) {
    BaseSlingshotObjective::Bind(fields);
    fields.Required("_targetsContainer", _targetsContainer);
    fields.Optional("_targetsHitBeforeReset", _targetsHitBeforeReset);
    fields.Optional("_targetDistanceThreshold", _targetDistanceThreshold);
}

std::string BoxKnockDownObjective::Describe() const {
    return Engine::Format(LocalisationManager::Instance().GetLocalisedText("Slingshot_Objective_Boxes"),
                          TargetsNeeded());
}

// Records the children of the container and their starting positions in two lists that share an
// index. ResetObjective and OnUpdate rely on that pairing, so the lists must be rebuilt together.
void BoxKnockDownObjective::InitObjective() {
    _targets = _targetsContainer->Children();
    _originalTargetPositions.clear();
    for (const Ref<SceneObject>& target : _targets) {
        _originalTargetPositions.push_back(target->Position());
        _lowestHeightOfAllBoxes = std::min(_lowestHeightOfAllBoxes, target->Position().y);
    }
}

void BoxKnockDownObjective::ResetObjective() {
    for (size_t i = 0; i < _targets.size(); ++i) {
        if (!_targets[i])
            continue;
        _targets[i]->SetPosition(_originalTargetPositions[i]);
        _targets[i]->SetRotation(Quat(1, 0, 0, 0));
        if (const Ref<Rigidbody> body = _targets[i]->GetComponent<Rigidbody>()) {
            body->SetVelocity(Vec3(0));
            body->SetAngularVelocity(Vec3(0));
        }
    }
    _targetsHit.clear();
}

// Puts the boxes back and forgets old hits before updates are enabled, so the first check does not
// count boxes displaced in an earlier attempt.
void BoxKnockDownObjective::StartObjective() {
    ResetObjective();
    SetEnabled(true);
    _targetsContainer->SetActive(true);
}

void BoxKnockDownObjective::StopObjective() {
    ResetObjective();
    SetEnabled(false);
    _targetsContainer->SetActive(false);
}

void BoxKnockDownObjective::OnUpdate() {
    for (int i = 0; i < static_cast<int>(_targets.size()); ++i) {
        if (!_targets[i] || _targetsHit.contains(i))
            continue;
        const Vec3 at = _targets[i]->Position();
        if (glm::distance(at, _originalTargetPositions[i]) > _targetDistanceThreshold ||
            at.y + 0.5f < _lowestHeightOfAllBoxes)
            _targetsHit.insert(i);
    }
    // The comparison is strict: with _targetsHitBeforeReset at 2, the third box completes the
    // objective.
    if (static_cast<int>(_targetsHit.size()) > _targetsHitBeforeReset)
        OnObjectiveComplete();
}

void HitTriggerAreaObjective::Bind(Fields& fields) {
    BaseSlingshotObjective::Bind(fields);
    fields.Optional("_triggerObjectRoot", _triggerObjectRoot);
    fields.Optional("_triggerAreas", _triggerAreas);
    fields.Optional("_hitTriggerAreaObjectiveType", _hitTriggerAreaObjectiveType);
}

std::string HitTriggerAreaObjective::Describe() const {
    return LocalisationManager::Instance().GetLocalisedText(
        _hitTriggerAreaObjectiveType == HitTriggerAreaObjectiveKind::Hoop ? "Slingshot_Objective_Hoop"
                                                                          : "Slingshot_Objective_HighJump");
}

void HitTriggerAreaObjective::StartObjective() {
    Show(_triggerObjectRoot, true);
    for (const Ref<TriggerReporter>& area : _triggerAreas) {
        if (area) {
            // Removing first means that starting twice without a stop still leaves one
            // subscription per area.
            area->OnTriggerEntered.RemoveAll(this);
            area->OnTriggerEntered.Add(this, &HitTriggerAreaObjective::TriggerAreaEntered);
        }
    }
}

void HitTriggerAreaObjective::StopObjective() {
    Show(_triggerObjectRoot, false);
    for (const Ref<TriggerReporter>& area : _triggerAreas) {
        if (area)
            area->OnTriggerEntered.RemoveAll(this);
    }
}

void HitTriggerAreaObjective::TriggerAreaEntered(TriggerReporter&, Collider&) {
    OnObjectiveComplete();
}

} // namespace Nimbra
