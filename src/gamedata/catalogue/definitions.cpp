/*
 * Holds the live catalogue in one shared slot and answers small queries about its records. The
 * slot fills itself with the built-in definitions on first use, and later catalogues replace the
 * whole object. Numeric properties all pass through double before they are narrowed.
 */
#include "gamedata/catalogue/definitions.h"

#include "gamedata/catalogue/definitions_file.h"

#include <cmath>

namespace Nimbra {

namespace {

struct LiveCatalogue {
    std::shared_ptr<Definitions> definitions;
};

double NumberOf(const PropertyValue* value) {
    const auto convert = []<class T>(const T& held) {
        if constexpr (std::same_as<T, std::string>)
            return std::stod(held);
        else
            return static_cast<double>(held);
    };
    return value ? std::visit(convert, *value) : 0;
}

} // namespace

Definitions Definitions::AsBoot() const {
    return {.PatchHash = PatchHash,
            .PatchSchema = PatchSchema,
            .CMSManifests = CMSManifests,
            .LanguagesMetadata = LanguagesMetadata,
            .Languages = Languages,
            .properties = properties};
}

int Definitions::GetPropertyInt(Properties property) const {
    const double rounded = std::nearbyint(NumberOf(properties.Find(property)));
    // Written as a negated range test so that NaN, which fails both comparisons, throws too
    // instead of reaching the cast.
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
        throw std::out_of_range(EnumName(property) + " does not fit an integer");
    return static_cast<int>(rounded);
}

float Definitions::GetPropertyFloat(Properties property) const {
    return static_cast<float>(NumberOf(properties.Find(property)));
}

Sprite Definitions::GetLateBindShowdownTeamSprite(const Sprite& sprite) const {
    // The binder is tested first because calling an empty std::function throws.
    return sprite != Sprite() && BindBlueprintAtlasSprite ? BindBlueprintAtlasSprite(sprite) : Sprite();
}

const CareerChapterDefinition* Definitions::FindChapter(std::string_view id) const {
    const auto found = std::ranges::find(CareerChapters, id, &CareerChapterDefinition::Id);
    return found == CareerChapters.end() ? nullptr : &*found;
}

Definitions& Catalogue() {
    return *SharedCatalogue();
}

const std::shared_ptr<Definitions>& SharedCatalogue() {
    std::shared_ptr<Definitions>& live = Global<LiveCatalogue>().definitions;
    if (!live)
        live = ReadBuiltInDefinitions();
    return live;
}

// Records from ShareDefinition keep the previous catalogue alive; plain references from
// Catalogue() do not. After a null, the next access reads the built-in one again.
void SetCatalogue(std::shared_ptr<Definitions> catalogue) {
    Global<LiveCatalogue>().definitions = std::move(catalogue);
}

} // namespace Nimbra
