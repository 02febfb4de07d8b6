/*
 * Drives the race display from the live state of the two cars. On an update, OnUpdate checks that
 * the director has both cars, then UpdateUI refreshes the start cue, the vignettes, the position
 * line and, when it applies, the tutorial. Methods that read the cars go through Director()
 * without testing for null, so they need that same check first. OnReady must come before the
 * updates, as it reads the selected event and track section and brings the vignettes in step with
 * their alpha fields. The controller at the end fills in the track details and connects the boost
 * button with touch input.
 */
#include "app/core/application_behaviour.h"
#include "app/core/keys.h"
#include "app/metastate/ftue_manager.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "app/ui/widgets/restriction_icons.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "gamedata/careers/event_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/localisation/localisation_manager.h"
#include "race/director/gameplay_director.h"
#include "race/hud/ftue_base_layer.h"
#include "race/hud/race_screen_view.h"
#include "race/input/input_script.h"

namespace Gameplay {
namespace {

constexpr std::string_view FirstCareerEvent = "D_C1_E1";
/// Seconds for which the start cue shows.
constexpr float StartCueTime = 1;

// Null until both cars exist, so a single test covers the director, the player's car and the
// opponent's.
GameplayDirector* Director() {
    const Ref<GameplayDirector> director = GameplayDirector::instance();
    return director && director->playerCar && director->opponentCar ? director.Get() : nullptr;
}

float UnscaledStep() {
    return Time::UnscaledDelta();
}

/// The tutorial runs for the prologue, and in the first career event until a race is won.
bool TutorialRuns() {
    const auto contexts = ApplicationBehaviour::NimbraMetaStateManager();
    const Ref<FTUEManager> ftue = contexts ? contexts->GetSharedContextVars().FTUEManager : nullptr;
    if (!ftue)
        return false;
    // If looking the event up throws out_of_range, this stays true and the tutorial then runs only
    // for a pending prologue.
    bool firstEventFinished = true;
    try {
        firstEventFinished = EventData(FirstCareerEvent).Finished();
    } catch (const std::out_of_range&) {
    }
    // With the event unfinished and the last race lost, !(false || false) is true and the tutorial
    // runs; a win makes it !(false || true), which is false.
    return ftue->IsPrologueRacePending_Home() || !(firstEventFinished || ftue->DidWinLastRace());
}

} // namespace

void RaceScreenViewBehaviour::Bind(Fields& fields) {
    fields.Required("_raceUIParent", _raceUIParent);
    fields.Required("_rivalIndicator", _rivalIndicator);
    fields.Required("_countdown", _countdown);
    fields.Required("_boostButtonRight", _boostButtonRight);
    fields.Optional("leftVignette", leftVignette);
    fields.Optional("rightVignette", rightVignette);
    fields.Optional("fadeInTime", fadeInTime);
    fields.Optional("fadeOutTime", fadeOutTime);
    fields.Required("leftSteeringIndicator", leftSteeringIndicator);
    fields.Required("rightSteeringIndicator", rightSteeringIndicator);
    fields.Required("playerIndicator", playerIndicator);
    fields.Required("opponentIndicator", opponentIndicator);
    fields.Required("posLabel", posLabel);
    fields.Required("playerPosLabel", playerPosLabel);
    fields.Required("outOfLabel", outOfLabel);
    fields.Required("posLeftMarker", posLeftMarker);
    fields.Required("posRighttMarker", posRighttMarker);
    fields.Required("boostVisuals", boostVisuals);
    fields.Required("boostInstruction", boostInstruction);
    fields.Required("_ftue_BaseLayerBehaviour", _ftue_BaseLayerBehaviour);
    fields.Optional("_trackName", _trackName);
    fields.Optional("_trackRestrictionIcon", _trackRestrictionIcon);
}

void RaceScreenViewBehaviour::OnReady() {
    if (const Ref<GameplayDirector> director = GameplayDirector::instance())
        director->raceView = this;
    for (const Ref<Image>& vignette : {leftVignette, rightVignette}) {
        // The right vignette takes the left one's red, green and blue. Alpha goes to 0 to match
        // leftAlpha and rightAlpha: UpdateVignette returns early when alpha is already at its
        // target, so an image left visible here would stay visible until a scrape on its side.
        if (vignette && leftVignette)
            vignette->SetColor(
                Color(leftVignette->GetColor().r, leftVignette->GetColor().g, leftVignette->GetColor().b, 0));
    }
    const DataManager& blackboard = DataManager::global();
    _eventId = blackboard.TryGet(Keys::SELECTED_EVENT).value_or(_eventId);
    _showBoostInfo = _eventId == FirstCareerEvent;
    // Stays off until a trigger is entered, when UpdateTriggers switches it on.
    _ftue_BaseLayerBehaviour->GetObject().SetActive(false);
    _currentRaceDefinition = blackboard.TryGet(Keys::SELECTED_TRACK_SECTION).value_or(nullptr);
}

void RaceScreenViewBehaviour::OnUpdate() {
    if (Director())
        UpdateUI();
}

void RaceScreenViewBehaviour::UpdateUI() {
    GameplayDirector& director = *Director();
    const Car& player = *director.playerCar;
    const RaceGameplayData& data = player.CarRaceGameplayData;

    const bool cue = data.raceTime < StartCueTime && director.RaceStarted();
    _countdown->SetText(cue ? Localise(Strings("RACEGAMEPLAY_GO")) : std::string());
    _countdown->SetEnabled(cue);
    if (data.crossedFinish)
        RemoveHUD();

    const CarPhysicsModel& physics = *player.GetCarPhysicsModel();
    // After the finish or during a boost neither side counts as scraping, so both vignettes fade
    // out. Otherwise the sign of the force picks the side: negative is left, positive is right,
    // and zero is neither.
    const bool scraping = !data.crossedFinish && !physics.Boosting();
    UpdateVignette(leftVignette, leftAlpha, scraping && physics.CurrentScrapeForce() < 0);
    UpdateVignette(rightVignette, rightAlpha, scraping && physics.CurrentScrapeForce() > 0);

    UpdatePosition();
    leftSteeringIndicator->GetObject().SetActive(true);
    rightSteeringIndicator->GetObject().SetActive(true);
    if (TutorialRuns())
        UpdateTutorial();
}

void RaceScreenViewBehaviour::UpdateVignette(const Ref<Image>& vignette, float& alpha, bool pressing) const {
    if (!vignette)
        return;
    const float target = pressing ? 1.0f : 0.0f;
    if (alpha == target)
        return;
    // The fade times are for the full range: with fadeInTime at 0.15, a frame of 0.03 s adds 0.2,
    // so 0 to 1 takes about five frames, while a fadeOutTime of 0.4 takes off 0.075 a frame. The
    // min and max below stop exactly on the target, which the equality test above relies on.
    const float step = UnscaledStep() / (target > alpha ? fadeInTime : fadeOutTime);
    alpha = Math::Clamp01(target > alpha ? std::min(alpha + step, target) : std::max(alpha - step, target));
    Color colour = vignette->GetColor();
    colour.a = alpha;
    vignette->SetColor(colour);
}

void RaceScreenViewBehaviour::UpdatePosition() {
    const bool leading = CalculateIsInTheLead();
    posLabel->SetText(Localise(leading ? Strings("GENUI_Position_Label_ST") : Strings("GENUI_Position_Label_ND")));
    playerPosLabel->SetText(leading ? "1" : "2");
    outOfLabel->SetText(OutOfText());
    PlaceOnLine(playerIndicator, GetLineProportion(true));
    PlaceOnLine(opponentIndicator, GetLineProportion(false));
}

// Moves only x and keeps the marker's own height. With the end markers at x 200 and 1000, a
// proportion of 0.25 lands on 400.
void RaceScreenViewBehaviour::PlaceOnLine(const Ref<SceneObject>& marker, float proportion) const {
    RectTransform& rect = marker->GetRect();
    const float left = posLeftMarker->GetRect().ScreenPosition().x;
    const float right = posRighttMarker->GetRect().ScreenPosition().x;
    rect.SetScreenPosition({Math::Lerp(left, right, proportion), rect.ScreenPosition().y});
}

bool RaceScreenViewBehaviour::CalculateIsInTheLead() const {
    const GameplayDirector& director = *Director();
    const RaceGameplayData& player = director.playerCar->CarRaceGameplayData;
    const RaceGameplayData& opponent = director.opponentCar->CarRaceGameplayData;
    // Finishing outranks distance: a car over the line leads one still racing, and two finished
    // cars compare their times, so 41.2 s beats 41.5 s. Distances decide only while both are
    // racing.
    if (player.crossedFinish)
        return !opponent.crossedFinish || player.raceFinishTime <= opponent.raceFinishTime;
    if (opponent.crossedFinish)
        return false;
    return director.opponentDistance <= director.playerDistance;
}

float RaceScreenViewBehaviour::GetLineProportion(bool player) const {
    const GameplayDirector& director = *Director();
    const float distance = player ? director.playerDistance : director.opponentDistance;
    // For a race from 50 to 1050, a distance of 300 gives 0.25. The clamp holds a car at the end
    // of the line when it is before the start or past the finish.
    return Math::Clamp01(
        Math::InverseLerp(director.race->GetStartDistance(), director.race->GetEndDistance(), distance));
}

bool RaceScreenViewBehaviour::ShouldShowBoost() const {
    const GameplayDirector& director = *Director();
    const Car& car = *director.playerCar;
    const CarPhysicsModel& physics = *car.GetCarPhysicsModel();
    const CarBoostController* boosts = car.GetCarDropBoostController();
    if ((boosts && !boosts->HaveBoostsRemaining()) || physics.SpeedModule.CurrentSpeed <= 0 || physics.Boosting() ||
        car.CarRaceGameplayData.crossedFinish)
        return false;
    const auto& camera = director.CarPhysicsDefinition();
    const auto ahead =
        director.track->TryGetInterpolatedSampleAtDistance(physics.Distance + camera->boostMeterLookAheadDistance);
    if (!ahead)
        return false;
    // The y of the track's direction is the sine of its slope, so 0.5 means a climb of 30 degrees
    // and a descent gives a negative angle. The clamp keeps a value rounded just past 1 from
    // making asin return NaN.
    const float climb = glm::degrees(std::asin(Math::Clamp(ahead->direction.y, -1, 1)));
    return climb > camera->boostMeterShouldBoostSteepnessAngle;
}

void RaceScreenViewBehaviour::UpdateBoostIndicator() {
    const bool shown = _showBoostInfo && ShouldShowBoost();
    boostInstruction->SetText(BoostNowText());
    boostVisuals->SetActive(shown);
    boostInstruction->GetObject().SetActive(shown);
}

void RaceScreenViewBehaviour::UpdateTutorial() {
    if (!_currentRaceDefinition)
        return;
    // UpdateTriggers writes the Entered flags, so it works on the race definition's own list; a
    // fresh copy on each update would forget which hints are already showing.
    auto& triggers = const_cast<std::vector<RaceTriggerDefinition>&>(_currentRaceDefinition->GetRaceTriggers());
    const Car& player = *Director()->playerCar;
    _ftue_BaseLayerBehaviour->UpdateTriggers(triggers, [&player] { return player.GetCarPhysicsModel()->Distance; });
}

Ref<RectTransform> RaceScreenViewBehaviour::BoostRightRect() const {
    return &_boostButtonRight->GetObject().GetRect();
}

std::string RaceScreenViewBehaviour::BoostNowText() const {
    return Localise(Strings("RACEGAMEPLAY_BOOSTNOW"));
}

/// Shows the race's track name and the event's restrictions, and hands the boost button to the touch input.
class RaceScreenController : public NimbraUIScreenController<RaceScreenViewBehaviour> {
    void OnInitView() override {
        const std::optional<std::string> raceId = DataManager::global().TryGet(Keys::SELECTED_RACE);
        // An unknown id returns here because at() below would throw for it; the track name and
        // restrictions then stay as they are.
        if (!raceId || !Catalogue().CareerRaces.contains(*raceId))
            return;
        const RaceData race(Catalogue().CareerRaces.at(*raceId));
        if (View->_trackName && Catalogue().Tracks.contains(race.Track()))
            View->_trackName->SetText(Localise(Catalogue().Tracks.at(race.Track()).TrackStringID));
        if (View->_trackRestrictionIcon) {
            const auto& images = race.Event().RestrictionImages();
            View->_trackRestrictionIcon->SetRestrictions({images.begin(), images.end()});
        }
    }

    void OnActivationEnd() override {
        if (const Ref<InputScript> input = InputScript::instance()) {
            input->RegisterBoostButton(View->BoostRightRect());
            input->RectanglesExcludedFromTouchInput.push_back(View->BoostRightRect());
        }
    }

    void OnDeactivationEnd() override {
        // Empties the whole list, so the next activation adds the button's rectangle without a
        // leftover from this one.
        if (const Ref<InputScript> input = InputScript::instance())
            input->RectanglesExcludedFromTouchInput.clear();
    }
};

REGISTER_SCREEN(RaceScreenViewBehaviour, RaceScreenController);

} // namespace Gameplay
