/*
 * Decides when a call-out may show and keeps its side effects paired with its visibility. OnEnable
 * takes a place in the global count and may block the system back button; OnDisable gives both
 * back and frees a frozen scroll view, so hiding has to go through the object's active state.
 * OnStart settles what happens at the first activation, and after Rewind the next OnEnable makes
 * the same choice. What has been seen is kept by FTUEManager, where marking one tooltip can also
 * clear the mark of others.
 */
#include "app/ui/tooltips/tooltip.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/tooltips/tooltip_clickthrough.h"
#include "engine/ui/scroll_view.h"

namespace Nimbra {
namespace {

struct ActiveTooltips {
    int count = 0;
};

} // namespace

REGISTER_COMPONENT(tooltip);
REGISTER_COMPONENT(tooltipsActive);

bool tooltip::AnyTooltipsActive() {
    // Counts enabled tooltips wherever they are, while tooltipsActive looks only at its own group.
    return Global<ActiveTooltips>().count > 0;
}

void tooltip::Bind(Fields& fields) {
    fields.Optional("_id", _id);
    fields.Optional("_showOnce", _showOnce);
    fields.Optional("_showWhenFirstActive", _showWhenFirstActive);
    fields.Optional("_lockFromActivity", LockFromActivity);
    fields.Optional("_scrollRect", _scrollRect);
    fields.Optional("_overrideMarkAsSeen", _overrideMarkAsSeen);
    fields.Optional("_tooltipDependancies", _tooltipDependancies);
    fields.Optional("_tooltipsToReset", _tooltipsToReset);
    fields.Optional("_disableSystemBackButton", _disableSystemBackButton);
    fields.Optional("_ignoreStart", IgnoreStart);
}

void tooltip::OnStart() {
    _started = true;
    if (IgnoreStart)
        return;
    if (GetObject().ChildCount() > 0)
        GetObject().Child(0)->SetActive(true);

    if (_showWhenFirstActive && CanShow()) {
        BeginFirstShowing();
    } else if (!_forceShow) {
        // A tooltip that does not show by itself hides again at its start, unless the last call of
        // Show was forced.
        Deactivate();
    } else if (!_showWhenFirstActive) {
        MarkAsSeen();
    }

    if (_overrideMarkAsSeen)
        SetOverrideButton(_overrideMarkAsSeen);
}

void tooltip::OnEnable() {
    ++Global<ActiveTooltips>().count;
    // The exchange clears the flag even if the tooltip then may not show. The flag is set only by
    // Rewind after a first start, so OnStart and this line do not both begin the same showing.
    if (std::exchange(_showsAsFirst, false) && _showWhenFirstActive && CanShow())
        BeginFirstShowing();
    // The application is kept so that OnDisable lowers the block on the very object where it was
    // raised, and only if it was raised.
    if (_disableSystemBackButton && (_blockedApplication = ApplicationBehaviour::Instance()))
        _blockedApplication->RaiseSystemBackBlock();
}

void tooltip::OnDisable() {
    --Global<ActiveTooltips>().count;
    if (const auto application = std::exchange(_blockedApplication, nullptr))
        application->LowerSystemBackBlock();
    if (const auto scroller = std::exchange(_frozenScroller, nullptr))
        scroller->SetEnabled(true);
}

bool tooltip::CanShow() const {
    const Ref<FTUEManager> ftue = ApplicationBehaviour::FTUEManager();
    const bool seen = ftue && ftue->HasTooltipBeenSeen(static_cast<int>(_id));
    // A seen tooltip A that shows once still shows while its dependency B is unseen, as
    // B.CanShow() is true. The check recurses, so dependencies must not form a cycle.
    return !seen || !_showOnce || std::ranges::any_of(_tooltipDependancies, &tooltip::CanShow);
}

bool tooltip::Show(bool force) {
    // Stored before the object is switched on, as OnStart reads it to decide whether the tooltip
    // stays.
    _forceShow = force;
    if ((!force && !CanShow()) || GetObject().ActiveInHierarchy())
        return false;
    GetObject().SetActive(true);
    return true;
}

void tooltip::Activate() {
    if (CanShow())
        GetObject().SetActive(true);
}

void tooltip::ActivateForced() {
    if (!CanShow())
        return;
    GetObject().SetActive(true);
    MarkAsSeen();
    PostStageEvent();
}

void tooltip::Rewind() {
    // Hiding comes first: the child switched on below then stays out of sight, and OnDisable has
    // released the scroll view and the back button.
    Deactivate();
    _forceShow = false;
    // One that has never shown starts by itself when it first does.
    _showsAsFirst = _started;
    // As at its start, the walkthrough waits, switched on, for the tooltip to show.
    if (GetObject().ChildCount() > 0)
        GetObject().Child(0)->SetActive(true);
    for (const Ref<tooltipClickthrough>& walkthrough : GetObject().GetComponentsInChildren<tooltipClickthrough>(true))
        walkthrough->Rewind();
}

void tooltip::BeginFirstShowing() {
    if ((_frozenScroller = _scrollRect))
        _frozenScroller->SetEnabled(false);
    MarkAsSeen();
    PostStageEvent();
}

void tooltip::DontShowAgain() {
    // A press of the override button while the tooltip is hidden and may still show does not use
    // it up.
    if (!GetObject().ActiveInHierarchy() && CanShow())
        return;
    MarkAsSeen();
    Deactivate();
}

void tooltip::MarkAsSeen() {
    const Ref<FTUEManager> ftue = ApplicationBehaviour::FTUEManager();
    if (!ftue)
        return;
    ftue->SetTooltipSeen(static_cast<int>(_id), true);
    for (const Ref<tooltip>& other : _tooltipsToReset)
        ftue->SetTooltipSeen(static_cast<int>(other->_id), false);
}

void tooltip::SetOverrideButton(Ref<Button> button) {
    _overrideMarkAsSeen = button;
    // OnStart passes the bound button here too, so the check keeps a button from being registered
    // twice.
    if (!button->OnClick.Contains(this, &tooltip::DontShowAgain))
        button->OnClick.Add(this, &tooltip::DontShowAgain);
}

void tooltip::PostStageEvent() const {
    const std::string category = "Metagame_Core";
    const std::string& name = GetObject().Name();
    // Drops the object name up to its first underscore: "A_B_C" posts "Metagame_CoreB_C", and a
    // name without one is appended whole.
    const size_t separator = name.find('_');
    if (auto* analytics = Analytics())
        analytics->PostFTUEStageEvent(category,
                                      category + (separator == name.npos ? name : name.substr(separator + 1)));
}

void tooltipsActive::OnAwake() {
    for (const Ref<tooltip>& found : GetObject().GetComponentsInChildren<tooltip>(true)) {
        // The bound list may already name a tooltip that lies below this object.
        if (std::ranges::find(_tooltips, found) == _tooltips.end())
            _tooltips.push_back(found);
    }
}

bool tooltipsActive::AnyActive() const {
    return std::ranges::any_of(_tooltips, [](const Ref<tooltip>& each) { return each && each->IsActiveAndEnabled(); });
}

} // namespace Nimbra
