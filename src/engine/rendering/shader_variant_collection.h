#pragma once

#include "engine/data/asset.h"

#include <string>
#include <vector>

namespace Engine {

/// Shaders that a kind of content draws with, to be read before the first of it is shown, so that the first
/// frame that shows it does not wait for them.
class ShaderVariantCollection : public Asset {
public:
    void Bind(Fields& fields) override;

    /// Reads every listed shader once; a shader that is missing is logged.
    void WarmUp();
    bool IsWarmedUp() const { return _warmedUp; }

    /// Resource paths of baked shaders.
    std::vector<std::string> shaders;

private:
    bool _warmedUp = false;
};

} // namespace Engine
