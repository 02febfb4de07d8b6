#pragma once

#include "engine/data/fields.h"

#include <filesystem>
#include <map>

namespace Tools {

/// How a bundle reaches the player: inside the app for good, inside the app but open to updates, or by download.
NAMED_ENUM(Delivery, BuiltIn, Packaged, Download);

/// What goes into one bundle, and what its "bundle.json" says.
struct BundleSource {
    void Bind(Engine::Fields& fields);

    /// By their path inside the bundle.
    std::map<std::string, std::filesystem::path> files;
    Delivery delivery = Delivery::Packaged;
    bool car = false;
    bool licensed = true;
    bool electric = false;
};

using BundleSources = std::map<std::string, BundleSource>;

/// Each sub-folder of a root is the bundle of that name. Folders of one name are joined, and of two files with the
/// same path the later root's counts.
BundleSources FindBundleSources(const std::vector<std::filesystem::path>& roots);

/// Writes the bundle file and its three sidecar files into the folder, and returns the bundle's hash. The same sources
/// give the same bytes.
std::string BuildBundle(const std::string& name, const BundleSource& source, const std::filesystem::path& folder);

/// Creates missing folders, and throws when the file cannot be written.
void WriteFile(const std::filesystem::path& file, std::string_view content);

} // namespace Tools
