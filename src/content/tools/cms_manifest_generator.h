#pragma once

#include "content/cms/cms_manifests.h"

namespace Nimbra {

/// A folder of the car source tree.
struct CmsToolAssetData {
    std::string AssetBundleName;
    std::string SharedAssetBundleName;
    bool IsCar = false;
};

/// Turns built bundles into publishable content: zip payloads, content manifests and packaged manifests.
///
/// Use it in this order: `Init`, `DiscoverAssets`, list edits, generation, `DeInit`. A step goes on where it can, says
/// what went wrong in `ErrorList`, and then returns false.
class CmsManifestGenerator {
public:
    using Path = std::filesystem::path;
    using Names = std::vector<std::string>;
    /// A channel's head version: empty without releases, none without an answer.
    using HeadVersionQuery = std::function<std::optional<std::string>(const std::string& channelLabel)>;

    static constexpr const char* ManifestFileName = "Manifest.json";
    static const Names CommonAssetBundleNames;

    /// One item to a line; empty when the file does not exist.
    static Names LoadTextFileIntoList(const Path& file, bool lowerCase);
    [[nodiscard]] static bool SaveListToFile(const Path& file, const Names& list);
    /// The model number after the name's last underscore.
    static std::optional<int64_t> TryExtractAPNFromAssetBundleName(std::string_view name);
    static Path PackagedManifestPath(const Path& folder, std::string_view platform);

    /// Connects to the release-channel service, unless `GetHeadVersion` has been set, and reads the three lists.
    bool Init(const Path& blackListFile, const Path& unlicensedFile, const Path& electricFile);
    void DeInit();

    void AddAssetToBlacklist(const std::string& name);
    void RemoveAssetFromBlacklist(const std::string& name) { std::erase(BlackList, name); }
    void AddAssetToIncrementList(const std::string& name);
    void RemoveAssetFromIncrementList(const std::string& name) { std::erase(IncrementList, name); }
    /// False unless it names a bundle that was found.
    bool AddOrReplaceAssetToPackagedList(const std::string& name);
    bool RemoveAssetFromPackagedList(const std::string& name);

    /// In the car tree, every folder without sub-folders is a car.
    bool DiscoverAssets(const Path& carAssetsFolder, const Path& bundleFolder);
    /// Writes "iOS" and "Android" in the output folder from the bundle folders of the same names.
    bool GenerateAssetsPylex(const Path& assetBundleFolder, const Path& outputFolder, const Path& temporaryFolder);
    bool GenerateAssetsQELVO(const Path& assetBundleFolder, const Path& outputFolder, const Path& temporaryFolder) {
        return GenerateAssetsPylex(assetBundleFolder, outputFolder, temporaryFolder);
    }
    bool GeneratePackagedAssetManifest(const Path& outputFolder);
    /// Takes the packaged list from an earlier run. False when there is none, or the platforms' lists differ.
    bool ReadPackagedManifestFromFile(const Path& folder);

    const Names& ErrorList() const { return _errorList; }
    /// The found bundles that are neither left out nor raised.
    Names DiscoveredAssetStrings() const;
    Names PackagedAssetStrings() const;
    Names UnpackagedAssetStrings() const;

    HeadVersionQuery GetHeadVersion;
    float TimeoutSeconds = 5;
    /// The bundles that are left out of everything.
    Names BlackList;
    Names UnlicensedCars;
    Names ElectricCars;
    /// The bundles whose version is raised by one.
    Names IncrementList;

private:
    struct PlatformJob {
        std::string name;
        Path bundleFolder;
        Path outputFolder;
        Path zipFolder;
        CmsAssetManifest manifest;
    };

    void PopulateCarAssets(const Path& folder);
    const CmsToolAssetData* FindDiscovered(const std::string& name) const;
    void GeneratePlatform(PlatformJob job);
    void AddCar(PlatformJob& job, const CmsToolAssetData& car);
    std::optional<std::string> VersionOf(const std::string& name, const std::string& platform) const;
    std::optional<CmsAssetManifestEntry> CreateManifestEntry(const std::string& name, const PlatformJob& job,
                                                             bool isCar) const;
    bool ZipAssetBundleAssets(const PlatformJob& job, CmsAssetManifestEntry& entry);
    CmsPackagedManifestEntry GeneratePackagedManifestEntry(const CmsToolAssetData& asset, std::string version) const;
    std::string CarMetadata(const std::string& name, int64_t apn) const;
    void ReportMissingChannel(const std::string& name);
    void WriteManifest(const Path& file, const auto& manifest);

    Names _foundBundleNames;
    std::optional<std::vector<CmsToolAssetData>> _discoveredAssets;
    Names _packagedAssetsList;
    Names _errorList;
};

} // namespace Nimbra
