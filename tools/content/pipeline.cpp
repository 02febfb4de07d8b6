#include "tools/content/pipeline.h"

#include "content/assets/asset_bundle_helper.h"
#include "content/tools/cms_manifest_generator.h"
#include "content/tools/cms_tool_utilities.h"
#include "content/tools/offline_asset_bundle_processing.h"
#include "platform/files.h"

#include <QTemporaryDir>

#include <fstream>
#include <set>

namespace Tools {
namespace fs = std::filesystem;
using namespace Nimbra;
using namespace Nimbra::AssetBundleHelper;

namespace {

constexpr std::string_view AppPlatform = CmsUtilities::Platforms[0];
constexpr const char* ManifestVersion = "1";

void Copy(const fs::path& file, const fs::path& target) {
    fs::create_directories(target.parent_path());
    fs::copy_file(file, target, fs::copy_options::overwrite_existing);
}

/// A build keeps no history to count releases by, so a version follows the content instead: a cache made by an earlier
/// build then updates exactly the bundles that changed.
std::string VersionFromHash(const std::string& hash) {
    return std::to_string(std::stoi(hash.substr(0, 7), nullptr, 16) + 1);
}

/// The game ignores a packaged entry whose dependencies are not packaged, so these follow it in.
void PackageDependencies(BundleSources& sources) {
    const auto dependency = [&](const std::string& name, const std::string& dependent) -> BundleSource& {
        if (!sources.contains(name) || sources[name].delivery == Delivery::BuiltIn)
            throw LoadError(fmt::format("{} needs a bundle {} that is not built in", dependent, name));
        return sources[name];
    };
    for (const std::string& name : CmsManifestGenerator::CommonAssetBundleNames)
        dependency(name, "All content").delivery = Delivery::Packaged;
    for (const auto& [name, source] : sources) {
        if (!source.car || SharedBundleName(name).empty())
            continue;
        BundleSource& shared = dependency(SharedBundleName(name), name);
        if (source.delivery == Delivery::Packaged)
            shared.delivery = Delivery::Packaged;
    }
}

/// Where a share folder lists what the last assembly laid in it.
constexpr const char* AssembledList = ".assembled";

/// The regular files below the folder, relative to it.
std::set<fs::path> FilesBelow(const fs::path& folder) {
    std::set<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.insert(entry.path().lexically_relative(folder));
    }
    return files;
}

/// What an earlier assembly laid in the share folder. One that kept no list owned whole folders.
std::set<fs::path> LaidBefore(const fs::path& share) {
    std::set<fs::path> laid;
    if (std::ifstream list(share / AssembledList); list) {
        for (std::string line; std::getline(list, line);) {
            if (!line.empty())
                laid.insert(line);
        }
        return laid;
    }
    std::vector<fs::path> owned{STREAMING_ASSETS / fs::path(ASSET_BUNDLES), STREAMING_ASSETS / fs::path(CMS)};
    if (fs::is_directory(share / "sandbox/releases")) {
        for (const fs::path& channel : fs::directory_iterator(share / "sandbox/releases")) {
            if (channel.filename().string().starts_with(CmsUtilities::ChannelPrefix))
                owned.push_back(channel.lexically_relative(share));
        }
    }
    for (const fs::path& folder : owned) {
        for (const fs::path& file : FilesBelow(share / folder))
            laid.insert(folder / file);
    }
    return laid;
}

bool SameBytes(const fs::path& a, const fs::path& b) {
    std::error_code error;
    if (!fs::is_regular_file(b, error) || fs::file_size(a, error) != fs::file_size(b, error))
        return false;
    return Platform::Files::ReadBytes(a) == Platform::Files::ReadBytes(b);
}

/// Lays what was staged over the share folder a file at a time: a file is replaced whole, and only when its bytes
/// change, and what the last assembly laid there and this one did not is taken away. A program that reads the share
/// folder meanwhile, as a test does while a build runs beside it, finds every file whole, and after a build that
/// changed no content, the very files it had. Files that others put there are left alone.
void Publish(const fs::path& staged, const fs::path& share) {
    const std::set<fs::path> laid = FilesBelow(staged);
    for (const fs::path& file : laid) {
        if (SameBytes(staged / file, share / file))
            continue;
        const std::optional<Bytes> content = Platform::Files::ReadBytes(staged / file);
        if (!content || !Platform::Files::Write(share / file, *content))
            throw std::runtime_error("Cannot write " + (share / file).string());
    }
    for (const fs::path& file : LaidBefore(share)) {
        if (laid.contains(file))
            continue;
        std::error_code error;
        fs::remove(share / file, error);
        for (fs::path folder = (share / file).parent_path(); folder != share && fs::is_empty(folder, error);
             folder = folder.parent_path())
            fs::remove(folder, error);
    }
    std::string list;
    for (const fs::path& file : laid)
        list += file.generic_string() + "\n";
    if (Platform::Files::ReadText(share / AssembledList) != list &&
        !Platform::Files::Write(share / AssembledList, list))
        throw std::runtime_error("Cannot write " + (share / AssembledList).string());
}

class Pipeline {
public:
    Pipeline(BundleSources sources, const fs::path& share, fs::path work)
        : _sources(std::move(sources)),
          _streamingAssets(share / STREAMING_ASSETS),
          _releases(share / "sandbox/releases"),
          _work(std::move(work)) {}

    void Run() {
        PackageDependencies(_sources);
        fs::create_directories(_releases);
        BuildBundles();
        GenerateManifests();
        Package();
        Serve();
    }

private:
    fs::path Bundles() const { return _work / "Bundles"; }
    fs::path Generated() const { return _work / "Generated"; }
    /// "Cars" alone would count as no discovery while it holds no car.
    fs::path CarTree() const { return _work / "Car Sources"; }

    void BuildBundles() {
        const fs::path builtIn = _streamingAssets / ASSET_BUNDLES / ANDROID;
        fs::create_directories(builtIn);
        for (const auto& [name, source] : _sources) {
            if (source.delivery == Delivery::BuiltIn) {
                BuildBundle(name, source, builtIn);
                continue;
            }
            const std::string version = VersionFromHash(BuildBundle(name, source, Bundles() / ANDROID));
            for (const std::string_view platform : CmsUtilities::Platforms)
                _versions[CmsToolUtilities::BuildAssetStreamName(name, platform)] = version;
        }
        // Bundles are the same on every platform.
        fs::create_directory_symlink(ANDROID, Bundles() / IOS);
        OfflineAssetBundleProcessing::SaveFile(false, builtIn, builtIn.parent_path() / MANIFEST_ANDROID);
    }

    void GenerateManifests() const {
        CmsManifestGenerator generator;
        generator.GetHeadVersion = [this](const std::string& label) { return _versions.at(label); };
        fs::create_directories(CarTree() / "Cars");
        for (const auto& [name, source] : _sources) {
            if (source.car && source.delivery != Delivery::BuiltIn)
                fs::create_directories(CarTree() / "Cars" / SharedBundleName(name) / name);
            if (!source.licensed)
                generator.UnlicensedCars.push_back(name);
            if (source.electric)
                generator.ElectricCars.push_back(name);
        }

        Require(generator.DiscoverAssets(CarTree(), Bundles() / ANDROID), generator);
        for (const auto& [name, source] : _sources) {
            if (source.delivery == Delivery::Packaged)
                generator.AddOrReplaceAssetToPackagedList(name);
        }
        Require(generator.GenerateAssetsQELVO(Bundles(), Generated(), _work / "Temporary"), generator);
        Require(generator.GeneratePackagedAssetManifest(Generated()), generator);
    }

    void Package() const {
        const fs::path folder = _streamingAssets / CMS;
        Copy(CmsManifestGenerator::PackagedManifestPath(Generated(), AppPlatform), folder / PACKAGED_MANIFEST);
        for (const auto& [name, source] : _sources) {
            if (source.delivery != Delivery::Packaged)
                continue;
            for (const std::string& file : {name, name + ".manifest"})
                Copy(Bundles() / ANDROID / file, folder / PACKAGED_ASSET_BUNDLES / file);
        }
    }

    void Serve() const {
        const fs::path payloads = Generated() / ANDROID;
        Copy(payloads / CmsManifestGenerator::ManifestFileName,
             _releases / CmsUtilities::PrimaryChannelManifest() / fmt::format("{}.json", ManifestVersion));
        for (const auto& [name, source] : _sources) {
            const std::string label = CmsToolUtilities::BuildAssetStreamName(name, AppPlatform);
            if (source.delivery != Delivery::BuiltIn)
                Copy(payloads / (name + ".zip"), _releases / label / (_versions.at(label) + ".zip"));
        }
    }

    BundleSources _sources;
    const fs::path _streamingAssets;
    const fs::path _releases;
    const fs::path _work;
    /// By channel label.
    std::map<std::string, std::string> _versions;
};

} // namespace

void AssembleContent(const BundleSources& sources, const fs::path& share) {
    const QTemporaryDir work;
    if (!work.isValid())
        throw std::runtime_error(work.errorString().toStdString());
    const fs::path staged = work.filePath("Share").toStdString();
    Pipeline(sources, staged, work.path().toStdString()).Run();
    Publish(staged, share);
}

void Require(bool succeeded, const CmsManifestGenerator& generator) {
    if (!succeeded)
        throw std::runtime_error(Join(generator.ErrorList(), "\n"));
}

} // namespace Tools
