/*
 * Keeps the lap race's rows in step with the race results. UpdateStandings walks the results in
 * order, makes a row for a car the first time it is seen racing, and gives each row its place and
 * lap count. A row treats a new place as a target and moves there over the following frames in
 * OnUpdate. Rows take the maximum laps when they are made, so SetMaxLaps has to come before the
 * first UpdateStandings.
 */
#include "minigames/raillex/lap_leaderboard.h"

#include "app/ui/widgets/progress_bars.h"
#include "app/ui/widgets/text_widgets.h"
#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "minigames/raillex/raillex_race_mode_results.h"
#include "minigames/widgets/slider_view_behaviour.h"

#include <numbers>

namespace Nimbra {

REGISTER_COMPONENT(Raillex_LapsMode_PanelViewBehavior);
REGISTER_COMPONENT(Raillex_LeaderboardViewBehavior);

void Raillex_LapsMode_PanelViewBehavior::Bind(Fields& fields) {
    fields.Optional("_positionText", _positionText);
    fields.Optional("_positionElements", _positionElements);
    fields.Optional("_positionColoredLabels", _positionColoredLabels);
    fields.Optional("_carNameText", _carNameText);
    fields.Optional("_carImage", _carImage);
    fields.Optional("_lapProgressBar", _lapProgressBar);
    fields.Optional("_completedLapsText", _completedLapsText);
    fields.Optional("_animationTime", _animationTime);
    fields.Optional("_motionCurve", _motionCurve);
    fields.Optional("_xOffsetOnDown", _xOffsetOnDown);
    fields.Optional("_xOffsetOnUp", _xOffsetOnUp);
    fields.Optional("_animator", _animator);
}

// Has to run before the first UpdatePosition, because it fetches the rectangle that the slide
// reads and moves. A maximum of zero or less is stored as -1, which keeps UpdateLaps from dividing
// by it.
void Raillex_LapsMode_PanelViewBehavior::Init(int maximumLaps, const Sprite& sprite, const std::string& name) {
    _rect = &GetObject().GetRect();
    _maximumLaps = maximumLaps > 0 ? maximumLaps : -1;
    SetSprite(_carImage, sprite);
    SetText(_carNameText, name);
    UpdateLaps(0);
    if (!_animator)
        return;
    // An inactive row keeps its entrance for later: OnUpdate fires the trigger once, on the first
    // update that finds the row active.
    if (GetObject().ActiveInHierarchy())
        _animator->SetTrigger("AnimateIn");
    else
        _lateAnimateIn = true;
}

void Raillex_LapsMode_PanelViewBehavior::UpdateLaps(int completedLaps) {
    // _lapCount starts at -1, so the call with 0 from Init still gets through and fills the
    // displays.
    if (completedLaps == _lapCount)
        return;
    _lapCount = completedLaps;
    if (_lapProgressBar && _maximumLaps > 0)
        _lapProgressBar->TargetPercentage = static_cast<float>(completedLaps) / static_cast<float>(_maximumLaps);
    SetText(_completedLapsText, std::to_string(completedLaps));
    const bool finished = completedLaps >= _maximumLaps;
    if (_animator)
        _animator->SetBool("Finished", finished);
    if (finished) {
        Show(PlaceElement(_positionColoredLabels, _currentPosition), true);
        Show(PlaceElement(_positionElements, _currentPosition), false);
    }
}

bool Raillex_LapsMode_PanelViewBehavior::UpdatePosition(int place, bool animate) {
    if (place == _currentPosition)
        return false;
    Show(PlaceElement(_positionElements, _currentPosition), false);
    // The slide starts at the row's present height, so another change of place in mid-slide
    // carries on from there. Without animation the clock is set to its end, and the next OnUpdate
    // puts the row straight at its place.
    _startAnchoredPosition = _rect ? _rect->AnchoredPosition() : Vec2(0);
    _currentXOffset = place > _currentPosition ? _xOffsetOnDown : _xOffsetOnUp;
    _currentTime = animate ? 0 : _animationTime;
    _currentPosition = place;
    SetText(_positionText, GUIHelpers::MakeOrdinal(place));
    Show(PlaceElement(_positionElements, place), true);
    return true;
}

// Places count from 1 downwards: a row 80 high in place 3 belongs at y = -160.
Vec2 Raillex_LapsMode_PanelViewBehavior::DesiredAnchoredPosition() const {
    const float height = _rect ? _rect->Size().y : 0;
    return {0, -height * static_cast<float>(_currentPosition - 1)};
}

// Places start at 1 and the lists at 0. A place that a list does not cover, such as the initial
// -1, gives null instead of reading out of bounds.
Ref<SceneObject> Raillex_LapsMode_PanelViewBehavior::PlaceElement(const std::vector<Ref<SceneObject>>& elements,
                                                                  int place) const {
    return place >= 1 && place <= static_cast<int>(elements.size()) ? elements[static_cast<size_t>(place - 1)]
                                                                    : nullptr;
}

void Raillex_LapsMode_PanelViewBehavior::OnUpdate() {
    if (_lateAnimateIn && _animator && GetObject().ActiveInHierarchy()) {
        _animator->SetTrigger("AnimateIn");
        _lateAnimateIn = false;
    }
    if (!_rect || _currentPosition < 1)
        return;
    _currentTime = std::min(_currentTime + Time::Delta(), _animationTime);
    const float progress = _animationTime > 0 ? _currentTime / _animationTime : 1;
    const float blend = Math::Clamp01(_motionCurve.Evaluate(progress));
    // Halfway from place 3 to place 1, with rows 100 high and a linear curve, blend is 0.5: y has
    // gone from -200 to -100, and x is at its full offset because sin(pi / 2) is 1. At blend 0 and
    // 1 the sine is zero, so the row leaves and arrives without a sideways offset.
    const float y = _startAnchoredPosition.y + (DesiredAnchoredPosition().y - _startAnchoredPosition.y) * blend;
    const float x = _currentXOffset * std::sin(std::numbers::pi_v<float> * blend);
    _rect->SetAnchoredPosition({x, y});
}

void Raillex_LeaderboardViewBehavior::Bind(Fields& fields) {
    fields.Required("_itemTemplate", _itemTemplate);
    fields.Required("_itemContainer", _itemContainer);
    fields.Optional("_speedFiller", _speedFiller);
    fields.Optional("_lapTimeText", _lapTimeText);
    fields.Optional("_carImage", _carImage);
    fields.Optional("_lapTitle", _lapTitle);
    fields.Optional("_rowPitch", _rowPitch);
}

void Raillex_LeaderboardViewBehavior::UpdateMaxLapText() const {
    SetText(_lapTitle, Localise(Strings("Raillex_RaceMode_Header"), _maxLaps));
}

void Raillex_LeaderboardViewBehavior::AddCarToStandings(const std::string& uid) {
    const Ref<SceneObject> row = Instantiate(_itemTemplate, &_itemContainer->GetObject());
    // Counted before the new row joins _items. With two rows present and a pitch of 100, the third
    // is put at y = -200, takes place 3, and the container then grows to 300.
    const float rows = static_cast<float>(_items.size());
    row->GetRect().SetAnchoredPosition({0, -_rowPitch * rows});
    const Ref<Raillex_LapsMode_PanelViewBehavior> panel = row->GetComponent<Raillex_LapsMode_PanelViewBehavior>();
    const std::optional<CarData> car = PlayerInventory::GetPhysicalCarFromUID(uid);
    panel->Init(_maxLaps, car ? car->CarCardImage() : Sprite{}, car ? car->ModelShortName() : std::string());
    panel->UpdatePosition(static_cast<int>(_items.size()) + 1, true);
    _items.emplace(uid, panel);
    _itemContainer->SetSize({_itemContainer->Size().x, _rowPitch * static_cast<float>(_items.size())});
}

bool Raillex_LeaderboardViewBehavior::UpdateStandings(const RaillexRaceModeResults& standings) {
    bool changed = false;
    int place = 1;
    for (const RaillexRaceResult& entry : standings.GetRaceResultsInOrder()) {
        // A car that was added but has not begun uses up no place number, so the visible rows stay
        // numbered without gaps.
        if (!entry.hasBegunToRace)
            continue;
        if (!HasContestant(entry.CarId))
            AddCarToStandings(entry.CarId);
        const Ref<Raillex_LapsMode_PanelViewBehavior>& row = _items.at(entry.CarId);
        // The |= still makes the call when changed is already true, so later rows move too. A new
        // car that comes in last got this place in AddCarToStandings and does not count as a
        // change. The place is set before the laps because a finishing row picks its coloured
        // label by it.
        changed |= row->UpdatePosition(place++, true);
        row->UpdateLaps(entry.CompletedLaps);
    }
    return changed;
}

void Raillex_LeaderboardViewBehavior::ShowSpeed(float speed) const {
    if (_speedFiller)
        _speedFiller->SetCurrent(speed);
}

void Raillex_LeaderboardViewBehavior::ShowLapTime(float seconds) const {
    SetText(_lapTimeText, seconds == 0 ? std::string("0.00") : fmt::format("{:.2f}", seconds));
}

void Raillex_LeaderboardViewBehavior::ShowCar(const Sprite& sprite) const {
    if (!_carImage)
        return;
    _carImage->SetSprite(sprite);
    _carImage->SetEnabled(true);
}

void Raillex_LeaderboardViewBehavior::HideCar() const {
    if (_carImage)
        _carImage->SetEnabled(false);
}

} // namespace Nimbra
