#pragma once

#include "game.h"

namespace Nimbra {

/// The looks of the background "Custom".
struct CustomBackgroundValues {
    Color BaseColour;
    Color PatternColour;
    Color DotsColour;
    Sprite PatternImage;
};

} // namespace Nimbra
