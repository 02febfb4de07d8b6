#pragma once

#include "app/ui/widgets/progress_bars.h"
#include "gamedata/cars/car_data.h"

namespace Nimbra {

/// A car's four statistics as bars, for its level and for the next.
class CarUpgradeStatsSliders : public Component {
public:
    struct Stats {
        bool operator==(const Stats&) const = default;

        int acceleration = 0;
        int boost = 0;
        int handling = 0;
        int speed = 0;
    };

    /// A level outside the series' table reads as the nearest one in it.
    static Stats GetCarSeriesStats(CarSeries series, CarArchetypes archetype, int level);

    void Bind(Fields& fields) override;

    const std::optional<CarData>& ServicesCarData() const { return _carData; }
    void SetServicesCarData(CarData car);

private:
    struct ProgressBars {
        void Bind(Fields& fields);

        Ref<SlicedProgressBar> _current;
        Ref<SlicedProgressBar> _next;
    };

    void ManualUpdate();

    ProgressBars _sliders_Speed;
    ProgressBars _sliders_Acceleration;
    ProgressBars _sliders_Handling;
    ProgressBars _sliders_Boost;
    std::optional<CarData> _carData;
};

} // namespace Nimbra
