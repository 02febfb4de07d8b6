/*
 * Shows restriction sprites in one of three layouts: a single icon, an ordinary pair, or a pair
 * for mini collections. SetRestrictions picks the layout from the sprite count and the first
 * sprite's name, then switches the other two off.
 */
#include "app/ui/widgets/restriction_icons.h"

namespace Nimbra {

constexpr std::string_view MiniCollectionPrefix = "SP_Mini Collection_";

REGISTER_COMPONENT(RestrictionIcons);

// Builds the field names from a prefix: "_duo" looks up "_duoParent", "_duoRestriction_Front" and
// "_duoRestriction_Back".
void RestrictionIcons::Pair::Bind(Fields& fields, const std::string& name) {
    fields.Required(name + "Parent", parent);
    fields.Required(name + "Restriction_Front", front);
    fields.Required(name + "Restriction_Back", back);
}

void RestrictionIcons::Pair::Show(bool shown, const std::vector<Sprite>& sprites) const {
    parent->SetActive(shown);
    // A hidden pair leaves the list alone, which may hold just one sprite.
    if (shown) {
        front->SetSprite(sprites[0]);
        back->SetSprite(sprites[1]);
    }
}

void RestrictionIcons::Bind(Fields& fields) {
    fields.Required("_soloParent", _soloParent);
    fields.Required("_soloRestriction", _soloRestriction);
    _duo.Bind(fields, "_duo");
    _duoMiniCollection.Bind(fields, "_duoMiniCollection");
}

void RestrictionIcons::SetRestrictions(const std::vector<Sprite>& sprites) {
    if (sprites.empty() || !sprites[0])
        return;
    // An unset second sprite counts as absent, so the solo icon is used.
    const bool isPair = sprites.size() > 1 && sprites[1];
    const bool isMiniCollection = sprites[0].name.starts_with(MiniCollectionPrefix);
    _duo.Show(isPair && !isMiniCollection, sprites);
    _duoMiniCollection.Show(isPair && isMiniCollection, sprites);
    _soloParent->SetActive(!isPair);
    if (!isPair)
        _soloRestriction->SetSprite(sprites[0]);
}

void RestrictionIcons::SetMaterials(const std::string& material) {
    if (!material.empty())
        Publish("material", material);
}

void RestrictionIcons::SetColours(Color colour) {
    // Tints hidden icons too, so the colour holds when the layout changes later.
    for (const Ref<Image>& icon :
         {_soloRestriction, _duo.front, _duo.back, _duoMiniCollection.front, _duoMiniCollection.back})
        icon->SetColor(colour);
}

} // namespace Nimbra
