#pragma once

#include "engine/runtime.h"
#include "main/settings.h"

#include <functional>

namespace Main {

struct LaunchConfig {
    Settings settings;
    std::filesystem::path dataFolder;
    uint64_t seed = 0;
    std::shared_ptr<Engine::WallClock> clock = std::make_shared<Engine::WallClock>();
    /// No window and no sound device.
    bool headless = false;
    /// A new player of the built-in game server starts with the toy bench's cars scanned.
    bool starterToyCars = false;
    /// The garage play-set experience in place of the game's front end.
    bool pylex = false;
};

/// One run of the game: the engine with every service provided and no scene loaded yet. The real program and the
/// tests share it, so that they run the same thing.
class GameInstance {
public:
    explicit GameInstance(const LaunchConfig& config);

    static std::string Version();
    /// The folder of content that the build puts beside the executable.
    static std::filesystem::path ShareFolder();

    void Boot();
    /// From now on SIGINT and SIGTERM quit as closing the window does, saving first. A second one ends the program
    /// at once.
    static void QuitOnSignals();
    /// Steps frames in real time until the game quits. `betweenFrames` runs before each frame.
    void RunUntilQuit(const std::function<void()>& betweenFrames = {});
    /// Tells the game to quit, and gives its last requests a moment to finish.
    void ShutDown();

    Engine::Runtime& GetRuntime() { return _runtime; }

private:
    Engine::Runtime _runtime;
    bool _pylex = false;
};

} // namespace Main
