#pragma once

#include "frontend/cards/car_figures.h"
#include "gamedata/cars/car_data.h"

namespace Nimbra {

class CarRepresentationViewBehaviour;

/// The shareable stat card of a car: its car card on a rarity background, with its races, wins, top speed on a dial and
/// the distance it has driven on an odometer.
class BaseballCard : public Component {
public:
    static constexpr int PictureSize = 1080;

    /// A PNG picture of the card made from the template, `size` pixels square; empty when the template makes no card.
    static Bytes CreateCard(std::string_view resourceName, const CarData& car, int size = PictureSize);

    void Bind(Fields& fields) override;
    void OnAwake() override;

    const std::optional<CarData>& Data() const { return _carData; }
    /// A car without an instance leaves the figures as the template has them.
    void SetData(CarData car);

private:
    Ref<Image> _uncommonBackground;
    Ref<Image> _rareBackground;
    Ref<Image> _qelvoBackground;
    Ref<Image> _specialBackground;
    Ref<Text> _totalRacesTitle;
    Ref<Text> _topMPHTitle;
    Ref<Text> _racesWonTitle;
    CarFigureViews _figures;
    Ref<SceneObject> _mileometerGroup;
    Ref<CarRepresentationViewBehaviour> _carCard;
    std::optional<CarData> _carData;
};

} // namespace Nimbra
