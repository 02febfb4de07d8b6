#include "engine/core/errors.h"
#include "engine/data/resources.h"
#include "pylex/audio/pylex_localisation_manager.h"

/// A string table of the garage play-set experience is read safely whatever it holds: a table that does not fit
/// is refused with a load error, and one that does answers every lookup.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Pylex;
    std::shared_ptr<PylexLocalisationDataDefinition> table;
    try {
        const Engine::Value record =
            Engine::Value::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
        table = std::dynamic_pointer_cast<PylexLocalisationDataDefinition>(Engine::Resources::ReadAsset(record));
    } catch (const Engine::LoadError&) {
        return 0;
    }
    if (!table)
        return 0;
    PylexLocalisationManager manager;
    manager.Init({table}, table->LocalisationData.IETFLanguageTag);
    for (const std::string& key : table->LocalisationData.Keys)
        manager.GetLocalisedString(key);
    manager.TrySetLanguage("en-US");
    manager.DeInit();
    return 0;
}
