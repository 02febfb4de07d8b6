/*
 * Turns the numbers of a running challenge into what one display shows: digits, gauges, dials,
 * spinners and a flash. The object holds no challenge state, so each setter stands alone and can
 * be called in any order, as often as the caller likes. Parts come from the scene by name in Bind,
 * and a setter passes over the slider, dial or label that its display does not carry. Most values
 * are raised to 0 before they are shown.
 */
#include "loopway/campaign/challenge_view_representation_behaviour.h"

#include "app/ui/widgets/scrolling_counter_controller.h"
#include "engine/math/math.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "gamedata/localisation/loc_ui_text.h"
#include "minigames/widgets/slider_view_behaviour.h"

namespace Nimbra {

REGISTER_COMPONENT(ChallengeViewRepresentationBehaviour);

namespace {

// The speed from which the red spinner replaces the blue one. It is separate from the red line
// given to SetRPMRedLine, which moves the gauge's mark but not this switch.
constexpr int RedLine = 3000;

} // namespace

void ChallengeViewRepresentationBehaviour::Bind(Fields& fields) {
    fields.Optional("LapsLabel", LapsLabel);
    fields.Optional("LapDigit1", LapDigit1);
    fields.Optional("LapDigit2", LapDigit2);
    fields.Optional("LaunchedCarsDigit1", LaunchedCarsDigit1);
    fields.Optional("LaunchedCarsDigit2", LaunchedCarsDigit2);
    fields.Optional("LaunchedCarsRemaining", LaunchedCarsRemaining);
    fields.Optional("PumpCount", PumpCount);
    fields.Optional("RemainingLapsScrollingCount", RemainingLapsScrollingCount);
    fields.Optional("TimeCounterSeconds", TimeCounterSeconds);
    fields.Optional("TimeCounterMilliseconds", TimeCounterMilliseconds);
    fields.Optional("TimeRemainingImageSlider", TimeRemainingImageSlider);
    fields.Optional("TimeRemainingRotatingProgress", TimeRemainingRotatingProgress);
    fields.Optional("TimeRemainingRotateFrom", TimeRemainingRotateFrom);
    fields.Optional("TimeRemainingRotateTo", TimeRemainingRotateTo);
    fields.Optional("RPMSlider", RPMSlider);
    fields.Optional("MaxRPMSlider", MaxRPMSlider);
    fields.Optional("RPMRedLineSlider", RPMRedLineSlider);
    fields.Optional("RPMStaticSpinner", RPMStaticSpinner);
    fields.Optional("RPMBlueSpinner", RPMBlueSpinner);
    fields.Optional("RPMRedSpinner", RPMRedSpinner);
    fields.Optional("LastMeasuredSpeedSlider", LastMeasuredSpeedSlider);
    fields.Optional("LastMeasuredTimeSlider", LastMeasuredTimeSlider);
    fields.Optional("AverageSpeedValue", AverageSpeedValue);
    fields.Optional("AverageTimeValue", AverageTimeValue);
    fields.Optional("Flash", Flash);
    fields.Optional("ActiveFlash", ActiveFlash);
    fields.Optional("DeactivatedFlash", DeactivatedFlash);
}

// Shows the last two digits of the value, one per text. For 347 the tens are 34 - 3 * 10 = 4 and
// the ones 7, so the display reads 47. A negative value gives negative parts, which are raised to
// 0. Without both texts nothing is written, so no half number shows.
void ChallengeViewRepresentationBehaviour::SetDigits(int value, const Ref<Text>& tens, const Ref<Text>& ones) const {
    if (!tens || !ones)
        return;
    tens->SetText(std::to_string(std::max(0, value / 10 - value / 100 * 10)));
    ones->SetText(std::to_string(std::max(0, value % 10)));
}

void ChallengeViewRepresentationBehaviour::SetLaps(int laps) {
    SetDigits(laps, LapDigit1, LapDigit2);
}

// Sets a localisation key rather than a finished text.
void ChallengeViewRepresentationBehaviour::SetTrackIsLooped(bool looped) {
    if (LapsLabel)
        LapsLabel->SetKey(looped ? "LOOPWAY_LapsDriven" : "LOOPWAY_LaunchesDriven");
}

void ChallengeViewRepresentationBehaviour::SetLapsRemaining(int laps) {
    if (RemainingLapsScrollingCount)
        RemainingLapsScrollingCount->SetValue(std::max(0, laps));
}

void ChallengeViewRepresentationBehaviour::SetPumpCount(int pumps) {
    SetText(PumpCount, std::to_string(std::max(0, pumps)));
}

void ChallengeViewRepresentationBehaviour::SetTimeRemaining(float seconds, float progress) {
    // The clock needs exactly three digits before the point and two after it; with another number
    // of texts it is left alone, while the dial and the bars below still move.
    if (TimeCounterSeconds.size() == 3 && TimeCounterMilliseconds.size() == 2) {
        // Six characters, padded with zeros: 75.5 becomes "075.50", shown as blank, 7, 5 and 5, 0,
        // with index 3, the point, skipped. A longer text such as "1234.50" keeps its last six
        // characters, so the indices below stay in range.
        const std::string shown = fmt::format("{:06.2f}", std::max(0.f, seconds));
        const std::string digits = shown.size() > 6 ? shown.substr(shown.size() - 6) : shown;
        SetText(TimeCounterSeconds[0], digits[0] == '0' ? std::string() : std::string(1, digits[0]));
        SetText(TimeCounterSeconds[1], std::string(1, digits[1]));
        SetText(TimeCounterSeconds[2], std::string(1, digits[2]));
        SetText(TimeCounterMilliseconds[0], std::string(1, digits[4]));
        SetText(TimeCounterMilliseconds[1], std::string(1, digits[5]));
    }
    // The share is held at 0 from below but not capped at 1. With the default angles of 0 and 360,
    // a share of 0.25 turns the dial to 90 degrees.
    const float shown = std::max(0.f, progress);
    if (TimeRemainingRotatingProgress) {
        const float degrees = Math::Lerp(TimeRemainingRotateFrom, TimeRemainingRotateTo, shown);
        TimeRemainingRotatingProgress->SetLocalRotation(Quat(glm::radians(Vec3(0, 0, degrees))));
    }
    for (const Ref<Image>& image : TimeRemainingImageSlider) {
        if (image)
            image->SetFill(shown);
    }
}

void ChallengeViewRepresentationBehaviour::SetRPMValue(int rpm) {
    if (RPMSlider)
        RPMSlider->SetCurrent(static_cast<float>(std::max(0, rpm)));
    // The three conditions exclude one another: 0 shows the static spinner, 1 to 2999 the blue
    // one, 3000 and above the red one.
    Show(RPMStaticSpinner, rpm == 0);
    Show(RPMBlueSpinner, rpm > 0 && rpm < RedLine);
    Show(RPMRedSpinner, rpm >= RedLine);
}

void ChallengeViewRepresentationBehaviour::SetRPMGoal(int goal) {
    if (RPMSlider)
        RPMSlider->SetGoal(static_cast<float>(std::max(0, goal)), 5000);
}

void ChallengeViewRepresentationBehaviour::SetRPMMax(int max) {
    // A challenge without a maximum passes 0, and the gauge then keeps what it last had.
    if (max == 0)
        return;
    // The fill shrinks as the maximum grows: 3000 gives Lerp(0.25, 1, 0.25) = 0.4375, and 4000
    // gives 0.25.
    if (MaxRPMSlider)
        MaxRPMSlider->SetFill(Math::Lerp(0.25f, 1, 1 - static_cast<float>(std::max(1, max)) / 4000));
    if (RPMSlider)
        RPMSlider->SetRPMMax(static_cast<float>(std::max(0, max)));
}

void ChallengeViewRepresentationBehaviour::SetRPMRedLine(int redLine) {
    if (RPMSlider)
        RPMSlider->SetRedLine(static_cast<float>(std::max(0, redLine)));
    // Runs the other way from 0.75: a red line of 3000 leaves a fill of 0.1875, and 4000 or more
    // leaves none.
    if (RPMRedLineSlider)
        RPMRedLineSlider->SetFill(Math::Lerp(0.75f, 0, Math::Clamp01(static_cast<float>(redLine) / 4000)));
}

void ChallengeViewRepresentationBehaviour::SetLastMeasuredSpeed(int mph) {
    if (LastMeasuredSpeedSlider)
        LastMeasuredSpeedSlider->SetCurrent(static_cast<float>(std::max(0, mph)));
}

void ChallengeViewRepresentationBehaviour::SetAverageSpeed(float mph) {
    // The cast drops the fraction, so 87.9 shows as 87.
    SetText(AverageSpeedValue, std::to_string(static_cast<int>(std::max(0.f, mph))));
}

void ChallengeViewRepresentationBehaviour::SetLastMeasuredTime(float seconds) {
    if (LastMeasuredTimeSlider)
        LastMeasuredTimeSlider->SetCurrent(std::max(0.f, seconds));
}

void ChallengeViewRepresentationBehaviour::SetAverageTime(float seconds) {
    SetText(AverageTimeValue, fmt::format("{:.2f}", std::max(0.f, seconds)));
}

void ChallengeViewRepresentationBehaviour::SetFlashActive(bool on) {
    if (Flash)
        Flash->SetColor(on ? ActiveFlash : DeactivatedFlash);
}

void ChallengeViewRepresentationBehaviour::SetLaunchedCars(int cars, int goal) {
    // From 100 cars on, the digits keep the last two places while the text beside them shows the
    // whole count, as in 112/120.
    SetDigits(cars, LaunchedCarsDigit1, LaunchedCarsDigit2);
    SetText(LaunchedCarsRemaining, fmt::format("{}/{}", std::max(0, cars), std::max(0, goal)));
}

} // namespace Nimbra
