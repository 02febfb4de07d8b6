#pragma once

#include "engine/core/object.h"

#include <functional>
#include <string>

namespace Engine {

class Fields;
class SceneObject;

/// Base of data assets: JSON records whose "type" names the class that reads them.
class Asset : public Object {
public:
    virtual void Bind(Fields&) {}

    /// The file's name without folder and extension; empty for an asset authored inline.
    std::string name;
};

/// Something that scene objects are made from: a QML file, or a `Component` inside one. See `Instantiate`.
class Template : public Asset {
public:
    /// Builds the objects under `parent` (or as roots) with their fields bound, but does not wake them.
    /// A scene gives several; every other template gives one.
    virtual std::vector<Ref<SceneObject>> Build(SceneObject* parent) = 0;
};

/// A picture that an `Image` can show. The default one is absent.
struct Sprite {
    std::string name;
    std::string url;

    explicit operator bool() const { return !url.empty(); }
    bool operator==(const Sprite&) const = default;
};

using AssetFactory = std::shared_ptr<Asset> (*)();
bool RegisterAssetType(const char* name, AssetFactory factory);

} // namespace Engine

/// Makes an `Asset` class available to authored data under its own name. Goes into its source file.
#define REGISTER_ASSET(Type)                                                                                           \
    [[maybe_unused]] static const bool registered##Type = ::Engine::RegisterAssetType(                                 \
        #Type, []() -> std::shared_ptr<::Engine::Asset> { return std::make_shared<Type>(); })
