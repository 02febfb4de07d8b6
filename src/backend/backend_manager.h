#pragma once

#include "backend/server/backend_result.h"
#include "platform/game_server_client.h"

#include <filesystem>

namespace Nimbra {

class BackendRequest;
struct Definitions;

struct BackendManagerBootParams {
    std::shared_ptr<const ServerStateUpdate> BootstrapUpdate;
};

struct BackendPostBootStateParams {
    std::shared_ptr<const ServerStateUpdate> FullUpdate;
};

/// The one gateway to the game server. It also owns the live catalogue, the server clock and the connection state.
class BackendManager : public Object {
public:
    /// `Unreachable`: the phone has no network. `Lost`: it has, but there is no session.
    NESTED_NAMED_ENUM(ConnectionStates, Unknown, Connected, Unreachable, Lost);
    enum class PersistPatchError { None, DataReadError, StorageResetError, StorageUpdateError, Unknown };

    static constexpr int DefaultTimeoutMillis = 50000;

    /// Absent before the root component exists.
    static Ref<BackendManager> Instance();

    void Init();
    void InitBoot(std::shared_ptr<const ServerStateUpdate> update);
    /// Loads the whole catalogue: the stored patch, or else the built-in one.
    Routine InitDefinitions();
    void InitPostBoot(std::shared_ptr<const ServerStateUpdate> setup);
    void Shutdown();

    /// Without a connection the result has failed already on return. The wait is bounded by the game-server client's
    /// retries, not by `timeoutMillis`.
    std::shared_ptr<BackendResult> Send(const BackendRequest& request, int timeoutMillis = DefaultTimeoutMillis);

    /// The live catalogue, which a patch replaces as a whole.
    Nimbra::Definitions& Definitions() const;

    DateTime ServerTime() const;
    /// From post-boot until shutdown.
    bool IsReady() const { return _monitor.has_value(); }
    ConnectionStates ConnectionState() const { return _connectionState; }

    static PersistPatchError PersistPatch(const std::string& hash, const Bytes& data);
    /// A damaged patch is deleted; the boot subset then falls back to the built-in one, and the whole catalogue to
    /// null.
    static std::shared_ptr<Nimbra::Definitions> LoadDefinitions(bool boot);
    static std::shared_ptr<Nimbra::Definitions> LoadDefaultDefinitions(bool boot);
    static Bytes LoadDefaultDefinitionsRaw(bool boot);
    static std::filesystem::path GetPatchPath();
    static std::filesystem::path GetPatchVersionPath();
    static bool DeletePatchStorage();
    static bool CreatePatchStorage();

    Event<const ServerStateUpdate&> OnStateUpdate;
    Event<BackendEvents, const BackendResult&> OnRequestSuccess;
    Event<BackendEvents, const BackendResult&> OnRequestFailure;

private:
    Routine AwaitReply(BackendEvents kind, Platform::GameServerTask<std::string> call,
                       std::shared_ptr<BackendResult> result);
    void Complete(BackendResult& result, BackendResponse response);
    void DisconnectIfRefused(BackendEvents kind, const BackendResult& result);
    void SetServerTime(const ServerStateUpdate& update);
    Routine MonitorConnection();
    ConnectionStates ProcessConnectionState(bool reachable) const;
    void OnConnectionStateChanged(ConnectionStates next);
    Routine ReconnectToNakama();

    ConnectionStates _connectionState = ConnectionStates::Unknown;
    std::optional<RoutineHandle> _monitor;
    RoutineHandle _reconnect;
    RoutineHost _replies;
    int64_t _previousServerTimeUpdate = 0;
    double _previousRealTimeSinceStartup = 0;
};

} // namespace Nimbra
