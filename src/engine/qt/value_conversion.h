#pragma once

#include "engine/data/value.h"

#include <QVariant>

namespace Engine {

/// Items and nodes become their scene objects, `Behaviour`s their components and `Component`s templates.
/// Throws `LoadError` for any other object. Vectors keep their numbers: no axis is converted.
Value FromVariant(const QVariant& variant);
/// A list of numbers becomes the vector that `wanted` names.
QVariant ToVariant(const Value& value, QMetaType wanted = {});

} // namespace Engine
