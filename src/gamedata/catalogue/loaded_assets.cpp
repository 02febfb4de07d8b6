/*
 * Collects the assets of loaded bundles in one list and searches it by exact class and lower-cased
 * name. AddBundle appends only after its load has finished, and the load order settles which of
 * two assets with one name is found.
 */
#include "gamedata/catalogue/loaded_assets.h"

#include "content/cms/dynamic_asset_manager.h"

namespace Nimbra {

Routine LoadedAssets::AddBundle(std::string name, Ref<DynamicAssetManager> content) {
    const auto ids = std::make_shared<std::vector<AssetManager::AssetUID>>();
    co_await _context.LoadWholeBundle(name, content ? content->GetFilePathByFilename(name, name) : std::nullopt, ids);
    std::ranges::copy(_context.GetLoadedAssets<Asset>(*ids), std::back_inserter(_assets));
}

std::shared_ptr<Asset> LoadedAssets::Find(const std::type_info& type, std::string_view name) const {
    const std::string wanted = ToLower(name);
    for (const std::shared_ptr<Asset>& asset : _assets) {
        const Asset& object = *asset;
        // The cheap tests come first, so a stored name is lowered only when class and length
        // already fit.
        if (typeid(object) == type && object.name.size() == wanted.size() && ToLower(object.name) == wanted)
            return asset;
    }
    return nullptr;
}

Sprite LoadedAssets::GetSprite(std::string_view name) const {
    const auto picture = GetAsset<SpriteAsset>(name);
    return picture ? picture->sprite : Sprite{};
}

Sprite LoadedAssets::Rebind(const Sprite& sprite) const {
    for (const auto& atlas : All<SpriteAtlas>()) {
        // An empty sprite is never offered to an atlas and comes back unchanged.
        if (sprite && atlas->CanBindTo(sprite))
            return atlas->GetSprite(sprite.name);
    }
    return sprite;
}

} // namespace Nimbra
