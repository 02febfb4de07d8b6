/*
 * Draws titled figures on a grid over the screen and lets a key press show or hide them. Rows are
 * listed on awake, the shared launch figures first and then a subclass's own through
 * AddChildDebugTexts. SetValue writes a figure by its title, and while the overlay is shown each
 * update lays the rows out again from their current text. Rows and labels are separate lists
 * matched by index: hiding destroys the labels but keeps the rows and their values.
 */
#include "minigames/slingshot/debug_stats.h"

#include "app/debug/debug_layout.h"
#include "engine/input/input.h"
#include "engine/ui/graphics.h"

namespace Nimbra {
namespace {

void Place(SceneObject& item, const Rect& area, bool shown) {
    item.SetActive(shown);
    if (!shown)
        return;
    item.GetPeer()->Set("x", area.min.x);
    item.GetPeer()->Set("y", area.min.y);
    item.GetPeer()->SetSize(area.size);
}

// Empty text hides the label instead of being written to it, so clearing a row's string is enough
// to make it vanish.
void Place(SceneObject& label, const Rect& area, const std::string& text) {
    Place(label, area, !text.empty());
    if (!text.empty())
        label.GetComponent<Text>()->SetText(text);
}

} // namespace

REGISTER_COMPONENT(DebugStats);
REGISTER_COMPONENT(GameModeDebugStats);
REGISTER_COMPONENT(MarathonDebugStats);
REGISTER_COMPONENT(ReactorDebugStats);

void DebugStats::OnAwake() {
    for (const auto& [x, y, title] : {std::tuple{0, 2, "Launch Counter"},
                                      {1, 2, "Distance"},
                                      {2, 2, "Height"},
                                      {3, 2, "Speed"},
                                      {0, 3, "Active Cars"},
                                      {1, 3, "Active Distance"},
                                      {2, 3, "Active Height"},
                                      {3, 3, "Active Speed"}})
        AddDebugText(x, y, title);
    AddChildDebugTexts();
}

DebugText& DebugStats::AddDebugText(int x, int y, std::string title) {
    return _debugTexts.emplace_back(DebugText{._buttonX = x, ._buttonY = y, ._title = std::move(title)});
}

void DebugStats::OnUpdate() {
    if (Input::KeyDown(Key::D) && Input::KeyHeld(Key::Shift))
        SetShow(!_show);
    if (_show)
        DrawLabels();
}

// Showing just sets the flag; the next DrawLabels makes the labels.
void DebugStats::SetShow(bool show) {
    _show = show;
    if (!show)
        HideLabels();
}

void DebugStats::Reset() {
    for (DebugText& text : _debugTexts)
        text._value.clear();
}

DebugText* DebugStats::Find(std::string_view title) {
    const auto found = std::ranges::find(_debugTexts, title, &DebugText::_title);
    return found == _debugTexts.end() ? nullptr : &*found;
}

// A title that no row has is ignored, so a game can set figures that this overlay does not list.
void DebugStats::SetValue(std::string_view title, std::string value) {
    if (DebugText* text = Find(title))
        text->_value = std::move(value);
}

void DebugStats::HideLabels() {
    for (const Ref<SceneObject>& label : _labels)
        Destroy(label);
    _labels.clear();
}

void DebugStats::DrawLabels() {
    // Makes the missing labels only, so label i belongs to row i. After HideLabels the list is
    // empty and the whole set is built again.
    while (_labels.size() < _debugTexts.size())
        _labels.push_back(Instantiate(Resources::Load<Template>("ui/debug/DebugText")));
    const GUIHelpers::Layout grid{.across = GridCells, .down = GridCells};
    const Vec2 cell = Input::ScreenSize() / Vec2(GridCells);
    for (size_t i = 0; i < _debugTexts.size(); ++i) {
        const DebugText& text = _debugTexts[i];
        const Ref<SceneObject>& label = _labels[i];
        if (!label)
            continue;
        label->SetName("Debug " + text._title);
        const Rect area = grid.GetRect(text._buttonX, text._buttonY);
        const Vec2 offset = Vec2(text._offsetX, text._offsetY) * cell;
        // The title takes the top of its cell, as high as the value is offset below it.
        const Rect titleArea{area.min, {area.size.x, std::max(offset.y, area.size.y * 0.3f)}};
        const Rect valueArea{titleArea.min + offset, titleArea.size};
        // The plate reaches 3 units past the text on each side. For an area 100 by 50 and an
        // offset of 15 down, title and value are 15 high each, so the plate is 106 by 36.
        const Rect plate{area.min - Vec2(3), Vec2(area.size.x, titleArea.size.y + offset.y) + Vec2(6)};
        Place(*label->FindChild("plate"), plate, !text._title.empty() || !text._value.empty());
        Place(*label->FindChild("title"), titleArea, text._title);
        Place(*label->FindChild("value"), valueArea, text._value);
    }
}

void GameModeDebugStats::AddChildDebugTexts() {
    AddDebugText(0, 4, "Timer");
    AddDebugText(1, 4, "Score");
}

void MarathonDebugStats::AddChildDebugTexts() {
    AddDebugText(0, 4, "Timer");
    AddDebugText(1, 4, "Score");
    AddDebugText(0, 5, "Challenge");
    // Column 0 holds the "Challenge" heading, so the challenges take columns 1 to 4. They start
    // with no title or value and stay hidden until one is filled in.
    for (int i = 0; i < ChallengeRows; ++i)
        _challenges[i] = &AddDebugText(i + 1, 5, "");
}

DebugText* MarathonDebugStats::GetChallenge(int index) {
    return index >= 0 && index < ChallengeRows ? _challenges[index] : nullptr;
}

void MarathonDebugStats::ResetAllChallenges() {
    for (DebugText* challenge : _challenges) {
        // The pointers are null until OnAwake has added the rows.
        if (challenge) {
            challenge->_title.clear();
            challenge->_value.clear();
        }
    }
}

// The base clears values and leaves titles. Challenge titles change with the play, so they are
// cleared here as well, which hides those rows.
void MarathonDebugStats::Reset() {
    DebugStats::Reset();
    ResetAllChallenges();
}

void ReactorDebugStats::AddChildDebugTexts() {
    int x = 0;
    for (const char* title : {"Score", "State", "Reactor State", "Reactor Value", "Time Played"})
        AddDebugText(x++, 4, title);
}

} // namespace Nimbra
