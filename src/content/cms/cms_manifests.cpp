/*
 * Reads and writes the JSON manifests and rebuilds the lookup maps that are not stored in them.
 * MetaDataMap and LocalPriorities are not among the visited members, so each loader derives them
 * from the stored fields right after reading. StoreToFile does the reverse for the priorities just
 * before writing.
 */
#include "content/cms/cms_manifests.h"

#include "content/assets/asset_bundle_helper.h"
#include "platform/files.h"
#include "platform/json.h"

namespace Nimbra {
namespace {

template <class Manifest>
std::optional<Manifest> ReadManifest(const std::filesystem::path& file) {
    // A file that cannot be read, text that does not parse and a root that is not an object all
    // end as nullopt, so the loaders handle a single kind of failure.
    const auto json = Platform::ParseJson(Platform::Files::ReadText(file).value_or(""));
    return json && json->is_object() ? Platform::FromJson<Manifest>(*json) : std::nullopt;
}

} // namespace

void CmsEntry::ParseMetadata() {
    MetaDataMap.clear();
    for (const std::string& piece : Split(MetaData, ";")) {
        // A piece that does not split into exactly a key and a value is dropped, so a value cannot
        // contain "=" itself.
        const std::vector<std::string> pair = Split(piece, "=");
        if (pair.size() == 2 && !MetaDataMap.contains(pair[0]))
            MetaDataMap[pair[0]] = pair[1];
    }
}

bool CmsEntry::HasMetadata(std::string_view key, std::string_view value) const {
    // Scans the map instead of looking the key up, because the keys are kept in the case in which
    // they were written.
    return std::ranges::any_of(MetaDataMap, [&](const auto& pair) {
        return ToLower(pair.first) == ToLower(key) && ToLower(pair.second) == ToLower(value);
    });
}

CmsAssetManifestEntry CmsAssetManifestEntry::FromPackagedEntry(const CmsPackagedManifestEntry& packaged) {
    // Copies the shared part only. ChannelName stays empty, and that is what makes IsPackaged true
    // for the result.
    CmsAssetManifestEntry entry{packaged};
    entry.ParseMetadata();
    return entry;
}

std::optional<CmsPackagedManifest> CmsPackagedManifest::LoadFromFile(bool returnDefault) {
    auto manifest = ReadManifest<CmsPackagedManifest>(AssetBundleHelper::AbsolutePackagedManifestPath());
    if (!manifest)
        return returnDefault ? std::optional(CmsPackagedManifest()) : std::nullopt;
    std::ranges::for_each(manifest->Entries, &CmsEntry::ParseMetadata);
    return manifest;
}

std::filesystem::path LocalAssetManifest::FilePath() {
    return CmsUtilities::AssetFolder().parent_path() / "LocalManifest.json";
}

std::optional<LocalAssetManifest> LocalAssetManifest::LoadFromFile(bool returnDefault) {
    auto manifest = ReadManifest<LocalAssetManifest>(FilePath());
    if (!manifest)
        return returnDefault ? std::optional(LocalAssetManifest()) : std::nullopt;
    std::ranges::for_each(manifest->ServerManifest.Entries, &CmsEntry::ParseMetadata);

    const std::vector<std::string>& ids = manifest->PrioritisedFiles;
    // Lists of different lengths cannot be paired, so the length check in the condition skips them
    // altogether. Of a repeated id, the first priority counts.
    for (size_t i = 0; ids.size() == manifest->Priorities.size() && i < ids.size(); ++i) {
        if (!manifest->LocalPriorities.contains(ids[i]))
            manifest->LocalPriorities[ids[i]] = manifest->Priorities[i];
    }
    return manifest;
}

CmsErrorType LocalAssetManifest::StoreToFile() {
    // The lists may still hold what LoadFromFile read; without clearing, each store would append
    // the same pairs again.
    PrioritisedFiles.clear();
    Priorities.clear();
    for (const auto& [id, priority] : LocalPriorities) {
        PrioritisedFiles.push_back(id);
        Priorities.push_back(priority);
    }
    const bool stored = Platform::Files::Write(FilePath(), Platform::WriteIndentedJson(Platform::ToJson(*this)),
                                               Platform::Files::Access::OwnerOnly);
    return stored ? CmsErrorType::None : CmsErrorType::FileWriteError;
}

} // namespace Nimbra
