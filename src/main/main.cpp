/*
 * Turns the parsed command line into a running game and an exit code. Help and version are
 * answered before anything is loaded; otherwise the settings and script are read, the toolkit
 * started and the game booted. A callback before each frame then retries the playground switch and
 * advances the script. Exceptions derived from std::exception end up in main as one line on stderr
 * and exit code 1.
 */
#include "app/core/application_behaviour.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "engine/core/log.h"
#include "engine/qt/qt_host.h"
#include "main/game_instance.h"
#include "main/options.h"
#include "main/script_player.h"

#include <fmt/core.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

/// The game keeps its log to itself once it runs; QELVO_LOG in the environment prints all of it.
void PrintWholeLogIfAsked() {
    if (!std::getenv("QELVO_LOG"))
        return;
    // The level's number picks the label, so the labels must stay in the order of Log::Level and
    // cover each of its values.
    Engine::Log::SetSink([](Engine::Log::Level level, std::string_view message) {
        static constexpr std::array labels{"info", "warning", "error", "fault"};
        fmt::print(stderr, "[{}] {}\n", labels[static_cast<size_t>(level)], message);
    });
}

/// Switches to the playground the first time that the home screen can take it.
bool OpenPlaygroundWhenHome() {
    using namespace Nimbra;
    const auto contexts = ApplicationBehaviour::NimbraMetaStateManager();
    const auto screens = ApplicationBehaviour::ScreenManager();
    if (!contexts || !screens || !contexts->IsCurrentContext(MetaStateContextType::Frontend) ||
        screens->CurrentSetScreen() != EnumName(ScreenEnums::HOME) || !screens->CanDoAction(UIActions::SetScreen))
        return false;
    const auto current = contexts->GetCurrentContext();
    // A refused switch returns false too, so the caller tries again on the next frame.
    return current && current->SwitchContext(MetaStateContextType::Slingshot);
}

int Run(const Main::Options& options) {
    PrintWholeLogIfAsked();
    if (options.showHelp || options.showVersion) {
        fmt::print("{}", options.showHelp ? Main::Options::Usage() : "qelvo " + Main::GameInstance::Version() + "\n");
        return 0;
    }

    const Main::LaunchConfig config{
        .settings = options.settingsFile ? Main::Settings::Load(*options.settingsFile) : Main::Settings{},
        .dataFolder = options.dataFolder,
        .seed = options.seed.value_or(std::random_device{}()),
        .starterToyCars = true,
        .pylex = options.pylex,
    };
    // Loaded before the toolkit starts, so that a script file that cannot be loaded ends the run
    // before a window opens.
    std::optional<Main::ScriptPlayer> script;
    if (options.scriptFile)
        script = Main::ScriptPlayer::Load(*options.scriptFile);
    // Declared before the game so that it is destroyed after it: locals go in reverse order.
    const auto toolkit = Engine::StartToolkit(config.headless);
    Main::GameInstance game(config);
    game.Boot();
    Main::GameInstance::QuitOnSignals();
    bool playgroundPending = options.openPlayground;
    game.RunUntilQuit([&] {
        if (playgroundPending && OpenPlaygroundWhenHome())
            playgroundPending = false;
        // Advance returns false both at the end and on failure; the failure field tells them
        // apart, and a failure is reported only after the game has shut down.
        if (script && !script->Advance()) {
            game.GetRuntime().Quit();
            if (!script->failure)
                fmt::print("qelvo: the script has run to its end\n");
        }
    });
    if (script && script->failure) {
        fmt::print(stderr, "qelvo: the script failed. {}\n", *script->failure);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(Main::Options::Parse({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        fmt::print(stderr, "qelvo: {}\n", error.what());
        return 1;
    }
}
