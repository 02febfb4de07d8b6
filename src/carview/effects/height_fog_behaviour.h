#pragma once

#include "game.h"

namespace Nimbra {

/// Fills the scene with fog below a height. The fog is global: the last one to set it wins.
class HeightFogBehaviour : public Component {
public:
    /// The fog is solid at `range` below `height`.
    static void SetParameters(float height, float range, float mipRateOfChange, const Sprite& mipFogCubemap);
    /// Puts the fog far below every scene.
    static void SetDefaults() { SetParameters(-100000, 1, 0, {}); }

    void Bind(Fields& fields) override;
    void OnAwake() override { SetParameters(_startHeight, _range, _mipRateOfChange, _mipFogCubemap); }

private:
    float _startHeight = 0;
    float _range = 50;
    float _mipRateOfChange = 5;
    Sprite _mipFogCubemap;
};

} // namespace Nimbra
