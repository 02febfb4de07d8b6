/*
 * Fills a car's stat card and can turn it into a picture. CreateCard makes an object from a
 * template, fills it through SetData, has the host capture it and destroys it again. SetData
 * passes the car to the nested car card that OnAwake found, fills in the figures and picks the
 * background.
 */
#include "frontend/cards/baseball_card.h"

#include "engine/scene/host.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_card.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {

REGISTER_COMPONENT(BaseballCard);

Bytes BaseballCard::CreateCard(std::string_view resourceName, const CarData& car, int size) {
    const auto source = Resources::Load<Template>(resourceName);
    const Ref<SceneObject> object = source ? Instantiate(source) : nullptr;
    const Ref<BaseballCard> card = object ? object->GetComponent<BaseballCard>() : nullptr;
    // Each step above yields null when the one before it did, so this one test covers a template
    // that is missing, makes no object or lacks the component. In the last case the object exists
    // and must still be destroyed.
    if (!card) {
        if (object)
            Destroy(object);
        return {};
    }
    card->SetData(car);
    // The capture draws from the object's peer, so it has to come before the object is destroyed.
    Bytes picture = Service<Host>().CapturePng(*object->GetPeer(), size, size);
    Destroy(object);
    return picture;
}

void BaseballCard::Bind(Fields& fields) {
    fields.Required("_uncommonBackground", _uncommonBackground);
    fields.Required("_rareBackground", _rareBackground);
    fields.Required("_qelvoBackground", _qelvoBackground);
    fields.Required("_specialBackground", _specialBackground);
    fields.Optional("_totalRacesTitle", _totalRacesTitle);
    fields.Optional("_topMPHTitle", _topMPHTitle);
    fields.Optional("_racesWonTitle", _racesWonTitle);
    fields.Required("_totalRaces", _figures.totalRaces);
    fields.Required("_racesWon", _figures.racesWon);
    fields.Required("_totalRacesNext", _figures.totalRacesNext);
    fields.Required("_racesWonNext", _figures.racesWonNext);
    fields.Required("_topMph", _figures.topMph);
    fields.Required("_speedSlider", _figures.speedSlider);
    fields.Required("_mileometerGroup", _mileometerGroup);
}

void BaseballCard::OnAwake() {
    const std::vector<Ref<CarRepresentationViewBehaviour>> cards =
        GetObject().GetComponentsInChildren<CarRepresentationViewBehaviour>();
    // Without a nested car card the reference stays null and SetData passes over it.
    if (!cards.empty())
        _carCard = cards.front();
}

void BaseballCard::SetData(CarData car) {
    if (_carCard)
        _carCard->SetData(car);
    if (car.IsInstance()) {
        // Worked out once, so that the dial, the counts and the odometer show the same state of
        // the car.
        const CarFigures figures = CarFigures::Of(car.Instance());
        for (const auto& [title, key] : {std::pair{_totalRacesTitle, "GENUI_Metadata_TotalRaces"},
                                         {_topMPHTitle, "GENUI_Metadata_TopSpeed"},
                                         {_racesWonTitle, "GENUI_Metadata_RacesWon"}})
            SetText(title, Localise(Strings(key)));
        _figures.Show(figures);
        MilometerBehaviour::ShowDigits(_mileometerGroup->GetComponentsInChildren<Text>(), figures.miles);
    }

    // Hiding all four first keeps the previous car's background from staying when a card is filled
    // again.
    for (const Ref<Image>& background : {_uncommonBackground, _rareBackground, _qelvoBackground, _specialBackground})
        background->GetObject().SetActive(false);
    // The field names do not follow the rarities: an Epic car gets `_rareBackground` and a
    // Legendary one `_qelvoBackground`. Rarities not named here fall to `_uncommonBackground`.
    const Ref<Image>& shown = car.Rarity() == CarRarities::Epic         ? _rareBackground
                              : car.Rarity() == CarRarities::Legendary  ? _qelvoBackground
                              : car.Rarity() == CarRarities::Classified ? _specialBackground
                                                                        : _uncommonBackground;
    shown->GetObject().SetActive(true);
    // Moved last, because the rarity above is still read from `car`.
    _carData = std::move(car);
}

} // namespace Nimbra
