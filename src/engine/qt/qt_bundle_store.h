#pragma once

#include "engine/bundles/bundle_store.h"

class QQmlEngine;

namespace Engine {

/// Mounts bundles in Qt's resource system, where QML and the picture loaders find their files.
std::shared_ptr<BundleStore> MakeQtBundleStore();

/// "image://bundle/" followed by a bundle's resource path without its ":/" draws that picture on a thread.
inline constexpr char BundlePictureProvider[] = "bundle";
void AddBundlePictureProvider(QQmlEngine& engine);

} // namespace Engine
