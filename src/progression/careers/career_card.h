#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "app/ui/widgets/text_widgets.h"
#include "gamedata/careers/career_data.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Nimbra {

class tooltip;

/// Counts down to a career's end on the server's clock; the store's bundle cards use it too.
class CareerTimerViewBehaviour : public CountdownTimerViewBehaviour {
public:
    void SetEndDate(DateTime end) { _endTime = end; }
    /// Zero once the end has passed.
    TimeSpan GetTimeRemaining() const override;

private:
    DateTime _endTime = DateTime::min();
};

/// The card of a career in the campaign list: its name, picture and colour, and for a seasonal career the time it
/// has left. A career other than the campaign is greyed out before the city onboarding is done, and a seasonal one
/// once it has ended.
class CareerRepresentationViewBehaviour : public RepresentationViewBehaviour<CareerData> {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;
    void SetData(CareerData career) override;

    /// A toy-car career's name is a format for the first two numbers of its schedule id.
    static std::string DisplayName(const CareerData& career);
    bool IsGreyedOut() const { return _greyedOut; }

private:
    void GreyOut(bool greyed);
    /// Why a greyed-out career cannot be played, for its card to say; empty when it can.
    std::string LockedReason() const;

    Ref<Text> _nameText;
    Ref<Image> _Image;
    Ref<Image> _PanelOutline;
    Ref<CareerTimerViewBehaviour> _timer;
    Ref<tooltip> _campaignFTUEToolTip;
    float _lockedDarkScale = 0.7f;
    bool _greyedOut = false;
};

} // namespace Nimbra
