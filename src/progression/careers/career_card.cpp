/*
 * Fills a career's card and decides when it is greyed out. SetData resets the card and applies the
 * onboarding lock, while OnUpdate watches a seasonal career's remaining time and greys the card
 * when it runs out. Both go through GreyOut, which stores the state and publishes it together with
 * the reason for the card's layout to show.
 */
#include "progression/careers/career_card.h"

#include "app/core/application_behaviour.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/tooltips/tooltip.h"
#include "backend/server_clock.h"
#include "engine/ui/view_parts.h"
#include "gamedata/careers/event_data.h"
#include "gamedata/localisation/localisation_manager.h"

#include <regex>

namespace Nimbra {
namespace {

/// The outline of a toy-car career.
constexpr Color PhysicalOutline{1, 0.76f, 0, 1};

// Without an onboarding manager the path counts as completed, so nothing is locked on its account.
bool CompletedCityFTUE() {
    const Ref<FTUEManager> ftue = ApplicationBehaviour::FTUEManager();
    return !ftue || ftue->CompletedCityFTUE();
}

} // namespace

REGISTER_COMPONENT(CareerTimerViewBehaviour);
REGISTER_COMPONENT(CareerRepresentationViewBehaviour);

TimeSpan CareerTimerViewBehaviour::GetTimeRemaining() const {
    // Clamped so that a past end reads as zero and not as a negative time. Until SetEndDate is
    // called the end is the earliest date, which also gives zero.
    return std::max(TimeUntil(_endTime), TimeSpan::zero());
}

void CareerRepresentationViewBehaviour::Bind(Fields& fields) {
    RepresentationViewBehaviour::Bind(fields);
    fields.Optional("_nameText", _nameText);
    fields.Optional("_Image", _Image);
    fields.Optional("_PanelOutline", _PanelOutline);
    fields.Optional("_timer", _timer);
    fields.Optional("_campaignFTUEToolTip", _campaignFTUEToolTip);
    fields.Optional("_lockedDarkScale", _lockedDarkScale);
}

void CareerRepresentationViewBehaviour::OnUpdate() {
    // The test of `_greyedOut` makes this publish once and not on every frame. It also catches a
    // career that had already ended when SetData cleared the flag.
    if (HasData() && Data().Seasonal() && Data().TimeRemaining() <= TimeSpan::zero() && !_greyedOut)
        GreyOut(true);
}

std::string CareerRepresentationViewBehaviour::LockedReason() const {
    if (!_greyedOut || !HasData())
        return {};
    // Onboarding is tested before the season, so a seasonal career that has ended still names the
    // first event as its reason while the city path is not done.
    if (!CompletedCityFTUE())
        return Format(Localise(Strings("CAREER_LockedUntilFirstEvent")), EventData(FTUEManager::CityFTUEEvent).Name());
    return Localise(Strings("CAREER_SeasonEnded"));
}

void CareerRepresentationViewBehaviour::SetData(CareerData career) {
    RepresentationViewBehaviour::SetData(career);
    // A card can be given another career, so the grey state of the last one is cleared before the
    // new one is judged. The base class gets the data first because LockedReason looks at it.
    GreyOut(false);
    SetText(_nameText, DisplayName(career));
    if (career.Seasonal()) {
        if (_timer) {
            _timer->GetObject().SetActive(true);
            _timer->SetEndDate(career.EndDate());
        }
    } else if (_timer) {
        _timer->GetObject().SetActive(false);
    }
    // Every career but the campaign opens once the city path's first event is done; until then a press on it is
    // refused, and its card says so.
    if (career.Career() != Careers::Campaign && !CompletedCityFTUE())
        GreyOut(true);
    SetSprite(_Image, career.ThumbnailImage());
    SetColor(_PanelOutline, career.PhysicalMix() ? PhysicalOutline : career.BackgroundDotsColour());
    if (_campaignFTUEToolTip && career.Career() == Careers::Campaign && !CompletedCityFTUE())
        _campaignFTUEToolTip->Activate();
}

std::string CareerRepresentationViewBehaviour::DisplayName(const CareerData& career) {
    if (!career.PhysicalMix())
        return career.Name();
    // Each run of digits counts as one number: "mix12_event03" gives 12 and 3, the leading zero
    // being lost in the conversion. Further runs are ignored, and one that cannot be parsed
    // becomes 0.
    const std::string& id = career.ScheduleId();
    std::vector<std::string> numbers;
    const std::regex digits("\\d+");
    for (auto match = std::sregex_iterator(id.begin(), id.end(), digits); match != std::sregex_iterator(); ++match)
        numbers.push_back(std::to_string(ParseNumber<long long>(match->str()).value_or(0)));
    // An id without two numbers has nothing to fill the name with.
    if (numbers.size() < 2)
        return career.Name();
    return Format(career.Name(), numbers[0], numbers[1]);
}

void CareerRepresentationViewBehaviour::GreyOut(bool greyed) {
    // Stored before publishing, because LockedReason reads the flag and would otherwise answer for
    // the previous state.
    _greyedOut = greyed;
    Publish("greyedOut", greyed);
    Publish("lockedReason", LockedReason());
    Publish("darkScale", _lockedDarkScale);
}

} // namespace Nimbra
