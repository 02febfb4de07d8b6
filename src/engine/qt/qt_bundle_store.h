#pragma once

#include "engine/bundles/bundle_store.h"

class QQmlEngine;

namespace Engine {

/// Mounts bundles in Qt's resource system, where QML and the picture loaders find their files.
std::shared_ptr<BundleStore> MakeQtBundleStore();

/// "image://bundle/" followed by a bundle's resource path without its ":/" draws that picture on a thread;
/// "image://file" followed by the absolute path of a picture file draws it at once. Both draw it at the size asked
/// for: fitted into it, or filling it with "?crop" after the path, or stretched to it with "?stretch".
inline constexpr char BundlePictureProvider[] = "bundle";
inline constexpr char FilePictureProvider[] = "file";
void AddPictureProviders(QQmlEngine& engine);

} // namespace Engine
