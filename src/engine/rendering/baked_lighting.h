#pragma once

#include "engine/data/fields.h"

namespace Engine {

/// One baked lightmap. Only the colour is needed.
struct LightmapTextures {
    void Bind(Fields& fields) {
        fields.Required("_colour", _colour);
        fields.Optional("_direction", _direction);
        fields.Optional("_shadowMask", _shadowMask);
    }
    bool operator==(const LightmapTextures&) const = default;

    Sprite _colour;
    Sprite _direction;
    Sprite _shadowMask;
};

/// Nine coefficients for each of red, green and blue.
using SphericalHarmonicsL2 = std::array<std::array<float, 9>, 3>;

/// The baked light of all loaded scenes, which renderers index. Reached as a `Global`.
/// It is kept but not drawn: the kit's materials take baked light from vertex colours.
struct BakedLighting {
    std::vector<LightmapTextures> lightmaps;
    bool directional = false;
    std::vector<SphericalHarmonicsL2> lightProbes;
};

} // namespace Engine
