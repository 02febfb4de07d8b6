#pragma once

#include "engine/data/asset.h"

class QQmlComponent;
class QQmlEngine;
class QUrl;

namespace Engine {

/// Throws `LoadError` when the file does not compile.
std::shared_ptr<Template> LoadQmlTemplate(QQmlEngine& engine, const QUrl& url);
/// A template for a `Component` inside a file. It can be used while the objects of that file exist.
std::shared_ptr<Template> WrapComponent(QQmlComponent& component);

} // namespace Engine
