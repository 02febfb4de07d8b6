#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "audio/audio_manager_sound.h"
#include "loopway/agile/agile_challenge.h"

namespace Engine {
class Animator;
class Image;
class Text;
} // namespace Engine

namespace Nimbra {
class SlicedProgressBar;
class SliderViewBehaviour;
} // namespace Nimbra

namespace Loopway {

class AgileChallengeManager;

/// A colour of a card's part while its challenge is open and once it is done.
struct AgileCardTint {
    void Bind(Fields& fields);

    Ref<Image> image;
    Color incomplete{1, 1, 1, 1};
    Color complete{1, 1, 1, 1};
};

/// One agile challenge on the Play screen: its phrase, progress and reward, with start and stop for the skill
/// challenge, and claim and refresh. The skill slot's card has a big card that takes the screen while the skill
/// challenge runs, with its seconds or pumps left, and a delayed prompt to try it.
class AgileChallengeRepresentationViewBehaviour
    : public RepresentationViewBehaviour<std::shared_ptr<const AgileChallengeData>> {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnStart() override;
    /// A card whose panel is shown again, as after the skill challenge's run, stands in view with its challenge.
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;
    /// The ends of the "Claim" and "ReplaceOut" animations.
    void OnMessage(std::string_view method, const std::string& argument) override;

    void SetData(std::shared_ptr<const AgileChallengeData> data) override;
    void UpdateProgress(float value);
    void SetToCompletedState();
    void ShowChallenge();
    void HideChallenge();
    void HideBigChallenge();
    void SetSkillRemainingStartAmount(float value);
    void UpdateSkillRemaining(float value);
    void StartSkillChallengeCTATrigger();
    void StopSkillChallengeCTATrigger();

    void OnStartPressed();
    void OnStopPressed();
    void OnClaimPressed();
    void OnRefreshedPressed();
    void OnClaimAnimFinished();
    void OnRefreshAnimFinished();

    bool NeedsReplacing() const { return _needsReplacing; }
    bool SkillPromptOn() const { return _promptOn; }
    float SkillPromptTriggerLeft() const { return _triggerLeft; }
    /// Whether any card has prompted for the skill challenge since the game started.
    static bool& SkillPromptStartedOnce();

    Ref<AgileChallengeManager> ChallengeManager;
    int CurrentSlot = -1;
    Ref<AgileChallengeRepresentationViewBehaviour> BigSkillView;
    bool IsBigSkill = false;

    std::string AudioChallengeClaim = "event:/Driver_Level/DriverLevelClaim";
    std::string AudioSkillStart = "event:/Loopway/Go";
    std::string AudioEnduranceComplete = "event:/UI/UI_Open_Challenges";
    std::string AudioSkillChallengeProgress = "event:/Slingshot/TotalScoreIncrease";
    std::string AudioSkillChallengeFailed = "event:/UI/UI_Generic_Unavailable";
    std::string AudioSkillChallengeWin = "event:/UI/UI_Race_Win";
    std::string AudioSkillChallengeTimer = "event:/UI/UI_Shop/UI_Shop_Counter_Beep";
    std::string AudioSkillChallengePump = "event:/UI/UI_Skill_Pump";
    VOSoundGroup VORefresh{"event:/VO/BuildTrack/VO_Built_NewChallenge", 0};
    VOSoundGroup VOEnduranceComplete{"event:/VO/BuildTrack/VO_Built_ChallengeCompleteRandomised", 0};
    VOSoundGroup VOSkillChallenge1Left{"event:/VO/BuildTrack/VO_Built_OneLeft", 0};
    VOSoundGroup VOSkillChallenge5Left{"event:/VO/VO_E_18", 0};
    VOSoundGroup VOSkillChallengeMPH{"event:/VO/VO_E_34", 0};
    VOSoundGroup VOSkillChallengeLaps{"event:/VO/VO_E_35", 0};

private:
    const AgileChallengeData* Record() const { return HasData() ? Data().get() : nullptr; }
    void PlayState(const std::string& state) const;
    void Tint(bool complete) const;

    Ref<Text> _description;
    Ref<SlicedProgressBar> _progressBar;
    Ref<Text> _progressText;
    Ref<Text> _rewardAmount;
    Ref<Button> _startButton;
    Ref<Button> _refreshButton;
    Ref<Button> _claimButton;
    Ref<Button> _stopButton;
    std::vector<AgileCardTint> _tints;
    Ref<Animator> _animator;
    std::vector<Ref<SceneObject>> _incompleteObjects;
    std::vector<Ref<SceneObject>> _completeObjects;
    Ref<SliderViewBehaviour> _skillTimeGauge;
    Ref<SceneObject> _skillPumpGroup;
    Ref<Text> _skillPumpCounter;
    bool _needsReplacing = false;

    // The prompt to try the skill challenge.
    bool _isSkillCard = false;
    float _triggerPerGame = 10;
    float _triggerMaximum = 60;
    Ref<Animator> _promptAnimator;
    bool _forceFirstTimeExperience = false;
    static constexpr float kMinTrigger = 0.001f;
    int _gamesPlayed = -1;
    float _triggerLeft = 0;
    bool _promptOn = false;
};

} // namespace Loopway
