/*
 * A command-line tool that builds, packages and publishes content, with one table row for each
 * command. `main` parses the options, `FindCommand` picks the row and checks the arguments against
 * it, and the row's function runs with an `Invocation`, which hands out the arguments and provides
 * the HTTP client and its settings. Where answers arrive through callbacks, a command keeps the
 * engine stepping in `RunUntil` until a flag is set. Failures travel as exceptions to `main`,
 * which prints them and returns 1.
 */
#include "content/cms/cms_downloaders.h"
#include "content/tools/cms_manifest_generator.h"
#include "content/tools/cms_tool_utilities.h"
#include "content/tools/offline_asset_bundle_processing.h"
#include "content/tools/single_file_downloader.h"
#include "devicelink/sdk/sdk_settings.h"
#include "engine/runtime.h"
#include "platform/files.h"
#include "platform/qt/qt_http_client.h"
#include "tools/content/pipeline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <thread>

namespace Tools {
namespace fs = std::filesystem;
using namespace Nimbra;
using namespace std::chrono_literals;

namespace {

constexpr auto QueryTimeout = 5s;

/// A command's arguments, and the engine that the release-channel client runs on.
class Invocation : public Object {
public:
    // The parser is kept by reference and must outlive this object. The settings are provided for
    // local commands too, with an empty host if none was given; `FindCommand` has already refused
    // a missing host where one is needed.
    explicit Invocation(const QCommandLineParser& parser) : _parser(parser) {
        Provide(std::make_shared<Kolo::SdkSettings>(Option("host"), Option("port")));
        Provide(Platform::MakeQtHttpClient());
    }

    // Position 0 holds the command's name, so `Argument(0)` is the word after it. The index is not
    // checked here: it relies on `FindCommand` having compared the number of words with the table.
    std::string Argument(int index) const { return _parser.positionalArguments()[index + 1].toStdString(); }
    std::string Option(const char* name) const { return _parser.value(name).toStdString(); }

    // For "bundle out a b", an index of 1 gives "a" and "b".
    std::vector<fs::path> ArgumentsFrom(int index) const {
        std::vector<fs::path> paths;
        for (const QString& argument : _parser.positionalArguments().mid(index + 1))
            paths.emplace_back(argument.toStdString());
        return paths;
    }

    std::vector<std::string> Options(const char* name) const {
        std::vector<std::string> values;
        for (const QString& value : _parser.values(name))
            values.push_back(value.toStdString());
        return values;
    }

    // The flag is taken by reference because callbacks change it while the loop runs. There is no
    // time limit, so failure has to set it just as success does.
    void RunUntil(const bool& isDone) {
        constexpr auto frame = 10ms;
        while (!isDone) {
            std::this_thread::sleep_for(frame);
            QCoreApplication::processEvents();
            // The engine is told that 0.01 seconds passed on each turn, whatever the turn really
            // took.
            _runtime.Step(std::chrono::duration<float>(frame).count());
        }
    }

private:
    const QCommandLineParser& _parser;
    Runtime _runtime{std::make_shared<WallClock>()};
};

void Check(bool holds, const std::string& message) {
    if (!holds)
        throw std::runtime_error(message);
}

void Assemble(Invocation& call) {
    AssembleContent(FindBundleSources(call.ArgumentsFrom(1)), call.Argument(0));
}

void Bundle(Invocation& call) {
    // The delivery option plays no part here: built-in, packaged and downloaded bundles all land
    // in the one output folder.
    for (const auto& [name, source] : FindBundleSources(call.ArgumentsFrom(1)))
        fmt::print("{} {}\n", BuildBundle(name, source, call.Argument(0)), name);
}

void List(Invocation& call) {
    OfflineAssetBundleProcessing::SaveFile(false, call.Argument(0), fs::absolute(call.Argument(1)));
}

void Generate(Invocation& call) {
    const fs::path lists = call.Argument(2);
    const fs::path output = fs::absolute(call.Argument(3));
    CmsManifestGenerator generator;
    Require(generator.Init(lists / "blacklist.txt", lists / "unlicensed.txt", lists / "electric.txt"), generator);
    // Discovery looks at the Android folder alone, whereas generating the assets further down is
    // given the parent folder with both platforms.
    Require(generator.DiscoverAssets(call.Argument(0), fs::path(call.Argument(1)) / "Android"), generator);
    // Comes before the package options, which edit the packaged list. The new manifest later goes
    // to the same output folder, so successive runs build on one another.
    generator.ReadPackagedManifestFromFile(output);
    for (const std::string& name : call.Options("increment"))
        generator.AddAssetToIncrementList(name);
    for (const std::string& name : call.Options("package"))
        Check(generator.AddOrReplaceAssetToPackagedList(name), "There is no bundle " + name);
    // Runs after the additions, so a bundle named by both options ends up not packaged.
    for (const std::string& name : call.Options("unpackage"))
        generator.RemoveAssetFromPackagedList(name);

    const QTemporaryDir scratch;
    Check(scratch.isValid(), scratch.errorString().toStdString());
    Require(generator.GenerateAssetsQELVO(call.Argument(1), output, scratch.filePath("work").toStdString()), generator);
    Require(generator.GeneratePackagedAssetManifest(output), generator);
    fmt::print("Packaged: {}\nDownloaded: {}\n", Join(generator.PackagedAssetStrings(), " "),
               Join(generator.UnpackagedAssetStrings(), " "));
}

void Head(Invocation& call) {
    const auto version = CmsToolUtilities::GetLatestVersionForChannel(call.Argument(0), QueryTimeout);
    Check(version.has_value(), "No answer for the channel " + call.Argument(0));
    fmt::print("{}\n", *version);
}

void Upload(Invocation& call) {
    // Read before anything is asked of the network, so a wrong path fails at once.
    const auto payload = Platform::Files::ReadBytes(call.Argument(1));
    Check(payload.has_value(), call.Argument(1) + " cannot be read");

    bool isDone = false;
    std::string error;
    // Both handlers are in place before the upload starts, so no answer can arrive unheard.
    SharedReleaseClient().OnUploadCompleted.Add(&call, [&](const Kolo::ReleaseMetadata& release) {
        fmt::print("{}\n", release.Version);
        isDone = true;
    });
    SharedReleaseClient().OnReceiveError.Add(&call, [&](Kolo::Error code, const auto& failure, const std::string&) {
        // `failure` can be empty, and then the code's name stands in. The check after the wait
        // tells failure from success by this text alone.
        error = failure ? failure->what() : EnumName(code);
        isDone = true;
    });
    // This check must come before the wait: if no upload was started, no handler would ever set
    // `isDone`.
    Check(CmsToolUtilities::StartFileUpload(*payload, call.Argument(0), call.Option("notes"), call.Option("summary"),
                                            CmsToolUtilities::OpenChannel(QueryTimeout).get()),
          "The channel " + call.Argument(0) + " gave no version to count from");
    call.RunUntil(isDone);
    Check(error.empty(), error);
}

void UploadTest(Invocation&) {
    CmsToolUtilities::UploadFileToChannelDebug().get();
}

void Releases(Invocation& call) {
    SingleFileDownloader downloader;
    downloader.ChannelName = call.Argument(0);
    downloader.GetVersions();
    // `RunUntil` watches the downloader's own member, so the downloader has to stay alive and in
    // place during the wait.
    call.RunUntil(downloader.IsComplete);
    Check(downloader.Error.empty(), downloader.Error);
    for (const Kolo::ReleaseInfo& release : downloader.ReleaseInfos())
        fmt::print("{} {}\n", release.Version, release.Checksum);
}

void Download(Invocation& call) {
    // With an absolute path, a bare name such as "a.zip" still yields a destination folder, the
    // working one.
    const fs::path file = fs::absolute(call.Argument(2));
    SingleFileDownloader downloader;
    downloader.ChannelName = call.Argument(0);
    downloader.DestinationFolder = file.parent_path();
    downloader.OutputFileName = file.filename();
    downloader.StartDownload(call.Argument(1));
    call.RunUntil(downloader.IsComplete);
    Check(downloader.Error.empty(), downloader.Error);
}

struct Command {
    std::string_view name;
    /// One word for each; the last may end in "..." to take more.
    std::string_view arguments;
    std::string_view summary;
    // Lets `FindCommand` refuse a missing `--host` before any client is made.
    bool needsHost;
    void (*run)(Invocation&);
};

// The help text and the argument check are both drawn from this table, so a new command needs only
// a function and a row. The rows appear in the help in this order.
constexpr Command Commands[]{
    {"assemble", "SHARE SOURCES...", "Lay out the app's content and channels", false, Assemble},
    {"bundle", "OUTPUT SOURCES...", "Build each sub-folder as a bundle", false, Bundle},
    {"list", "BUNDLES FILE", "Write a built-in bundle list", false, List},
    {"generate", "CARS BUNDLES LISTS OUTPUT", "Write payloads and manifests", true, Generate},
    {"head", "CHANNEL", "Print the newest version", true, Head},
    {"releases", "CHANNEL", "List the releases", true, Releases},
    {"download", "CHANNEL VERSION FILE", "Save a release's payload", true, Download},
    {"upload", "CHANNEL FILE", "Publish a file as the next release", true, Upload},
    {"upload-test", "", "Stage a payload on the test channel", true, UploadTest},
};

std::string Description() {
    std::string text = "Builds, packages and publishes Qelvo's content.\n\nCommands:\n";
    for (const Command& command : Commands)
        text += fmt::format("  {:<36}{}\n", fmt::format("{} {}", command.name, command.arguments), command.summary);
    return text + "\nFor generate, BUNDLES holds the folders Android and iOS, and LISTS holds\n" +
           "blacklist.txt, unlicensed.txt and electric.txt. Uploads take their token\nfrom " +
           CmsToolUtilities::UploadTokenVariable + ".";
}

const Command& FindCommand(const QCommandLineParser& parser) {
    const QStringList words = parser.positionalArguments();
    // `value(0)` gives an empty string when there are no words at all, where indexing would be out
    // of range. No row has an empty name, so this ends in the message below.
    const Command* command = std::ranges::find(Commands, words.value(0).toStdString(), &Command::name);
    Check(command != std::end(Commands), "Name a command; --help lists them");

    // Words are counted by the single spaces between them: "SHARE SOURCES..." has one space and
    // wants two arguments. An empty text must be caught apart, or it would count as one.
    const qsizetype wanted = command->arguments.empty() ? 0 : std::ranges::count(command->arguments, ' ') + 1;
    const qsizetype given = words.size() - 1;
    // For "bundle", two arguments are the least and more are accepted because of the dots; for
    // "head", exactly one will do.
    Check(given == wanted || (given > wanted && command->arguments.ends_with("...")),
          fmt::format("Usage: {} {}", command->name, command->arguments));
    Check(!command->needsHost || parser.isSet("host"), "This command needs --host");
    return *command;
}

} // namespace
} // namespace Tools

int main(int argc, char** argv) {
    // Has to exist before the parser processes its arguments and before `Invocation` makes the Qt
    // client, and it outlives both.
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromStdString(Tools::Description()));
    parser.addHelpOption();
    parser.addPositionalArgument("command", "One of the commands above, and its arguments.");
    parser.addOptions({{"host", "The release service's host.", "name"},
                       {"port", "Its port.", "number", "700"},
                       {"increment", "generate: raise this bundle's version.", "bundle"},
                       {"package", "generate: ship this bundle inside the app.", "bundle"},
                       {"unpackage", "generate: stop shipping it inside the app.", "bundle"},
                       {"notes", "upload: the release notes.", "text"},
                       {"summary", "upload: the release's summary.", "text"}});
    // Prints the help or complains of an unknown option and ends the program by itself, so neither
    // case reaches the code below.
    parser.process(application);

    Engine::Log::SetEnabled(false);
    try {
        // Stands inside the `try`, so that usage errors are reported like any other failure. The
        // reference stays valid because it points into the constant table.
        const Tools::Command& command = Tools::FindCommand(parser);
        Tools::Invocation call(parser);
        command.run(call);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "content_tool: {}\n", error.what());
        return 1;
    }
}
