/*
 * Turns a challenge definition into a running goal: sets targets and reward from the player's
 * recent averages, counts laps or launches, and reports to the manager, the card and analytics.
 * Track events pass a filter, then a subclass hook decides whether they go on to CountLaunch or
 * CountLap, and from there through AdvanceCount to Completed. The endurance kind counts once
 * InitChallenge has subscribed it; the skill kind also needs SetupChallengeValues and then
 * StartChallenge. ResetChallenge clears the shared count and flags for another try, and
 * DeInitChallenge removes the subscriptions.
 */
#include "loopway/agile/agile_challenge.h"

#include "app/analytics/analytics_manager.h"
#include "app/analytics/event_dispatch.h"
#include "app/analytics/prepared_events.h"
#include "audio/audio_manager_sound.h"
#include "gamedata/localisation/localisation_manager.h"
#include "loopway/agile/agile_challenge_card.h"
#include "loopway/agile/agile_challenge_manager.h"
#include "loopway/agile/agile_mode_screen.h"
#include "loopway/loopway_manager_behaviour.h"

#include <cmath>
#include <stdexcept>

namespace Loopway {
namespace {

/// To the nearest whole number, a half to the even one.
double Nearest(double value) {
    // nearbyint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives
    // 4.
    return std::nearbyint(value);
}

} // namespace

// The selections are declared before Definition, so they are initialised while the parameter still
// holds the definition. Definition and manager must not be null, as both are dereferenced here;
// the card may be, since later uses test it.
AgileChallenge::AgileChallenge(std::shared_ptr<const AgileChallengeDefinition> definition,
                               Ref<AgileChallengeManager> manager, Ref<AgileChallengeRepresentationViewBehaviour> card,
                               int slot)
    : UniqueId(Random::NewGuid()),
      X_Selection(definition->X_Selection),
      Y_Selection(definition->Y_Selection),
      Z_Selection(definition->Z_Selection),
      Definition(std::move(definition)),
      _manager(std::move(manager)),
      _card(std::move(card)),
      _currentSlot(slot) {
    const AgileChallengeDefinition& definitionRef = *Definition;
    // The minimums are the base challenge. They stand when ServeBaseChallenge is set, and Y and Z
    // also keep them when their selection is None.
    TargetCount = definitionRef.MinNumberOfX;
    TargetBarrier = definitionRef.MinNumberOfY;
    TargetSkillBarrier = definitionRef.MinNumberOfZ;
    RewardAmount = definitionRef.MinRewardAmount;
    if (!_manager->ServeBaseChallenge)
        CalculateAugmentedValues();
}

AgileChallenge::~AgileChallenge() = default;

// Places each number between its minimum and maximum by a factor from 0 to 1, limited by the
// player's cap, then rounds it to a step, which must not be 0. With a factor of 0.5, a cap of 0.4,
// a range of 10 to 30 and a step of 5, X is 0.4 * 20 + 10 = 18, and 18 / 5 = 3.6 rounds to 4,
// giving 20. Rounding comes after the cap, so a result can end above the capped value.
void AgileChallenge::CalculateAugmentedValues() {
    const AgileChallengeDefinition& d = *Definition;
    const AgileChallengeManager& manager = *_manager;
    const float cap = manager.CurrentPlayerAugmentCap();
    const bool anyLapTime = d.LapTimeAffect_X || d.LapTimeAffect_Y || d.LapTimeAffect_Z;
    const bool anyRevSpeed = d.RevSpeedAffect_X || d.RevSpeedAffect_Y || d.RevSpeedAffect_Z;

    // Quick laps give a high factor: with a range of 2 to 6, an average of 3 gives 1 - 0.25 =
    // 0.75, and 6 or more gives 0. An empty range leaves 0 and avoids a division by zero.
    float lapFactor = 0;
    if (anyLapTime && 0 < d.LapTimeMinimum && d.LapTimeMinimum < d.LapTimeMaximum)
        lapFactor =
            1 - std::clamp((manager.AverageLapTime() - d.LapTimeMinimum) / (d.LapTimeMaximum - d.LapTimeMinimum), 0.0f,
                           1.0f);
    float revFactor = 0;
    if (anyRevSpeed && 0 < d.RevSpeedMinimum && d.RevSpeedMinimum < d.RevSpeedMaximum)
        revFactor = std::clamp(static_cast<float>(manager.AverageRPM() - d.RevSpeedMinimum) /
                                   static_cast<float>(d.RevSpeedMaximum - d.RevSpeedMinimum),
                               0.0f, 1.0f);
    // -1 means that nothing affects the target. Two effectors are averaged, so 0.75 and 0.25 give
    // 0.5; a single one is used as it is.
    const auto factor = [&](bool byLapTime, bool byRevSpeed) {
        float value = byLapTime ? lapFactor : -1;
        if (byRevSpeed)
            value = value > -1 ? (value + revFactor) / 2 : revFactor;
        return value;
    };
    // Catches a target in use that has no effector: its factor is still -1, and the exception
    // leaves through the constructor. X is checked in any case, Y and Z when they are selected.
    const auto check = [&](float value, char target) {
        if (value < 0 || value > 1)
            throw std::out_of_range(Format("challenge: {0} is trying to use {1} augmenter: {2} which is outside the "
                                           "0-1 range, check effectors",
                                           d.GetChallengeType(), std::string(1, target), value));
    };

    const float x = factor(d.LapTimeAffect_X, d.RevSpeedAffect_X);
    check(x, 'X');
    TargetCount = static_cast<int>(std::min(x, cap) * static_cast<float>(d.MaxNumberOfX - d.MinNumberOfX) +
                                   static_cast<float>(d.MinNumberOfX));
    TargetCount = static_cast<int>(Nearest(static_cast<double>(TargetCount) / d.X_Rounding) * d.X_Rounding);

    if (d.Y_Selection != Challenge_Y_Selection::None) {
        const float y = factor(d.LapTimeAffect_Y, d.RevSpeedAffect_Y);
        check(y, 'Y');
        // The formula also works downward: from a minimum of 6 to a maximum of 4, a capped factor
        // of 0.5 gives 5.
        const float value = std::min(y, cap) * (d.MaxNumberOfY - d.MinNumberOfY) + d.MinNumberOfY;
        TargetBarrier = static_cast<float>(Nearest(static_cast<double>(value) / d.Y_Rounding) * d.Y_Rounding);
    }
    if (d.Z_Selection != Challenge_Z_Selection::None) {
        const float z = factor(d.LapTimeAffect_Z, d.RevSpeedAffect_Z);
        check(z, 'Z');
        const float value = std::min(z, cap) * (d.MaxNumberOfZ - d.MinNumberOfZ) + d.MinNumberOfZ;
        TargetSkillBarrier = static_cast<float>(Nearest(static_cast<double>(value) / d.Z_Rounding) * d.Z_Rounding);
    }

    // Starts from 0 and not from -1, so the result stays within 0 to 1 and needs no check.
    float reward = anyLapTime ? lapFactor : 0;
    if (anyRevSpeed)
        reward = (reward + revFactor) / 2;
    RewardAmount = static_cast<int>(std::min(reward, cap) * static_cast<float>(d.MaxRewardAmount - d.MinRewardAmount) +
                                    static_cast<float>(d.MinRewardAmount));
    RewardAmount = static_cast<int>(Nearest(static_cast<double>(RewardAmount) / d.Reward_Rounding) * d.Reward_Rounding);
}

// Must be paired with DeInitChallenge, which removes the same three handlers; one added here needs
// its removal there. The destructor removes none.
void AgileChallenge::InitChallenge() {
    if (const Ref<LoopwayManagerBehaviour> track = LoopwayManagerBehaviour::Instance()) {
        track->LapComplete.Add(this, &AgileChallenge::HandleLapCompleted);
        track->LapStarted.Add(this, &AgileChallenge::HandleLapStarted);
        track->PumpAction.Add(this, &AgileChallenge::HandlePump);
    }
    _currentCount = 0;
    if (_card)
        _card->ShowChallenge();
}

void AgileChallenge::DeInitChallenge() {
    if (const Ref<LoopwayManagerBehaviour> track = LoopwayManagerBehaviour::Instance()) {
        track->LapComplete.Remove(this, &AgileChallenge::HandleLapCompleted);
        track->LapStarted.Remove(this, &AgileChallenge::HandleLapStarted);
        track->PumpAction.Remove(this, &AgileChallenge::HandlePump);
    }
}

void AgileChallenge::StartChallenge() {
    // Only the counts start afresh: a skill challenge's reset would also put its big card away, which the run needs.
    AgileChallenge::ResetChallenge();
    Post("Started");
}

// Keeps the targets, the reward and UniqueId, so another try is the same offer. Clearing _failed
// lets Failed post its event again.
void AgileChallenge::ResetChallenge() {
    _completed = false;
    _failed = false;
    _currentCount = 0;
}

std::string AgileChallenge::GetDescription() const {
    return AgileChallengeData(*this).Name();
}

AgileChallengeEvent AgileChallenge::Record() const {
    AgileChallengeEvent record;
    record.ChallengeType = GetChallengeType();
    record.UniqueId = UniqueId;
    record.TargetCount = TargetCount;
    record.TargetBarrier = TargetBarrier;
    record.TargetSkillBarrier = TargetSkillBarrier;
    record.RewardAmount = RewardAmount;
    record.RewardType = RewardType;
    return record;
}

void AgileChallenge::Post(const std::string& eventType) const {
    if (auto* analytics = Analytics())
        analytics->PostAgileModeChallengeEvent(Record(), eventType);
}

Ref<AgileModeScreenController> AgileChallenge::Screen() const {
    return _manager ? _manager->ScreenController : Ref<AgileModeScreenController>();
}

void AgileChallenge::AddStat(PlayerStats stat) const {
    if (const Ref<AgileModeScreenController> screen = Screen())
        screen->AddChallengeStat(stat);
}

bool AgileChallenge::Counts(const std::string& uid, bool cheat) const {
    return !cheat && AgileModeScreenController::IsCarScanned(uid);
}

// The filter sits ahead of the virtual hook, so overrides get no cheat laps and none from an
// unscanned car. Pumps carry neither a uid nor a cheat flag and reach OnPumpAction unfiltered.
void AgileChallenge::HandleLapStarted(const std::string& uid, int rpm, float speed, bool cheat) {
    if (Counts(uid, cheat))
        OnLapStarted(uid, rpm, speed);
}

void AgileChallenge::HandleLapCompleted(const std::string& uid, float time, float mph, int rpm, bool cheat) {
    if (Counts(uid, cheat))
        OnLapCompleted(uid, time, mph, rpm);
}

// Raised while a lap is being counted, not at construction, so a bad pair such as Launches with
// Laps_MPH shows up at the first launch that is counted.
void AgileChallenge::ThrowBadDefinition() const {
    throw std::invalid_argument(Format("Bad challenge Definition: {0} should not use: {1}with a X of: {2}",
                                       GetChallengeType(), Y_Selection, X_Selection));
}

// Leaves the other X selections to CountLap. Speed and lap time are not known yet when a lap
// starts, so a bar on either of them throws.
void AgileChallenge::CountLaunch(int rpm) {
    if (X_Selection != Challenge_X_Selection::Launches)
        return;
    switch (Y_Selection) {
    case Challenge_Y_Selection::Launch_Revs:
        if (TargetBarrier <= static_cast<float>(rpm))
            AdvanceCount(1);
        return;
    case Challenge_Y_Selection::None:
        AdvanceCount(1);
        return;
    default:
        ThrowBadDefinition();
    }
}

// Turns one finished lap into an amount and passes it on if the lap meets Y. On a track with 3
// loops, a target of 10 loops goes 3, 6, 9, 12 and is met on the fourth lap.
void AgileChallenge::CountLap(float lapTime, float mph, int launchRpm, int loopsOnTrack, int jumpsOnTrack) {
    int amount = 0;
    switch (X_Selection) {
    case Challenge_X_Selection::Laps:
        amount = 1;
        break;
    case Challenge_X_Selection::Loops:
        amount = loopsOnTrack;
        break;
    case Challenge_X_Selection::Jumps:
        amount = jumpsOnTrack;
        break;
    // CountLaunch has counted these when the lap began.
    case Challenge_X_Selection::Launches:
        return;
    }
    switch (Y_Selection) {
    case Challenge_Y_Selection::None:
        AdvanceCount(amount);
        return;
    case Challenge_Y_Selection::Laps_MPH:
        if (mph >= TargetBarrier)
            AdvanceCount(amount);
        return;
    case Challenge_Y_Selection::Launch_Revs:
        if (TargetBarrier <= static_cast<float>(launchRpm))
            AdvanceCount(amount);
        return;
    case Challenge_Y_Selection::Laps_Time:
        // A lap time has to be at or below the bar, while speed and revs have to be at or above
        // it.
        if (lapTime <= TargetBarrier)
            AdvanceCount(amount);
        return;
    }
    ThrowBadDefinition();
}

// Completed can decline while the slot is not active. _completed then stays false, and the next
// amount to arrive tries again.
void AgileChallenge::AdvanceCount(int amount) {
    _currentCount += amount;
    if (_completed)
        return;
    if (_currentCount >= TargetCount) {
        Completed();
        // _card is tested after Completed because the skill challenge swaps it there for the small
        // card. It is given TargetCount, so a count of 12 against 10 shows as 10.
        if (_card)
            _card->UpdateProgress(static_cast<float>(TargetCount));
    } else if (_card) {
        _card->UpdateProgress(static_cast<float>(_currentCount));
    }
}

// _completed is set last, so IsCompleted still answers false while ChallengeComplete and
// SendChallengeStats run. From then on it blocks a second completion until a reset.
void AgileChallenge::Completed() {
    if (_completed || !_manager || !_manager->IsChallengeActive(_currentSlot))
        return;
    if (_card)
        _card->SetToCompletedState();
    _manager->ChallengeComplete(_currentSlot);
    SendChallengeStats();
    _completed = true;
}

void AgileChallenge::Failed() {
    if (_failed)
        return;
    _failed = true;
    Post("Failed");
}

// Endurance.

AgileChallengeEndurance::AgileChallengeEndurance(std::shared_ptr<const AgileChallengeDefinition> definition,
                                                 Ref<AgileChallengeManager> manager,
                                                 Ref<AgileChallengeRepresentationViewBehaviour> card, int slot)
    : AgileChallenge(std::move(definition), std::move(manager), std::move(card), slot) {
    // Read once, so the numbers are those of the track at construction. Without a track both stay
    // 0, and a loop or jump challenge does not advance.
    if (const Ref<LoopwayManagerBehaviour> track = LoopwayManagerBehaviour::Instance()) {
        _loopsOnTrack = track->TrackNumLoopsToFinish();
        _jumpsOnTrack = track->TrackNumJumpsToFinish();
    }
}

void AgileChallengeEndurance::InitChallenge() {
    AgileChallenge::InitChallenge();
    if (_card)
        _card->UpdateProgress(0);
}

// Launches made while the big skill card has the screen are not counted here. Without a screen
// they are.
void AgileChallengeEndurance::OnLapStarted(const std::string&, int rpm, float) {
    const Ref<AgileModeScreenController> screen = Screen();
    if (!screen || !screen->IsBigSkillActive)
        CountLaunch(rpm);
}

void AgileChallengeEndurance::OnLapCompleted(const std::string&, float time, float mph, int rpm) {
    const Ref<AgileModeScreenController> screen = Screen();
    if (!screen || !screen->IsBigSkillActive)
        CountLap(time, mph, rpm, _loopsOnTrack, _jumpsOnTrack);
}

// A count of 0 marks the start of this kind, so it has to be tested before the base adds to it.
void AgileChallengeEndurance::AdvanceCount(int amount) {
    if (_currentCount == 0)
        Post("Started");
    AgileChallenge::AdvanceCount(amount);
}

// The base may decline, so the flag is compared before and after: the sounds belong to the call
// that turned it true.
void AgileChallengeEndurance::Completed() {
    const bool wasCompleted = _completed;
    AgileChallenge::Completed();
    if (wasCompleted || !_completed || !_card)
        return;
    AudioManagerUISound::PlayUISound(_card->AudioEnduranceComplete);
    AudioManagerSound::PlayVO(_card->VOEnduranceComplete);
}

void AgileChallengeEndurance::SendChallengeStats() {
    using enum PlayerStats;
    AddStat(PlayerEnduranceChallengeCompleteAgilePlayModeP);
    AddStat(PlayerChallengesCompletedP);
    switch (X_Selection) {
    case Challenge_X_Selection::Laps:
        switch (Y_Selection) {
        case Challenge_Y_Selection::None:
            AddStat(PlayerLapsChallengeCompleteAgilePlayModeP);
            break;
        case Challenge_Y_Selection::Laps_MPH:
            AddStat(PlayerLapsMPHChallengeCompleteAgilePlayModeP);
            break;
        case Challenge_Y_Selection::Launch_Revs:
            AddStat(PlayerLapsRevsChallengeCompleteAgilePlayModeP);
            break;
        case Challenge_Y_Selection::Laps_Time:
            AddStat(PlayerLapsTimeChallengeCompleteAgilePlayModeP);
            break;
        }
        break;
    case Challenge_X_Selection::Launches:
        // Other Y bars need no stat, as CountLaunch throws on them before anything is counted.
        if (Y_Selection == Challenge_Y_Selection::None)
            AddStat(PlayerLaunchChallengeCompleteAgilePlayModeP);
        else if (Y_Selection == Challenge_Y_Selection::Launch_Revs)
            AddStat(PlayerLaunchRevsChallengeCompleteAgilePlayModeP);
        break;
    case Challenge_X_Selection::Loops:
        AddStat(PlayerTrackPieceChallengeCompleteAgilePlayModeP);
        AddStat(PlayerLoopsChallengeCompleteAgilePlayModeP);
        break;
    case Challenge_X_Selection::Jumps:
        AddStat(PlayerTrackPieceChallengeCompleteAgilePlayModeP);
        AddStat(PlayerJumpsChallengeCompleteAgilePlayModeP);
        break;
    }
}

// Skill.

AgileChallengeSkill::AgileChallengeSkill(std::shared_ptr<const AgileChallengeDefinition> definition,
                                         Ref<AgileChallengeManager> manager,
                                         Ref<AgileChallengeRepresentationViewBehaviour> card, int slot)
    : AgileChallenge(std::move(definition), std::move(manager), std::move(card), slot) {
    if (const Ref<LoopwayManagerBehaviour> track = LoopwayManagerBehaviour::Instance()) {
        _loopsOnTrack = track->TrackNumLoopsToFinish();
        _jumpsOnTrack = track->TrackNumJumpsToFinish();
    }
}

// Hands the display to the big card and refills the limit. Call it before StartChallenge, which
// clears the counts but not _timeLeft or _pumpsLeft: after a timeout _timeLeft would still be 0
// and no lap would count.
void AgileChallengeSkill::SetupChallengeValues() {
    // Done first so that the values below reach the big card. The IsBigSkill test keeps a repeated
    // setup from storing the big card in _smallCard.
    if (_card && !_card->IsBigSkill && _card->BigSkillView) {
        _smallCard = _card;
        _card = _card->BigSkillView;
    }
    switch (Z_Selection) {
    case Challenge_Z_Selection::Skill_Pumps:
        _pumpsLeft = TargetSkillBarrier;
        if (_card)
            _card->UpdateSkillRemaining(std::trunc(_pumpsLeft));
        break;
    case Challenge_Z_Selection::Skill_Seconds:
        _timeLeft = TargetSkillBarrier;
        // Seconds are shown rounded up, so 12.4 starts at 13 and 0 appears when the time is really
        // gone.
        _showingTime = static_cast<int>(std::ceil(_timeLeft));
        if (_card)
            _card->SetSkillRemainingStartAmount(static_cast<float>(_showingTime));
        break;
    case Challenge_Z_Selection::None:
        throw std::logic_error("A skill challenge needs a limit: " + GetChallengeType());
    }
    _currentCount = 0;
    if (_card)
        _card->UpdateProgress(0);
}

// The flag is raised after the base has cleared the counts; until then laps, pumps and time are
// ignored.
void AgileChallengeSkill::StartChallenge() {
    AgileChallenge::StartChallenge();
    _challengeStarted = true;
}

void AgileChallengeSkill::ResetChallenge() {
    AgileChallenge::ResetChallenge();
    if (_card)
        _card->HideBigChallenge();
    _challengeStarted = false;
    BackToSmallCard();
}

// Hides before the swap, while _card is still the big card. The exchange empties _smallCard, so a
// repeated call does nothing and the ways of ending a try can overlap.
void AgileChallengeSkill::BackToSmallCard() {
    if (!_smallCard)
        return;
    if (_card)
        _card->HideBigChallenge();
    _card = std::exchange(_smallCard, {});
}

bool AgileChallengeSkill::CheckZCondition() const {
    switch (Z_Selection) {
    case Challenge_Z_Selection::None:
        return true;
    case Challenge_Z_Selection::Skill_Seconds:
        return _timeLeft > 0;
    case Challenge_Z_Selection::Skill_Pumps:
        // 0 is still within the limit. With a target of 3, the third pump leaves 0 and laps go on
        // counting; the fourth leaves -1 and fails the try.
        return _pumpsLeft >= 0;
    }
    throw std::logic_error("Unknown skill limit");
}

void AgileChallengeSkill::Update(float dt) {
    if (!_challengeStarted || Z_Selection != Challenge_Z_Selection::Skill_Seconds || _timeLeft <= 0)
        return;
    _timeLeft -= dt;
    if (_timeLeft <= 0) {
        // The 0 has to be shown before Failed, which puts the big card away and swaps _card.
        _timeLeft = 0;
        if (_card)
            _card->UpdateSkillRemaining(0);
        Failed();
        return;
    }
    const int shown = static_cast<int>(std::ceil(_timeLeft));
    // The tick sounds when the rounded-up second drops: 9.1 to 8.9 goes from 10 to 9, while 9.9 to
    // 9.1 changes nothing. A long frame that skips several seconds gives one tick.
    if (shown < _showingTime) {
        if (_card)
            AudioManagerUISound::PlayUISound(_card->AudioSkillChallengeTimer);
        _showingTime = shown;
        if (_card)
            _card->UpdateSkillRemaining(static_cast<float>(shown));
    }
}

void AgileChallengeSkill::OnPumpAction(int) {
    if (!_challengeStarted || Z_Selection != Challenge_Z_Selection::Skill_Pumps || _pumpsLeft <= -1)
        return;
    _pumpsLeft -= 1;
    if (_card)
        AudioManagerUISound::PlayUISound(_card->AudioSkillChallengePump);
    if (_pumpsLeft < 0) {
        if (_card)
            _card->UpdateSkillRemaining(0);
        Failed();
    } else if (_card) {
        _card->UpdateSkillRemaining(_pumpsLeft);
    }
}

void AgileChallengeSkill::OnLapStarted(const std::string&, int rpm, float) {
    if (_challengeStarted && CheckZCondition())
        CountLaunch(rpm);
}

void AgileChallengeSkill::OnLapCompleted(const std::string&, float time, float mph, int rpm) {
    if (_challengeStarted && CheckZCondition())
        CountLap(time, mph, rpm, _loopsOnTrack, _jumpsOnTrack);
}

void AgileChallengeSkill::AdvanceCount(int amount) {
    AgileChallenge::AdvanceCount(amount);
    if (_completed || !_card)
        return;
    // The spoken lines need an exact match: with 7 left, a lap worth 3 leaves 4 and the line for 5
    // is passed over.
    const int left = TargetCount - _currentCount;
    if (left == 1)
        AudioManagerSound::PlayVO(_card->VOSkillChallenge1Left);
    else if (left == 5)
        AudioManagerSound::PlayVO(_card->VOSkillChallenge5Left);
    AudioManagerUISound::PlayUISound(_card->AudioSkillChallengeProgress);
}

// Repeats the base's guards because it acts before calling it; otherwise a declined completion
// would play the win sound and hide the big card.
void AgileChallengeSkill::Completed() {
    if (_completed || !_manager || !_manager->IsChallengeActive(_currentSlot))
        return;
    if (_card)
        AudioManagerUISound::PlayUISound(_card->AudioSkillChallengeWin);
    // Comes after the win sound, which is taken from the big card, and before the base call, so
    // that the completed tint lands on the small card.
    BackToSmallCard();
    AgileChallenge::Completed();
    _challengeStarted = false;
    if (const Ref<AgileModeScreenController> screen = Screen())
        screen->PlayInterstitial(AgileInterstitialState::Won);
}

// The base call comes last because it sets _failed, which the block above tests to run once per
// try.
void AgileChallengeSkill::Failed() {
    if (!_failed) {
        if (_card)
            AudioManagerUISound::PlayUISound(_card->AudioSkillChallengeFailed);
        if (_card)
            _card->HideBigChallenge();
        _challengeStarted = false;
        BackToSmallCard();
        if (const Ref<AgileModeScreenController> screen = Screen())
            screen->PlayInterstitial(AgileInterstitialState::Lose);
    }
    AgileChallenge::Failed();
}

// The table adds a third stat for the listed combinations. One without a row, such as Laps with
// Laps_MPH and Skill_Pumps, gets the two common stats, so a new combination needs its own row.
void AgileChallengeSkill::SendChallengeStats() {
    using enum PlayerStats;
    using X = Challenge_X_Selection;
    using Y = Challenge_Y_Selection;
    using Z = Challenge_Z_Selection;
    AddStat(PlayerSkillChallengeCompleteAgilePlayModeP);
    AddStat(PlayerChallengesCompletedP);
    struct Row {
        X x;
        Y y;
        Z z;
        PlayerStats stat;
    };
    static constexpr Row rows[] = {
        {X::Laps, Y::None, Z::Skill_Seconds, PlayerLapsSecondsChallengeCompleteAgilePlayModeP},
        {X::Laps, Y::None, Z::Skill_Pumps, PlayerLapsPumpsChallengeCompleteAgilePlayModeP},
        {X::Laps, Y::Laps_MPH, Z::Skill_Seconds, PlayerLapsMPHSecondsChallengeCompleteAgilePlayModeP},
        {X::Laps, Y::Launch_Revs, Z::Skill_Seconds, PlayerLapsRevsSecondsChallengeCompleteAgilePlayModeP},
        {X::Launches, Y::None, Z::Skill_Seconds, PlayerLaunchesesSecondsChallengeCompleteAgilePlayModeP},
        {X::Launches, Y::None, Z::Skill_Pumps, PlayerLaunchesPumpsChallengeCompleteAgilePlayModeP},
        {X::Launches, Y::Launch_Revs, Z::Skill_Seconds, PlayerLaunchesRevsSecondsChallengeCompleteAgilePlayModeP},
        {X::Loops, Y::None, Z::Skill_Seconds, PlayerLoopsSecondsChallengeCompleteAgilePlayModeP},
        {X::Loops, Y::None, Z::Skill_Pumps, PlayerLoopsPumpsChallengeCompleteAgilePlayModeP},
        {X::Jumps, Y::None, Z::Skill_Seconds, PlayerJumpsSecondsChallengeCompleteAgilePlayModeP},
        {X::Jumps, Y::None, Z::Skill_Pumps, PlayerJumpsPumpsChallengeCompleteAgilePlayModeP},
    };
    for (const Row& row : rows) {
        if (row.x == X_Selection && row.y == Y_Selection && row.z == Z_Selection)
            AddStat(row.stat);
    }
}

// Card data.

AgileChallengeData::AgileChallengeData(const AgileChallenge& challenge)
    : ChallengeDefinition(challenge.Definition),
      RewardAmount(challenge.RewardAmount),
      TargetScore(challenge.TargetCount),
      TargetBarrier(challenge.TargetBarrier),
      TargetSkillBarrier(challenge.TargetSkillBarrier) {}

// The targets go into the phrase in a fixed order, count, Y, Z, even when the challenge has no Y
// or Z.
std::string AgileChallengeData::Name() const {
    if (!ChallengeDefinition)
        return "";
    return Localise(ChallengeDefinition->LocNameID, TargetScore, TargetBarrier, TargetSkillBarrier);
}

} // namespace Loopway
