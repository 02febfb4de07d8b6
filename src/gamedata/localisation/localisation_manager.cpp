/*
 * Chooses the language, remembers it in the preferences and looks keys up in the catalogue. Init
 * and later changes share SetCurrentLanguage, which sets and stores the code before raising
 * OnLanguageChanged, so handlers that fetch texts already get the new language.
 */
#include "gamedata/localisation/localisation_manager.h"

#include "gamedata/catalogue/definitions.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace Nimbra {

namespace {

constexpr const char* LanguagePreference = "CurrentLanguage";

std::string LookUp(std::string_view isoCode, std::string_view key) {
    const LanguageDefinition* language = Catalogue().Languages.Find(isoCode);
    if (!language)
        return fmt::format("ERR:LOCLANG:{}", isoCode);
    const auto found = language->Contents.find(key);
    return found == language->Contents.end() ? fmt::format("@{}", key) : found->second;
}

std::string DefaultLanguage() {
    // English is the answer when there is no device service, when its language is unknown, or when
    // no catalogue language matches it.
    const auto* device = FindService<Platform::Device>();
    if (device && device->Info().language != Platform::SystemLanguage::Unknown) {
        for (const auto& [code, language] : Catalogue().LanguagesMetadata) {
            if (language.PlatformLanguage == device->Info().language)
                return language.IsoCode;
        }
    }
    return std::string(LocalisationManager::englishIsoCode);
}

} // namespace

void LocalisationManager::Init() {
    // A default chosen here gets stored as well, so later starts keep it even if the device's
    // language changes.
    SetCurrentLanguage(Service<Platform::Preferences>().GetString(LanguagePreference, DefaultLanguage()));
}

void LocalisationManager::SetCurrentLanguage(std::string isoCode) {
    if (isoCode == _currentLanguage)
        return;
    _currentLanguage = std::move(isoCode);
    Service<Platform::Preferences>().SetString(LanguagePreference, _currentLanguage);
    OnLanguageChanged();
}

std::string LocalisationManager::GetLocalisedText(std::string_view key) const {
    return LookUp(ShownLanguage(), key);
}

std::string LocalisationManager::GetEnglishText(std::string_view key) const {
    return LookUp(englishIsoCode, key);
}

bool LocalisationManager::Contains(std::string_view key) const {
    // A missing language gives false just as a missing key does, where the text getters would
    // return a marker.
    const LanguageDefinition* language = Catalogue().Languages.Find(ShownLanguage());
    return language && language->Contents.contains(key);
}

std::string LocalisationManager::NumberToMillions(int number) {
    // The divisor is a double to keep the fraction: 2'500'000 gives "2.5M", while 999'999 is
    // written out in full.
    return number < 1'000'000 ? std::to_string(number) : FormatNumber(number / 1'000'000.0, "0.####") + "M";
}

std::string LocalisationManager::NumberToHundredThousands(int number) {
    // Stays in thousands however large the number is, so 1'500'000 gives "1500K".
    return number < 100'000 ? std::to_string(number) : FormatNumber(number / 1'000.0, "000.#") + "K";
}

} // namespace Nimbra
