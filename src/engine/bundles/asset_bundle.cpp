/*
 * Opens bundle files and builds their objects on demand. The asynchronous calls post their work
 * through `OnNextFrame`, and each job then runs in one go. `FindPath` turns a name into a stored
 * path, `Load` caches by that path, and `Read` picks the way to build by extension. References
 * inside JSON go through `Referenced`, which comes back to `Load`, also in other bundles, found
 * through the shared `LoadedBundles`.
 */
#include "engine/bundles/asset_bundle.h"

#include "engine/bundles/bundle_store.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/data/resources.h"
#include "engine/rendering/mesh.h"
#include "engine/runtime.h"
#include "engine/scene/host.h"

#include <fstream>
#include <set>
#include <sstream>

namespace Engine {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view OwnPrefix = "./";
constexpr std::string_view ForeignPrefix = "bundle:";

// Keyed by the name stored in the file, so a bundle opened later under the same name takes the
// entry over. Entries stay after a bundle is unloaded or destroyed, so a reader must check the
// reference and `IsLoaded`.
struct LoadedBundles {
    std::map<std::string, Ref<AssetBundle>> byName;
};

bool IsPicture(const fs::path& path) {
    return path.extension() == ".svg" || path.extension() == ".png";
}

bool IsAtlas(const fs::path& path) {
    return path.extension() == ".atlas";
}

template <class Result>
std::shared_ptr<LoadOperation<Result>> OnNextFrame(std::function<Result()> load) {
    const auto operation = std::make_shared<LoadOperation<Result>>();
    static const Object anyTime;
    Service<Runtime>().Post(anyTime, [operation, load = std::move(load)] {
        // Set before loading, so that a load that throws still ends the wait, with an empty
        // result.
        operation->isDone = true;
        operation->result = load();
    });
    return operation;
}

} // namespace

Sprite SpriteAtlas::GetSprite(std::string_view spriteName) const {
    const auto found = std::ranges::find(sprites, spriteName, &Sprite::name);
    return found == sprites.end() ? Sprite() : *found;
}

std::shared_ptr<AssetBundle::FileOperation> AssetBundle::LoadFromFileAsync(fs::path file) {
    return OnNextFrame<std::shared_ptr<AssetBundle>>([file = std::move(file)]() -> std::shared_ptr<AssetBundle> {
        std::ostringstream content;
        // A file that cannot be opened leaves the content empty, which is no whole bundle, so the
        // result is null.
        content << std::ifstream(file, std::ios::binary).rdbuf();
        auto files = Service<BundleStore>().Open(std::move(content).str());
        return files ? std::make_shared<AssetBundle>(std::move(files)) : nullptr;
    });
}

AssetBundle::AssetBundle(std::unique_ptr<BundleFiles> files) : _files(std::move(files)) {
    name = _files->BundleName();
    // A set, because each file in an atlas yields the folder again: "Icons.atlas/a.png" and
    // "Icons.atlas/b.png" add "Icons.atlas" once. It also sorts the paths.
    std::set<std::string> paths;
    for (const std::string& path : _files->List()) {
        paths.insert(path);
        if (const fs::path folder = fs::path(path).parent_path(); IsAtlas(folder))
            paths.insert(folder);
    }
    _paths.assign(paths.begin(), paths.end());
    Global<LoadedBundles>().byName[name] = this;
}

AssetBundle::~AssetBundle() {
    Unload();
}

// May be repeated. Afterwards `FindPath` gives an empty path, for which `Read` returns null
// without touching `_files`.
void AssetBundle::Unload() {
    _objects.clear();
    _paths.clear();
    _files.reset();
}

std::shared_ptr<AssetBundle::AssetOperation> AssetBundle::LoadAssetAsync(std::string path) {
    // The reference does not keep the bundle alive; if it is gone when the job runs, the result is
    // null.
    return OnNextFrame<std::shared_ptr<Asset>>([bundle = Ref<AssetBundle>(this), path = std::move(path)] {
        return bundle ? bundle->Load(bundle->FindPath(path)) : nullptr;
    });
}

std::shared_ptr<LoadOperation<AssetBundle::Objects>> AssetBundle::LoadAllAssetsAsync() {
    return OnNextFrame<Objects>([bundle = Ref<AssetBundle>(this)] {
        Objects objects;
        if (!bundle)
            return objects;
        for (const std::string& path : bundle->_paths) {
            if (auto object = bundle->Load(path))
                objects.push_back(std::move(object));
        }
        return objects;
    });
}

std::string AssetBundle::FindPath(std::string_view pathOrName) const {
    const std::string wanted = ToLower(pathOrName);
    std::string byName;
    for (const std::string& path : _paths) {
        const fs::path lower = ToLower(path);
        // A match of the whole path wins at once, while one by file name is only remembered, the
        // first in sorted order. With "a/Body.json" and "body.json", "body" finds the second,
        // although the first is met earlier.
        if (lower == wanted || fs::path(lower).replace_extension() == wanted)
            return path;
        if (byName.empty() && (lower.filename() == wanted || lower.stem() == wanted))
            byName = path;
    }
    return byName;
}

std::shared_ptr<Asset> AssetBundle::Load(const std::string& path) {
    // The entry is made first, so that assets which refer to each other come to an end.
    const auto [entry, isNew] = _objects.try_emplace(path);
    // A failed path keeps its null entry, so it is neither read nor logged again. An object still
    // being read is null here too.
    if (!isNew)
        return entry->second;
    try {
        // Reading may add further entries to `_objects`; `entry` stays valid, as inserting into a
        // map does not invalidate its iterators.
        if ((entry->second = Read(path)))
            entry->second->name = fs::path(path).stem();
    } catch (const LoadError& error) {
        Log::Fault("{} in bundle {}: {}", path, name, error.what());
    }
    return entry->second;
}

std::shared_ptr<Asset> AssetBundle::Read(const std::string& path) {
    if (path.ends_with(".qml"))
        return Service<Host>().LoadTemplate(_files->Url(path));

    if (path.ends_with(".json")) {
        Value record = Value::ParseJson(_files->Read(path));
        // JSON without a "type" is no object: it gives null without a logged fault.
        if (!record.Find("type"))
            return nullptr;
        ResolveReferences(record);
        return Resources::ReadAsset(record);
    }

    if (path.ends_with(".mesh")) {
        const std::string content = _files->Read(path);
        const auto mesh = std::make_shared<MeshAsset>();
        mesh->mesh = std::make_shared<const Mesh>(Mesh::Decode(Bytes(content.begin(), content.end())));
        Meshes::Share(_files->Url(path), mesh->mesh);
        return mesh;
    }

    if (IsPicture(path)) {
        const auto picture = std::make_shared<SpriteAsset>();
        picture->sprite = {fs::path(path).stem(), _files->Url(path)};
        return picture;
    }

    if (!IsAtlas(path))
        return nullptr;
    const auto atlas = std::make_shared<SpriteAtlas>();
    for (const fs::path member : _paths) {
        // Only pictures directly in the folder belong to the atlas, not those in folders below it.
        if (member.parent_path() == path && IsPicture(member))
            atlas->sprites.push_back({member.stem(), _files->Url(member)});
    }
    return atlas;
}

void AssetBundle::ResolveReferences(Value& value) {
    if (auto* record = std::get_if<Value::Record>(&value.data)) {
        for (Value::Member& member : *record)
            ResolveReferences(member.value);
    } else if (auto* list = std::get_if<Value::List>(&value.data)) {
        for (Value& element : *list)
            ResolveReferences(element);
    } else if (const auto* text = value.GetIf<std::string>()) {
        // A view into the text that `value` holds, so it must not be read once `value` is
        // assigned.
        const std::string_view reference = *text;
        const size_t slash = reference.find('/');
        if (reference.starts_with(OwnPrefix)) {
            value = Referenced(reference.substr(OwnPrefix.size()));
        } else if (reference.starts_with(ForeignPrefix) && slash != reference.npos) {
            const std::string otherName(reference.substr(0, slash).substr(ForeignPrefix.size()));
            const Ref<AssetBundle> other = Global<LoadedBundles>().byName[otherName];
            // A bundle that is not loaded gives a default value, whereas an object missing from a
            // loaded one throws.
            value = other && other->IsLoaded() ? other->Referenced(reference.substr(slash + 1)) : Value();
        }
    }
}

// A picture becomes its URL and a template the asset itself, but a data asset becomes a copy of
// its record with its own references resolved.
Value AssetBundle::Referenced(std::string_view pathOrName) {
    const std::string path = FindPath(pathOrName);
    if (IsPicture(path))
        return _files->Url(path);
    if (const auto source = std::dynamic_pointer_cast<Template>(Load(path)))
        return source;
    // Loading first also ends cycles. If A and B refer to each other, loading A reads B, which
    // finds A's entry still null and throws; B fails, then A, and both stay null.
    if (!path.ends_with(".json") || !Load(path))
        throw LoadError(fmt::format("bundle {} has no object \"{}\"", name, pathOrName));
    Value record = Value::ParseJson(_files->Read(path));
    ResolveReferences(record);
    return record;
}

} // namespace Engine
