/*
 * Indexes the files below the content roots by lower-case path without extension, and turns them
 * into assets, sprites or bytes on demand. `AddRoot` has to run before any lookup, since lookups
 * go through that index and don't search the disk. `LoadAsset` picks a file and, for JSON, goes on
 * through `LoadDataAsset` and `ReadAsset` to a registered factory, whose product binds itself from
 * the record. The index and the cache of loaded assets share one global `Library`.
 */
#include "engine/data/resources.h"

#include "engine/core/services.h"
#include "engine/data/fields.h"
#include "engine/scene/host.h"

#include <fmt/core.h>

#include <fstream>
#include <map>

namespace Engine {
namespace fs = std::filesystem;

namespace {

// A local static exists by the first call, so a type can register while other globals are still
// being initialised.
std::map<std::string, AssetFactory, std::less<>>& AssetTypes() {
    static std::map<std::string, AssetFactory, std::less<>> types;
    return types;
}

struct Library {
    // Files that differ only in extension share a key: "a/b.json" and "a/b.png" are both under
    // "a/b".
    std::multimap<std::string, fs::path> files;
    std::map<std::string, std::shared_ptr<Asset>> loaded;
};

Bytes ReadFile(const fs::path& file) {
    Bytes bytes(fs::file_size(file));
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
        throw LoadError(fmt::format("{} cannot be read", file.string()));
    return bytes;
}

// Replaces a record that has a "$folder" member whole, so members beside it are dropped.
void ExpandFolders(Value& value) {
    if (const Value* folder = value.Find("$folder")) {
        Value::List joined;
        for (const std::string& path : Resources::List(ValueAs<std::string>(*folder))) {
            if (const auto bytes = Resources::LoadBytes(path, ".json"))
                std::ranges::copy(ValueAs<Value::List>(Value::ParseJson(ToText(*bytes))), std::back_inserter(joined));
        }
        // `folder` points into `value`, so the list is built aside and assigned only once the
        // folder name is no longer needed.
        value = std::move(joined);
    } else if (auto* record = std::get_if<Value::Record>(&value.data)) {
        for (Value::Member& member : *record)
            ExpandFolders(member.value);
    }
}

std::shared_ptr<Asset> LoadDataAsset(const fs::path& file) {
    try {
        Value record = Value::ParseJson(ToText(ReadFile(file)));
        // JSON without a "type" can still serve as a list for "$folder", so it counts as no asset
        // rather than as an error.
        if (!record.Find("type"))
            return nullptr;
        ExpandFolders(record);
        std::shared_ptr<Asset> asset = Resources::ReadAsset(record);
        asset->name = file.stem();
        return asset;
    } catch (const LoadError& error) {
        throw LoadError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

std::string FileUrl(const fs::path& file) {
    // The percent sign goes first; replaced later, it would escape the ones that stand for the
    // other characters and turn "#" into "%2523".
    return "file://" + Replace(Replace(Replace(file.string(), "%", "%25"), "#", "%23"), "?", "%3F");
}

} // namespace

bool RegisterAssetType(const char* name, AssetFactory factory) {
    // False when the name is taken, and then the earlier factory stays.
    return AssetTypes().emplace(name, factory).second;
}

namespace Resources {

void AddRoot(const fs::path& root) {
    // Makes the indexed paths absolute, which `FileUrl` needs for a full URL.
    const fs::path base = fs::canonical(root);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(base)) {
        if (entry.is_regular_file()) {
            const fs::path path = entry.path().lexically_relative(base).replace_extension();
            Global<Library>().files.emplace(ToLower(path.string()), entry.path());
        }
    }
}

std::optional<fs::path> FindFile(std::string_view path, std::string_view extension) {
    // Equal keys keep their order of insertion, so when two roots have the same path and
    // extension, the root added first wins.
    for (auto [at, end] = Global<Library>().files.equal_range(ToLower(path)); at != end; ++at) {
        if (extension.empty() || at->second.extension() == extension)
            return at->second;
    }
    return std::nullopt;
}

std::optional<Bytes> LoadBytes(std::string_view path, std::string_view extension) {
    const auto file = FindFile(path, extension);
    return file ? std::optional(ReadFile(*file)) : std::nullopt;
}

std::vector<std::string> List(std::string_view folder) {
    // The closing slash keeps the folder "ui" from also matching "uikit/a".
    const std::string prefix = ToLower(folder) + (folder.empty() || folder.ends_with('/') ? "" : "/");
    const auto& files = Global<Library>().files;
    std::vector<std::string> paths;
    // `upper_bound` skips the other files with the same key, so a path with both a ".json" and a
    // ".png" is listed once.
    for (auto at = files.lower_bound(prefix); at != files.end() && at->first.starts_with(prefix);
         at = files.upper_bound(at->first))
        paths.push_back(at->first);
    return paths;
}

std::shared_ptr<Asset> LoadAsset(std::string_view path) {
    auto& loaded = Global<Library>().loaded;
    const std::string key = ToLower(path);
    if (const auto found = loaded.find(key); found != loaded.end())
        return found->second;

    std::shared_ptr<Asset> asset;
    if (const auto qml = FindFile(key, ".qml"))
        asset = Service<Host>().LoadTemplate(FileUrl(*qml));
    else if (const auto json = FindFile(key, ".json"))
        asset = LoadDataAsset(*json);
    // Only a finished asset is stored: a load that throws or finds nothing leaves no entry, and
    // the next call tries again.
    if (asset)
        loaded.emplace(key, asset);
    return asset;
}

Sprite LoadSprite(std::string_view path) {
    for (const char* extension : {".svg", ".png"}) {
        if (const auto file = FindFile(path, extension))
            return {file->stem(), FileUrl(*file)};
    }
    return {};
}

std::shared_ptr<Asset> ReadAsset(const Value& record) {
    Fields fields(record);
    std::string type;
    // Taken through the same `Fields` as the rest, so that `CheckAllUsed` counts "type" as used.
    fields.Required("type", type);
    const auto factory = AssetTypes().find(type);
    if (factory == AssetTypes().end())
        throw LoadError(fmt::format("unknown asset type \"{}\"", type));
    std::shared_ptr<Asset> asset = factory->second();
    asset->Bind(fields);
    fields.CheckAllUsed();
    return asset;
}

} // namespace Resources
} // namespace Engine
