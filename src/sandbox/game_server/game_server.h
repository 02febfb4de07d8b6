#pragma once

#include "backend/server/backend_result.h"
#include "sandbox/game_server/player_state.h"
#include "sandbox/login/token_signer.h"
#include "sandbox/signing.h"

class QWebSocket;

namespace Sandbox {

class PlayerStore;

/// The game server: sessions, the realtime socket, catalogue patches, and the calls of "calls/" (see `Call`). A
/// service.
///
/// Besides the call ids, `Disrupt` and `Received` know "device" and "custom" (authentication), "account", "socket" and
/// "patch".
class GameServer : public WebStandIn {
public:
    using PlayerEdit = std::function<void(PlayerState&)>;

    /// `catalogue` is in its stored form.
    GameServer(ServerThread& thread, std::string serverKey, Bytes catalogue);
    ~GameServer() override;

    /// The player who called last. Throws when there is none.
    PlayerState Player();
    /// Changes that player or, when there is none yet, the first one to come. The game learns of it at its next boot.
    /// The edit runs on the server's thread.
    void EditPlayer(PlayerEdit edit);
    /// Gives that player a fuelled car, as `PlayerState::AddCar` does.
    void GiveCar(int64_t apn, std::string uid = {});
    /// Gives that player, as scanned cars, the first copies of the catalogue's first few models, under the UIDs that
    /// the simulated portal reports for them: the toy bench's cars are then the player's own, but for their other
    /// copies.
    void GiveStarterToyCars();
    void SetSetting(Settings setting, std::string value);
    /// From now on the server plays by this catalogue, and offers it to any game whose `PatchHash` differs.
    void PublishPatch(const Definitions& catalogue);

    /// The bodies of the attempts at a kind of call, oldest first.
    std::vector<Json> Calls(BackendEvents kind);
    using WebStandIn::Disrupt;
    void Disrupt(BackendEvents kind, Fault fault, int attempts = Always);
    /// Answers the next call of a kind with this payload instead of carrying it out.
    void AnswerNext(BackendEvents kind, std::string payload);
    /// Cuts the sockets and every call, until `Restore`.
    void GoDown();

private:
    WebReply Authenticate(const WebCall& call);
    WebReply GetAccount(const WebCall& call);
    WebReply Rpc(const WebCall& call);
    Json Perform(BackendEvents kind, const Json& body, const Json& session);
    std::string RefusalRecord(const Refusal& refusal, BackendEvents kind, const Json& body, const Json& session);
    void AcceptSockets();

    Json SessionOf(const WebCall& call) const;
    PlayerState PlayerOf(const Json& session);
    PlayerState NewPlayer();
    ServerSettingsUpdate CurrentSettings();
    const Definitions& GetCatalogue();
    int64_t Now() const { return ToUnixMilliseconds(_thread.Now()); }

    std::string _serverKey;
    SigningKey _receiptKey;
    TokenSigner _tokens;
    std::unique_ptr<PlayerStore> _store;
    Bytes _storedCatalogue;
    std::shared_ptr<Definitions> _catalogue;
    std::map<Settings, std::string> _settings;
    std::vector<PlayerEdit> _firstPlayerEdits;
    std::map<BackendEvents, std::string> _nextAnswers;
    /// The parent of the open sockets.
    QObject _sockets;
};

} // namespace Sandbox
