/*
 * Publishes built asset bundles: for each platform it zips them and writes a manifest of them, and
 * it writes separate manifests for the packaged list. Discovery fills `_foundBundleNames` from the
 * bundle folder and `_discoveredAssets` from the car tree, and the two are matched by name.
 * Generation takes versions from `GetHeadVersion`, so `Init` must have run or the query must have
 * been set. `Init`, discovery and both generations clear `_errorList` first, so its messages must
 * be read before the next of them.
 */
#include "content/tools/cms_manifest_generator.h"

#include "content/assets/asset_bundle_helper.h"
#include "content/tools/cms_tool_utilities.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/zip.h"

namespace Nimbra {
namespace fs = std::filesystem;
using Names = CmsManifestGenerator::Names;

namespace {

constexpr const char* NoChannelReason =
    "due to GetLatestVersionForChannel returning null (most likely a channel created not created yet)";

bool Has(const Names& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

// Keeps names unique. The whole list is sorted on an addition, so one read from a file in another
// order is rearranged too; a name already there leaves the order alone.
void AddSorted(Names& names, const std::string& name) {
    if (!Has(names, name)) {
        names.push_back(name);
        std::ranges::sort(names);
    }
}

// Works on its own copy: the caller's list stays as it is, and the names that are kept stay in
// their order.
Names Filtered(Names names, const auto& keep) {
    std::erase_if(names, std::not_fn(keep));
    return names;
}

// Leaves an empty folder whatever was there before. `AddCar` depends on that, since it takes a zip
// in the output folder as made in this run.
void Recreate(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
}

} // namespace

const Names CmsManifestGenerator::CommonAssetBundleNames{"cars_common", "ui_common", "metagame_common"};

Names CmsManifestGenerator::LoadTextFileIntoList(const Path& file, bool lowerCase) {
    // Line ends are unified first, so "A\r\nb\r\n" in lower case splits into "a", "b" and an empty
    // rest, which is dropped. Just one empty end is dropped: a blank line before it stays as an
    // empty name. `back` relies on `Split` returning at least one part, even for empty text.
    const std::string text = Replace(Platform::Files::ReadText(file).value_or(""), "\r\n", "\n");
    Names lines = Split(lowerCase ? ToLower(text) : text, "\n");
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

// Ends the last line too, which `LoadTextFileIntoList` undoes: {"a", "b"} becomes "a\nb\n". An
// empty list gives an empty file rather than one blank line.
bool CmsManifestGenerator::SaveListToFile(const Path& file, const Names& list) {
    return Platform::Files::Write(file, Join(list, "\n") + (list.empty() ? "" : "\n"));
}

std::optional<int64_t> CmsManifestGenerator::TryExtractAPNFromAssetBundleName(std::string_view name) {
    // "coupe_red_205" gives 205. A name without an underscore, or with its only one in front as in
    // "_205", gives none.
    const size_t underscore = name.rfind('_');
    return underscore == 0 || underscore == name.npos ? std::nullopt
                                                      : ParseNumber<int64_t>(name.substr(underscore + 1));
}

fs::path CmsManifestGenerator::PackagedManifestPath(const Path& folder, std::string_view platform) {
    return folder / (std::string(platform) + "PackagedManifest.json");
}

bool CmsManifestGenerator::Init(const Path& blackListFile, const Path& unlicensedFile, const Path& electricFile) {
    _errorList.clear();
    // A query set by the caller is kept, and then no connection is opened. Otherwise the lambda
    // shares ownership of the channel, which so lives as long as the query. `TimeoutSeconds` is
    // read just here and must be set before: 5 becomes 5000.
    if (!GetHeadVersion) {
        const auto channel = CmsToolUtilities::OpenChannel(TimeSpan(std::lround(TimeoutSeconds * 1000)));
        GetHeadVersion = [channel](const std::string& label) {
            return CmsToolUtilities::GetLatestVersionForChannel(label, channel.get());
        };
    }

    // All three files are checked before one is read. A failure therefore names every missing file
    // and leaves the lists as they were.
    for (const auto& [file, message] : {std::pair(blackListFile, "Can not locate car list file: "),
                                        std::pair(unlicensedFile, "Can not locate car unlicensed list file: "),
                                        std::pair(electricFile, "Can not locate car electric list file: ")}) {
        if (!fs::is_regular_file(file))
            _errorList.push_back(message + file.string());
    }
    if (!_errorList.empty())
        return false;
    // Lower case, to match the names that `PopulateCarAssets` builds; the comparisons are exact.
    BlackList = LoadTextFileIntoList(blackListFile, true);
    UnlicensedCars = LoadTextFileIntoList(unlicensedFile, true);
    ElectricCars = LoadTextFileIntoList(electricFile, true);
    return true;
}

void CmsManifestGenerator::DeInit() {
    _errorList.clear();
    // Dropping the query lets go of the channel it holds, and the next `Init` opens a new one. A
    // query set by the caller is dropped as well, while the lists and the discovery stay.
    GetHeadVersion = nullptr;
}

void CmsManifestGenerator::AddAssetToBlacklist(const std::string& name) {
    AddSorted(BlackList, name);
}

void CmsManifestGenerator::AddAssetToIncrementList(const std::string& name) {
    AddSorted(IncrementList, name);
}

bool CmsManifestGenerator::AddOrReplaceAssetToPackagedList(const std::string& name) {
    if (!Has(_foundBundleNames, name))
        return false;
    // A name already on the list moves to the end: adding "a" to {"a", "b"} gives {"b", "a"}. The
    // packaged manifest is written in this order.
    std::erase(_packagedAssetsList, name);
    _packagedAssetsList.push_back(name);
    return true;
}

bool CmsManifestGenerator::RemoveAssetFromPackagedList(const std::string& name) {
    std::erase(_packagedAssetsList, name);
    return !name.empty();
}

Names CmsManifestGenerator::DiscoveredAssetStrings() const {
    return Filtered(_foundBundleNames,
                    [this](auto& name) { return !Has(BlackList, name) && !Has(IncrementList, name); });
}

// The order is that of the found bundles, not of the packaged list, and a packaged name that the
// last discovery did not find is left out.
Names CmsManifestGenerator::PackagedAssetStrings() const {
    return Filtered(_foundBundleNames, [this](auto& name) { return Has(_packagedAssetsList, name); });
}

Names CmsManifestGenerator::UnpackagedAssetStrings() const {
    return Filtered(_foundBundleNames,
                    [this](auto& name) { return !Has(_packagedAssetsList, name) && !Has(BlackList, name); });
}

bool CmsManifestGenerator::DiscoverAssets(const Path& carAssetsFolder, const Path& bundleFolder) {
    _errorList.clear();
    if (!fs::is_directory(bundleFolder))
        _errorList.push_back("Can not locate bundle directory: " + bundleFolder.string());
    if (!fs::is_directory(carAssetsFolder))
        _errorList.push_back("Can not locate car assets directory: " + carAssetsFolder.string());
    if (!_errorList.empty())
        return false;

    // Nothing is changed before both folders are known to exist, so a failed call keeps the
    // earlier discovery.
    _foundBundleNames = AssetBundleHelper::BundleFileNames(bundleFolder);
    _discoveredAssets.emplace();
    PopulateCarAssets(carAssetsFolder);
    // The walk also records the folder it starts from. An entry called "cars" would make
    // `GeneratePlatform` take a bundle of that name for part of the car tree and pass it over.
    std::erase_if(*_discoveredAssets, [](const CmsToolAssetData& asset) { return asset.AssetBundleName == "cars"; });
    return true;
}

void CmsManifestGenerator::PopulateCarAssets(const Path& folder) {
    std::vector<Path> children;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory())
            children.push_back(entry);
    }
    // A directory is listed in no fixed order; sorting keeps the order of the cars in the manifest
    // the same from run to run.
    std::ranges::sort(children);

    // The added empty part makes "Tree/Coupe_205" and "Tree/Coupe_205/" alike: both then end in a
    // separator, which `parent_path` takes off, and both give "coupe_205".
    const std::string name = ToLower((folder / "").parent_path().filename().string());
    const std::string shared = children.empty() ? AssetBundleHelper::SharedBundleName(name) : "";
    // A folder with sub-folders is recorded without a shared bundle and not as a car. The
    // blacklist is applied here, so a shared bundle that is listed later stays with its car until
    // the next discovery.
    _discoveredAssets->push_back({name, Has(BlackList, shared) ? "" : shared, children.empty()});
    for (const Path& child : children)
        PopulateCarAssets(child);
}

// Needs a finished discovery, as the optional is not tested here. The pointer leads into the list
// and is valid until the next discovery.
const CmsToolAssetData* CmsManifestGenerator::FindDiscovered(const std::string& name) const {
    const auto found = std::ranges::find(*_discoveredAssets, name, &CmsToolAssetData::AssetBundleName);
    return found == _discoveredAssets->end() ? nullptr : &*found;
}

void CmsManifestGenerator::WriteManifest(const Path& file, const auto& manifest) {
    if (!Platform::Files::Write(file, Platform::WriteIndentedJson(Platform::ToJson(manifest))))
        _errorList.push_back("Can not write manifest: " + file.string());
}

bool CmsManifestGenerator::GenerateAssetsPylex(const Path& assetBundleFolder, const Path& outputFolder,
                                               const Path& temporaryFolder) {
    _errorList.clear();
    if (!fs::is_directory(assetBundleFolder))
        _errorList.push_back("Can not locate asset bundles directory: " + assetBundleFolder.string());
    if (!_discoveredAssets || _discoveredAssets->empty())
        _errorList.emplace_back("No Car Assets discovered - don't allow Generation before Discovery!");
    if (!_errorList.empty())
        return false;

    // A file error ends just the step it happens in: the second platform and the clean-up still
    // run after a failed first one. Other exceptions pass through.
    const auto recordingFailure = [this](const auto& step) {
        try {
            step();
        } catch (const fs::filesystem_error& error) {
            _errorList.emplace_back(error.what());
        }
    };
    const Path zipFolder = temporaryFolder / "Zip";
    for (const char* platform : {AssetBundleHelper::IOS, AssetBundleHelper::ANDROID}) {
        recordingFailure(
            [&] { GeneratePlatform({platform, assetBundleFolder / platform, outputFolder / platform, zipFolder}); });
    }
    // The inner folder goes first, because `DeleteDirectoryAndFiles` does not descend and cannot
    // remove a folder that still holds another.
    for (const Path& folder : {zipFolder, temporaryFolder})
        recordingFailure([&] { CmsToolUtilities::DeleteDirectoryAndFiles(folder); });
    return _errorList.empty();
}

void CmsManifestGenerator::GeneratePlatform(PlatformJob job) {
    // Tested before the output folder is emptied, so that the output of an earlier run survives
    // when there is nothing to replace it with.
    if (!fs::is_directory(job.bundleFolder))
        return _errorList.push_back("Can not locate asset bundle platform directory: " + job.bundleFolder.string());
    Recreate(job.outputFolder);

    // Bundles outside the car tree come first. Shared bundles among them are thus zipped before
    // the cars, and `AddCar` leaves alone those whose zip it finds.
    for (const std::string& name : _foundBundleNames) {
        if (FindDiscovered(name) || Has(BlackList, name))
            continue;
        if (auto entry = CreateManifestEntry(name, job, false)) {
            ZipAssetBundleAssets(job, *entry);
            job.manifest.Entries.push_back(*entry);
        } else {
            _errorList.push_back(
                fmt::format("Could not generate ManifestEntry for {} on platform {}, {}, so skipping this platform!",
                            name, job.name, NoChannelReason));
        }
    }
    // Cars come from the source tree, not from the found bundles, so a car that was never built
    // shows up as missing files when it is zipped.
    for (const CmsToolAssetData& asset : *_discoveredAssets) {
        if (asset.IsCar && !Has(BlackList, asset.AssetBundleName))
            AddCar(job, asset);
    }
    WriteManifest(job.outputFolder / ManifestFileName, job.manifest);
}

void CmsManifestGenerator::AddCar(PlatformJob& job, const CmsToolAssetData& car) {
    const std::string& name = car.AssetBundleName;
    auto entry = CreateManifestEntry(name, job, true);
    if (!entry)
        return ReportMissingChannel(name);
    ZipAssetBundleAssets(job, *entry);

    const auto apn = TryExtractAPNFromAssetBundleName(name);
    if (!apn)
        _errorList.push_back("Failed to extract APN from asset bundle name: " + name);
    // A name without a number is reported, yet the car is still listed, with "apn=0".
    entry->MetaData = CarMetadata(name, apn.value_or(0));
    entry->Dependencies = CommonAssetBundleNames;

    if (const std::string& shared = car.SharedAssetBundleName; !shared.empty()) {
        entry->Dependencies.push_back(shared);
        // Several cars can share one bundle. Its zip in the output folder marks it as done, so
        // that the next car adds just the dependency and not a second entry.
        if (!Has(BlackList, shared) && fs::exists(job.bundleFolder / shared) &&
            !fs::exists(job.outputFolder / (shared + ".zip"))) {
            auto sharedEntry = CreateManifestEntry(shared, job, false);
            // The car is then left out of the manifest too, as it would depend on a bundle without
            // an entry.
            if (!sharedEntry)
                return ReportMissingChannel(shared);
            sharedEntry->Dependencies = CommonAssetBundleNames;
            ZipAssetBundleAssets(job, *sharedEntry);
            job.manifest.Entries.push_back(*sharedEntry);
        }
    }
    job.manifest.Entries.push_back(*entry);
}

// With a head of "7" the version is "7", or "8" for a name on the increment list; a channel
// without releases gives "0" or "1". None means that there was no answer or no query, and it leads
// to an error message. The sum is made in 64 bits, so the largest int can be raised without
// overflow.
std::optional<std::string> CmsManifestGenerator::VersionOf(const std::string& name, const std::string& platform) const {
    const auto head =
        GetHeadVersion ? GetHeadVersion(CmsToolUtilities::BuildAssetStreamName(name, platform)) : std::nullopt;
    if (head && Has(IncrementList, name))
        return std::to_string(int64_t{ParseNumber<int>(*head).value_or(0)} + 1);
    return head == "" ? "0" : head;
}

std::optional<CmsAssetManifestEntry>
CmsManifestGenerator::CreateManifestEntry(const std::string& name, const PlatformJob& job, bool isCar) const {
    // Channel labels take the platform in lower case, "ios" for "iOS", while the folders keep the
    // name as it is.
    const std::string platform = ToLower(job.name);
    const auto version = VersionOf(name, platform);
    if (!version)
        return std::nullopt;
    CmsAssetManifestEntry entry{{.Id = name, .Version = *version, .Type = isCar ? "car" : "shared"}};
    entry.ChannelName = CmsToolUtilities::BuildAssetStreamName(name, platform);
    entry.GlobalPriority = isCar ? 0 : -1;
    return entry;
}

bool CmsManifestGenerator::ZipAssetBundleAssets(const PlatformJob& job, CmsAssetManifestEntry& entry) {
    const Names names{entry.Id, entry.Id + ".meta", entry.Id + ".manifest", entry.Id + ".manifest.meta"};
    const Path zipFile = job.outputFolder / (entry.Id + ".zip");
    // Failures in copying, in reading (`value` throws when there are no bytes) and in writing all
    // end in the handler below, so one bad bundle does not stop the platform.
    try {
        // The archive is made from copies, so that a bundle build that runs meanwhile cannot change it half-way.
        Recreate(job.zipFolder);
        std::vector<Platform::Zip::Entry> files;
        size_t totalSize = 0;
        for (const std::string& name : names) {
            // A missing file is reported, and the archive is made from the others.
            if (!fs::exists(job.bundleFolder / name)) {
                _errorList.push_back("Can not file required for zipping: " + (job.bundleFolder / name).string());
                continue;
            }
            fs::copy_file(job.bundleFolder / name, job.zipFolder / name);
            files.push_back({name, Platform::Files::ReadBytes(job.zipFolder / name).value()});
            totalSize += files.back().content.size();
        }

        const Bytes archive = Platform::Zip::Write(files);
        if (!Platform::Files::Write(zipFile, archive))
            throw std::runtime_error("The file cannot be written");
        // Filled in once the archive is written. `Filesize` is the sum of the files before packing
        // and `DownloadSize` the length of the archive: files of 900, 50, 40 and 10 bytes give a
        // `Filesize` of 1000.
        entry.ContainedFiles = names;
        entry.Filesize = static_cast<int>(totalSize);
        entry.DownloadSize = static_cast<int>(archive.size());
        return true;
    } catch (const std::exception& error) {
        _errorList.push_back("Failed to create zip archive: " + zipFile.string() + " Exception: " + error.what());
        return false;
    }
}

std::string CmsManifestGenerator::CarMetadata(const std::string& name, int64_t apn) const {
    // A car counts as licensed unless it is on the unlicensed list, but as electric just when it
    // is on the electric one.
    return Format("apn={0};licensed={1};electric={2}", apn, !Has(UnlicensedCars, name), Has(ElectricCars, name));
}

void CmsManifestGenerator::ReportMissingChannel(const std::string& name) {
    _errorList.push_back(
        fmt::format("Could not create manifest entry for asset {}, {}, skipping asset!", name, NoChannelReason));
}

bool CmsManifestGenerator::GeneratePackagedAssetManifest(const Path& outputFolder) {
    _errorList.clear();
    if (!_discoveredAssets)
        _errorList.emplace_back("Cannot create packaged asset manifest: No discovered assets");
    else if (outputFolder.empty())
        _errorList.emplace_back("Cannot create packaged asset manifest: No output path given!");
    if (!_errorList.empty())
        return false;

    for (const std::string_view platform : CmsUtilities::Platforms) {
        CmsPackagedManifest manifest;
        for (const std::string& name : _packagedAssetsList) {
            const CmsToolAssetData* asset = FindDiscovered(name);
            // A name without a folder in the car tree is written as a shared bundle, since `IsCar`
            // is false by default. One without a version is reported and left out, while the rest
            // is still written.
            if (const auto version = VersionOf(name, std::string(platform)))
                manifest.Entries.push_back(
                    GeneratePackagedManifestEntry(asset ? *asset : CmsToolAssetData{name}, *version));
            else
                ReportMissingChannel(name);
        }
        WriteManifest(PackagedManifestPath(outputFolder, platform), manifest);
    }
    return _errorList.empty();
}

CmsPackagedManifestEntry CmsManifestGenerator::GeneratePackagedManifestEntry(const CmsToolAssetData& asset,
                                                                             std::string version) const {
    const std::string& name = asset.AssetBundleName;
    CmsPackagedManifestEntry entry{{.Id = name,
                                    .ContainedFiles = {name, name + ".manifest"},
                                    .Version = std::move(version),
                                    .Type = asset.IsCar ? "car" : "shared",
                                    .Dependencies = CommonAssetBundleNames}};
    if (!asset.SharedAssetBundleName.empty())
        entry.Dependencies.insert(entry.Dependencies.begin(), asset.SharedAssetBundleName);
    // The name decides here, not `IsCar`: a shared bundle whose name ends in a number gets
    // metadata too. Without a number it is left unset, where `AddCar` would write 0.
    if (const auto apn = TryExtractAPNFromAssetBundleName(name))
        entry.MetaData = CarMetadata(name, *apn);
    entry.ParseMetadata();
    return entry;
}

bool CmsManifestGenerator::ReadPackagedManifestFromFile(const Path& folder) {
    std::vector<Names> lists;
    for (const std::string_view platform : CmsUtilities::Platforms) {
        const auto text = Platform::Files::ReadText(PackagedManifestPath(folder, platform));
        if (const auto manifest = Platform::FromJsonText<CmsPackagedManifest>(text.value_or("")))
            std::ranges::transform(manifest->Entries, std::back_inserter(lists.emplace_back()), &CmsEntry::Id);
    }
    // The lists must match in order as well: {"a", "b"} and {"b", "a"} are refused. The test for
    // no lists comes before `front` and `back`, which need an element.
    if (folder.empty() || lists.empty() || lists.front() != lists.back())
        return false;

    for (const std::string& id : lists.front()) {
        // Names are added to what the packaged list already holds. Discovery must have run before:
        // `AddOrReplaceAssetToPackagedList` passes over bundles that were not found, and the
        // result is still true.
        if (!Has(BlackList, id))
            AddOrReplaceAssetToPackagedList(id);
    }
    return true;
}

} // namespace Nimbra
