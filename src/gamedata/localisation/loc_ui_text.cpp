/*
 * Keeps a UI text in step with its key and the current language. A language change, SetKey and a
 * changed template key end in LanguageChanged, which writes the localised text and then raises
 * OnTextSet. The fuel component acts on that event, so its number goes in after each rewrite.
 */
#include "gamedata/localisation/loc_ui_text.h"

#include "engine/ui/view_parts.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {

REGISTER_COMPONENT(LocUIText);
REGISTER_COMPONENT(LocUIText_FuelNumberOverride);

void LocUIText::Bind(Fields& fields) {
    fields.Optional("_locKey", _locKey);
    fields.Optional("_replaceOnActivate", _replaceOnActivate);
}

// Filling on waking lets code that sets the text right after making the object have the last word.
void LocUIText::OnAwake() {
    _text = GetComponent<Text>();
    LocalisationManager::Instance().OnLanguageChanged.Add(this, &LocUIText::LanguageChanged);
    // Kept apart from _locKey, which SetKey overwrites, so that a "changed" event can tell a new
    // template key from one set by code.
    _authoredKey = _locKey;
    if (Element* element = GetElement())
        element->Connect("changed", *this, [this] { FollowAuthoredKey(); });
    if (_replaceOnActivate && !_locKey.empty())
        LanguageChanged();
}

/// A key that code has set since stays until the template's key itself changes.
void LocUIText::FollowAuthoredKey() {
    const Value fields = GetElement()->Get("fields");
    const Value* key = fields.Find("_locKey");
    const std::string* text = key ? key->GetIf<std::string>() : nullptr;
    if (!text || *text == _authoredKey)
        return;
    _authoredKey = *text;
    SetKey(*text);
}

void LocUIText::SetKey(std::string_view key) {
    _locKey = key;
    LanguageChanged();
}

void LocUIText::LanguageChanged() {
    SetText(_text, Localise(_locKey));
    OnTextSet();
}

void LocUIText_FuelNumberOverride::Bind(Fields& fields) {
    fields.Required("_locUIText", _locUIText);
    fields.Required("_text", _text);
    fields.Optional("_fuelNumberKey", _fuelNumberKey);
}

void LocUIText_FuelNumberOverride::OnAwake() {
    _locUIText->OnTextSet.Add(this, &LocUIText_FuelNumberOverride::InsertFuel);
    // The text may have been filled before the handler was added, so the first insertion is made
    // directly.
    InsertFuel();
}

void LocUIText_FuelNumberOverride::InsertFuel() {
    const auto fuel = static_cast<float>(PlayerInventory::GetCurrencyOwned(Currencies::Refuel));
    // Works on the text as shown, so it needs a freshly localised one: once the placeholder has
    // been replaced, a second call finds nothing to fill.
    _text->SetText(Replace(_text->GetText(), _fuelNumberKey, FormatNumber(fuel)));
}

} // namespace Nimbra
