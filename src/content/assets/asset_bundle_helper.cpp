/*
 * Builds the storage paths by joining fixed folder and file names onto one of two roots: the
 * streaming-assets folder that the `AppInfo` service reports, or a data folder that the caller
 * passes in. The path functions only compose names and do not check that anything exists;
 * `BundleFileNames` is the one that reads the disk.
 */
#include "content/assets/asset_bundle_helper.h"

#include "engine/core/services.h"
#include "platform/files.h"

namespace Nimbra::AssetBundleHelper {
using std::filesystem::path;

namespace {

const path& StreamingAssets() {
    return Engine::Service<Platform::AppInfo>().streamingAssetsPath;
}

path BuildFolder(const path& dataFolder) {
    return dataFolder / EDITOR_ONLY_STREAMING_ASSETS / ASSET_BUNDLES;
}

} // namespace

path AbsoluteAssetBundlePathParent() {
    return StreamingAssets() / ASSET_BUNDLES;
}

path AbsoluteCMSPathParent() {
    return StreamingAssets() / CMS;
}

path AbsoluteAndroidAssetBundlePath() {
    return AbsoluteAssetBundlePathParent() / ANDROID;
}

path AbsoluteIOSAssetBundlePath() {
    return AbsoluteAssetBundlePathParent() / IOS;
}

path AbsoluteAndroidManifestPath() {
    return AbsoluteAssetBundlePathParent() / MANIFEST_ANDROID;
}

path AbsoluteIOSManifestPath() {
    return AbsoluteAssetBundlePathParent() / MANIFEST_IOS;
}

path AbsolutePackagedAssetBundlePath() {
    return AbsoluteCMSPathParent() / PACKAGED_ASSET_BUNDLES;
}

path AbsolutePackagedManifestPath() {
    return AbsoluteCMSPathParent() / PACKAGED_MANIFEST;
}

path BuildAndroidAssetBundlePath(const path& dataFolder) {
    return BuildFolder(dataFolder) / ANDROID;
}

path BuildIOSAssetBundlePath(const path& dataFolder) {
    return BuildFolder(dataFolder) / IOS;
}

path BuildAndroidManifestPath(const path& dataFolder) {
    return BuildFolder(dataFolder) / MANIFEST_ANDROID;
}

path BuildIOSManifestPath(const path& dataFolder) {
    return BuildFolder(dataFolder) / MANIFEST_IOS;
}

std::vector<std::string> BundleFileNames(const path& folder) {
    // Appending an empty part ends the path in a separator, which `parent_path` then strips, so
    // "out/iOS" and "out/iOS/" both give "iOS".
    const std::string ownName = (folder / "").parent_path().filename();
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        const std::string name = entry.path().filename();
        const bool isSidecar = name.find(".manifest") != name.npos || name.find(".meta") != name.npos;
        // Names are kept without their subfolder, so equal names in two subfolders appear twice.
        if (entry.is_regular_file(error) && !isSidecar && name != ownName)
            names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

std::string SharedBundleName(std::string_view carBundleName) {
    const size_t underscore = carBundleName.find('_');
    // "coupe_red_01" gives "coupe"; "coupe" has no underscore, so the length becomes 0.
    return std::string(carBundleName.substr(0, underscore == carBundleName.npos ? 0 : underscore));
}

} // namespace Nimbra::AssetBundleHelper
