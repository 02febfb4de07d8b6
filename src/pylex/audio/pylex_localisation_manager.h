#pragma once

#include "engine/ui/ui_component.h"
#include "platform/device.h"
#include "pylex/pylex.h"

#include <map>

namespace Engine {
class Text;
}

namespace Pylex {

/// One language's string table: entry i of `LocalisedStrings` is the text of entry i of `Keys`.
struct PylexLocalisationData {
    void Bind(Fields& fields);

    std::string IETFLanguageTag;
    std::vector<std::string> Keys;
    std::vector<std::string> LocalisedStrings;
};

/// A string table as authored data, one for each language.
class PylexLocalisationDataDefinition : public Asset {
public:
    void Bind(Fields& fields) override { fields.Required("LocalisationData", LocalisationData); }

    PylexLocalisationData LocalisationData;
};

/// The experience's own string tables, the language in use and the lookup of its table.
class PylexLocalisationManager : public Object {
public:
    using LanguageChanged = std::function<void(const std::string&)>;

    static constexpr std::string_view NoLanguageSet = "!NO-LANGUAGE-SET!";

    void Init(const std::vector<std::shared_ptr<PylexLocalisationDataDefinition>>& definitions,
              const std::string& languageTag);
    void DeInit();
    bool IsInited() const { return _inited; }
    const std::vector<std::string>& SupportedLanguageList() const { return _supportedLanguageList; }
    const std::string& CurrentLanguage() const { return _setLanguageIETF; }

    /// False, changing nothing, when that very tag is in use already; a tag without a table leaves the table in use.
    bool TrySetLanguage(const std::string& tag);
    bool TryGetLocalisationData(std::string_view tag, PylexLocalisationData& out) const;
    void Set(const PylexLocalisationData& data);

    /// Returns a handle for `UnRegisterOnLanguageChanged`.
    int RegisterOnLanguageChanged(LanguageChanged callback);
    void UnRegisterOnLanguageChanged(int handle);

    /// A key that the table lacks gives "!LOCKEY-" and the key and "!", and still true.
    bool TryGetLocalisedString(std::string_view key, std::string& out) const;
    std::string GetLocalisedString(std::string_view key) const;

    /// From the device's language; "en-US" without a device.
    static std::string GetSupportedIETFLanguageCodeOrDefaultForSystem();
    static bool TryGetSupportedIETFLanguageCode(Platform::SystemLanguage systemLanguage, std::string& out);
    static std::string GetDefaultIETFLanguageCode() { return "en-US"; }

private:
    void GenerateSupportedLanuageList();

    std::vector<std::pair<int, LanguageChanged>> _onLanguageChanged;
    int _nextHandle = 1;
    std::vector<PylexLocalisationData> _localisationDataList;
    std::vector<std::string> _supportedLanguageList;
    std::string _setLanguageIETF;
    std::optional<std::map<std::string, std::string, std::less<>>> _keyToLocalisedStringLookup;
    bool _inited = false;
};

/// Binds the text on its object to a key of the string tables, and follows language changes.
class PylexLocaliseTextBehaviour : public Component {
public:
    /// The manager that every text binds to, while one is initialised.
    static Ref<PylexLocalisationManager>& LocalisationManager();

    void Bind(Fields& fields) override { fields.Optional("_localisationKey", _localisationKey); }
    void OnAwake() override;
    void OnDestroy() override;

    void SetLocalisationKey(std::string key);
    void SetTextFromLocalisationManager();
    const std::string& LocalisationKey() const { return _localisationKey; }

private:
    void LanguageChanged(const std::string&) { SetTextFromLocalisationManager(); }

    std::string _localisationKey;
    Ref<Text> _text;
    Ref<PylexLocalisationManager> _subscribedTo;
    int _subscription = 0;
};

} // namespace Pylex
