#pragma once

#include "game.h"

namespace Nimbra {

/// One look of an event card, finished or not: the colours that its card gives its gradient, restriction icons, flag
/// counters and glimmer. The card copies them over from the event's `EventCardColoursDefinition` when it has one.
class EventCardColors : public Component {
public:
    void Bind(Fields& fields) override;
    /// Back to the colours of its template, which a card shows for an event without colours of its own.
    void Reset();

    Color gradientColor;
    Color restrictionColor;
    Color flagCounterColor;
    Color glimmerBackground;
    Color glimmerForeground;

private:
    std::tuple<Color, Color, Color, Color, Color> _authored;
};

} // namespace Nimbra
