#pragma once

#include "game.h"

namespace Nimbra {

/// An event's own colours for its card, finished and not.
class EventCardColoursDefinition : public Asset {
public:
    void Bind(Fields& fields) override;

    Color CompletedGradientColor;
    Color CompletedRestrictionColor;
    Color CompletedFlagCounterColor;
    Color CompletedGlimmerBackground;
    Color CompletedGlimmerForeground;
    Color CompletedPanel;
    Color IncompleteGradientColor;
    Color IncompleteRestrictionColor;
    Color IncompleteFlagCounterColor;
    Color IncompleteGlimmerBackground;
    Color IncompleteGlimmerForeground;
    Color IncompletePanel;
};

} // namespace Nimbra
