#include "sandbox/server_thread.h"

#include "platform/files.h"

#include <QHttpServer>

namespace Sandbox {

ServerThread::ServerThread(std::filesystem::path stateFolder, std::filesystem::path contentFolder,
                           std::shared_ptr<Engine::WallClock> clock)
    : _stateFolder(std::move(stateFolder)), _contentFolder(std::move(contentFolder)), _clock(std::move(clock)) {
    if (!Platform::Files::CreateFolders(_stateFolder, Platform::Files::Access::OwnerOnly))
        throw std::runtime_error(_stateFolder.string() + ": cannot be made; the data folder must be one that you can "
                                                         "write to, or --data-dir names another");
    // Also narrows the rights of a folder that already existed.
    std::filesystem::permissions(_stateFolder, std::filesystem::perms::owner_all);
    _thread.setObjectName("sandbox");
    _onThread.moveToThread(&_thread);
    _thread.start();
    Run([this] {
        // Made on the thread, because a QObject belongs to the thread that creates it.
        _http = std::make_unique<QHttpServer>();
        _port = _http->listen(QHostAddress::LocalHost);
    });
}

ServerThread::~ServerThread() {
    Run([this] {
        while (!_standIns.empty())
            _standIns.pop_back();
        _http.reset();
    });
    _thread.quit();
    _thread.wait();
}

void ServerThread::Run(const std::function<void()>& action) {
    // A blocking call queued to the current thread would wait for itself forever.
    if (QThread::currentThread() == &_thread)
        return action();

    std::exception_ptr error;
    const auto guarded = [&] {
        try {
            action();
        } catch (...) {
            // Kept for the waiting caller, as an exception must not pass through Qt's event loop.
            error = std::current_exception();
        }
    };
    QMetaObject::invokeMethod(&_onThread, guarded, Qt::BlockingQueuedConnection);
    if (error)
        std::rethrow_exception(error);
}

std::string ServerThread::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(_port);
}

} // namespace Sandbox
