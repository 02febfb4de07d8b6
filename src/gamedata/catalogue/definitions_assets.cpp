/*
 * Turns the asset names and colour texts in the catalogue into sprites, layouts and colours, in
 * two layers. The common layer loads into the global context and has no unload here; the metagame
 * layer has its own context, set up on load and torn down on unload. Each load awaits its bundles
 * one by one and only then binds, so that lookups can draw on all of them. Announcement pictures
 * are bound in the same passes and also noted in their manager's lists.
 */
#include "app/core/application_behaviour.h"
#include "content/cms/dynamic_asset_manager.h"
#include "gamedata/announcements/generic_announcement_manager.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/careers/event_card_colours_definition.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/catalogue/loaded_assets.h"
#include "gamedata/inventory/player_inventory.h"

namespace Nimbra {
namespace {

constexpr std::array CommonBundles{"global", "cars_common", "ui_common"};
constexpr const char* BlueprintAtlas = "SA_UI_RGBA_Cars_CB";
constexpr const char* CardAtlas = "SA_UI_RGBA_Cars_CC";

// A career that is not listed here adds no bundle of its own, even while it runs.
constexpr std::pair<Careers, const char*> SeasonalBundles[] = {
    {Careers::Halloween, "halloween"},   {Careers::Fametrail, "fametrail"},
    {Careers::Valentines, "valentines"}, {Careers::PiratesDay, "piratesday"},
    {Careers::Glacira, "glacira"},       {Careers::Spring, "spring"},
    {Careers::Stormguard, "stormguard"}, {Careers::Brannox4thOfJuly, "brannox4thofjuly"},
};

// Two fixed bundles, plus one for each kind of seasonal career that still has time left. A running
// Halloween career adds "halloween"; at zero time remaining it adds nothing, and a second
// Halloween career does not add the name again.
std::vector<std::string> MetagameBundles() {
    std::vector<std::string> names{"metagame_common", "digitalcampaign"};
    const auto& careers = PlayerInventory::CareerManager();
    // Without a career manager the loop runs over an empty list, which leaves just the fixed
    // bundles.
    for (const CareerData& career : careers ? careers->GetAllActiveDigitalCareers() : std::vector<CareerData>{}) {
        const auto bundle =
            std::ranges::find(SeasonalBundles, career.Career(), &std::pair<Careers, const char*>::first);
        const bool isRunning = career.Seasonal() && career.TimeRemaining() > TimeSpan::zero();
        // The end check has to come before the count, which reads through the iterator.
        if (isRunning && bundle != std::end(SeasonalBundles) && std::ranges::count(names, bundle->second) == 0)
            names.emplace_back(bundle->second);
    }
    return names;
}

/// White for a text that is no colour.
Color ParseColour(std::string_view html) {
    return Color::Parse(html).value_or(Color{});
}

// Swaps a sprite for the atlas's own one of the same name. An absent sprite, a missing atlas or a
// sprite that the atlas cannot bind to comes back unchanged, so callers need no checks of their
// own.
Sprite RebindThrough(const std::shared_ptr<SpriteAtlas>& atlas, const Sprite& sprite) {
    return sprite && atlas && atlas->CanBindTo(sprite) ? atlas->GetSprite(sprite.name) : sprite;
}

// Null when no layout has the name. The search reads the name through each pointer, so the list
// must hold no nulls.
std::shared_ptr<Template> FindLayout(const std::vector<std::shared_ptr<Template>>& layouts, const std::string& name) {
    const auto found = std::ranges::find(layouts, name, &Template::name);
    return found == layouts.end() ? nullptr : *found;
}

// Keeps one sprite per name, the newest last, so repeated loads replace entries instead of piling
// them up. The sprite passed in must not be an element of the list itself, because the erase would
// move or destroy it before the push.
void Remember(std::vector<Sprite>& sprites, const Sprite& sprite) {
    std::erase_if(sprites, [&](const Sprite& earlier) { return earlier.name == sprite.name; });
    sprites.push_back(sprite);
}

/// A picture once bound stays bound.
void LoadProductAssets(Definitions& catalogue, const LoadedAssets& assets) {
    for (auto& [id, product] : catalogue.Products) {
        // An empty text leaves the colour that the record already has.
        if (!product.HeaderColourHTML.empty())
            product.HeaderColour = ParseColour(product.HeaderColourHTML);
        // Both loads run this pass. A picture that the common bundles lack stays absent the first
        // time and gets another chance once the metagame bundles are in.
        if (!product.PanelImage)
            product.PanelImage = assets.GetSprite(product.PanelImageName);
        if (!product.HeaderImage)
            product.HeaderImage = assets.GetSprite(product.HeaderImageName);
    }
}

void BindCommonPictures(Definitions& catalogue, const LoadedAssets& assets) {
    const auto blueprints = assets.GetAsset<SpriteAtlas>(BlueprintAtlas);
    // The function holds its own pointer to the atlas, which therefore lives at least as long as
    // the catalogue keeps the function. It is set even when the atlas was not found, and then
    // gives absent sprites.
    catalogue.BindBlueprintAtlasSprite = [blueprints](const Sprite& sprite) {
        return blueprints ? blueprints->GetSprite(sprite.name) : Sprite{};
    };
    for (auto& [apn, car] : catalogue.Cars)
        car.BlueprintThumbnail = RebindThrough(blueprints, assets.GetSprite(car.BlueprintThumbnailName));
    for (auto& [id, event] : catalogue.CareerEvents) {
        event.RestrictionImages = {assets.GetSprite(event.RestrictionImageNames[0]),
                                   assets.GetSprite(event.RestrictionImageNames[1])};
    }
    for (auto& [id, collection] : catalogue.MiniCollections)
        collection.Sprite = assets.GetSprite(collection.SpriteName);
    for (auto& [id, display] : catalogue.MiniCollectionDisplayOverrides)
        display.Sprite = assets.GetSprite(display.SpriteName);
}

void BindBodyMasks(GenericAnnouncementManager& manager, const LoadedAssets& assets) {
    for (const auto& announcement : manager.Announcements) {
        // An announcement whose mask is not found keeps the one it had.
        if (const Sprite mask = assets.GetSprite(announcement->BodyMaskSpriteName)) {
            announcement->BodyMask = mask;
            Remember(manager.LoadedBodyMasks, mask);
        }
    }
}

void BindKeyArt(GenericAnnouncementManager& manager, const LoadedAssets& assets) {
    for (const auto& announcement : manager.Announcements) {
        const auto atlas = assets.GetAsset<SpriteAtlas>(announcement->KeyArtSpriteAtlasName);
        // Without its atlas an announcement is left untouched, including its loaded flag. Once the
        // atlas is there, the key art is overwritten even if the sprite turns out to be absent.
        if (!atlas)
            continue;
        announcement->KeyArt = atlas->GetSprite(announcement->KeyArtSpriteName);
        if (announcement->KeyArt)
            Remember(manager.LoadedKeyArt, announcement->KeyArt);
        // Can raise the flag but never lowers it, so an announcement that already counted as
        // loaded stays so.
        announcement->IsAssetLoaded |= announcement->HasAllPictures();
    }
}

void BindCarCards(Definitions& catalogue, const LoadedAssets& assets) {
    const auto cards = assets.GetAsset<SpriteAtlas>(CardAtlas);
    for (auto& [apn, car] : catalogue.Cars) {
        car.CarCardThumbnail = RebindThrough(cards, assets.GetSprite(car.CarCardThumbnailName));
        car.BrandImage = assets.GetSprite(car.BrandImageName);
        car.CarColour1 = ParseColour(car.CarColour1HTML);
        car.CarColour2 = ParseColour(car.CarColour2HTML);
        car.CarColour3 = ParseColour(car.CarColour3HTML);
    }
}

/// A bundle's sprites are never placeholders, so none of these needs an atlas.
void BindCareers(Definitions& catalogue, const LoadedAssets& assets) {
    // Both lists must be filled before the loops below, which look layouts up in them by name.
    catalogue.RaceMapLayouts = Resources::LoadAll<Template>("UI/RaceMaps");
    catalogue.ChapterLayouts = Resources::LoadAll<Template>("UI/Chapters");
    for (auto& [id, event] : catalogue.CareerEvents) {
        event.FeatureImage = assets.GetSprite(event.Thumbnail);
        event.RaceMapLayout = FindLayout(catalogue.RaceMapLayouts, event.RaceMapLayoutName);
        event.EventCardColoursDef = assets.GetAsset<EventCardColoursDefinition>(event.EventCardColoursDefName);
    }
    for (CareerChapterDefinition& chapter : catalogue.CareerChapters)
        chapter.LayoutTemplate = FindLayout(catalogue.ChapterLayouts, chapter.LayoutTemplateName);
    for (DigitalCareerDefinition& career : catalogue.DigitalCareers) {
        career.CareerImage = assets.GetSprite(career.Thumbnail);
        career.BackgroundImage = assets.GetSprite(career.Background);
        career.BGColour = ParseColour(career.BGColourHTML);
        career.BGPatternColour = ParseColour(career.BGPatternColourHTML);
        career.BGDotsColour = ParseColour(career.BGDotsColourHTML);
    }
}

// Drops the catalogue's hold on what the metagame load bound to cars, events, chapters and
// careers. Colours stay, since they hold no asset, and so do the blueprint thumbnails and
// restriction images, which belong to the common layer.
void UnbindMetagame(Definitions& catalogue) {
    for (auto& [apn, car] : catalogue.Cars)
        car.CarCardThumbnail = car.BrandImage = {};
    for (auto& [id, event] : catalogue.CareerEvents) {
        event.FeatureImage = {};
        event.RaceMapLayout = nullptr;
        event.EventCardColoursDef = nullptr;
    }
    for (CareerChapterDefinition& chapter : catalogue.CareerChapters)
        chapter.LayoutTemplate = nullptr;
    for (DigitalCareerDefinition& career : catalogue.DigitalCareers)
        career.CareerImage = career.BackgroundImage = {};
    // These lists share ownership of the layouts, so clearing the events and chapters alone would
    // not release them.
    catalogue.RaceMapLayouts.clear();
    catalogue.ChapterLayouts.clear();
}

} // namespace

Routine Definitions::LoadCommonAssetBundles(bool /*preloadCarShaders*/, Ref<DynamicAssetManager> content) {
    LoadedAssets assets(AssetManagerContext::GlobalAssetManagerContext());
    for (const char* bundle : CommonBundles)
        co_await assets.AddBundle(bundle, content);

    // The catalogue is fetched after the awaits, not before, so the pictures go to whichever one
    // is live by then, even if it was replaced during loading.
    BindCommonPictures(Catalogue(), assets);
    if (const auto& announcements = PlayerInventory::GenericAnnouncementManager())
        BindBodyMasks(*announcements, assets);
    LoadProductAssets(Catalogue(), assets);
}

Routine Definitions::LoadMetagameCommon(Ref<DynamicAssetManager> content) {
    AssetManagerContext& context = AssetManagerContext::CommonMetaLayerAssetManagerContext();
    context.Init(ApplicationBehaviour::AssetManager(), "Common Meta Layer");
    LoadedAssets assets(context);
    // The list is made once, before the first await; a season that starts during the load has to
    // wait for the next one.
    for (const std::string& bundle : MetagameBundles()) {
        // A bundle that is not available is skipped and the rest still load. With no content
        // manager every bundle is skipped, yet the binding below runs all the same and still picks
        // up the layouts, which come from resources.
        if (content && content->IsAssetAvailable(bundle))
            co_await assets.AddBundle(bundle, content);
    }

    BindCarCards(Catalogue(), assets);
    BindCareers(Catalogue(), assets);
    if (const auto& announcements = PlayerInventory::GenericAnnouncementManager())
        BindKeyArt(*announcements, assets);
    LoadProductAssets(Catalogue(), assets);
}

Routine Definitions::UnloadMetagameCommon() {
    // Unbinding goes before the context is torn down, so that the catalogue no longer holds these
    // assets when the asset manager looks for unused ones.
    UnbindMetagame(Catalogue());
    AssetManagerContext::CommonMetaLayerAssetManagerContext().DeInit();
    // The asset manager unloads what nobody holds in its next updates.
    co_await NextFrame{};
    co_await NextFrame{};
}

} // namespace Nimbra
