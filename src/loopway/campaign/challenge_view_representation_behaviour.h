#pragma once

#include "game.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Nimbra {

class LocUIText;
class ScrollingCounterController;
class SliderViewBehaviour;

/// The read-outs of a running track-set challenge: laps, launched cars, pumps, the time left, the booster's gauge with
/// its goal, maximum and red line, the last and average speeds and times, and the launch flash. Every part may be
/// missing; negative numbers show as 0.
class ChallengeViewRepresentationBehaviour : public Component {
public:
    void Bind(Fields& fields) override;

    void SetLaps(int laps);
    void SetLapsRemaining(int laps);
    void SetPumpCount(int pumps);
    /// Seconds, and the share of the time left.
    void SetTimeRemaining(float seconds, float progress);
    void SetRPMValue(int rpm);
    void SetRPMGoal(int goal);
    void SetRPMMax(int max);
    void SetRPMRedLine(int redLine);
    void SetLastMeasuredSpeed(int mph);
    void SetAverageSpeed(float mph);
    void SetLastMeasuredTime(float seconds);
    void SetAverageTime(float seconds);
    void SetFlashActive(bool on);
    void SetLaunchedCars(int cars, int goal);
    /// Names what the lap digits count: laps round a ring, launches along a line to its finish.
    void SetTrackIsLooped(bool looped);

private:
    void SetDigits(int value, const Ref<Text>& tens, const Ref<Text>& ones) const;

    Ref<LocUIText> LapsLabel;
    Ref<Text> LapDigit1, LapDigit2, LaunchedCarsDigit1, LaunchedCarsDigit2, LaunchedCarsRemaining, PumpCount;
    Ref<ScrollingCounterController> RemainingLapsScrollingCount;
    std::vector<Ref<Text>> TimeCounterSeconds;
    std::vector<Ref<Text>> TimeCounterMilliseconds;
    std::vector<Ref<Image>> TimeRemainingImageSlider;
    Ref<SceneObject> TimeRemainingRotatingProgress;
    float TimeRemainingRotateFrom = 0;
    float TimeRemainingRotateTo = 360;
    Ref<SliderViewBehaviour> RPMSlider;
    Ref<Image> MaxRPMSlider;
    Ref<Image> RPMRedLineSlider;
    Ref<SceneObject> RPMStaticSpinner, RPMBlueSpinner, RPMRedSpinner;
    Ref<SliderViewBehaviour> LastMeasuredSpeedSlider;
    Ref<SliderViewBehaviour> LastMeasuredTimeSlider;
    Ref<Text> AverageSpeedValue;
    Ref<Text> AverageTimeValue;
    Ref<Image> Flash;
    Color ActiveFlash{1, 1, 1, 1};
    Color DeactivatedFlash{1, 1, 1, 0.2f};
};

} // namespace Nimbra
