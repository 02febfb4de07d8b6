/*
 * Gathers the asset-file hashes from the text manifests in a folder into one JSON list, and turns
 * such a list back into manifest entries. Both platform savers go through SaveFile, which asks
 * GetFileAssetBundleHash about each manifest; loading decodes the stored hex text into bytes.
 * Saving reports trouble by throwing, whereas loading falls back to an empty result.
 */
#include "content/tools/offline_asset_bundle_processing.h"

#include "content/assets/asset_bundle_helper.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/json.h"

namespace Nimbra {
namespace fs = std::filesystem;

namespace {

// Lines are trimmed before the comparison, so indented ones match too. The start line itself is
// searched as well.
std::optional<size_t> FindLineIndex(std::string_view match, const std::vector<std::string>& lines, size_t start) {
    for (size_t index = start; index < lines.size(); ++index) {
        if (Trim(lines[index]).starts_with(match))
            return index;
    }
    return std::nullopt;
}

// Each key is sought from the line where the one before it was found, so the order of the three
// matters. With "Hashes:" at index 4, "AssetFileHash:" at 5 and "Hash:" at 7, the result is 7, and
// a "Hash:" line above index 4 is passed over. A missing key ends the search without a result.
std::optional<size_t> GetHashLineIndex(const std::vector<std::string>& lines) {
    std::optional<size_t> index = 0;
    for (const char* key : {"Hashes:", "AssetFileHash:", "Hash:"}) {
        if (index)
            index = FindLineIndex(key, lines, *index);
    }
    return index;
}

std::string ExtractHash(std::string_view line) {
    return Trim(line.substr(line.find(':') + 1));
}

} // namespace

std::string AssetBundleManifestEntryContainer::ToString() const {
    std::string text = "AssetBundleManifestEntryContainer: \n";
    for (const Entry& entry : entries)
        text += "\n" + entry.ToString();
    return text;
}

namespace OfflineAssetBundleProcessing {
using namespace AssetBundleHelper;

void SaveAndroidAssetBundlesManifestList(bool verbose, const fs::path& dataFolder) {
    SaveFile(verbose, BuildAndroidAssetBundlePath(dataFolder), BuildAndroidManifestPath(dataFolder));
}

void SaveIOSAssetBundlesManifestList(bool verbose, const fs::path& dataFolder) {
    SaveFile(verbose, BuildIOSAssetBundlePath(dataFolder), BuildIOSManifestPath(dataFolder));
}

void SaveFile(bool verbose, const fs::path& sourceFolder, const fs::path& targetFile) {
    AssetBundleManifestEntryContainer list;
    for (const fs::path& file : fs::directory_iterator(sourceFolder)) {
        // A manifest without the hash is left out of the list and does not stop the save.
        if (const auto entry = file.extension() == ".manifest" ? GetFileAssetBundleHash(file) : std::nullopt)
            list.entries.push_back(*entry);
    }
    if (verbose)
        Log::Info("{}", list.ToString());
    if (!Platform::Files::Write(targetFile, Platform::WriteIndentedJson(Platform::ToJson(list))))
        throw std::runtime_error(targetFile.string() + " cannot be written");
}

std::vector<AssetBundleManifestEntry> LoadAssetBundlesManifestList() {
    return LoadAssetBundlesManifestListInternal(AbsoluteAndroidManifestPath());
}

std::vector<AssetBundleManifestEntry> LoadAssetBundlesManifestListInternal(const fs::path& file) {
    std::vector<AssetBundleManifestEntry> entries;
    const std::string text = Platform::Files::ReadText(file).value_or("");
    if (const auto list = Platform::FromJsonText<AssetBundleManifestEntryContainer>(text)) {
        // A hash that does not decode keeps its entry, with empty bytes.
        for (const auto& [name, hash] : list->entries)
            entries.push_back({.BundleName = name, .Hash128 = Platform::FromHex(hash).value_or(Bytes())});
    }
    return entries;
}

std::optional<AssetBundleManifestEntryContainer::Entry> GetFileAssetBundleHash(const fs::path& file) {
    const std::vector<std::string> lines = Split(Platform::Files::ReadText(file).value_or(""), "\n");
    const auto index = GetHashLineIndex(lines);
    if (!index)
        return std::nullopt;
    // The bundle's name is the file name without its last extension: cars.manifest gives cars.
    return AssetBundleManifestEntryContainer::Entry{file.stem(), ExtractHash(lines[*index])};
}

} // namespace OfflineAssetBundleProcessing
} // namespace Nimbra
