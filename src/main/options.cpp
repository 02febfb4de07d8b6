/*
 * Builds the options from defaults, the environment and the command line. The default folders are
 * worked out first and the arguments then read from left to right, so a named path replaces its
 * default and the last of a repeated option wins. Bad input throws, with a message meant for the
 * user.
 */
#include "main/options.h"

#include "engine/core/strings.h"

#include <cstdlib>

namespace Main {
namespace fs = std::filesystem;

namespace {

// A relative or empty variable counts as unset. XDG_DATA_HOME=/data gives /data/qelvo; without it,
// HOME=/home/me gives /home/me/.local/share/qelvo, and without HOME the path starts at the working
// directory.
fs::path XdgFolder(const char* variable, const char* belowHome) {
    if (const char* folder = std::getenv(variable); folder && fs::path(folder).is_absolute())
        return fs::path(folder) / "qelvo";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / belowHome / "qelvo";
}

} // namespace

Options Options::Parse(const std::vector<std::string>& arguments) {
    Options options;
    options.dataFolder = XdgFolder("XDG_DATA_HOME", ".local/share");
    std::error_code ignored;
    // Only an existing default file is taken, so a first run without one is no error. A file named
    // by --settings is not checked here.
    if (const fs::path file = XdgFolder("XDG_CONFIG_HOME", ".config") / "settings.json"; fs::exists(file, ignored))
        options.settingsFile = file;

    for (size_t i = 0; i < arguments.size(); ++i) {
        const size_t equals = arguments[i].find('=');
        const std::string name = arguments[i].substr(0, equals);
        // Call it once at most for an option, since it may move i on. "--seed=7" leaves i alone,
        // while "--seed" "7" steps onto the 7 so that the loop does not read it as an option. An
        // empty or absent value throws.
        const auto value = [&] {
            const bool follows = equals == std::string::npos;
            const std::string text = !follows                 ? arguments[i].substr(equals + 1)
                                     : ++i < arguments.size() ? arguments[i]
                                                              : "";
            if (text.empty())
                throw std::invalid_argument(name + " needs a value");
            return text;
        };

        // The last branch is reached for --seed alone. It assigns and then tests whether a number
        // was held, not its value, so a seed of 0 is accepted.
        if (name == "--help")
            options.showHelp = true;
        else if (name == "--version")
            options.showVersion = true;
        else if (name == "--data-dir")
            options.dataFolder = fs::absolute(value());
        else if (name == "--settings")
            options.settingsFile = value();
        else if (name == "--playground")
            options.openPlayground = true;
        else if (name == "--pylex")
            options.pylex = true;
        else if (name == "--script")
            options.scriptFile = value();
        else if (name != "--seed")
            throw std::invalid_argument("unknown option " + name + "; try --help");
        else if (!(options.seed = Engine::ParseNumber<uint64_t>(value())))
            throw std::invalid_argument("--seed needs a whole number that is not negative");
    }
    return options;
}

// The defaults named here must be kept in step with the folders that Parse builds.
std::string Options::Usage() {
    return "Usage: qelvo [OPTION]...\n"
           "Scan, collect, upgrade and race connected toy cars.\n\n"
           "  --data-dir FOLDER  where progress is kept (default: $XDG_DATA_HOME/qelvo)\n"
           "  --settings FILE    the settings file (default: $XDG_CONFIG_HOME/qelvo/settings.json)\n"
           "  --seed NUMBER      seeds the game's random source\n"
           "  --playground       opens the slingshot playground once the home screen is up\n"
           "  --pylex            plays the garage play-set experience in place of the game\n"
           "  --script FILE      plays the steps of FILE with real input, then quits; fails if a step cannot be taken\n"
           "  --version          prints the version\n"
           "  --help             prints this text\n";
}

} // namespace Main
