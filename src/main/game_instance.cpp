/*
 * Assembles one run of the game and drives it from start to exit. The constructor readies the data
 * folder, registers the content folders and provides the services; Boot then loads the first
 * scene. RunUntilQuit steps the runtime at a steady pace until something asks it to quit, and ends
 * in ShutDown, which keeps stepping so that background work can finish. Signals reach that loop
 * through one atomic flag shared by the whole process.
 */
#include "main/game_instance.h"

#include "app/core/boot_sequence.h"
#include "engine/core/background_work.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/data/resources.h"
#include "engine/qt/qt_host.h"
#include "engine/scene/scenes.h"
#include "main/pylex_host.h"
#include "main/wiring/wiring.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/qt/qt_http_client.h"
#include "sandbox/server_thread.h"

#include <fmt/core.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <thread>

namespace Main {
using namespace Engine;
using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

namespace {

/// The data folder and all in it become the owner's alone. Throws, naming the folder and what to do, when the game
/// cannot write there.
void PrepareDataFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // Writing a real file also finds what permission bits alone do not show, such as a read-only
    // mount.
    const fs::path probe = folder / ".writable";
    if (!Platform::Files::CreateFolders(folder, Platform::Files::Access::OwnerOnly) ||
        !Platform::Files::Write(probe, "", Platform::Files::Access::OwnerOnly))
        throw std::runtime_error(fmt::format("{}: the data folder cannot be written to ({}); make it yours to write, "
                                             "or name another with --data-dir",
                                             folder.string(), std::strerror(errno)));
    std::error_code error;
    fs::remove(probe, error);
    fs::permissions(folder, fs::perms::owner_all, error);
    // Those of an earlier version were readable by everybody.
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        // Changing permissions follows links, so links are passed over to leave their targets,
        // perhaps outside the folder, as they are.
        if (!entry->is_symlink(error))
            fs::permissions(entry->path(), fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove,
                            error);
    }
}

} // namespace

// The data folder is made ready first because the preferences and the server are given paths
// inside it. The runtime and the server share one clock.
GameInstance::GameInstance(const LaunchConfig& config) : _runtime(config.clock), _pylex(config.pylex) {
    const std::filesystem::path share = ShareFolder();
    PrepareDataFolder(config.dataFolder);
    Random::Seed(config.seed);
    Resources::AddRoot(share / "assets");
    Resources::AddRoot(share / "resources");

    const Settings::Window& window = config.settings.window;
    const auto host = std::make_shared<QtHost>(
        QtHost::Config{share, {window.width, window.height}, window.fullScreen, config.headless});
    Provide<Host>(host);
    Provide(host);
    Provide(std::make_shared<Platform::AppInfo>(Version(), config.dataFolder, share / "StreamingAssets"));
    Provide(std::make_shared<Platform::Preferences>(config.dataFolder / "preferences.json"));
    Provide(std::make_shared<Sandbox::ServerThread>(config.dataFolder / "sandbox", share / "sandbox", config.clock));
    Provide(Platform::MakeQtHttpClient());

    WirePhone(config);
    WireSound(config);
    WireBundles(config);
    WireAccounts(config);
    WireBilling(config);
    WireToys(config);
}

std::string GameInstance::Version() {
    return QELVO_VERSION;
}

std::filesystem::path GameInstance::ShareFolder() {
    // Linux links this path to the running executable, so the working directory plays no part:
    // /opt/qelvo/bin/qelvo gives /opt/qelvo/bin/share.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "share";
}

void GameInstance::Boot() {
    // Set in both cases and before the scene loads, so that a true from an earlier instance in the
    // process does not linger.
    Nimbra::BootSequence::HandsOverAfterBoot() = _pylex;
    if (_pylex)
        PylexHostBehaviour::Create();
    Scenes::Load("ExpansionGate", LoadMode::Replace);
}

namespace {

/// Set by the signal handler, which may do nothing else; the frame loop, which wakes at least ten times a second,
/// does the quitting.
std::atomic<bool> quitSignalled = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void OnQuitSignal(int) {
    quitSignalled.store(true);
}

} // namespace

void GameInstance::QuitOnSignals() {
    struct sigaction action{};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // The game may be stuck: the next signal of the kind has its default effect.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    // Each signal is reset on its own: SIGINT followed by SIGTERM just sets the flag twice, while
    // a second SIGINT ends the process.
    for (const int signal : {SIGINT, SIGTERM})
        sigaction(signal, &action, nullptr);
}

void GameInstance::RunUntilQuit(const std::function<void()>& betweenFrames) {
    auto previous = SteadyClock::now();
    auto due = previous;
    while (!_runtime.IsQuitting()) {
        if (quitSignalled.exchange(false)) {
            _runtime.Quit();
            continue;
        }
        if (betweenFrames)
            betweenFrames();
        const auto now = SteadyClock::now();
        // The step covers the time since the previous frame began, sleep included, so game time
        // keeps up with real time at any frame rate.
        _runtime.Step(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        const int rate = _runtime.IsPaused() ? 10 : _runtime.targetFrameRate > 0 ? _runtime.targetFrameRate : 60;
        // At 60 frames a second the next frame is due about 16.7 ms after the last due time. A 5
        // ms frame sleeps for the rest; after a 50 ms frame the due time moves up to now, so lost
        // frames are not made up in a burst.
        due = std::max(due + SteadyClock::duration(1s) / rate, SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
    ShutDown();
}

void GameInstance::ShutDown() {
    _runtime.Quit();
    const auto deadline = SteadyClock::now() + 3s;
    // A request may take a few frames to leave, and may be followed by another.
    for (int quietFrames = 0; quietFrames < 3 && SteadyClock::now() < deadline;) {
        _runtime.Step(1e-3f);
        // Pending work sets the count back to zero, so the loop needs three quiet frames in a row:
        // work that ends before the fifth frame lets it stop after the seventh.
        quietFrames = BackgroundWork::AnyPending() ? 0 : quietFrames + 1;
        std::this_thread::sleep_for(1ms);
    }
}

} // namespace Main
