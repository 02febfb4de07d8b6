/*
 * Keeps a board of cars ranked by best speed and slides each row to its rank. A car must first be
 * added through AddContestant; a pass for an unknown UID is dropped. ContestantPassedPortal
 * updates that car's row, then sorts all rows and hands each its new rank. Ranking only records
 * where a slide starts and restarts its clock: the movement itself happens in the row's OnUpdate,
 * which reads the duration, curve and sideways offsets from the board. The figures for the visit
 * are computed from the rows on request.
 */
#include "minigames/speedtrap/speedtrap_leaderboard.h"

#include "engine/math/math.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/view_parts.h"
#include "gamedata/catalogue/definitions.h"
#include "loopway/loopway_utils.h"

#include <limits>
#include <numbers>

namespace Nimbra {

REGISTER_COMPONENT(SpeedTrapCarStandingViewBehaviour);
REGISTER_COMPONENT(SpeedtrapLeaderboard);

namespace {

constexpr Color Clear{1, 1, 1, 0};
constexpr Color Opaque{1, 1, 1, 1};

// Switches the image's parent, so whatever is grouped with a medal goes with it. Medals are
// optional fields, hence the null test.
void ShowParent(const Ref<Image>& image, bool shown) {
    if (image && image->GetObject().Parent())
        image->GetObject().Parent()->SetActive(shown);
}

} // namespace

void SpeedTrapCarStandingViewBehaviour::Bind(Fields& fields) {
    fields.Required("_positionText", _positionText);
    fields.Required("_lapProgress", _lapProgress);
    fields.Required("_carImage", _carImage);
    fields.Required("_carSpeed", _carSpeed);
    fields.Required("_lapTime", _lapTime);
    fields.Required("_background", _background);
    fields.Optional("_normalBackgroundColour", _normalBackgroundColour);
    fields.Required("_circuitOverlay", _circuitOverlay);
    fields.Optional("_gold", _gold);
    fields.Optional("_silver", _silver);
    fields.Optional("_bronze", _bronze);
    fields.Optional("_problemCars", _problemCars);
    fields.Optional("_rescaleValue", _rescaleValue);
}

void SpeedTrapCarStandingViewBehaviour::OnAwake() {
    // May be null when the row has no board above it; the animation code then uses a duration of 0
    // and the row goes straight to its slot.
    _leaderBoard = GetComponentInParent<SpeedtrapLeaderboard>();
    _lapTime->SetText("-");
}

void SpeedTrapCarStandingViewBehaviour::OnStart() {
    _background->SetColor(_normalBackgroundColour);
    Show(_circuitOverlay, false);
}

float SpeedTrapCarStandingViewBehaviour::RowHeight() const {
    return GetObject().GetRect().Size().y;
}

Vec2 SpeedTrapCarStandingViewBehaviour::DesiredAnchoredPosition() const {
    // Rank 1 sits at 0 and each later rank one row height lower: with rows 40 high, rank 3 is at
    // -80.
    return {0, -(RowHeight() * static_cast<float>(Position - 1))};
}

bool SpeedTrapCarStandingViewBehaviour::SetPosition(int newPosition, bool animate) {
    const int old = Position;
    // The slide starts from wherever the row is now, so a rank change in the middle of a slide
    // carries on from that height.
    _startAnchoredPosition = GetObject().GetRect().AnchoredPosition();
    const float animationTime = _leaderBoard ? _leaderBoard->AnimationTime() : 0;
    // A clock already at the full time counts as finished, so an unchanged rank or an unanimated
    // call puts the row in its slot at the next update.
    _currentTime = newPosition != old && animate ? 0 : animationTime;
    _currentXOffset =
        _leaderBoard ? (old < newPosition ? _leaderBoard->XOffsetOnDown() : _leaderBoard->XOffsetOnUp()) : 0;
    Position = newPosition;
    _positionText->SetText(std::to_string(newPosition));
    ShowParent(_gold, newPosition == 1);
    ShowParent(_silver, newPosition == 2);
    ShowParent(_bronze, newPosition == 3);
    return newPosition != old;
}

void SpeedTrapCarStandingViewBehaviour::OnUpdate() {
    const float total = _leaderBoard ? _leaderBoard->AnimationTime() : 0;
    _currentTime = std::min(_currentTime + Time::Delta(), total);
    // A duration of 0 counts as finished, which also avoids dividing by zero.
    const float progress = total > 0 ? _currentTime / total : 1;
    const float eased = _leaderBoard ? _leaderBoard->MotionCurve().Evaluate(progress) : 1;
    const Vec2 slot = DesiredAnchoredPosition();
    const float y = Math::Lerp(_startAnchoredPosition.y, slot.y, eased);
    // Half a sine wave: the row swings out and is back in its column at the end. With an offset of
    // 50 and a linear curve, x is about 35 a quarter of the way through and 50 at the middle.
    const float x = _currentXOffset * std::sin(Math::Lerp(0.f, std::numbers::pi_v<float>, eased));
    GetObject().GetRect().SetAnchoredPosition({x, y});
}

void SpeedTrapCarStandingViewBehaviour::SetBestSpeed(float speed) {
    _bestSpeed = speed;
    _carSpeed->SetText(fmt::format("{:.0f} mph", speed));
}

void SpeedTrapCarStandingViewBehaviour::SetCurrentLaps(int laps) {
    _currentLaps = laps;
    _lapProgress->SetText(std::to_string(laps));
}

void SpeedTrapCarStandingViewBehaviour::ShowBestTime() {
    _lapTime->SetText(fmt::format("{:.2f}", BestTime));
}

void SpeedTrapCarStandingViewBehaviour::LapComplete() {
    SetCurrentLaps(_currentLaps + 1);
    const double now = Time::Now();
    // The first pass has no earlier one to measure from, so it only starts the clock, though it
    // does add to the lap count. Passes at 10 s and 22.5 s give two counted laps and one time of
    // 12.5.
    if (StartTime <= 0) {
        _lastMeasuredTime = 0;
        BestTime = 0;
        _lapTime->SetText("-");
    } else {
        // Subtracted as doubles and narrowed afterwards, so a long game clock doesn't cost the lap
        // its precision.
        const auto lap = static_cast<float>(now - StartTime);
        _lastMeasuredTime = lap;
        // An unset best of 0 would win every comparison, so the first lap is taken as it is. Laps
        // of 12.5, 11.8 and 13 leave 12.5, 11.8 and 11.8.
        BestTime = BestTime > 0.01f ? std::min(lap, BestTime) : lap;
        ShowBestTime();
    }
    StartTime = now;
}

// Leaves StartTime and the last measured time alone; those belong to laps the row times itself.
void SpeedTrapCarStandingViewBehaviour::LapCompleteTimed(float sprintTime) {
    SetCurrentLaps(_currentLaps + 1);
    BestTime = BestTime > 0.01f ? std::min(sprintTime, BestTime) : sprintTime;
    ShowBestTime();
}

// The row keeps its rank and lap limit. With StartTime back at 0, the next self-timed pass only
// starts the clock again.
void SpeedTrapCarStandingViewBehaviour::Reset() {
    SetBestSpeed(0);
    BestTime = 0;
    _lapTime->SetText("-");
    SetCurrentLaps(0);
    _background->SetColor(_normalBackgroundColour);
    Show(_circuitOverlay, false);
    StartTime = 0;
    _lastMeasuredTime = 0;
}

void SpeedTrapCarStandingViewBehaviour::SetCarImage(const Sprite& sprite) {
    if (sprite) {
        _carImage->SetColor(Opaque);
        _carImage->SetSprite(sprite);
    } else {
        _carImage->SetColor(Clear);
    }
    SceneObject& image = _carImage->GetObject();
    // Back to normal size first, so a row that showed a rescaled thumbnail doesn't keep that scale
    // for its next one.
    image.SetLocalScale({1, 1, 1});
    if (sprite && std::ranges::count(_problemCars, sprite.name) > 0)
        image.SetLocalScale(_rescaleValue);
}

void SpeedtrapLeaderboard::Bind(Fields& fields) {
    fields.Required("_itemTemplate", _itemTemplate);
    fields.Required("_itemContainer", _itemContainer);
    fields.Required("_speedDials", _speedDials);
    fields.Optional("_callToActionText", _callToActionText);
    fields.Optional("_motionCurve", _motionCurve);
    fields.Optional("_animationTime", _animationTime);
    fields.Optional("_xOffsetOnUp", _xOffsetOnUp);
    fields.Optional("_xOffsetOnDown", _xOffsetOnDown);
    fields.Optional("_maxLaps", _maxLaps);
}

void SpeedtrapLeaderboard::AddContestant(const std::string& uid, int64_t apn) {
    if (HasContestant(uid))
        return;
    Show(_callToActionText, false);
    const Ref<SceneObject> object = Instantiate(_itemTemplate, &_itemContainer->GetObject());
    const Ref<SpeedTrapCarStandingViewBehaviour> row = object->GetComponent<SpeedTrapCarStandingViewBehaviour>();
    const float height = object->GetRect().Size().y;
    const auto before = static_cast<float>(_items.size());
    // Placed in its slot before SetPosition, which records the current place as the start of the
    // slide. With two rows of height 40 already there, the new one goes to -80.
    object->GetRect().SetAnchoredPosition({0, -(height * before)});
    // A model that the catalogue lacks gets its row all the same, without a picture.
    const CarDefinition* car = Catalogue().Cars.Find(apn);
    row->SetCarImage(car ? car->BlueprintThumbnail : Sprite{});
    row->SetBestSpeed(0);
    row->SetPosition(static_cast<int>(_items.size()) + 1, false);
    row->SetMaxLaps(_maxLaps);
    // Stored only after the rank is set, since the rank is taken from the number of rows before
    // this one, plus one.
    _items[uid] = row;
    _itemContainer->SetSizeDelta({_itemContainer->SizeDelta().x, height * (before + 1)});
}

Ref<SpeedTrapCarStandingViewBehaviour> SpeedtrapLeaderboard::Row(const std::string& uid) const {
    // An unknown UID gives null, which callers must test for.
    const Ref<SpeedTrapCarStandingViewBehaviour>* row = _items.Find(uid);
    return row ? *row : nullptr;
}

std::vector<std::string> SpeedtrapLeaderboard::Contestants() const {
    std::vector<std::string> uids;
    for (const auto& [uid, row] : _items)
        uids.push_back(uid);
    return uids;
}

void SpeedtrapLeaderboard::ContestantPassedPortal(const std::string& uid, float speed, float time) {
    const Ref<SpeedTrapCarStandingViewBehaviour> row = Row(uid);
    if (!row)
        return;
    // The best speed has to be up to date before the sort below, which ranks by it.
    row->SetBestSpeed(std::max(speed, row->BestSpeed()));
    if (time == 0)
        row->LapComplete();
    else
        row->LapCompleteTimed(time);
    _currentActive = uid;

    std::vector<Ref<SpeedTrapCarStandingViewBehaviour>> ranked;
    for (const auto& [id, standing] : _items)
        ranked.push_back(standing);
    // Sorts a copy, so _items keeps its joining order. Being stable, it leaves equal speeds in
    // that order: A 90, B 110, C 90 ranks B, A, C.
    std::ranges::stable_sort(ranked, std::greater{}, [](const auto& standing) { return standing->BestSpeed(); });
    for (size_t rank = 0; rank < ranked.size(); ++rank) {
        if (ranked[rank]->SetPosition(static_cast<int>(rank) + 1, true))
            _changedPosition = true;
    }
}

void SpeedtrapLeaderboard::ResetContestants() {
    for (const auto& [uid, row] : _items)
        row->Reset();
}

float SpeedtrapLeaderboard::GetCurrentCarLastLapTime() const {
    // The car meant is the one that passed last, whichever that was; before any pass the UID is
    // empty and the result is 0.
    const Ref<SpeedTrapCarStandingViewBehaviour> row = _currentActive.empty() ? nullptr : Row(_currentActive);
    return row ? row->LastMeasuredTime() : 0;
}

int SpeedtrapLeaderboard::GetLapsDone() const {
    int laps = 0;
    for (const auto& [uid, row] : _items)
        laps += row->CurrentLaps();
    return laps;
}

int SpeedtrapLeaderboard::GetBestTimeMs() const {
    int best = std::numeric_limits<int>::max();
    for (const auto& [uid, row] : _items) {
        // Rows without a lap are skipped, as their 0 would otherwise be the minimum.
        if (row->BestTime > 0.01f)
            best = std::min(best, static_cast<int>(row->BestTime * 1000));
    }
    return best;
}

int SpeedtrapLeaderboard::GetBestSpeed() const {
    int best = 0;
    for (const auto& [uid, row] : _items)
        best = std::max(best, static_cast<int>(row->BestSpeed() * LoopwayUtils::MilesPerHourToMetersPerSecond));
    return best;
}

void SpeedtrapLeaderboard::SetMaxLaps(int laps) {
    // Kept on the board as well, because AddContestant gives this limit to rows that join later.
    _maxLaps = laps;
    for (const auto& [uid, row] : _items)
        row->SetMaxLaps(laps);
}

} // namespace Nimbra
