/*
 * Shows a rival's rating and tints the panel; the caller chooses the colour, and this class just
 * supplies the candidate colours and the threshold.
 */
#include "frontend/race/rival_view.h"

#include "engine/ui/view_parts.h"

namespace Nimbra {

REGISTER_COMPONENT(PRivalViewBehaviour);

void PRivalViewBehaviour::Bind(Fields& fields) {
    fields.Optional("_rivalButtonImage", _rivalButtonImage);
    fields.Optional("_rivalStroke", _rivalStroke);
    fields.Optional("_rivalRecommendedPR", _rivalRecommendedPR);
    fields.Optional("_PRLayout", _PRLayout);
    fields.Optional("_goodPRColor", _goodPRColor);
    fields.Optional("_warnPRColor", _warnPRColor);
    fields.Optional("_badPRColor", _badPRColor);
    fields.Optional("_prWarningThreshold", _prWarningThreshold);
}

void PRivalViewBehaviour::RecommendedRivalPR(int rating) {
    SetText(_rivalRecommendedPR, std::to_string(rating));
}

void PRivalViewBehaviour::SetRivalColor(Color colour) {
    for (const Ref<Graphic>& graphic :
         {Ref<Graphic>(_rivalButtonImage), Ref<Graphic>(_rivalStroke), Ref<Graphic>(_rivalRecommendedPR)})
        SetColor(graphic, colour);
}

// Rebuilds one frame after the call, so that text set in the current frame counts towards the new
// size. Without _PRLayout it does nothing but wait.
Routine PRivalViewBehaviour::FixMyLayouts() {
    co_await NextFrame{};
    if (_PRLayout)
        _PRLayout->RebuildLayout();
}

} // namespace Nimbra
