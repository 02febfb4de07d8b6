#pragma once

#include "minigames/slingshot/game_mode.h"
#include "minigames/slingshot/trigger_reporter.h"

#include <deque>

namespace Nimbra {

class PortalArcadeHoopsGameDefinition;

/// Marks one hoop: the trigger of its ring, that of its backboard, and what lights up when it scores.
class GameModeBasketballMarker : public Component {
public:
    void Bind(Fields& fields) override;
    Ref<TriggerReporter> HoopTrigger() const { return _hoopTrigger; }
    Ref<TriggerReporter> BackboardTrigger() const { return _backboardTrigger; }
    Ref<SceneObject> ScoreEffect() const { return _score; }

private:
    Ref<TriggerReporter> _hoopTrigger;
    Ref<TriggerReporter> _backboardTrigger;
    Ref<SceneObject> _score;
};

/// A label of the points that a hoop is worth: a text of a screen, one standing in the scene (a `Label3D`), or both.
class GameModeText : public Component {
public:
    void Bind(Fields& fields) override;
    void SetBasketballScore(const std::string& text);

private:
    Ref<Text> _basketballScore;
    Ref<Text> _basketballScoreTextMesh;
};

/// The hoops game: cars fired through the portal fly at sets of hoops; a hoop passed scores its set's points and adds
/// its set's seconds to a countdown that starts at the first launch, and the play ends when it runs out.
class GameModeBasketball : public GameMode {
public:
    struct HoopSet {
        void Bind(Fields& fields);
        std::vector<Ref<SceneObject>> _hoops;
        int _score = 5;
        float _additionalTime = 5;
    };

    GameModeBasketball();
    ~GameModeBasketball() override;

    void Bind(Fields& fields) override;
    void SetGameDefinition(std::shared_ptr<const PortalArcadeHoopsGameDefinition> definition);
    std::string GetGameModeTitle() const override { return "Basketball"; }
    void LaunchCarDestroyed(SlingshotCar& car, bool fromDestroyCar) override;

    int GorillaHits() const { return _gorillaHits; }
    const std::vector<int>& HoopsScoreArray() const { return _hoopsScoreArray; }

protected:
    void StartGameMode() override;
    void InitTimer(float& timer) override;
    void PostGameModeAnalytics() override;

private:
    struct HoopBinding {
        int set = 0;
        int index = 0;
        Ref<GameModeBasketballMarker> marker;
    };

    void DisconnectTriggers();
    void OnHoop(TriggerReporter& hoop, Collider& other);
    void OnBackboard(TriggerReporter& board, Collider& other);
    void OnGorilla(TriggerReporter&, Collider&) { _gorillaHits += 1; }
    void OnRamp(TriggerReporter& ramp, Collider& other);

    std::string _scoreAudioEvent = "event:/Slingshot/BasketBall/Score_Standard";
    std::string _backboardAudioEvent = "event:/Slingshot/BasketBall/Rebound";
    std::shared_ptr<AudioManagerSound> _scoreAudio, _backboardAudio;
    Ref<TriggerReporter> GorillaTrigger;
    std::vector<HoopSet> _hoops;
    std::vector<Ref<TriggerReporter>> _ramps;
    std::shared_ptr<const PortalArcadeHoopsGameDefinition> _gameDefinition;
    std::map<const SlingshotCar*, std::set<const TriggerReporter*>> _seenHoops;
    std::map<const SlingshotCar*, std::set<const TriggerReporter*>> _seenBackboardTriggers;
    std::map<const TriggerReporter*, HoopBinding> _hoopBindings;
    std::vector<Ref<TriggerReporter>> _connected;
    std::vector<int> _hoopsScoreArray;
    std::vector<int> _hoopsCountArray;
    std::vector<int> _rangeArray;
    OrderedMap<std::string, int> _carScores;
    int _gorillaHits = 0;
    std::vector<int> _rampArray;
    const TriggerReporter* _lastHitHoop = nullptr;
    std::deque<float> _hoopHitTimestamps;
    int _cleanHoopCount = 0;
    int _targetCleanHoopCount = 4;
    int _250HoopCount = 0;
    int _target250HoopCount = 2;
};

} // namespace Nimbra
