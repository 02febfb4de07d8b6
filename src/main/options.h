#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Main {

/// The command line.
struct Options {
    /// Throws `std::invalid_argument` with a line for the user.
    static Options Parse(const std::vector<std::string>& arguments);
    static std::string Usage();

    bool showHelp = false;
    bool showVersion = false;
    std::filesystem::path dataFolder;
    /// None when no file was named and the default one does not exist.
    std::optional<std::filesystem::path> settingsFile;
    std::optional<uint64_t> seed;
    /// Steps for `ScriptPlayer` to play; the game then quits at their end.
    std::optional<std::filesystem::path> scriptFile;
    /// Opens the slingshot playground, which no menu leads to, once the home screen is up.
    bool openPlayground = false;
    /// The garage play-set experience takes the window over once the app has booted.
    bool pylex = false;
};

} // namespace Main
