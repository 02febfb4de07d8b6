#include "main/settings.h"
#include "platform/files.h"

#include <unistd.h>

#include <cstring>

namespace {

const std::filesystem::path& File() {
    static const std::filesystem::path file = [] {
        const auto folder =
            std::filesystem::temp_directory_path() / ("qelvo-fuzz-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return folder / "settings.json";
    }();
    return file;
}

} // namespace

/// A settings file may be as long as the player makes it: inputs reach far past the depth at which a reader without a
/// limit would run out of stack (some 20,000 levels in 40 KB), unless the command line says otherwise.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<char*> arguments(*argv, *argv + *argc);
    static char longInputs[] = "-max_len=262144";
    const bool given = std::any_of(arguments.begin(), arguments.end(),
                                   [](const char* argument) { return std::strncmp(argument, "-max_len=", 9) == 0; });
    if (!given) {
        arguments.insert(arguments.begin() + 1, longInputs);
        *argc = static_cast<int>(arguments.size());
        arguments.push_back(nullptr);
        *argv = arguments.data();
    }
    return 0;
}

/// The settings file that the player names is read safely whatever it holds: a mistake is a `LoadError`.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!Platform::Files::Write(File(), std::string_view(reinterpret_cast<const char*>(data), size)))
        std::abort();
    try {
        Main::Settings::Load(File());
    } catch (const Engine::LoadError&) {
    }
    return 0;
}
