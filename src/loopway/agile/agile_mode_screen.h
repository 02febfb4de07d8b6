#pragma once

#include "app/ui/nimbra_ui_screen_controller.h"
#include "app/ui/ui_screen_view_behaviour.h"
#include "audio/audio_manager_sound.h"
#include "gamedata/cars/car_and_player_stats.h"
#include "loopway/agile/agile_challenge.h"

namespace Engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class PlayableDirector;
class Text;
} // namespace Engine

namespace Nimbra {
class RQRaceCountdownBehaviour;
class SliderViewBehaviour;
class SpeedtrapLeaderboard;
} // namespace Nimbra

namespace Loopway {

class AgileCTA;
class AgileChallengeManager;
class AgileChallengeRepresentationViewBehaviour;
class AgileModeMetaStateContext;

NAMED_ENUM(AgileInterstitialState, Won, Lose);

/// The agile world's celebration while a won skill challenge's interstitial shows.
class AgileWorldBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void PlaySkillChallengeWinInterstitial();
    void StopSkillChallengeWinInterstitial();

private:
    Ref<PlayableDirector> _winTimeline;
};

/// The tints of one state-coloured group of the interstitial.
struct ColourChangeGroup {
    void Bind(Fields& fields);

    Color WinColor{1, 1, 1, 1};
    Color LoseColor{1, 1, 1, 1};
    std::vector<Ref<Image>> ImagesToTint;
    std::vector<Ref<Text>> ShadowsToTint;
};

/// The panels of one phase that the track is framed clear of: those above it, below it and at either side.
struct TrackFrame {
    void Bind(Fields& fields);
    /// The part of the window between the panels that are in it, in fractions of its width and height from the lower
    /// left; the whole window without any.
    Rect Area() const;

    std::vector<Ref<SceneObject>> Above, Below, Left, Right;
};

/// The full-screen word on a skill challenge won or lost: a heading, a sub-line picked at random with its voice line,
/// in the state's colours.
class InterstitialBehaviour : public Component {
public:
    void Bind(Fields& fields) override;

    void Setup(AgileInterstitialState state);
    void SetColours(AgileInterstitialState state);
    std::string PickRandomText(const std::vector<std::string>& keys, const std::vector<VOSoundGroup>& voices);
    /// Plays the timeline and the picked voice line, to the timeline's end.
    Routine PlayAnim();

private:
    std::vector<ColourChangeGroup> _colourChangeGroups;
    Ref<PlayableDirector> _timeline;
    Ref<Text> _headingText;
    Ref<Text> _winOrLoseText;
    std::string _winHeadingKey = "AgileMode_HeadingChallengeWin";
    std::string _loseHeadingKey = "AgileMode_HeadingChallengeLose";
    std::vector<std::string> _winKeys;
    std::vector<std::string> _loseKeys;
    std::vector<VOSoundGroup> _winVoices;
    std::vector<VOSoundGroup> _loseVoices;
    VOSoundGroup _pickedVoice;
};

/// The agile screen's parts and sounds.
class AgileModeViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override;

    void SetupChallengeView(int slot, std::shared_ptr<const AgileChallengeData> data,
                            Ref<AgileChallengeManager> manager);
    void UpdateChallengeProgress(int slot, float value);
    Ref<AgileChallengeRepresentationViewBehaviour> Card(int slot) const;

    Ref<SpeedtrapLeaderboard> LeaderBoard;
    Ref<RQRaceCountdownBehaviour> Countdown;
    Ref<AgileCTA> CallToAction;
    Ref<CanvasGroup> PlayModeContainer;
    Ref<CanvasGroup> DashBoardContainer;
    Ref<SliderViewBehaviour> RPMSlider;
    Ref<SliderViewBehaviour> LapTimeSlider;
    Ref<SliderViewBehaviour> SpeedSlider;
    Ref<SceneObject> RPMBlueGlow;
    Ref<SceneObject> RPMRedGlow;
    Ref<SceneObject> RPMSpinner;
    float RPMRedLine = 3000;
    Ref<SceneObject> HowToBuild;
    Ref<Text> OrientationText;
    Ref<SceneObject> EnduranceChallengePannel;
    Ref<SceneObject> SkillChallengePannel;
    std::vector<Ref<AgileChallengeRepresentationViewBehaviour>> ChallengeViews;
    Ref<AgileChallengeRepresentationViewBehaviour> ChallengeViewBigSkill;
    Ref<InterstitialBehaviour> Interstitial;
    Ref<Button> ChallengePanelTab;
    Ref<Button> LeaderboardPanelTab;
    Ref<Animator> ChallengePanelAnimator;
    Ref<Animator> LeaderboardPanelAnimator;
    /// The track manager's extra camera distance in each phase, in world units: close enough while building to see
    /// each piece join, further back in Play so that the track stays clear of the panels at either side.
    float BuildCameraRadius = 0;
    float PlayCameraRadius = 0;
    TrackFrame BuildFrame;
    TrackFrame PlayFrame;

    std::string AudioPieceAdded = "event:/Loopway2.1/Raillex/TrackPieceAppear";
    std::string AudioPieceRemoved = "event:/Loopway2.1/Raillex/TrackPieceDisppear";
    std::string AudioPiecePortal = "event:/Loopway2.1/Raillex/PortalPlugIn";
    std::string AudioLapComplete = "event:/Slingshot/BlueFlashLaunch";
    std::string AudioLeaderboardClose = "event:/UI/UI_Close_Leaderboard";
    std::string AudioLeaderboardOpen = "event:/UI/UI_Open_Leaderboard";
    std::string AudioChallengePanelClose = "event:/UI/UI_Close_Challenge";
    std::string AudioChallengePanelOpen = "event:/UI/UI_Open_Challenges";
    VOSoundGroup VORedBooster{"event:/VO/VO_E_33", 0};
    VOSoundGroup VOPlayStart{"event:/VO/BuildTrack/VO_Built_PlayModeStart", 0};
    VOSoundGroup VOBuildCircuit{"event:/VO/BuildTrack/VO_Built_CircuitTrack", 0};
    VOSoundGroup VOBuildLoop{"event:/VO/VO_E_37", 0};
    VOSoundGroup VOBuildJump{"event:/VO/VO_E_57", 0};
    VOSoundGroup VOBuildChicane{"event:/VO/VO_E_38", 0};
    VOSoundGroup VOBuildHuge{"event:/VO/BuildTrack/VO_Built_BigTrack", 0};
    VOSoundGroup VOBuildModeNoGate{"event:/VO/VO_E_47", 0};
};

/// Agile mode's one screen: Build while the track changes, Play once a scanned car starts a lap, each phase
/// bracketed by a start and an end sent to the game server. It shows the booster's engine speed, the last lap, the
/// board of the player's cars and the three challenge cards, and runs the skill challenge's takeover.
class AgileModeScreenController : public NimbraUIScreenController<AgileModeViewBehaviour, AgileModeMetaStateContext> {
public:
    NESTED_NAMED_ENUM(AgileMode, Build, Play, Exit);

    AgileModeScreenController();
    ~AgileModeScreenController() override;

    void SetupChallenge(int slot, std::shared_ptr<const AgileChallengeData> data);
    Ref<AgileChallengeRepresentationViewBehaviour> GetChallengeViewBehaviour(int slot) const;
    void AddChallengeStat(PlayerStats stat);
    /// Whether the tag is that of one of the player's scanned cars, exactly as written.
    static bool IsCarScanned(const std::string& uid);
    /// Starts the won or lost interstitial on the view.
    void PlayInterstitial(AgileInterstitialState state);
    void BigSkillTakeoverStarted();
    void BigSkillTakeoverEndded();
    void ToggleStatsVisable(bool visible);
    void SwitchMode(AgileMode next);
    void StartNextMiniGame(AgileMode mode);
    Routine StartMiniGame(MiniGames game);
    Routine SendAgileBuildStats();
    Routine SendAgilePlayStats();
    void SetChallengePanelState(bool open);
    void SetLeaderboardPanelState(bool open);
    void OnBackButton();

    bool SpeedoIsVisable() const;
    void SetSpeedoIsVisable(bool visible);
    AgileMode CurrentAgileMode() const { return _currentAgileMode; }
    const CarAndPlayerStats& Stats() const { return _stats; }
    bool MiniGameInProgress() const { return _miniGameInProgress; }
    MiniGames CurrentServerMiniGame() const { return _currentServerMiniGame; }

    bool IsBigSkillActive = false;
    bool ScreenExiting = false;

protected:
    void OnInitView() override;
    void OnActivationEnd() override;
    void OnDeactivationStart() override;
    void Update(float dt) override;

private:
    Ref<AgileChallengeManager> Manager() const { return _challengeManager; }
    Routine PlayInterstitialRoutine(AgileInterstitialState state);
    void ResetStats();
    void PlayBuildCompleteVoice();
    void CollectStats(const std::string& uid, float speed);
    void UpdateBoosterGauge();
    void SubscribeToLaps(bool subscribe);
    void PostModeSwitch(AgileMode to) const;
    void FrameTrack(AgileMode mode) const;

    void OnLapStarted(const std::string& uid, int rpm, float speed, bool cheat);
    void OnLapComplete(const std::string& uid, float time, float speed, int rpm, bool cheat);
    void OnTrackPiecesAdded();
    void OnTrackPiecesRemoved();
    void OnBoosterAttached();
    void OnBoosterDetached();
    void OnCarScanned(const std::string& uid);
    void OnCountdownDone();
    void OnAnimateOutDone();
    void OnChallengeTab() { SetChallengePanelState(!_challengeTabOpen); }
    void OnLeaderboardTab() { SetLeaderboardPanelState(!_leaderboardTabOpen); }

    CarAndPlayerStats _stats;
    bool _setupFinished = false;
    AgileMode _currentAgileMode = AgileMode::Build;
    double _timeOfModeStart = 0;
    Ref<AgileChallengeManager> _challengeManager;
    float _countdownTime = 0;
    bool _challengeTabOpen = true;
    bool _leaderboardTabOpen = true;
    bool _canPlayBoosterWarning = true;
    bool _miniGameInProgress = false;
    MiniGames _currentServerMiniGame = MiniGames::AgileBuildMode;
    bool _lapsSubscribed = false;
};

} // namespace Loopway
