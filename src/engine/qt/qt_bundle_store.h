#pragma once

#include "engine/bundles/bundle_store.h"

namespace Engine {

/// Mounts bundles in Qt's resource system, where QML and the picture loaders find their files.
std::shared_ptr<BundleStore> MakeQtBundleStore();

} // namespace Engine
