/*
 * Drives the content manager against the sandbox release service and checks what it leaves in the
 * asset folder, in the stored manifest and in the reported errors. A test usually builds a fresh
 * manager over whatever the folder holds, lets it check the served manifest, then runs the
 * download pass and reads the outcome that callbacks put into the fixture. The pass needs the
 * start before it, because no manager exists until then. Faults are planted either in the service,
 * by channel, or directly on disk. The later tests reach the unpacker, the cleaner and the demo
 * popup without the manager's passes.
 */
#include "content/cms/cms_cache.h"
#include "content/cms/cms_downloaders.h"
#include "content/cms/demo1_popup.h"
#include "content/content_fixture.h"
#include "platform/json.h"
#include "platform/zip.h"
#include "sandbox/phone/phone.h"

namespace Testing {
namespace {
namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using Phase = InitialisationPhase;
using enum CmsErrorType;

// The content follows from the name, so a test can predict it: "demo1text.txt" holds "text of
// demo1text.txt", which the popup test expects to see.
Bytes ZipOf(std::initializer_list<std::string> names) {
    std::vector<Platform::Zip::Entry> files;
    for (const std::string& name : names)
        files.push_back({name, ToBytes("text of " + name)});
    return Platform::Zip::Write(files);
}

class ContentDelivery : public ContentTest {
protected:
    /// What a boot does.
    void StartAndCheck() {
        // A second call in the same test acts as a restart: the former manager is destroyed and
        // the new one works from the same asset folder.
        content = std::make_unique<DynamicAssetManager>();
        // Both callbacks are set before the manager runs, since the tests see reported errors only
        // through the values stored here.
        content->OnManifestDownloadComplete = [this](CmsErrorType error) { checkError = error; };
        content->OnAssetDownloadComplete = [this](const std::vector<CmsInitError>& reported) { errors = reported; };
        content->LocalInitialise();
        Run(content->StartManifestDownload());
        // Taken after the manifest check, so the size reflects the served manifest; it is 0 when
        // nothing has to be fetched.
        downloadSize = content->PrepareDownloadAndCleanup().DownloadSize;
    }

    std::vector<CmsInitError> Download() {
        // Without the reset, a run that never reports would hand back the errors of the run
        // before. As it is, value() throws in that case.
        errors.reset();
        Run(content->PerformDownloadAndCleanup());
        return errors.value();
    }

    // Publishes an altered copy of the first edition's manifest. It goes out as version 2, above
    // the 1 under which the fixture served the original, so the next check takes it as the newest.
    static void ServeManifest(const std::function<void(CmsAssetManifest&)>& change) {
        const fs::path file = Edition("first") / "sandbox/releases" / ManifestChannel / "1.json";
        auto manifest = *Platform::FromJsonText<CmsAssetManifest>(*Platform::Files::ReadText(file));
        change(manifest);
        Releases().Publish(ManifestChannel, "2", ToBytes(Platform::ToJsonText(manifest)));
    }

    // Reads the manifest from disk and not from the manager, so the tests see what a later start
    // would find. The order of the entries is kept.
    static std::vector<std::string> StoredIds() {
        std::vector<std::string> ids;
        const auto manifest = LocalAssetManifest::LoadFromFile(true);
        std::ranges::transform(manifest->ServerManifest.Entries, std::back_inserter(ids), &CmsEntry::Id);
        return ids;
    }

    static fs::path Cached(const char* name) { return CmsUtilities::AssetFolder() / name; }

    // Null until StartAndCheck has run.
    std::unique_ptr<DynamicAssetManager> content;
    // Empty until a manifest check reports, which is distinct from a check that reports None.
    std::optional<CmsErrorType> checkError;
    std::optional<std::vector<CmsInitError>> errors;
    int64_t downloadSize = 0;
};

TEST_F(ContentDelivery, AFirstRunDownloadsOnlyWhatIsNotPackaged) {
    StartAndCheck();
    EXPECT_EQ(checkError, None);
    EXPECT_EQ(content->CurrentDownloadedVersion(), 1);
    EXPECT_TRUE(content->AnyFileNeedsUpdate());
    // These come with the program, so they are usable before anything has been downloaded.
    EXPECT_TRUE(content->IsAssetAvailableAndUpToDate("brisko") && content->IsFileLocal("brisko_diecast_7"));
    EXPECT_FALSE(content->IsAssetAvailable("velo_gt_8"));

    RoutineHost routines;
    const RoutineHandle run = routines.Start(content->PerformDownloadAndCleanup());
    // Stops in the middle of the run, where the intermediate progress and the changed sleep
    // setting can be seen.
    StepUntil("the first entry", [&] { return content->CurrentProgress() > 0; });
    EXPECT_FLOAT_EQ(content->CurrentProgress(), 0.485f);
    EXPECT_FALSE(content->GetFilePathByFilename("brisko", "brisko"));
    // The phone is kept awake only while the run lasts; the system setting is expected back once
    // it ends.
    EXPECT_EQ(Service<Sandbox::Phone>().sleepTimeout, Platform::SleepTimeout::NeverSleep);
    StepUntil("the end", [&] { return !run.IsRunning(); });

    EXPECT_TRUE(content->IsInitialisationSuccessful());
    EXPECT_EQ(content->CurrentProgress(), 1);
    EXPECT_EQ(Service<Sandbox::Phone>().sleepTimeout, Platform::SleepTimeout::SystemSetting);
    // Packaged entries do not appear in the stored manifest, which lists just the two downloads.
    EXPECT_THAT(StoredIds(), ElementsAre("velo", "velo_gt_8"));
    // The file name is matched without regard to case, while the returned path has the spelling
    // used on disk.
    EXPECT_EQ(content->GetFilePathByFilename("velo_gt_8", "VELO_GT_8"), Cached("velo_gt_8"));
    EXPECT_EQ(content->GetFirstFileIdByMetadata("APN", "7"), "brisko_diecast_7");
    EXPECT_THAT(content->GetFileIdsByMetadata("electric", true), ElementsAre("velo_gt_8"));

    // The files and the manifest written by the first run must be enough for a new manager to find
    // nothing due.
    StartAndCheck();
    EXPECT_FALSE(content->AnyFileNeedsUpdate());
}

/// The ways in which a file of the data folder is found damaged. Each keeps the file's name.
const std::pair<const char*, std::function<void(const fs::path&)>> Damages[] = {
    {"truncated", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    {"zeroed",
     [](const fs::path& file) { ASSERT_TRUE(Platform::Files::Write(file, std::string(fs::file_size(file), '\0'))); }},
    {"deleted", [](const fs::path& file) { fs::remove(file); }},
    {"random",
     [](const fs::path& file) {
         // The noise has the size of the original, so a check of names and sizes alone would not
         // notice it.
         std::string noise(fs::file_size(file), '\0');
         for (char& byte : noise)
             byte = static_cast<char>(Random::Range(0, 256));
         ASSERT_TRUE(Platform::Files::Write(file, noise));
     }},
};

TEST_F(ContentDelivery, ADamagedFileOfTheCacheIsNoticedAtTheNextStartAndDownloadedAgain) {
    StartAndCheck();
    Download();
    const auto good = Platform::Files::ReadBytes(Cached("velo_gt_8"));
    // Establishes that an intact cache needs no download. Otherwise the sizes above 0 in the loop
    // would prove nothing about the damage.
    StartAndCheck();
    EXPECT_EQ(downloadSize, 0) << "an intact cache is downloaded again";
    // Each turn ends with the file repaired and compared with the good copy, so the next damage
    // again starts from an intact cache.
    for (const auto& [damage, spoil] : Damages) {
        spoil(Cached("velo_gt_8"));
        StartAndCheck();
        EXPECT_FALSE(content->IsAssetAvailable("velo_gt_8")) << damage;
        EXPECT_GT(downloadSize, 0) << damage;
        EXPECT_THAT(Download(), IsEmpty()) << damage;
        EXPECT_EQ(Platform::Files::ReadBytes(Cached("velo_gt_8")), good) << damage;
        // A file that was written again must also come back with access for its owner alone.
        EXPECT_EQ(fs::status(Cached("velo_gt_8")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(ContentDelivery, AnUpdateFetchesOnlyTheChangedEntry) {
    StartAndCheck();
    Download();
    const auto before = Platform::Files::ReadBytes(Cached("velo_gt_8"));

    Serve("second");
    StartAndCheck();
    // The size must equal the car's new release and nothing more, so the unchanged family is not
    // counted. Reading the iterator's first element relies on the channel folder holding a single
    // release.
    EXPECT_EQ(downloadSize, fs::directory_iterator(Edition("second") / "sandbox/releases" / CarChannel)->file_size());
    EXPECT_THAT(Download(), IsEmpty());

    EXPECT_NE(Platform::Files::ReadBytes(Cached("velo_gt_8")), before);
    // The one download dates from the first pass; a second would mean that the update fetched the
    // family again.
    EXPECT_EQ(Releases().DownloadCount(FamilyChannel), 1);
    EXPECT_FALSE(content->AnyFileNeedsUpdate());
}

TEST_F(ContentDelivery, TheCheckDropsWithdrawnEntriesTakesNewMetadataAndComparesPackagedVersions) {
    StartAndCheck();
    Download();

    ServeManifest([](CmsAssetManifest& manifest) {
        std::erase_if(manifest.Entries, [](const CmsEntry& entry) { return entry.Id == "velo"; });
        for (CmsAssetManifestEntry& entry : manifest.Entries) {
            // The key apn occurs twice and the last value itself contains an equals sign. The
            // query below for apn expects the first value, 9.
            entry.MetaData = "apn=9;apn=10;x=1=2";
            if (entry.Id == "ui_common")
                entry.Version = "1";
        }
    });
    // No download follows: the check alone must delete the withdrawn files and take over the new
    // metadata.
    StartAndCheck();
    EXPECT_EQ(content->CurrentDownloadedVersion(), 2);
    EXPECT_FALSE(fs::exists(Cached("velo")));
    EXPECT_TRUE(content->HasFirstFileIdGotMetadata("velo_gt_8", "apn", "9"));
    EXPECT_FALSE(content->AnyFileNeedsUpdate());

    // Version 1, served above, did not call for an update of the packaged bundle, but a far higher
    // number does. A version that is not a number counts as due as well.
    EXPECT_TRUE(content->DoesEntryNeedUpdate({{.Id = "ui_common", .Version = "2000000000"}}));
    EXPECT_TRUE(content->DoesEntryNeedUpdate({{.Id = "ui_common", .Version = "one"}}));
}

TEST_F(ContentDelivery, AFailedEntryIsReportedAndARetryCompletesWithoutDuplicates) {
    struct Case {
        std::function<void()> breakIt;
        CmsInitError expected;
    };
    // Returns an action to be run later, because the fault may only be set after the manifest
    // check. Failing exactly maxAttempts calls uses up the tries of one run, so the retry meets a
    // working service.
    const auto callFails = [](Kolo::StatusCode status) {
        return [=] { Releases().SetCallFault(CarChannel, Fault::Fail, Kolo::Ota::maxAttempts, status); };
    };
    // The faults cover a spoiled payload, a broken transfer, two refused calls and a blocked path.
    // In the last case the file put below velo_gt_8 turns that name into a folder, so the download
    // succeeds and unpacking cannot write its file.
    const Case cases[]{
        {[] { Releases().SetDownloadFault(CarChannel, Fault::Corrupt, 1); },
         {DownloadError, Phase::DownloadDesiredFiles}},
        {[] { Releases().SetDownloadFault(CarChannel, Fault::Cut); }, {DownloadError, Phase::DownloadDesiredFiles}},
        {callFails(Kolo::StatusCode::NotFound), {TargetNotFound, Phase::DownloadDesiredFiles}},
        {callFails(Kolo::StatusCode::Internal), {ExternalError, Phase::DownloadDesiredFiles}},
        {[] { Put(Cached("velo_gt_8") / "in the way"); }, {FileWriteError, Phase::UnpackFiles}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.expected.ToString());
        // Without the stored manifest, the car that the previous case completed is due again, so
        // each case can fail on it.
        fs::remove(LocalAssetManifest::FilePath());
        StartAndCheck();
        test.breakIt();

        EXPECT_THAT(Download(), ElementsAre(test.expected));
        EXPECT_EQ(content->InitPhase(), Phase::Error);
        // The family was finished before the car failed, and it stays recorded despite the error.
        EXPECT_THAT(StoredIds(), ElementsAre("velo"));

        // Cut was set without a count, so it is lifted explicitly. The path is cleared with
        // remove_all because in the last case it is a folder with content.
        Releases().SetDownloadFault(CarChannel, Fault::None);
        fs::remove_all(Cached("velo_gt_8"));
        EXPECT_THAT(Download(), IsEmpty());
        // An exact list: a retry that added the family a second time would fail here.
        EXPECT_THAT(StoredIds(), ElementsAre("velo", "velo_gt_8"));
    }
}

TEST_F(ContentDelivery, AnUnreachableServerEndsTheDownloadsAndAnUnwritableManifestIsReportedAfterIt) {
    StartAndCheck();
    Releases().SetCallFault(FamilyChannel, Fault::Fail);
    // Putting a file below the manifest's path makes that path a folder, so the manifest cannot be
    // written there. It happens after the start, which would otherwise meet the folder.
    Put(LocalAssetManifest::FilePath() / "in the way");

    EXPECT_THAT(Download(), ElementsAre(CmsInitError{ServerUnreachable, Phase::DownloadDesiredFiles},
                                        CmsInitError{FileWriteError, Phase::StoreLocalManifest}));
    // The car comes after the family, and once the server proves unreachable it is not even asked
    // for.
    EXPECT_EQ(Releases().CallCount(CarChannel), 0);
}

TEST_F(ContentDelivery, AnAbortStopsItsOwnRunAndNoLaterOne) {
    StartAndCheck();
    RoutineHost routines;
    const auto abortedRun = [&] {
        const RoutineHandle run = routines.Start(content->PerformDownloadAndCleanup());
        // The abort is requested right after the start, before the run is stepped to its end.
        EXPECT_TRUE(content->AbortInit());
        StepUntil("the end", [&] { return !run.IsRunning(); });
        return content->InitPhase();
    };
    EXPECT_EQ(abortedRun(), Phase::Aborted);
    // An aborted run calls no error callback and leaves no file of the first entry.
    EXPECT_FALSE(errors || fs::exists(Cached("velo")));

    // Here the failing calls end the run as Error although an abort was requested. The clean
    // download after it shows that the unused request does not carry over.
    Releases().SetCallFault(FamilyChannel, Fault::Fail, Kolo::Ota::maxAttempts);
    EXPECT_EQ(abortedRun(), Phase::Error);
    EXPECT_THAT(Download(), IsEmpty());

    // Unlike an abort, a cancel also holds for the run started after it, which stops at its first
    // cleanup with a StateError.
    content->CancelDownload();
    EXPECT_THAT(Download(), ElementsAre(CmsInitError{StateError, Phase::CleanupLocalFiles}));
}

TEST_F(ContentDelivery, AKillDuringAnUpdateLeavesACacheThatTheNextStartRepairs) {
    StartAndCheck();
    Download();
    Serve("second");
    StartAndCheck();
    RoutineHost routines;
    routines.Start(content->PerformDownloadAndCleanup());
    // A single step leaves the update under way, so the restart hits it before it could finish.
    Step();

    KillAndRestart();
    UseFixtureContent();
    StartAndCheck();
    // The car whose update was cut short is no longer listed, so it is downloaded again, while the
    // untouched family stays.
    EXPECT_THAT(StoredIds(), ElementsAre("velo"));
    EXPECT_THAT(Download(), IsEmpty());
    EXPECT_TRUE(content->IsFileLocal("velo_gt_8"));
}

TEST_F(ContentDelivery, StartUpDeletesStraysAndIncompleteEntriesAndSurvivesABrokenManifest) {
    StartAndCheck();
    Download();
    Put(Cached("stray"));
    // One missing companion file is enough to drop the whole velo entry.
    fs::remove(Cached("velo.meta"));

    StartAndCheck();
    EXPECT_THAT(StoredIds(), ElementsAre("velo_gt_8"));
    // The first line is accepted whatever it says; the one after it shows that neither the stray
    // nor the rest of velo remains.
    EXPECT_THAT(content->MakeDebugStringLocalFiles(), ElementsAre(testing::_, "velo_gt_8"));

    // With an unreadable manifest nothing tells which files are good, so the folder is emptied and
    // the start still succeeds.
    Put(LocalAssetManifest::FilePath(), "{ broken");
    StartAndCheck();
    EXPECT_TRUE(content->IsInitialisationSuccessful());
    EXPECT_TRUE(fs::is_empty(CmsUtilities::AssetFolder()));
}

TEST_F(ContentDelivery, EveryKindOfBadManifestEndsTheCheckWithItsErrorType) {
    struct Case {
        std::string version;
        std::string payload;
        CmsErrorType expected;
    };
    // Bad JSON, a wrong type and the version "2.1" are format errors, and an empty payload is a
    // download error. A payload of "null" and a channel without any release both pass as None.
    for (const Case& test : {Case{"2", "{ broken", FileFormatError}, Case{"2", R"({"Entries": 5})", FileFormatError},
                             Case{"2.1", "{}", FileFormatError}, Case{"2", "", DownloadError}, Case{"2", "null", None},
                             Case{"", "", None}}) {
        SCOPED_TRACE(test.version + " " + test.payload);
        // Removes the manifest of the previous turn, which would otherwise still be served in the
        // case that publishes nothing.
        Releases().Clear(ManifestChannel);
        if (!test.version.empty())
            Releases().Publish(ManifestChannel, test.version, ToBytes(test.payload));
        StartAndCheck();

        EXPECT_EQ(checkError, test.expected);
        EXPECT_EQ(content->InitPhase(), test.expected == None ? Phase::Successful : Phase::Error);
        EXPECT_FALSE(content->AnyFileNeedsUpdate());
    }
}

TEST_F(ContentDelivery, AnswersForOtherChannelsDoNotDisturbADownload) {
    StartAndCheck();
    const Kolo::ReleaseInfo firmware{.ChannelLabel = "firmware", .Version = "1"};
    // On every frame of the download, the shared downloader and client receive a payload, an empty
    // release answer and an error, all labelled for a foreign channel.
    Service<Runtime>().FrameStarted.Add(this, [&] {
        Kolo::Downloader::Shared()->DownloadCompleteHandler(Bytes{1}, std::nullopt, firmware);
        SharedReleaseClient().OnReceiveReleaseInfo(std::nullopt, "firmware");
        SharedReleaseClient().OnReceiveError(Kolo::Error::INVALID_SERVER_RESPONSE, std::nullopt, "firmware");
    });

    EXPECT_THAT(Download(), IsEmpty());
    // The handler refers to the local firmware value, so it has to be gone before the test
    // returns.
    Service<Runtime>().FrameStarted.RemoveAll(this);
}

TEST_F(ContentDelivery, NamesFromOutsideNeverLeaveTheCache) {
    const fs::path outside = Cached("../outside");
    CmsAssetUnpacker unpacker;
    // A path that climbs out, the same place spelled without the dots, and a name with a
    // subfolder.
    for (const std::string& name :
         {std::string("../outside"), outside.lexically_normal().string(), std::string("a/b")}) {
        const CmsAssetResult result{{}, ZipOf({name, "good"})};
        unpacker.StartUnpacking(&result);
        EXPECT_EQ(unpacker.ErrorType, FileWriteError) << name;
        // The good file comes after the bad name, so its presence shows that unpacking went on.
        // Removing it also prevents a leftover from satisfying the next turn.
        EXPECT_TRUE(fs::remove(Cached("good")));
        EXPECT_FALSE(fs::exists(outside) || fs::exists(Cached("a")));
    }

    // The file must exist now, so that its survival at the end means something.
    Put(outside);
    LocalAssetManifest manifest;
    manifest.ServerManifest.Entries.push_back({{.Id = "evil", .ContainedFiles = {"../outside"}}, "channel"});
    // Cleaning reports no error for the foreign name but leaves the file alone; verification then
    // drops the entry.
    EXPECT_EQ(DynamicAssetCleaner::CleanAsset(manifest.ServerManifest.Entries[0]), None);
    EXPECT_THAT(DynamicAssetCleaner::VerifyAndClearLocalFiles(manifest), IsEmpty());
    EXPECT_THAT(manifest.ServerManifest.Entries, IsEmpty());
    EXPECT_TRUE(fs::exists(outside));
}

TEST_F(ContentDelivery, UnpackingTellsABadArchiveFromAnIncompleteOne) {
    CmsAssetUnpacker unpacker;
    // A payload too short for a signature and one that merely starts with PK are format errors. A
    // readable archive that lacks the listed file "two" is a write error instead.
    for (const auto& [payload, expected] :
         {std::pair(ToBytes("P"), FileFormatError), std::pair(ToBytes("PK, but no more"), FileFormatError),
          std::pair(ZipOf({"one"}), FileWriteError), std::pair(ZipOf({"one", "two"}), None)}) {
        const CmsAssetResult result{{{.ContainedFiles = {"one", "two"}}}, payload};
        unpacker.StartUnpacking(&result);
        EXPECT_EQ(unpacker.ErrorType, expected);
    }
}

TEST_F(ContentDelivery, TheTestPopupShowsTheNewestTextOrAnError) {
    // Every call opens a new popup, so no text is carried over from the previous result.
    const auto result = [this] {
        Demo1Popup popup;
        popup.StartDemoPopup();
        StepUntil("the check", [&] { return popup.IsComplete; });
        return popup.ResultText;
    };
    Releases().Clear("cms-test-demo1");
    EXPECT_EQ(result(), "DownloadError");
    Releases().Publish("cms-test-demo1", "1", ToBytes("no archive"));
    EXPECT_EQ(result(), "DownloadError");
    // Version 2 is published beside the unusable version 1, and the popup must take the newer one.
    Releases().Publish("cms-test-demo1", "2", ZipOf({"demo1text.txt"}));
    EXPECT_EQ(result(), "text of demo1text.txt");
}

TEST(DownloadSizeText, IsCutToWholeUnits) {
    // Fractions are dropped, not rounded: 1048575 is one byte short of 1024 KB and gives 1023KB,
    // and 1610612736 is one and a half GB and gives 1GB. GB is the largest unit, so 2 to the power
    // of 41 stays 2048GB, and negative sizes stay in bytes.
    const std::pair<int64_t, const char*> cases[]{{-5, "-5B"},         {1023, "1023B"},     {1024, "1KB"},
                                                  {1048575, "1023KB"}, {1610612736, "1GB"}, {1ll << 41, "2048GB"}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(CmsUtilities::MakeReadibleDownloadSizeString(bytes), text);
}

} // namespace
} // namespace Testing
