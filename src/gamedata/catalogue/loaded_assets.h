#pragma once

#include "content/assets/asset_manager_context.h"

namespace Nimbra {

class DynamicAssetManager;

/// The objects of some bundles, in the order in which they were loaded, to look up by name.
class LoadedAssets {
public:
    explicit LoadedAssets(AssetManagerContext& context) : _context(context) {}

    /// Takes the content manager's file for it, or else the built-in one. A bundle that fails adds nothing.
    Routine AddBundle(std::string name, Ref<DynamicAssetManager> content);

    /// Those of exactly this class.
    template <class T>
    std::vector<std::shared_ptr<T>> All() const {
        std::vector<std::shared_ptr<T>> found;
        for (const std::shared_ptr<Asset>& asset : _assets) {
            if (const Asset& object = *asset; typeid(object) == typeid(T))
                found.push_back(std::static_pointer_cast<T>(asset));
        }
        return found;
    }

    /// The first of exactly this class with the name, in any case; null when there is none.
    template <class T>
    std::shared_ptr<T> GetAsset(std::string_view name) const {
        return std::static_pointer_cast<T>(Find(typeid(T), name));
    }

    Sprite GetSprite(std::string_view name) const;
    /// The sprite of the same name from the first atlas that has one, or else the sprite itself.
    Sprite Rebind(const Sprite& sprite) const;

private:
    std::shared_ptr<Asset> Find(const std::type_info& type, std::string_view name) const;

    AssetManagerContext& _context;
    std::vector<std::shared_ptr<Asset>> _assets;
};

} // namespace Nimbra
