#pragma once

#include "gamedata/cars/car_instance_data.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Nimbra {

/// What a car has done, as its stat card and its detail screen show it.
struct CarFigures {
    static CarFigures Of(const CarInstanceData& car);

    int racesWon = 0;
    int totalRaces = 0;
    /// The best of digital and toy racing, rounded to the nearest mile an hour, halves to even.
    int topMph = 0;
    /// Digital and toy driving together, in whole miles.
    int miles = 0;

    /// The speed dial is full at 250 miles an hour.
    float SpeedDialFill() const { return static_cast<float>(topMph) / 2.5f / 100; }
};

/// The texts and the dial that show the figures; the next marks are one above the totals. Any may be missing.
struct CarFigureViews {
    void Show(const CarFigures& figures) const;

    Ref<Text> totalRaces;
    Ref<Text> racesWon;
    Ref<Text> totalRacesNext;
    Ref<Text> racesWonNext;
    Ref<Text> topMph;
    Ref<Image> speedSlider;
};

/// An odometer of digit texts, most significant first. A number with more digits than the odometer shows its last ones.
class MilometerBehaviour : public Component {
public:
    /// Fills the given digit texts from the right; those left over read "0".
    static void ShowDigits(const std::vector<Ref<Text>>& digits, int amount);

    void OnAwake() override;
    void SetDigits(int amount) const { ShowDigits(_digits, amount); }

private:
    std::vector<Ref<Text>> _digits;
};

} // namespace Nimbra
