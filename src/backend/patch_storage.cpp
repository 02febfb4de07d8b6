/*
 * Keeps a catalogue patch on disk and prefers it to the built-in catalogue. PersistPatch checks
 * the data and writes a full and a boot file, and LoadDefinitions reads one of the two, by its
 * flag. Both parse through TryReadDefinitions, which turns a runtime error into null.
 */
#include "backend/backend_manager.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/catalogue/definitions_file.h"
#include "platform/files.h"

namespace Nimbra {
namespace {

const char* ResourceName(bool boot) {
    return boot ? "DefinitionsBoot" : "Definitions";
}

std::filesystem::path PatchFile(bool boot) {
    return BackendManager::GetPatchVersionPath() / (boot ? "Boot" : "Full");
}

/// Null for anything but a catalogue.
std::shared_ptr<Definitions> TryReadDefinitions(const Bytes& stored) {
    try {
        return ReadDefinitions(stored);
    } catch (const std::runtime_error& error) {
        Log::Error("The catalogue patch cannot be read: {}", error.what());
        return nullptr;
    }
}

} // namespace

std::filesystem::path BackendManager::GetPatchPath() {
    return Service<Platform::AppInfo>().persistentDataPath / "Patches";
}

std::filesystem::path BackendManager::GetPatchVersionPath() {
    // Each app version has its own folder, so a patch stored under another version is not found
    // and the built-in catalogue is used.
    return GetPatchPath() / Service<Platform::AppInfo>().version;
}

bool BackendManager::DeletePatchStorage() {
    std::error_code error;
    // Takes the folders of all versions. A folder that does not exist is no error, so the first
    // call on a new device succeeds too.
    std::filesystem::remove_all(GetPatchPath(), error);
    return !error;
}

bool BackendManager::CreatePatchStorage() {
    return Platform::Files::CreateFolders(GetPatchVersionPath(), Platform::Files::Access::OwnerOnly);
}

std::shared_ptr<Definitions> BackendManager::LoadDefaultDefinitions(bool boot) {
    return ReadBuiltInDefinitions(ResourceName(boot));
}

Bytes BackendManager::LoadDefaultDefinitionsRaw(bool boot) {
    return Resources::LoadBytes(ResourceName(boot)).value_or(Bytes());
}

std::shared_ptr<Definitions> BackendManager::LoadDefinitions(bool boot) {
    if (std::error_code error; !std::filesystem::exists(PatchFile(boot), error))
        return LoadDefaultDefinitions(boot);

    const auto patch = TryReadDefinitions(Platform::Files::ReadBytes(PatchFile(boot)).value_or(Bytes()));
    // A catalogue without a hash does not count as a patch, even if it can be read.
    if (patch && !patch->PatchHash.empty())
        return patch;
    DeletePatchStorage();
    return boot ? LoadDefaultDefinitions(true) : nullptr;
}

BackendManager::PersistPatchError BackendManager::PersistPatch(const std::string& hash, const Bytes& data) {
    // The old patch goes before the new data is checked, so after a rejected one the next load
    // uses the built-in catalogue.
    if (!DeletePatchStorage() || !CreatePatchStorage())
        return PersistPatchError::StorageResetError;

    const auto patch = TryReadDefinitions(data);
    if (!patch || patch->PatchHash != hash)
        return PersistPatchError::DataReadError;

    try {
        WriteDefinitions(PatchFile(false), *patch);
        WriteDefinitions(PatchFile(true), patch->AsBoot());
        return PersistPatchError::None;
    } catch (const std::runtime_error& error) {
        Log::Error("The catalogue patch cannot be stored: {}", error.what());
        // The two files must come from one patch, so a failure at either removes both.
        DeletePatchStorage();
        return PersistPatchError::StorageUpdateError;
    }
}

} // namespace Nimbra
