/*
 * Puts a mission's data on its card, in the full form of the missions screen and the small form of
 * the reward list. Each SetData first hands the mission to its base, which stores it, and then
 * reads it back through Data(). Parts are optional, so a template may leave them out. The screen's
 * card does no claim or redraw itself: its buttons raise Claimed and RedrawClicked with the
 * mission's id, and the listener does the work.
 */
#include "progression/missions/mission_representation_view_behaviour.h"

#include "app/ui/widgets/progress_bars.h"
#include "audio/audio_manager_sound.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/view_parts.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/missions/mission_manager.h"
#include "gamedata/missions/targeted_missions_manager.h"

namespace Nimbra {
namespace {

constexpr const char* RefreshSound = "event:/UI/Mission/UI_MissionReFresh";

bool CanRedraw() {
    const auto& missions = PlayerInventory::MissionManager();
    return missions && missions->CanRedrawMissions();
}

} // namespace

REGISTER_COMPONENT(MissionScreenRepresentationViewBehaviour);
REGISTER_COMPONENT(MissionGRSRepresentationViewBehaviour);

void MissionRepresentationViewBehaviour::Bind(Fields& fields) {
    GridLayoutItemBehaviour::Bind(fields);
    fields.Optional("_name", _name);
    fields.Optional("_description", _description);
    fields.Optional("_progressString", _progressString);
    fields.Optional("_progressBar", _progressBar);
    fields.Optional("_background", _background);
    fields.Optional("_completeBackground", _completeBackground);
}

void MissionRepresentationViewBehaviour::SetData(MissionData mission) {
    RepresentationViewBehaviour::SetData(std::move(mission));
    const MissionData& shown = Data();
    SetText(_name, shown.Name());
    SetText(_description, shown.Description());
    SetText(_progressString, shown.CurrentProgressString());
    // Switched only as a pair; a template with just one of them keeps it as it stands.
    if (_background && _completeBackground) {
        _background->SetActive(!shown.Completed());
        _completeBackground->SetActive(shown.Completed());
    }
}

void MissionScreenRepresentationViewBehaviour::Bind(Fields& fields) {
    MissionRepresentationViewBehaviour::Bind(fields);
    fields.Optional("_reward", _reward);
    fields.Optional("_bgImages", _bgImages);
    fields.Optional("_fade", _fade);
    fields.Optional("_refreshButton", _refreshButton);
    fields.Optional("_refreshPress", _refreshPress);
    fields.Optional("_refreshButtonIcon", _refreshButtonIcon);
    fields.Optional("_claimButton", _claimButton);
    fields.Optional("_refreshTimerPopup", _refreshTimerPopup);
    fields.Optional("_refreshTimerPopupClose", _refreshTimerPopupClose);
    fields.Optional("_animator", _animator);
    fields.Optional("_progressContainer", _progressContainer);
}

void MissionScreenRepresentationViewBehaviour::OnAwake() {
    MissionRepresentationViewBehaviour::OnAwake();
    if (_claimButton) {
        // The card passes itself along, so that the listener can lock its button and play its
        // animation.
        _claimButton->OnClick.Add(this, [this] {
            if (HasData())
                Claimed(Data().ID(), *this);
        });
    }
    // One button gets the handler, never both, so a single press cannot ask twice.
    if (const Ref<Button> press = _refreshPress ? _refreshPress : _refreshButton)
        press->OnClick.Add(this, &MissionScreenRepresentationViewBehaviour::OnRedrawClicked);
    if (_refreshTimerPopupClose)
        _refreshTimerPopupClose->OnClick.Add(this, [this] { Show(_refreshTimerPopup, false); });
}

void MissionScreenRepresentationViewBehaviour::SetData(MissionData mission) {
    MissionRepresentationViewBehaviour::SetData(std::move(mission));
    const MissionData& shown = Data();
    const bool completed = shown.Completed();

    // A mission may come without a reward; its card then shows none.
    const std::vector<RewardData> rewards = shown.Rewards();
    if (_reward) {
        _reward->GetObject().SetActive(!rewards.empty());
        // Only the first reward has a place on the card.
        if (!rewards.empty())
            _reward->SetData(rewards.front());
    }
    if (_progressBar) {
        _progressBar->TargetPercentage = shown.ProgressFraction();
        // The bar's parent is hidden, not the bar alone, so whatever else sits under that parent
        // goes with it.
        Show(_progressBar->GetObject().Parent(), !completed);
    }
    Show(_progressContainer, !completed);

    const bool canRedraw = CanRedraw();
    Show(_refreshButton, !completed);
    // Only this button is locked. A separate _refreshPress is left as it is, so its press can
    // still reach OnRedrawClicked and open the timer popup.
    SetInteractable(_refreshButton, canRedraw);
    if (_refreshButtonIcon)
        _refreshButtonIcon->SetColor(_refreshButtonIcon->GetColor().WithAlpha(canRedraw ? 1.f : 0.5f));
    Show(_claimButton, completed);
    // Undoes the lock that a claim puts on the button, as cards are reused for other missions.
    SetInteractable(_claimButton, true);
    // An open popup survives a refresh of the card while the wait goes on, and closes once the
    // mission is done or a redraw is free.
    if (completed || canRedraw)
        Show(_refreshTimerPopup, false);
}

void MissionScreenRepresentationViewBehaviour::OnRedrawClicked() {
    if (!HasData())
        return;
    // Asked again at the press, because the answer may have changed since SetData.
    if (CanRedraw())
        return RedrawClicked(Data().ID());
    AudioManagerUISound::PlayUISound(RefreshSound);
    Show(_refreshTimerPopup, true);
}

void MissionScreenRepresentationViewBehaviour::SetStyle(const TargetedMissionsDefinition& definition) {
    Play(definition.BannerStyleID);
    for (const Ref<Image>& image : _bgImages)
        SetSprite(image, definition.BannerBGImage1);
}

void MissionScreenRepresentationViewBehaviour::SetDefaultStyle() {
    Play("Default");
}

void MissionScreenRepresentationViewBehaviour::Play(std::string_view state) const {
    // A state asked for while the card is inactive is dropped, not kept for later, so the card
    // must be active before it is styled.
    if (_animator && _animator->GetObject().ActiveInHierarchy())
        _animator->Play(state);
}

void MissionGRSRepresentationViewBehaviour::Bind(Fields& fields) {
    MissionRepresentationViewBehaviour::Bind(fields);
    fields.Optional("_tick", _tick);
    fields.Optional("_trackBackground", _trackBackground);
    fields.Optional("_trackCompleteBackground", _trackCompleteBackground);
}

void MissionGRSRepresentationViewBehaviour::SetData(MissionData mission) {
    // Must come before the base's SetData, which switches whichever pair the two fields hold. The
    // pair in use is hidden first, because the base no longer reaches it after the swap.
    if (mission.MissionCategory() == MissionCategories::Track) {
        Show(_background, false);
        Show(_completeBackground, false);
        _background = _trackBackground;
        _completeBackground = _trackCompleteBackground;
    }
    MissionRepresentationViewBehaviour::SetData(std::move(mission));
    if (_progressBar)
        _progressBar->TargetPercentage = Data().ProgressFraction();
    Show(_tick, Data().Completed());
}

} // namespace Nimbra
