#pragma once

#include "engine/scene/scenes.h"
#include "game.h"

namespace Nimbra {

/// Loads a scene unless it is loaded already or has no name; a routine can `co_await` it.
class SceneLoader {
public:
    SceneLoader(const std::string& sceneNameOrPath, bool async, bool additive);

    bool KeepWaiting() const { return _operation && _operation->KeepWaiting(); }

private:
    std::shared_ptr<SceneOperation> _operation;
};

} // namespace Nimbra
