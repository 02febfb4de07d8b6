#pragma once

#include "engine/ui/graphics.h"
#include "game.h"

namespace Nimbra {

/// Keeps the text on its object showing one key in the current language. A key that the template binds is followed
/// whenever the binding gives another.
class LocUIText : public Component {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;

    void SetKey(std::string_view key);
    void SetKey(Strings key) { SetKey(key.key); }
    void LanguageChanged();

    /// Raised after every refresh.
    Event<> OnTextSet;

private:
    void FollowAuthoredKey();

    std::string _locKey;
    std::string _authoredKey;
    bool _replaceOnActivate = true;
    Ref<Text> _text;
};

/// Puts the player's fuel into a localised text after each of its refreshes.
class LocUIText_FuelNumberOverride : public Component {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;

private:
    void InsertFuel();

    Ref<LocUIText> _locUIText;
    Ref<Text> _text;
    std::string _fuelNumberKey = "{0}";
};

} // namespace Nimbra
