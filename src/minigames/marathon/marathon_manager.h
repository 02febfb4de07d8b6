/*
 * Joins the launching of cars, inherited from LaunchHandler, to a clock, a score and the
 * ChallengesManager that loads the playspaces. The owner supplies the definition and the screen,
 * calls Init and then PortalArcadeStartGameplay, and listens to GameplayComplete for the end.
 * Pausing only halts the play, while Cleanup reports and closes it, after which Init may open
 * another.
 */
#pragma once

#include "minigames/marathon/challenges.h"
#include "minigames/slingshot/game_mode.h"

namespace Nimbra {

/// The slingshot marathon: a clock that starts with the first launch, and playspaces of challenges that each add
/// their score and seconds when cleared, one after the other, until the clock runs out.
class MarathonManager : public LaunchHandler {
public:
    // Title keys by kind of challenge, looked up through TitleKey.
    struct ChallengeTitles {
        void Bind(Fields& fields);
        std::string _boxes, _distance, _height, _highJump, _hoops, _speed;
    };

    MarathonManager();
    ~MarathonManager() override;

    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void PortalArcadeSetGameDefinition(std::shared_ptr<const PortalArcadeSlingshotGameDefinition> definition);
    void PortalArcadeSetScreenController(Ref<SlingshotScreenController> screen);
    void Init();
    void Cleanup();
    void PortalArcadeStartGameplay();
    void PortalArcadeReset();
    void PauseGameplay();
    void UnpauseGameplay();
    void StopChallenge();
    /// Does nothing: a playspace's challenges go with it.
    void DeactivateChallenges() {}
    void DebugAddTime();
    void DebugSubTime();

    bool LaunchIsReady(std::string& reason) override;
    void LaunchCar(SlingshotCar& car, float speed) override;

    void AddScore(int points);
    void AddTime(float seconds);
    const std::string& TitleKey(std::string_view kind) const;
    float Timer() const { return _timer; }
    bool TimerWaiting() const { return _timerWaiting; }
    bool IsGameplayRunning() const { return _gameplayRunning; }
    // Stays true from the end of the clock until the next Init; Cleanup does not clear it.
    bool IsFinished() const { return _challengeFailed; }
    int ObjectivesCount() const { return _objectivesCount; }
    int Score() const { return _score; }
    // Null until gameplay first starts. The manager keeps ownership.
    const ChallengesManager* Challenges() const { return _challengesManager.get(); }

    // This and the cumulative score carry over from round to round; Init clears only the current
    // score.
    int HighestScore = 0;
    int CumulativeScore = 0;
    // How long the last OnUpdate took, launch handling included.
    double lastUpdateSeconds = 0;
    Event<const PortalArcadeGameplayCompleteEventArgs&> GameplayComplete;

private:
    // What is gathered for the report on one playspace, then emptied for the next.
    struct ChallengeTelemetryData {
        void Reset();
        // Launches per car, for a limited number of different cars.
        OrderedMap<std::string, int> qelvosAndNumScans;
        float challengeTime = 0;
        // Seconds spent waiting for a launch, celebrations left out.
        float challengeDeadTime = 0;
        int scanNumber = 0;
        // For each object hit, by name, how many launches had been made by its first hit.
        OrderedMap<std::string, int> objectClearToScanNumber;
        bool isTimerRunning = false;
    };

    void SetTimerWaiting(bool waiting);
    Routine StartFirstChallenge();
    Routine StartChallenge(int index);
    Routine StartNextChallenge();
    void TelemetryAddWinningScan(SceneObject& object);
    void PostChallengeAnalytics(int index);
    void PostAnalytics();
    void HandlePortalConnected(const QXKitEvent&);
    void HandlePortalDisconnected(const QXKitEvent&);
    // Needs both the debug stats and the challenges manager, which OnUpdate checks beforehand.
    void UpdateDebugStats();

    Ref<Animator> _portalAnimator, _cameraFxAnimator;
    ChallengeTitles _challengeTitles;
    Ref<PlayableDirector> _celebrationTimeline;
    Ref<Text> _scoreBoardText;
    Ref<MarathonDebugStats> _debugStats;
    std::shared_ptr<const PortalArcadeSlingshotGameDefinition> _gameDefinition;
    std::unique_ptr<ChallengesManager> _challengesManager;
    std::unique_ptr<PortalAnimationController> _portalAnimationController;
    std::unique_ptr<PortalArcadePostFxController> _postFxController;
    // Up from a clear until the attempt to load the next playspace is over, so longer than
    // _celebrating.
    bool _startingNextChallenge = false;
    bool _celebrating = false;
    // Seconds left.
    float _timer = 0;
    bool _timerWaiting = true;
    bool _challengeFailed = false;
    bool _gameplayRunning = false;
    // Unlike _gameplayRunning it survives a pause or disconnection, which tells a reconnected
    // portal that there is a play to resume.
    bool _started = false;
    int _score = 0;
    bool _initialised = false;
    // Set when the player leaves by the screen, and read for the final report.
    bool _endedByPlayer = false;
    // Empty once time has run out, so its uses are guarded.
    Ref<SlingshotScreenController> _screenController;
    ChallengeTelemetryData _telemetryData;
    // Goes up with each effective Init and is never set back.
    int _roundsCount = 0;
    int _objectivesCount = 0;
    /// The routine that brings up a playspace.
    RoutineHandle _challengeRoutine;
};

} // namespace Nimbra
