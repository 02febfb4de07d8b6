/*
 * Keeps the texts of the current language by key and tells subscribers when the language changes.
 * Init copies the language tables, publishes the manager through a global reference and picks a
 * language; TrySetLanguage finds a table by its tag, and Set rebuilds the lookup before it runs
 * the callbacks. Text components find the manager through that reference when they awake, so it
 * must be initialised before them for them to subscribe.
 */
#include "pylex/audio/pylex_localisation_manager.h"

#include "engine/ui/graphics.h"

#include <algorithm>

namespace Pylex {

void PylexLocalisationData::Bind(Fields& fields) {
    fields.Required("IETFLanguageTag", IETFLanguageTag);
    fields.Required("Keys", Keys);
    fields.Required("LocalisedStrings", LocalisedStrings);
}
REGISTER_ASSET(PylexLocalisationDataDefinition);

void PylexLocalisationManager::Init(const std::vector<std::shared_ptr<PylexLocalisationDataDefinition>>& definitions,
                                    const std::string& languageTag) {
    // Starts as an empty table, so that with no matching language a lookup gives the marker for a
    // missing key. NoLanguageSet is given when there is no table, as after DeInit.
    _keyToLocalisedStringLookup.emplace();
    _localisationDataList.clear();
    for (const auto& definition : definitions) {
        if (definition)
            _localisationDataList.push_back(definition->LocalisationData);
    }
    GenerateSupportedLanuageList();
    // Published before the language is set, so that a callback run by Set can already reach this
    // manager through it.
    PylexLocaliseTextBehaviour::LocalisationManager() = Ref<PylexLocalisationManager>(this);
    TrySetLanguage(languageTag);
    _inited = true;
}

void PylexLocalisationManager::DeInit() {
    _inited = false;
    _onLanguageChanged.clear();
    // Another manager may have been published since, and its reference must stay.
    if (PylexLocaliseTextBehaviour::LocalisationManager().Get() == this)
        PylexLocaliseTextBehaviour::LocalisationManager() = {};
    _keyToLocalisedStringLookup.reset();
    _supportedLanguageList.clear();
    _localisationDataList.clear();
    // Were the tag kept, a later Init with the same tag would return early from TrySetLanguage and
    // leave the new lookup empty.
    _setLanguageIETF.clear();
}

void PylexLocalisationManager::GenerateSupportedLanuageList() {
    _supportedLanguageList.clear();
    for (const PylexLocalisationData& data : _localisationDataList)
        _supportedLanguageList.push_back(data.IETFLanguageTag);
}

bool PylexLocalisationManager::TrySetLanguage(const std::string& tag) {
    // This comparison respects case, while the search for a table does not. Asking for "en-us"
    // when "en-US" is set therefore builds the table and notifies again.
    if (!_setLanguageIETF.empty() && _setLanguageIETF == tag)
        return false;
    PylexLocalisationData data;
    // A tag without a table leaves the current language and its texts in place.
    if (TryGetLocalisationData(tag, data))
        Set(data);
    return true;
}

bool PylexLocalisationManager::TryGetLocalisationData(std::string_view tag, PylexLocalisationData& out) const {
    const auto found = std::ranges::find_if(_localisationDataList, [&](const PylexLocalisationData& data) {
        // The first table with a matching tag wins when two share one.
        return EqualsIgnoreCase(data.IETFLanguageTag, tag);
    });
    if (found == _localisationDataList.end()) {
        out = {};
        return false;
    }
    out = *found;
    return true;
}

void PylexLocalisationManager::Set(const PylexLocalisationData& data) {
    // Replaces the whole table, so a key the new language lacks does not keep the text of the
    // previous one.
    auto& lookup = _keyToLocalisedStringLookup.emplace();
    // A table whose lists differ in length gives the pairs that exist.
    const size_t pairs = std::min(data.Keys.size(), data.LocalisedStrings.size());
    // A key listed twice ends up with its last text.
    for (size_t i = 0; i < pairs; ++i)
        lookup[data.Keys[i]] = data.LocalisedStrings[i];
    _setLanguageIETF = data.IETFLanguageTag;
    // Iterates over a copy, because a callback may register or unregister and so change the
    // vector. One added meanwhile waits for the next change, and one removed meanwhile is still
    // called in this round.
    const auto subscribers = _onLanguageChanged;
    for (const auto& [handle, callback] : subscribers)
        callback(_setLanguageIETF);
}

int PylexLocalisationManager::RegisterOnLanguageChanged(LanguageChanged callback) {
    _onLanguageChanged.emplace_back(_nextHandle, std::move(callback));
    // Returns the handle just stored and moves on, so the next callback gets a different one.
    return _nextHandle++;
}

void PylexLocalisationManager::UnRegisterOnLanguageChanged(int handle) {
    std::erase_if(_onLanguageChanged, [&](const auto& entry) { return entry.first == handle; });
}

bool PylexLocalisationManager::TryGetLocalisedString(std::string_view key, std::string& out) const {
    if (!_keyToLocalisedStringLookup) {
        out = NoLanguageSet;
        return false;
    }
    const auto found = _keyToLocalisedStringLookup->find(key);
    // A missing key gives a visible marker and still counts as success: "Start" becomes
    // "!LOCKEY-Start!". False is kept for having no table at all.
    out = found != _keyToLocalisedStringLookup->end() ? found->second : "!LOCKEY-" + std::string(key) + "!";
    return true;
}

std::string PylexLocalisationManager::GetLocalisedString(std::string_view key) const {
    std::string text;
    // The result can be ignored, since the text is filled in either way.
    TryGetLocalisedString(key, text);
    return text;
}

std::string PylexLocalisationManager::GetSupportedIETFLanguageCodeOrDefaultForSystem() {
    std::string tag;
    const auto* device = FindService<Platform::Device>();
    if (device && TryGetSupportedIETFLanguageCode(device->Info().language, tag))
        return tag;
    return GetDefaultIETFLanguageCode();
}

bool PylexLocalisationManager::TryGetSupportedIETFLanguageCode(Platform::SystemLanguage systemLanguage,
                                                               std::string& out) {
    using enum Platform::SystemLanguage;
    switch (systemLanguage) {
    case English:
        out = "en-US";
        return true;
    case French:
        out = "fr";
        return true;
    case German:
        out = "de";
        return true;
    case Italian:
        out = "it";
        return true;
    case Spanish:
        // The case of these tags need not match the tables, because TryGetLocalisationData ignores
        // it.
        out = "es-es";
        return true;
    default:
        out.clear();
        return false;
    }
}

Ref<PylexLocalisationManager>& PylexLocaliseTextBehaviour::LocalisationManager() {
    return Global<Ref<PylexLocalisationManager>>();
}

void PylexLocaliseTextBehaviour::OnAwake() {
    _text = GetComponent<Text>();
    // Sets the text at once, since the subscription below reports only later changes.
    SetTextFromLocalisationManager();
    if (const auto& manager = LocalisationManager()) {
        // Remembered because the global reference may name another manager by the time this is
        // destroyed, and a handle means something only to the manager that issued it.
        _subscribedTo = manager;
        _subscription =
            manager->RegisterOnLanguageChanged([self = Ref<PylexLocaliseTextBehaviour>(this)](const std::string& tag) {
                // Set walks a copy of the subscribers, so this can be called after the component
                // has unregistered; hence the check.
                if (self)
                    self->LanguageChanged(tag);
            });
    }
}

void PylexLocaliseTextBehaviour::OnDestroy() {
    if (_subscribedTo)
        _subscribedTo->UnRegisterOnLanguageChanged(_subscription);
}

void PylexLocaliseTextBehaviour::SetLocalisationKey(std::string key) {
    _localisationKey = std::move(key);
    SetTextFromLocalisationManager();
}

void PylexLocaliseTextBehaviour::SetTextFromLocalisationManager() {
    const auto& manager = LocalisationManager();
    // Without a key, the text component keeps the text it has.
    if (_localisationKey.empty() || !manager || !_text)
        return;
    std::string text;
    manager->TryGetLocalisedString(_localisationKey, text);
    _text->SetText(std::move(text));
}
REGISTER_COMPONENT(PylexLocaliseTextBehaviour);

} // namespace Pylex
