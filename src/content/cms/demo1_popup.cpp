/*
 * Runs a chain of awaited steps: find the newest release of a fixed test channel, download it
 * through a made-up manifest entry, unpack it into the shared cache folder and read one text file
 * from there. A failure at any step ends in Finish without a text.
 */
#include "content/cms/demo1_popup.h"

#include "app/core/routine_runner.h"
#include "content/cms/cms_cache.h"
#include "content/cms/cms_downloaders.h"
#include "platform/files.h"

namespace Nimbra {
namespace {

constexpr const char* Channel = "cms-test-demo1";
constexpr const char* TextFile = "demo1text.txt";

class NewestReleaseSearch : public CmsChannelWorker {
public:
    // The search starts on construction, so the routine only has to await the object.
    NewestReleaseSearch() { FindNewestRelease(Channel); }

    std::optional<Kolo::ReleaseInfo> Result;

private:
    std::string Describe() const override { return "Demo1Popup"; }

    void OnReleaseFound(const std::optional<Kolo::ReleaseInfo>& release) override {
        Result = release;
        Complete();
    }
};

} // namespace

void Demo1Popup::StartDemoPopup() {
    IsComplete = false;
    RoutineRunner::StartRoutine(FinishGetLatestInfo());
}

Routine Demo1Popup::FinishGetLatestInfo() {
    NewestReleaseSearch search;
    co_await search;
    if (!search.Result)
        co_return Finish(std::nullopt);

    // The inner braces fill the CmsEntry base, and Channel lands in ChannelName.
    CmsAssetResult result{
        {{.Id = "Demo1Popup", .ContainedFiles = {TextFile}, .Version = search.Result->Version}, Channel}};
    CmsAssetDownloader downloader;
    downloader.StartDownloading(result.ManifestEntry);
    co_await downloader;
    if (downloader.ErrorType != CmsErrorType::None)
        co_return Finish(std::nullopt);

    // File may be dereferenced only because the error check above has passed.
    result.File = std::move(*downloader.File);
    CmsAssetUnpacker unpacker;
    // Not awaited: the outcome is read straight after the call.
    unpacker.StartUnpacking(&result);
    Finish(unpacker.ErrorType == CmsErrorType::None ? Platform::Files::ReadText(CmsUtilities::AssetFolder() / TextFile)
                                                    : std::nullopt);
}

void Demo1Popup::Finish(const std::optional<std::string>& text) {
    // IsComplete is set last, so whoever polls it finds the text ready.
    ResultText = text.value_or("DownloadError");
    IsComplete = true;
}

} // namespace Nimbra
