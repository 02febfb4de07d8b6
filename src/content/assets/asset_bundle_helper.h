#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The fixed names of bundle and content storage, and the paths built from them.
namespace Nimbra::AssetBundleHelper {

inline constexpr const char* ASSETS = "Assets";
inline constexpr const char* STREAMING_ASSETS = "StreamingAssets";
inline constexpr const char* EDITOR_ONLY_STREAMING_ASSETS = "StreamingAssetsEditorOnly";
inline constexpr const char* ASSET_BUNDLES = "AssetBundles";
inline constexpr const char* CMS = "CMS";
inline constexpr const char* PACKAGED_ASSET_BUNDLES = "PackagedAssetBundles";
inline constexpr const char* IOS = "iOS";
inline constexpr const char* ANDROID = "Android";
inline constexpr const char* EDITOR = "Editor";
inline constexpr const char* MANIFEST_IOS = "AssetBundlesIOSManifestEntryContainer.json";
inline constexpr const char* MANIFEST_ANDROID = "AssetBundlesAndroidManifestEntryContainer.json";
inline constexpr const char* MANIFEST_EDITOR = "AssetBundlesEditorManifestEntryContainer.json";
inline constexpr const char* PACKAGED_MANIFEST = "PackagedAssetBundleManifest.json";

// Below the streaming-assets folder.
std::filesystem::path AbsoluteAssetBundlePathParent();
std::filesystem::path AbsoluteCMSPathParent();
std::filesystem::path AbsoluteAndroidAssetBundlePath();
std::filesystem::path AbsoluteIOSAssetBundlePath();
std::filesystem::path AbsoluteAndroidManifestPath();
std::filesystem::path AbsoluteIOSManifestPath();
std::filesystem::path AbsolutePackagedAssetBundlePath();
std::filesystem::path AbsolutePackagedManifestPath();

// Below the project's data folder on the build machine.
std::filesystem::path BuildAndroidAssetBundlePath(const std::filesystem::path& dataFolder);
std::filesystem::path BuildIOSAssetBundlePath(const std::filesystem::path& dataFolder);
std::filesystem::path BuildAndroidManifestPath(const std::filesystem::path& dataFolder);
std::filesystem::path BuildIOSManifestPath(const std::filesystem::path& dataFolder);

/// The names of the files in a folder and below it, sorted, without sidecar files and without the folder's own name.
std::vector<std::string> BundleFileNames(const std::filesystem::path& folder);

/// The bundle that a family of cars shares: a car bundle's name up to its first underscore. Empty when it has none.
std::string SharedBundleName(std::string_view carBundleName);

} // namespace Nimbra::AssetBundleHelper
