#pragma once

#include "engine/data/fields.h"

#include <filesystem>

namespace Main {

/// The settings file: a JSON object of sections, each optional. A service whose host is not set gets its stand-in.
struct Settings {
    struct Window {
        void Bind(Engine::Fields& fields);

        int width = 1280;
        int height = 720;
        bool fullScreen = false;
    };

    /// Throws `Engine::LoadError`, naming the file.
    static Settings Load(const std::filesystem::path& file);
    void Bind(Engine::Fields& fields);

    Window window;
};

} // namespace Main
