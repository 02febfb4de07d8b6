#pragma once

#include "game.h"

#include "engine/math/curve.h"

namespace Engine {
class Image;
class RectTransform;
class Template;
class Text;
struct Sprite;
} // namespace Engine

namespace Nimbra {

class SpeedtrapLeaderboard;

/// One car's row of the speed board: its rank with a medal, thumbnail, best speed, laps and best lap. It times its own
/// laps between passes, or takes the times it is given, and slides to its rank.
class SpeedTrapCarStandingViewBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;

    /// Whether the rank changed.
    bool SetPosition(int newPosition, bool animate);
    /// A pass that the row times itself: the lap is the time since its last pass.
    void LapComplete();
    /// A pass with the lap's seconds measured by the caller.
    void LapCompleteTimed(float sprintTime);
    void Reset();
    /// An absent sprite leaves the thumbnail clear.
    void SetCarImage(const Sprite& sprite);

    float BestSpeed() const { return _bestSpeed; }
    void SetBestSpeed(float speed);
    int CurrentLaps() const { return _currentLaps; }
    void SetCurrentLaps(int laps);
    int MaxLaps() const { return _maxLaps; }
    void SetMaxLaps(int laps) { _maxLaps = laps; }
    float LastMeasuredTime() const { return _lastMeasuredTime; }
    Vec2 DesiredAnchoredPosition() const;

    int Position = 0;
    /// Seconds; 0.01 or less is none yet.
    float BestTime = 0;
    /// Game seconds of the last pass; 0 or less when the row is not timing.
    double StartTime = 0;

private:
    void ShowBestTime();
    float RowHeight() const;

    Ref<Text> _positionText;
    Ref<Text> _lapProgress;
    Ref<Image> _carImage;
    Ref<Text> _carSpeed;
    Ref<Text> _lapTime;
    Ref<Image> _background;
    Color _normalBackgroundColour{0.1f, 0.3f, 0.9f, 1};
    Ref<Image> _circuitOverlay;
    Ref<Image> _gold;
    Ref<Image> _silver;
    Ref<Image> _bronze;
    /// Names of the thumbnails that need another scale.
    std::vector<std::string> _problemCars;
    Vec3 _rescaleValue{0, 0, 0};
    Ref<SpeedtrapLeaderboard> _leaderBoard;
    int _currentLaps = 0;
    int _maxLaps = 10;
    float _bestSpeed = 0;
    float _lastMeasuredTime = 0;
    Vec2 _startAnchoredPosition{0, 0};
    float _currentXOffset = 0;
    float _currentTime = 0;
};

/// The cars driven through the portal, one row each, ranked by their best speed, with the figures of the visit.
class SpeedtrapLeaderboard : public Component {
public:
    void Bind(Fields& fields) override;

    bool HasContestant(const std::string& uid) const { return _items.Find(uid) != nullptr; }
    /// Once per UID; the thumbnail comes from the car's model, when the catalogue knows it.
    void AddContestant(const std::string& uid, int64_t apn);
    /// Miles an hour; seconds, or 0 for the row to time the lap itself.
    void ContestantPassedPortal(const std::string& uid, float speed, float time);
    void ResetContestants();
    /// Seconds; 0 when there is no such car.
    float GetCurrentCarLastLapTime() const;
    int GetLapsDone() const;
    /// Whole milliseconds; the largest 32-bit number when no row has a lap.
    int GetBestTimeMs() const;
    /// Whole metres a second.
    int GetBestSpeed() const;

    int MaxLaps() const { return _maxLaps; }
    void SetMaxLaps(int laps);
    bool ChangedPosition() const { return _changedPosition; }
    void SetChangedPosition(bool changed) { _changedPosition = changed; }
    Ref<RectTransform> ItemContainer() const { return _itemContainer; }
    Ref<RectTransform> SpeedDials() const { return _speedDials; }
    const Curve& MotionCurve() const { return _motionCurve; }
    float AnimationTime() const { return _animationTime; }
    float XOffsetOnUp() const { return _xOffsetOnUp; }
    float XOffsetOnDown() const { return _xOffsetOnDown; }
    Ref<SpeedTrapCarStandingViewBehaviour> Row(const std::string& uid) const;
    /// UIDs in the order the cars joined.
    std::vector<std::string> Contestants() const;

private:
    std::shared_ptr<Template> _itemTemplate;
    Ref<RectTransform> _itemContainer;
    Ref<RectTransform> _speedDials;
    Ref<Text> _callToActionText;
    bool _changedPosition = false;
    Curve _motionCurve = Curve::Linear(0, 0, 1, 1);
    float _animationTime = 0.2f;
    float _xOffsetOnUp = 50;
    float _xOffsetOnDown = 0;
    OrderedMap<std::string, Ref<SpeedTrapCarStandingViewBehaviour>> _items;
    std::string _currentActive;
    int _maxLaps = 10;
};

} // namespace Nimbra
