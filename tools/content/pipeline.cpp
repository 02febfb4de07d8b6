#include "tools/content/pipeline.h"

#include "content/assets/asset_bundle_helper.h"
#include "content/tools/cms_manifest_generator.h"
#include "content/tools/cms_tool_utilities.h"
#include "content/tools/offline_asset_bundle_processing.h"

#include <QTemporaryDir>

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

class Pipeline {
public:
    Pipeline(BundleSources sources, const fs::path& share, fs::path work)
        : _sources(std::move(sources)),
          _streamingAssets(share / STREAMING_ASSETS),
          _releases(share / "sandbox/releases"),
          _work(std::move(work)) {}

    void Run() {
        PackageDependencies(_sources);
        RemoveOldOutput();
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

    void RemoveOldOutput() const {
        for (const fs::path& folder : {_streamingAssets / ASSET_BUNDLES, _streamingAssets / CMS})
            fs::remove_all(folder);
        fs::create_directories(_releases);
        for (const fs::path& channel : fs::directory_iterator(_releases)) {
            if (channel.filename().string().starts_with(CmsUtilities::ChannelPrefix))
                fs::remove_all(channel);
        }
    }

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
    Pipeline(sources, share, work.path().toStdString()).Run();
}

void Require(bool succeeded, const CmsManifestGenerator& generator) {
    if (!succeeded)
        throw std::runtime_error(Join(generator.ErrorList(), "\n"));
}

} // namespace Tools
