#pragma once

#include "tools/cars/car_shape.h"

namespace Cars {

struct Paint {
    std::string body;
    std::string accent;
    std::string trim;
};

/// The id of the group that draws a car's rear wing, in both pictures.
constexpr const char* SpoilerId = "spoiler";

/// The car from its side, in its colours, as the collection's cards show it.
std::string CardPicture(const CarShape& shape, const Paint& paint);
/// The same outline drawn as a plan on blue paper.
std::string BlueprintPicture(const CarShape& shape);

} // namespace Cars
