#pragma once

#include "backend/accounts/account_settings.h"
#include "engine/data/fields.h"
#include "platform/game_server_client.h"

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

    /// Handed to the collector client. The one built in keeps its records in the data folder, whatever these say.
    struct Analytics {
        void Bind(Engine::Fields& fields);

        std::string endpoint;
        std::string writeKey;
    };

    struct Devices {
        void Bind(Engine::Fields& fields);

        /// The service that publishes firmware and content.
        std::string updateHost;
        int updatePort = 700;
        /// Written as 128 hexadecimal digits. Without it, the simulated toys' maker is trusted.
        std::vector<uint8_t> manufacturingPublicKey;
    };

    struct GameServer : Platform::GameServerAddress {
        void Bind(Engine::Fields& fields);
    };

    struct Accounts : Nimbra::AccountSettings {
        void Bind(Engine::Fields& fields);
    };

    /// Throws `Engine::LoadError`, naming the file.
    static Settings Load(const std::filesystem::path& file);
    void Bind(Engine::Fields& fields);

    Window window;
    Devices devices;
    GameServer gameServer;
    Accounts accounts;
    Analytics analytics;
};

} // namespace Main
