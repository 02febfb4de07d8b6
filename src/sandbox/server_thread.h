#pragma once

#include "engine/core/time.h"

#include <QThread>

#include <filesystem>
#include <functional>
#include <memory>

class QHttpServer;

namespace Sandbox {

/// The thread on which the stand-in servers live, with the one loopback HTTP port that they share. A service.
class ServerThread {
public:
    ServerThread(std::filesystem::path stateFolder, std::filesystem::path contentFolder,
                 std::shared_ptr<Engine::WallClock> clock);
    ~ServerThread();

    /// Runs the action on the thread and waits for it. An exception is passed back to the caller.
    void Run(const std::function<void()>& action);

    /// Constructs a stand-in from this and the arguments on the thread, where it also ends. From other threads,
    /// reach it through `Run`.
    template <class StandIn, class... Args>
    std::shared_ptr<StandIn> Start(Args&&... arguments) {
        std::shared_ptr<StandIn> standIn;
        Run([&] {
            standIn = std::make_shared<StandIn>(*this, std::forward<Args>(arguments)...);
            _standIns.push_back(standIn);
        });
        // The thread keeps the only ownership, so that the destructor runs there.
        return {std::shared_ptr<void>(), standIn.get()};
    }

    /// For use on the thread.
    QHttpServer& Http() { return *_http; }
    uint16_t Port() const { return _port; }
    /// "http://127.0.0.1:" and the port.
    std::string BaseUrl() const;

    /// Where stand-ins keep their state between runs.
    const std::filesystem::path& StateFolder() const { return _stateFolder; }
    /// What the build made for them to serve.
    const std::filesystem::path& ContentFolder() const { return _contentFolder; }
    Engine::DateTime Now() const { return _clock->UtcNow(); }

private:
    std::filesystem::path _stateFolder;
    std::filesystem::path _contentFolder;
    std::shared_ptr<Engine::WallClock> _clock;
    QThread _thread;
    QObject _onThread;
    std::unique_ptr<QHttpServer> _http;
    std::vector<std::shared_ptr<void>> _standIns;
    uint16_t _port = 0;
};

} // namespace Sandbox
