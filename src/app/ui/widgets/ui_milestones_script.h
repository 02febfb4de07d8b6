#pragma once

#include "app/ui/widgets/progress_bars.h"

namespace Nimbra {

enum class CarStats;
struct CarInstanceData;

/// A car's bars, each showing one statistic on the way to its next threshold.
class UIMilestonesScript : public Component {
public:
    void Bind(Fields& fields) override;
    /// Call it before the bars start.
    void SetValues(const CarInstanceData& car);

private:
    struct Milestone {
        void Bind(Fields& fields);

        Ref<ProgressBar_SetValues> bar;
        /// Rising; distances are in miles.
        std::vector<float> thresholds;
    };

    OrderedMap<CarStats, Milestone> _milestones;
};

} // namespace Nimbra
