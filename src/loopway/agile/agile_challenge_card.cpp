/*
 * Shows one challenge and passes its button presses to the manager. The same class serves the
 * small card and the big card of a running skill challenge, told apart by IsBigSkill;
 * OnStartPressed copies data, manager and slot from one to the other. SetData fills the widgets,
 * after which the challenge pushes in its progress and remaining limit. Claim and refresh raise
 * _needsReplacing and start an animation, and the manager is asked for a replacement when
 * OnRefreshAnimFinished arrives. A skill card also runs a delayed prompt, counted down in
 * OnUpdate.
 */
#include "loopway/agile/agile_challenge_card.h"

#include "app/core/application_behaviour.h"
#include "app/ui/widgets/progress_bars.h"
#include "backend/save/general_save.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/ui/graphics.h"
#include "loopway/agile/agile_challenge_manager.h"
#include "loopway/agile/agile_mode_screen.h"
#include "minigames/widgets/slider_view_behaviour.h"

namespace Loopway {

REGISTER_COMPONENT(AgileChallengeRepresentationViewBehaviour);

void AgileCardTint::Bind(Fields& fields) {
    fields.Required("image", image);
    fields.Optional("incomplete", incomplete);
    fields.Optional("complete", complete);
}

// _description is the one required widget, and SetData uses it without a test. The others may be
// absent from a card's layout, so code that uses them has to test them first.
void AgileChallengeRepresentationViewBehaviour::Bind(Fields& fields) {
    RepresentationViewBehaviour::Bind(fields);
    fields.Required("_description", _description);
    fields.Optional("_progressBar", _progressBar);
    fields.Optional("_progressText", _progressText);
    fields.Optional("_rewardAmount", _rewardAmount);
    fields.Optional("_startButton", _startButton);
    fields.Optional("_refreshButton", _refreshButton);
    fields.Optional("_claimButton", _claimButton);
    fields.Optional("_stopButton", _stopButton);
    fields.Optional("_tints", _tints);
    fields.Optional("_animator", _animator);
    fields.Optional("_incompleteObjects", _incompleteObjects);
    fields.Optional("_completeObjects", _completeObjects);
    fields.Optional("_skillTimeGauge", _skillTimeGauge);
    fields.Optional("_skillPumpGroup", _skillPumpGroup);
    fields.Optional("_skillPumpCounter", _skillPumpCounter);
    fields.Optional("BigSkillView", BigSkillView);
    fields.Optional("IsBigSkill", IsBigSkill);
    fields.Optional("_isSkillCard", _isSkillCard);
    fields.Optional("_triggerPerGame", _triggerPerGame);
    fields.Optional("_triggerMaximum", _triggerMaximum);
    fields.Optional("_promptAnimator", _promptAnimator);
    fields.Optional("_forceFirstTimeExperience", _forceFirstTimeExperience);
    for (auto [name, sound] : {std::pair{"AudioChallengeClaim", &AudioChallengeClaim},
                               {"AudioSkillStart", &AudioSkillStart},
                               {"AudioEnduranceComplete", &AudioEnduranceComplete},
                               {"AudioSkillChallengeProgress", &AudioSkillChallengeProgress},
                               {"AudioSkillChallengeFailed", &AudioSkillChallengeFailed},
                               {"AudioSkillChallengeWin", &AudioSkillChallengeWin},
                               {"AudioSkillChallengeTimer", &AudioSkillChallengeTimer},
                               {"AudioSkillChallengePump", &AudioSkillChallengePump}})
        fields.Optional(name, *sound);
}

void AgileChallengeRepresentationViewBehaviour::OnAwake() {
    RepresentationViewBehaviour::OnAwake();
    using C = AgileChallengeRepresentationViewBehaviour;
    if (_startButton)
        _startButton->OnClick.Add(this, &C::OnStartPressed);
    if (_stopButton)
        _stopButton->OnClick.Add(this, &C::OnStopPressed);
    if (_claimButton)
        _claimButton->OnClick.Add(this, &C::OnClaimPressed);
    if (_refreshButton)
        _refreshButton->OnClick.Add(this, &C::OnRefreshedPressed);
}

// Drops the listeners added in OnAwake, so that a button outliving the card does not call into it.
void AgileChallengeRepresentationViewBehaviour::OnDestroy() {
    for (const Ref<Button>& button : {_startButton, _stopButton, _claimButton, _refreshButton}) {
        if (button)
            button->OnClick.RemoveAll(this);
    }
}

void AgileChallengeRepresentationViewBehaviour::OnStart() {
    if (const auto save = ApplicationBehaviour::GeneralSave())
        _gamesPlayed = save->NumberOfAgileModePlayed();
}

void AgileChallengeRepresentationViewBehaviour::OnEnable() {
    // A hidden panel's animators start over, from the state that keeps a card out of sight until it is dealt one.
    if (HasData() && !_needsReplacing && !IsBigSkill)
        PlayState("Shown");
}

// One flag shared by all cards for as long as the program runs, so a newly created card still
// knows that a prompt has been started before.
bool& AgileChallengeRepresentationViewBehaviour::SkillPromptStartedOnce() {
    static bool started = false;
    return started;
}

// The names are matched as text and have to agree with what the sender uses; other messages are
// ignored.
void AgileChallengeRepresentationViewBehaviour::OnMessage(std::string_view method, const std::string&) {
    if (method == "OnClaimAnimFinished")
        OnClaimAnimFinished();
    else if (method == "OnRefreshAnimFinished")
        OnRefreshAnimFinished();
}

// Starts the state from its beginning, even if it is already playing. A card whose animator lacks
// the state is left as it is.
void AgileChallengeRepresentationViewBehaviour::PlayState(const std::string& state) const {
    if (_animator && _animator->HasState(state))
        _animator->Play(state, 0, 0.0f);
}

void AgileChallengeRepresentationViewBehaviour::Tint(bool complete) const {
    for (const AgileCardTint& tint : _tints) {
        if (tint.image)
            tint.image->SetColor(complete ? tint.complete : tint.incomplete);
    }
    for (const Ref<SceneObject>& object : _incompleteObjects) {
        if (object)
            object->SetActive(!complete);
    }
    for (const Ref<SceneObject>& object : _completeObjects) {
        if (object)
            object->SetActive(complete);
    }
}

// Null data is passed to the base and leaves the widgets untouched. Real data also undoes a
// completed look, since a card is used again for the next challenge.
void AgileChallengeRepresentationViewBehaviour::SetData(std::shared_ptr<const AgileChallengeData> data) {
    RepresentationViewBehaviour::SetData(data);
    if (!data)
        return;
    const AgileChallengeData& record = *data;
    _description->SetText(record.Name());
    Tint(false);
    const Challenge_Z_Selection limit =
        record.ChallengeDefinition ? record.ChallengeDefinition->Z_Selection : Challenge_Z_Selection::None;
    if (_progressBar) {
        _progressBar->Reset();
        // A small card with a skill limit hides its bar, because progress is counted on the big
        // card.
        _progressBar->GetObject().SetActive(limit == Challenge_Z_Selection::None || IsBigSkill);
    }
    if (_progressText)
        _progressText->SetText("");
    if (_rewardAmount)
        _rewardAmount->SetText(std::to_string(record.RewardAmount));
    if (_skillPumpGroup)
        _skillPumpGroup->SetActive(limit == Challenge_Z_Selection::Skill_Pumps);
    if (_skillTimeGauge)
        _skillTimeGauge->GetObject().SetActive(limit == Challenge_Z_Selection::Skill_Seconds);
    if (_isSkillCard) {
        // The flag is set after the call because the call reads it: the very first prompt must
        // still find it false to get the short delay.
        StartSkillChallengeCTATrigger();
        SkillPromptStartedOnce() = true;
    }
}

// Takes a count, while the bar wants a fraction: 3 of 12 gives 0.25. A target of 0 counts as full,
// which avoids a division by zero. Without data nothing is drawn, so SetData has to come first.
void AgileChallengeRepresentationViewBehaviour::UpdateProgress(float value) {
    const AgileChallengeData* record = Record();
    if (!record)
        return;
    if (_progressBar)
        _progressBar->TargetPercentage = record->TargetScore > 0 ? value / static_cast<float>(record->TargetScore) : 1;
    if (_progressText)
        _progressText->SetText(Format("{0} / {1}", value, record->TargetScore));
}

void AgileChallengeRepresentationViewBehaviour::SetToCompletedState() {
    Tint(true);
}

void AgileChallengeRepresentationViewBehaviour::ShowChallenge() {
    PlayState("ReplaceIn");
}

void AgileChallengeRepresentationViewBehaviour::HideChallenge() {
    PlayState("OffScreen");
}

// Does nothing on a small card, so a challenge can call it on whichever card it holds.
void AgileChallengeRepresentationViewBehaviour::HideBigChallenge() {
    if (IsBigSkill && GetObject().ActiveSelf())
        GetObject().SetActive(false);
}

void AgileChallengeRepresentationViewBehaviour::SetSkillRemainingStartAmount(float value) {
    if (!_skillTimeGauge)
        return;
    _skillTimeGauge->MinValue = value;
    _skillTimeGauge->SetCurrent(value);
    _skillTimeGauge->CurrentValue = value;
}

// The definition's limit picks the widget: the gauge for seconds, the text counter for pumps.
void AgileChallengeRepresentationViewBehaviour::UpdateSkillRemaining(float value) {
    const AgileChallengeData* record = Record();
    const Challenge_Z_Selection limit =
        record && record->ChallengeDefinition ? record->ChallengeDefinition->Z_Selection : Challenge_Z_Selection::None;
    if (limit == Challenge_Z_Selection::Skill_Seconds && _skillTimeGauge)
        _skillTimeGauge->SetCurrent(value);
    else if (limit == Challenge_Z_Selection::Skill_Pumps && _skillPumpCounter)
        _skillPumpCounter->SetText(Format("{0}", value));
}

void AgileChallengeRepresentationViewBehaviour::StartSkillChallengeCTATrigger() {
    if (_promptOn)
        return;
    _promptOn = true;
    // In a player's first games the delay is kMinTrigger once and _triggerPerGame after that.
    // Otherwise it grows with the games played: at 5 per game and a maximum of 30, 4 games give 20
    // and 8 give 30, as long as kMinTrigger is no higher. clamp needs kMinTrigger to be at most
    // _triggerMaximum.
    if (_gamesPlayed == 0 || _forceFirstTimeExperience)
        _triggerLeft = SkillPromptStartedOnce() ? _triggerPerGame : kMinTrigger;
    else
        _triggerLeft = std::clamp(_triggerPerGame * static_cast<float>(_gamesPlayed), kMinTrigger, _triggerMaximum);
}

void AgileChallengeRepresentationViewBehaviour::StopSkillChallengeCTATrigger() {
    if (!_promptOn)
        return;
    _promptOn = false;
    _triggerLeft = 0;
    if (_promptAnimator && _promptAnimator->HasState("Default"))
        _promptAnimator->Play("Default", 0, 0.0f);
}

// Fires the prompt once. _promptOn stays true afterwards, so StartSkillChallengeCTATrigger does
// nothing until the prompt has been stopped, which happens here while the card waits to be
// replaced.
void AgileChallengeRepresentationViewBehaviour::OnUpdate() {
    if (!_promptOn)
        return;
    if (_needsReplacing) {
        StopSkillChallengeCTATrigger();
        return;
    }
    if (_triggerLeft <= 0)
        return;
    _triggerLeft -= Time::Delta();
    if (_triggerLeft <= 0) {
        _triggerLeft = 0;
        if (_promptAnimator && _promptAnimator->HasState("SkillChallengeCTA"))
            _promptAnimator->Play("SkillChallengeCTA", 0, 0.0f);
    }
}

// The big card needs the data before progress can be drawn on it, and the manager and slot so that
// its own stop button reaches the same challenge. The screen is told last, when the card is ready.
void AgileChallengeRepresentationViewBehaviour::OnStartPressed() {
    if (_needsReplacing)
        return;
    if (BigSkillView) {
        AgileChallengeRepresentationViewBehaviour& big = *BigSkillView;
        big.GetObject().SetActive(true);
        if (HasData())
            big.SetData(Data());
        big.ChallengeManager = ChallengeManager;
        big.CurrentSlot = CurrentSlot;
        AudioManagerUISound::PlayUISound(AudioSkillStart);
    }
    if (ChallengeManager && ChallengeManager->ScreenController)
        ChallengeManager->ScreenController->BigSkillTakeoverStarted();
}

void AgileChallengeRepresentationViewBehaviour::OnStopPressed() {
    if (ChallengeManager)
        ChallengeManager->ResetSkillChallenge(CurrentSlot);
    if (IsBigSkill && ChallengeManager && ChallengeManager->ScreenController)
        ChallengeManager->ScreenController->BigSkillTakeoverEndded();
}

// _needsReplacing is raised before the manager is told. It blocks the start button and ends the
// prompt until the replacement has arrived.
void AgileChallengeRepresentationViewBehaviour::OnClaimPressed() {
    PlayState("Claim");
    AudioManagerUISound::PlayUISound(AudioChallengeClaim);
    _needsReplacing = true;
    if (ChallengeManager)
        ChallengeManager->ChallengeClaimed(CurrentSlot);
}

void AgileChallengeRepresentationViewBehaviour::OnRefreshedPressed() {
    PlayState("ReplaceOut");
    const AgileChallenge* challenge = ChallengeManager ? ChallengeManager->Challenge(CurrentSlot) : nullptr;
    // The line is chosen before ChallengeRefreshed is called, while the slot can still be asked
    // for the old challenge. Lap challenges with a limit have their own lines; others use
    // VORefresh.
    const VOSoundGroup* line = &VORefresh;
    if (challenge && challenge->HasZLimit() && challenge->X_Selection == Challenge_X_Selection::Laps)
        line = challenge->Y_Selection == Challenge_Y_Selection::Laps_MPH ? &VOSkillChallengeMPH : &VOSkillChallengeLaps;
    AudioManagerSound::PlayVO(*line);
    _needsReplacing = true;
    if (ChallengeManager)
        ChallengeManager->ChallengeRefreshed(CurrentSlot);
}

// Second step after a claim: "ReplaceOut" leads on to the same ending as a refresh. It is skipped
// when the screen is closing.
void AgileChallengeRepresentationViewBehaviour::OnClaimAnimFinished() {
    const bool exiting =
        ChallengeManager && ChallengeManager->ScreenController && ChallengeManager->ScreenController->ScreenExiting;
    if (!exiting)
        PlayState("ReplaceOut");
}

void AgileChallengeRepresentationViewBehaviour::OnRefreshAnimFinished() {
    const bool exiting =
        ChallengeManager && ChallengeManager->ScreenController && ChallengeManager->ScreenController->ScreenExiting;
    // Without the flag test, a repeated message would replace the challenge twice.
    if (exiting || !_needsReplacing)
        return;
    if (ChallengeManager)
        ChallengeManager->ReplaceChallenge(CurrentSlot);
    _needsReplacing = false;
    // Has no effect if SetData has already started the prompt during the replacement.
    if (_isSkillCard)
        StartSkillChallengeCTATrigger();
}

} // namespace Loopway
