#pragma once

#include "game.h"

namespace Nimbra {

/// Holds the current language and looks texts up in the live catalogue. Gaps show as markers: "@" and the key for a
/// missing text, "ERR:LOCLANG:" and the code for a missing language.
class LocalisationManager {
public:
    static constexpr std::string_view englishIsoCode = "en-us";

    static LocalisationManager& Instance() { return Global<LocalisationManager>(); }

    /// Chooses the stored language, else the device's, else English.
    void Init();

    /// Empty until `Init`; until then texts are English.
    const std::string& CurrentLanguage() const { return _currentLanguage; }
    void SetCurrentLanguage(std::string isoCode);

    std::string GetLocalisedText(std::string_view key) const;
    std::string GetLocalisedText(Strings key) const { return GetLocalisedText(key.key); }
    std::string GetEnglishText(std::string_view key) const;
    bool Contains(std::string_view key) const;
    bool Contains(Strings key) const { return Contains(key.key); }

    /// "1.2346M" from a million on.
    static std::string NumberToMillions(int number);
    /// "123.5K" from a hundred thousand on.
    static std::string NumberToHundredThousands(int number);

    Event<> OnLanguageChanged;

private:
    std::string_view ShownLanguage() const { return _currentLanguage.empty() ? englishIsoCode : _currentLanguage; }

    std::string _currentLanguage;
};

/// The text of a key, with its "{0}" places filled when there are arguments.
template <class... Args>
std::string Localise(std::string_view key, const Args&... arguments) {
    std::string text = LocalisationManager::Instance().GetLocalisedText(key);
    return sizeof...(Args) == 0 ? text : Format(text, arguments...);
}

template <class... Args>
std::string Localise(Strings key, const Args&... arguments) {
    return Localise(key.key, arguments...);
}

} // namespace Nimbra
