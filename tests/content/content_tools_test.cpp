/*
 * Checks the build-side content tools: the extraction of hashes from text manifests, the manifest
 * generator, and the command-line program, which runs as a separate process. Bundles are tiny
 * files in a temporary folder, paired with channels on the sandbox release service that supply
 * their current versions. The generator tests lay out bundles first, then let the generator
 * discover them, and only then generate or package. The last test assembles a share folder
 * repeatedly and compares inodes and bytes to tell rewritten files from untouched ones.
 */
#include "content/content_fixture.h"
#include "content/tools/cms_manifest_generator.h"
#include "content/tools/cms_tool_utilities.h"
#include "content/tools/offline_asset_bundle_processing.h"
#include "platform/json.h"
#include "platform/zip.h"

#include <QProcess>

#include <sys/stat.h>

namespace Testing {
namespace {
namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class ContentTools : public ContentTest {
protected:
    fs::path At(const std::string& path) const { return folder.Path() / path; }

    // Lays out a bundle for both platforms as four files of one byte, and sets what its channel
    // answers. A version publishes that release, an empty string leaves the channel without one,
    // and no value makes the call fail.
    void AddBundle(const std::string& name, const std::optional<std::string>& head) {
        for (const std::string platform : {"Android", "iOS"}) {
            for (const char* suffix : {"", ".meta", ".manifest", ".manifest.meta"})
                Put(At("bundles") / platform / (name + suffix));
            const std::string label = "cms-qelvo-" + name + "-" + ToLower(platform);
            Releases().Clear(label);
            if (!head)
                Releases().SetCallFault(label, Fault::Fail);
            else if (!head->empty())
                Releases().Publish(label, *head, {1});
        }
    }

    // Bundles must be added beforehand, because discovery reads the Android folder. The lists use
    // different line endings and letter case from the bundle names on purpose of matching
    // "kest_van_12", and the folder below Cars is what marks it as a car.
    void Discover(CmsManifestGenerator& generator) {
        Put(At("blacklist.txt"), "Retired\n");
        Put(At("unlicensed.txt"), "Kest_Van_12\r\n");
        Put(At("electric.txt"), "");
        fs::create_directories(At("Cars/Kest/Kest_Van_12"));
        ASSERT_TRUE(generator.Init(At("blacklist.txt"), At("unlicensed.txt"), At("electric.txt")));
        ASSERT_TRUE(generator.DiscoverAssets(At("Cars"), At("bundles/Android")));
    }

    /// The tool's output, which begins with "failed: " unless it succeeded.
    std::string RunTool(QStringList arguments) const {
        QProcess tool;
        // Error text lands in the same string as normal output, so the tests can search for
        // either.
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.setWorkingDirectory(folder.Path().c_str());
        arguments << "--host" << "127.0.0.1" << "--port" << QString::number(Releases().Port());
        tool.start((Main::GameInstance::ShareFolder().parent_path() / "content_tool").c_str(), arguments);
        // The prefix covers a program that cannot start, runs for more than 60 seconds, crashes or
        // returns a code other than 0.
        const bool succeeded = tool.waitForFinished(60'000) && tool.exitStatus() == 0 && tool.exitCode() == 0;
        return (succeeded ? "" : "failed: ") + tool.readAll().toStdString();
    }
};

TEST_F(ContentTools, TheBuiltInListTakesTheAssetFileHashOfEachTextManifest) {
    // Of the three hashes only the one below AssetFileHash counts, and the blanks around it are
    // dropped: "00ff" becomes the bytes 00 and FF.
    Put(At("in/good.manifest"), "Hash: early\nHashes:\n  AssetFileHash:\n    Hash:   00ff  \n  Other:\n    Hash: 11\n");
    // Neither this file, which has no AssetFileHash, nor the .meta file after it may produce an
    // entry.
    Put(At("in/unhashed.manifest"), "Hashes:\n  Other:\n    Hash: 11\n");
    Put(At("in/good.manifest.meta"), "Hashes:\nAssetFileHash:\nHash: 22\n");

    OfflineAssetBundleProcessing::SaveFile(false, At("in"), At("list.json"));

    const auto entries = OfflineAssetBundleProcessing::LoadAssetBundlesManifestListInternal(At("list.json"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].BundleName, "good");
    EXPECT_EQ(entries[0].Hash128, (Bytes{0x00, 0xFF}));
    EXPECT_ANY_THROW(OfflineAssetBundleProcessing::SaveFile(false, At("absent"), At("list.json")));
}

TEST_F(ContentTools, GenerationDescribesCarsAndSharedBundlesAndGoesOnPastProblems) {
    AddBundle("kest_van_12", "7");
    AddBundle("kest", "");
    AddBundle("posters", "3");
    AddBundle("retired", "1");
    AddBundle("unknown", std::nullopt);
    // Missing for Android only, so the iOS half of the bundle stays complete and just one error
    // may name it.
    fs::remove(At("bundles/Android/posters.meta"));
    CmsManifestGenerator generator;
    // Before discovery the generator refuses to work and must not even create the output folder.
    EXPECT_FALSE(generator.GenerateAssetsQELVO(At("bundles"), At("out"), At("temp")));
    EXPECT_FALSE(fs::exists(At("out")));
    Discover(generator);
    generator.AddAssetToIncrementList("kest_van_12");

    EXPECT_FALSE(generator.GenerateAssetsQELVO(At("bundles"), At("out"), At("temp")));

    // The errors come in the order of work, iOS before Android. The last two show that a missing
    // file does not keep the later bundles from being processed.
    EXPECT_THAT(generator.ErrorList(), ElementsAre(HasSubstr("for unknown on platform iOS"), HasSubstr("posters.meta"),
                                                   HasSubstr("for unknown on platform Android")));
    EXPECT_FALSE(fs::exists(At("temp")));
    const auto entries =
        Platform::FromJsonText<CmsAssetManifest>(*Platform::Files::ReadText(At("out/Android/Manifest.json")))->Entries;
    // The blacklisted bundle and the one whose version could not be read are left out; posters
    // stays in spite of its missing file.
    ASSERT_EQ(entries.size(), 3u);
    const auto summary = [](const CmsAssetManifestEntry& e) {
        return fmt::format("{} {} {} {} {} [{}] {}", e.ChannelName, e.Version, e.Type, e.GlobalPriority, e.Filesize,
                           Join(e.Dependencies, " "), e.MetaData);
    };
    // Three remaining files of one byte give the size 3, and the version is the published one
    // because no increment was asked for.
    EXPECT_EQ(summary(entries[0]), "cms-qelvo-posters-android 3 shared -1 3 [] ");
    // A channel without a release counts as version 0, which is no error.
    EXPECT_EQ(summary(entries[1]), "cms-qelvo-kest-android 0 shared -1 4 [cars_common ui_common metagame_common] ");
    // The requested increment turns 7 into 8. The car also depends on its family bundle, and its
    // metadata takes 12 from the end of its name and the licence from the unlicensed list.
    EXPECT_EQ(summary(entries[2]), "cms-qelvo-kest_van_12-android 8 car 0 4 [cars_common ui_common metagame_common "
                                   "kest] apn=12;licensed=False;electric=False");
    EXPECT_EQ(Platform::Zip::Read(*Platform::Files::ReadBytes(At("out/Android/posters.zip")))->size(), 3u);
}

TEST_F(ContentTools, ThePackagedListIsReadBackOnlyWhenBothPlatformsAgree) {
    AddBundle("kest_van_12", "7");
    AddBundle("kest", "2");
    CmsManifestGenerator first;
    Discover(first);
    // A name that was not discovered is refused and does not enter the list.
    EXPECT_FALSE(first.AddOrReplaceAssetToPackagedList("absent"));
    first.AddOrReplaceAssetToPackagedList("kest_van_12");
    ASSERT_TRUE(first.GeneratePackagedAssetManifest(At("out")));

    // A new generator has no packaged assets of its own, so what it returns below must come from
    // the files.
    CmsManifestGenerator second;
    Discover(second);
    EXPECT_TRUE(second.ReadPackagedManifestFromFile(At("out")));
    EXPECT_THAT(second.PackagedAssetStrings(), ElementsAre("kest_van_12"));
    EXPECT_THAT(second.UnpackagedAssetStrings(), ElementsAre("kest"));

    // Only the iOS list is changed, so the two platforms now name different assets.
    Put(At("out/iosPackagedManifest.json"), R"({"Entries": [{"Id": "kest"}]})");
    EXPECT_FALSE(second.ReadPackagedManifestFromFile(At("out")));
}

TEST_F(ContentTools, TheCommandLinePublishesListsAndDownloadsReleases) {
    Releases().Clear("scratch");
    Put(At("payload"), "hello");
    // No token is in the environment yet, so the upload is refused.
    EXPECT_THAT(RunTool({"upload", "scratch", "payload"}), StartsWith("failed: "));

    // The tool inherits this process's environment, which is how the token reaches it.
    setenv(CmsToolUtilities::UploadTokenVariable, Releases().AccessToken().c_str(), 1);
    EXPECT_EQ(RunTool({"upload", "scratch", "payload"}), "1\n");
    // The same payload still becomes a new release with the next number.
    EXPECT_EQ(RunTool({"upload", "scratch", "payload"}), "2\n");
    Releases().Publish("cms-test-testfile", "4", {1});
    EXPECT_EQ(RunTool({"upload-test"}), "");
    // The commands below only read and must work without the token.
    unsetenv(CmsToolUtilities::UploadTokenVariable);

    EXPECT_EQ(RunTool({"head", "scratch"}), "2\n");
    EXPECT_THAT(RunTool({"releases", "scratch"}), HasSubstr("2 2cf24dba5fb0a30e"));
    // Only one download is spoiled: the first attempt must fail without leaving a file, and the
    // identical second one succeeds.
    Releases().SetDownloadFault("scratch", Fault::Corrupt, 1);
    EXPECT_THAT(RunTool({"download", "scratch", "2", "copy"}), HasSubstr("File integrity not confirmed"));
    EXPECT_FALSE(fs::exists(At("copy")));
    EXPECT_EQ(RunTool({"download", "scratch", "2", "copy"}), "");
    EXPECT_EQ(Platform::Files::ReadText(At("copy")), "hello");
}

/// A file as it lies in a folder: its inode, which a file that is written anew changes, and its bytes.
struct Laid {
    ino_t inode = 0;
    std::optional<Bytes> bytes;
    bool operator==(const Laid&) const = default;
};

// GoogleTest finds this overload by itself and prints the size in failure messages in place of the
// raw bytes.
void PrintTo(const Laid& laid, std::ostream* out) {
    *out << "inode " << laid.inode << ", " << (laid.bytes ? std::to_string(laid.bytes->size()) : "no") << " bytes";
}

// Keys are relative to the folder, so the contents of two different folders can be compared
// directly.
std::map<fs::path, Laid> FilesBelow(const fs::path& folder) {
    std::map<fs::path, Laid> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // The standard file system library does not expose inodes, hence the system call.
        struct stat status{};
        if (entry.is_regular_file() && ::stat(entry.path().c_str(), &status) == 0)
            files[entry.path().lexically_relative(folder)] = {status.st_ino, Platform::Files::ReadBytes(entry.path())};
    }
    return files;
}

// Programs run from the share folder while a build lays it out again, as tests do beside a build: a file that they
// read is never missing or half written, and one whose content did not change is not touched.
TEST_F(ContentTools, AssemblingAgainReplacesOnlyWhatChangedAndLeavesWhatOthersLaid) {
    const fs::path fixtures = Main::GameInstance::ShareFolder() / "fixtures";
    const QString bundles = (fixtures / "bundles").c_str(), update = (fixtures / "bundles_update").c_str();
    const QString share = At("share").c_str();
    ASSERT_THAT(RunTool({"assemble", share, bundles}), Not(StartsWith("failed: ")));
    const fs::path besides = "StreamingAssets/AssetBundles/Android/Manifest.json";
    // Added after the first assembly, so the tool did not lay this file and must leave it as it
    // is, inode included.
    Put(At("share") / besides, "laid by another step");
    const std::map<fs::path, Laid> first = FilesBelow(At("share"));

    ASSERT_THAT(RunTool({"assemble", share, bundles}), Not(StartsWith("failed: ")));
    EXPECT_EQ(FilesBelow(At("share")), first) << "the same content laid again";

    ASSERT_THAT(RunTool({"assemble", share, bundles, update}), Not(StartsWith("failed: ")));
    // An assembly into an empty folder serves as the reference for what the updated one should
    // hold.
    ASSERT_THAT(RunTool({"assemble", At("fresh").c_str(), bundles, update}), Not(StartsWith("failed: ")));
    std::map<fs::path, Laid> updated = FilesBelow(At("share"));
    // The foreign file is taken out before the comparison, since the fresh folder has no such
    // file.
    EXPECT_EQ(updated.erase(besides), 1u) << "what another step laid is kept";
    std::map<fs::path, std::optional<Bytes>> content, fresh;
    int rewritten = 0;
    for (const auto& [file, laid] : updated) {
        content[file] = laid.bytes;
        const auto before = first.find(file);
        // A file that only the update brought has no earlier state to compare with.
        if (before == first.end())
            continue;
        // Comparing the two results checks both directions: equal bytes must keep the inode, and
        // changed bytes must come with a new one.
        EXPECT_EQ(laid.inode == before->second.inode, laid.bytes == before->second.bytes)
            << file << ": a file is written anew exactly when its content changes";
        rewritten += laid.inode != before->second.inode;
    }
    for (const auto& [file, laid] : FilesBelow(At("fresh")))
        fresh[file] = laid.bytes;
    // Only bytes are compared, as inodes differ between folders anyway. A file left over from the
    // first assembly would show up as an extra key.
    EXPECT_EQ(content, fresh) << "what a fresh assembly lays, and nothing left of the one before";
    // Guards against an update that changes nothing, with which the loop above would never see a
    // replaced file.
    EXPECT_GT(rewritten, 0) << "the changed car's lists";
}

} // namespace
} // namespace Testing
