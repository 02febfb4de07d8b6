/*
 * Answers the game's HTTP calls and web sockets, and lets the program around it inspect or change
 * the player. A client authenticates to get a signed session token and sends it with later calls;
 * an RPC finds the player through it, runs the call, and commits the changed player together with
 * the numbered reply. Players and replies live in the database, while settings, prepared answers,
 * waiting edits and the decoded catalogue live in memory. The methods called from outside reach
 * this state through `_thread.Run`.
 */
#include "sandbox/game_server/game_server.h"
#include "sandbox/game_server/car_progress.h"

#include "gamedata/catalogue/definitions_file.h"
#include "platform/crypto.h"
#include "sandbox/billing/billing.h"
#include "sandbox/game_server/call.h"
#include "sandbox/game_server/player_store.h"
#include "sandbox/toys/car_tag.h"
#include "sandbox/toys/starter_toys.h"

#include <QHttpServer>
#include <QUrlQuery>
#include <QWebSocket>

namespace Sandbox {
using Platform::FromJsonText;
using Platform::ParseJson;
using Platform::WriteJson;

namespace {

constexpr const char* SessionAudience = "session";
constexpr std::chrono::days SessionLifetime{365};
constexpr const char* PatchPath = "/patches/latest";

std::string CallId(BackendEvents kind) {
    return "qelvo_" + ToLower(EnumName(kind));
}

// Compares the id with the one built for each event, so `CallId` alone decides how ids are
// spelled.
BackendEvents KindOf(const std::string& callId) {
    const std::vector<BackendEvents> kinds = EnumValues<BackendEvents>();
    const auto found = std::ranges::find(kinds, callId, CallId);
    Require(found != kinds.end(), "RPC function not found", 404);
    return *found;
}

Json AsObject(const std::string& text) {
    // Text that does not parse becomes null here, so it is refused in the same way as JSON of
    // another type.
    const Json json = ParseJson(text).value_or(Json());
    Require(json.is_object(), "The body is not a JSON object");
    return json;
}

/// A call's payload travels as one JSON string.
Json BodyOf(const WebCall& call) {
    // Decoded twice: the outer JSON string gives a text, and that text is parsed as the object.
    return AsObject(FromJsonText<std::string>(call.body).value_or(""));
}

} // namespace

GameServer::GameServer(ServerThread& thread, std::string serverKey, Bytes catalogue)
    : WebStandIn(thread),
      _serverKey(std::move(serverKey)),
      _receiptKey(BillingKey(thread.StateFolder())),
      _tokens(thread),
      _store(std::make_unique<PlayerStore>(thread.StateFolder() / "players.db")),
      _storedCatalogue(std::move(catalogue)) {
    RouteBelow("/v2/account/authenticate", std::bind_front(&GameServer::Authenticate, this));
    Route("/v2/account", "account", std::bind_front(&GameServer::GetAccount, this));
    RouteBelow("/v2/rpc", std::bind_front(&GameServer::Rpc, this));
    // The bytes are read at each request, so a catalogue published later is served without a new
    // route.
    Route(PatchPath, "patch",
          [this](const WebCall&) { return WebReply{200, "application/octet-stream", ToText(_storedCatalogue)}; });
    Route("/ws", "socket", [this](WebCall call) {
        _tokens.Verify(call.query["token"], SessionAudience);
        return WebReply{.status = 0};
    });
    // With `_sockets` as its context, the handler runs in that object's thread and is disconnected
    // when the object is destroyed.
    QObject::connect(&thread.Http(), &QHttpServer::newWebSocketConnection, &_sockets, [this] { AcceptSockets(); });
}

// Defined here because the header merely declares `PlayerStore`, and the `unique_ptr` needs the
// complete type to destroy it.
GameServer::~GameServer() = default;

WebReply GameServer::Authenticate(const WebCall& call) {
    Require(call.name == "device" || call.name == "custom", "Not found", 404);
    // The server key is the user name of Basic authentication and the password is empty, hence the
    // colon at the end.
    Require(Platform::SecretsMatch(call.authorization, "Basic " + Platform::ToBase64(_serverKey + ":")),
            "Server key invalid", 401);
    std::string id = Platform::FromJson<std::string>(AsObject(call.body)["id"]).value_or("");
    // Measures what the client sent. For "custom" that is an identity token, whose subject takes
    // the id's place below.
    Require(id.size() >= 10, "The id is too short");
    std::string name;
    if (call.name == "custom") {
        const Json claims = _tokens.Verify(id, TokenSigner::IdToken);
        id = claims.at("sub");
        name = claims.at("name");
    }

    // Finding or making the player and linking the identity are committed together, so a failure
    // in between leaves neither a player without its link nor a link without its player.
    auto transaction = _store->Begin();
    const std::optional<PlayerState> known = _store->FindByIdentity(call.name, id);
    PlayerState player = known ? *known : NewPlayer();
    if (!name.empty())
        player.displayName = name;
    // A known player is stored again even if nothing changed: that makes it the latest row, which
    // `Player` and `EditPlayer` work on.
    _store->Store(player);
    _store->Link(call.name, id, player.id);
    transaction.commit();

    // Each sign-in gets a new `tid`. `Rpc` builds it into the key of kept replies, so a new
    // session may count its calls from the start again without meeting an older session's replies.
    const std::string token =
        _tokens.Sign({{"tid", Random::NewGuid()}, {"uid", player.id}}, SessionAudience, SessionLifetime);
    return WebReply::OfJson({{"created", !known}, {"token", token}});
}

WebReply GameServer::GetAccount(const WebCall& call) {
    const PlayerState player = PlayerOf(SessionOf(call));
    return WebReply::OfJson({{"user", {{"id", player.id}, {"display_name", player.displayName}}}});
}

WebReply GameServer::Rpc(const WebCall& call) {
    const Json session = SessionOf(call);
    const BackendEvents kind = KindOf(call.name);
    // `extract` removes the answer, so it serves one call. The body is not read, no player is
    // loaded or stored, no reply is kept, and the payload goes out without an added time.
    if (const auto answer = _nextAnswers.extract(kind))
        return WebReply::OfJson({{"id", call.name}, {"payload", answer.mapped()}});

    Json body = BodyOf(call);
    // Indexing a missing `deviceOrder` adds it to the body as null. That is not an unsigned
    // number, so the reply is not kept and a repeated call is carried out again.
    const bool isNumbered = body["deviceOrder"].is_number_unsigned();
    // Made of session, call and number, so that number 7 of one call does not meet number 7 of
    // another call or session.
    const std::string callKey = WriteJson({session.at("tid"), call.name, body["deviceOrder"]});

    auto transaction = _store->Begin();
    const std::optional<std::string> earlier = _store->FindReply(callKey);
    // A call sent again under the same number gets the kept reply and `Perform` is skipped, so its
    // effects are not applied twice. Since player and reply share the transaction, a kept reply
    // implies that its changes were stored too.
    Json payload = earlier ? ParseJson(*earlier).value() : Perform(kind, body, session);
    if (isNumbered && !earlier)
        _store->KeepReply(callKey, WriteJson(payload));
    transaction.commit();

    // Set after the reply was kept, so a repeated reply carries the time of this answer and not
    // that of the first.
    payload["timeUpdate"] = Now();
    return WebReply::OfJson({{"id", call.name}, {"payload", WriteJson(payload)}});
}

// Works on its own copy of the player and stores it once the call has succeeded. It relies on the
// transaction that `Rpc` has opened: an exception leaves before the commit there.
Json GameServer::Perform(BackendEvents kind, const Json& body, const Json& session) {
    PlayerState player = PlayerOf(session);
    Call call{kind, body, player, GetCatalogue(), Now(), session.at("tid"), *_store, _settings, _receiptKey};
    call.reply.timeUpdate = call.now;
    if (kind == BackendEvents::KoloAuth || kind == BackendEvents::Setup)
        call.reply.settingsUpdate = CurrentSettings();
    // A game whose hash matches gets no patch fields. The size is that of the encoded bytes, which
    // are what the patch route sends.
    if (kind == BackendEvents::Setup && call.Get<std::string>("patchHash") != call.catalogue.PatchHash) {
        call.extra = {{"patchSize", _storedCatalogue.size()},
                      {"patchUrl", _thread.BaseUrl() + PatchPath},
                      {"patchHash", call.catalogue.PatchHash}};
    }

    Json payload;
    try {
        payload = call.Perform();
    } catch (const Refusal& refusal) {
        // The record replaces the message and the status is kept. Exceptions of other types pass
        // through without a record.
        throw Refusal(RefusalRecord(refusal, kind, body, session), refusal.status);
    }
    _store->Store(player);
    return payload;
}

/// The error record that the game reads a refusal from, as the message of the error reply. The call's changes are
/// undone, so the state that comes with it is the player's as it was.
std::string GameServer::RefusalRecord(const Refusal& refusal, BackendEvents kind, const Json& body,
                                      const Json& session) {
    // A refusal that is no `CallRefusal` has no code of its own and goes out as an internal server
    // error.
    const auto* named = dynamic_cast<const CallRefusal*>(&refusal);
    ServerRefusal record{.code = EnumName(named ? named->code : ErrorCodes::InternalServerError),
                         .message = refusal.what()};
    if (named && named->code == ErrorCodes::SyncState) {
        // Loaded anew, because the copy in `Perform` may hold changes of the failed call. The
        // second `Call` is used for reporting and is not performed.
        PlayerState player = PlayerOf(session);
        Call standing{kind, body, player, GetCatalogue(), Now(), session.at("tid"), *_store, _settings, _receiptKey};
        standing.ReportStandingState();
        record.state = standing.reply;
    }
    return WriteJson(Platform::ToJson(record));
}

void GameServer::AcceptSockets() {
    while (_thread.Http().hasPendingWebSocketConnections()) {
        QWebSocket* socket = _thread.Http().nextPendingWebSocketConnection().release();
        // The pointer was released from its `unique_ptr`, so the parent now owns the socket.
        // `GoDown` also finds the open sockets through this parent.
        socket->setParent(&_sockets);
        QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        // The upgrade goes ahead whatever the route has answered.
        try {
            _tokens.Verify(QUrlQuery(socket->requestUrl()).queryItemValue("token").toStdString(), SessionAudience);
        } catch (const Refusal&) {
            // Queued, so that the abort happens from the event loop after this handler has
            // returned.
            QMetaObject::invokeMethod(socket, &QWebSocket::abort, Qt::QueuedConnection);
        }
    }
}

// Gives the token's claims, among them `tid` and `uid` as `Authenticate` signed them. The scheme
// is cut off with its space: of "Bearer abc", "abc" is verified.
Json GameServer::SessionOf(const WebCall& call) const {
    const std::string scheme = "Bearer ";
    Require(call.authorization.starts_with(scheme), "Auth token required", 401);
    return _tokens.Verify(call.authorization.substr(scheme.size()), SessionAudience);
}

// A token can outlive its player, for instance once `PlayerStore::Absorb` has deleted the row,
// hence the 404. The result is a copy, and changes to it last only if they are stored.
PlayerState GameServer::PlayerOf(const Json& session) {
    const std::optional<PlayerState> player = _store->Load(session.at("uid"));
    Require(player.has_value(), "User account not found", 404);
    return *player;
}

PlayerState GameServer::NewPlayer() {
    PlayerState player = PlayerState::Starter(GetCatalogue(), Now());
    // The exchange empties the list, so the waiting edits reach one new player, in the order in
    // which they were given.
    for (const PlayerEdit& edit : std::exchange(_firstPlayerEdits, {}))
        edit(player);
    return player;
}

ServerSettingsUpdate GameServer::CurrentSettings() {
    const auto property = [this](Properties name) { return std::to_string(GetCatalogue().GetPropertyInt(name)); };
    std::map<Settings, std::string> settings = _settings;
    // `insert` leaves existing keys alone, so these are defaults: after `SetSetting` has put "60"
    // for the refuel timeout, 60 is announced and not 600.
    settings.insert({{Settings::ActiveCarProductSeries, property(Properties::SupportedCarProductSeries)},
                     {Settings::ActiveCarProductSeason, property(Properties::SupportedCarProductSeason)},
                     {Settings::FirmwareUpdatesEnabled, "true"},
                     {Settings::MaxPlayerFreeRefuels, "3"},
                     {Settings::AutoRefuelTimeoutSeconds, std::to_string(DefaultAutoRefuelTimeoutSeconds)},
                     {Settings::RefuelSignUpBonus, "5"}});
    ServerSettingsUpdate update;
    update.update = ServerUpdates::Full;
    for (const auto& [setting, value] : settings)
        update.Set(EnumName(setting), value);
    return update;
}

// Decodes the stored bytes at first use and after each `PublishPatch`. The reference ends with the
// next publication, so it must not be held beyond the work at hand.
const Definitions& GameServer::GetCatalogue() {
    if (!_catalogue)
        _catalogue = ReadDefinitions(_storedCatalogue);
    return *_catalogue;
}

PlayerState GameServer::Player() {
    PlayerState player;
    // This lambda, like those below, refers to local variables, so `Run` has to finish it before
    // returning.
    _thread.Run([&] { player = _store->LoadLatest().value(); });
    return player;
}

void GameServer::EditPlayer(PlayerEdit edit) {
    _thread.Run([&] {
        std::optional<PlayerState> player = _store->LoadLatest();
        // Without a stored player the edit waits in memory until `NewPlayer` applies it.
        if (!player)
            return _firstPlayerEdits.push_back(std::move(edit));
        edit(*player);
        _store->Store(*player);
    });
}

void GameServer::GiveCar(int64_t apn, std::string uid) {
    // Captures copies, because the edit may wait for the first player until long after this call
    // has returned.
    EditPlayer([=, this](PlayerState& player) {
        player.AddCar(GetCatalogue(), apn, Now(), uid);
        // A digital car leaves the scanned models alone, and further copies of a toy do not list
        // its model again.
        if (!uid.empty() && std::ranges::count(player.scannedApns, apn) == 0)
            player.scannedApns.push_back(apn);
    });
}

void GameServer::GiveStarterToyCars() {
    // Asked at every start: a toy the player already holds is not given a second time.
    EditPlayer([this](PlayerState& player) {
        for (const auto& [apn, car] : GetCatalogue().Cars | std::views::take(StarterToyCars)) {
            const std::string uid = CarTag::Of(apn).PortalUid();
            // The car and its model are checked separately, so a player who has one of the two is
            // given just the other.
            if (std::ranges::count(player.scannedCars, uid, &ServerCar::uid) == 0)
                player.AddCar(GetCatalogue(), apn, Now(), uid);
            if (std::ranges::count(player.scannedApns, apn) == 0)
                player.scannedApns.push_back(apn);
        }
    });
}

// Kept in memory alone. The game is told with the reply to its next `KoloAuth` or `Setup` call.
void GameServer::SetSetting(Settings setting, std::string value) {
    _thread.Run([&] { _settings[setting] = std::move(value); });
}

void GameServer::PublishPatch(const Definitions& catalogue) {
    // Encoded before the server is touched, so a failure here leaves the old catalogue in service.
    Bytes stored = EncodeDefinitions(catalogue);
    _thread.Run([&] {
        _storedCatalogue = std::move(stored);
        // Without this, calls would go on using the old decoded catalogue while the route already
        // sends the new bytes.
        _catalogue.reset();
    });
}

std::vector<Json> GameServer::Calls(BackendEvents kind) {
    std::vector<Json> bodies;
    std::ranges::transform(Received(CallId(kind)), std::back_inserter(bodies), BodyOf);
    return bodies;
}

void GameServer::Disrupt(BackendEvents kind, Fault fault, int attempts) {
    Disrupt(CallId(kind), fault, attempts);
}

void GameServer::AnswerNext(BackendEvents kind, std::string payload) {
    // A second answer for the same kind replaces one that is still waiting.
    _thread.Run([&] { _nextAnswers[kind] = std::move(payload); });
}

void GameServer::GoDown() {
    // Comes first, so that calls the game makes on losing its socket are already dropped.
    Disrupt(EveryCall, Fault::DropRequest);
    _thread.Run([&] {
        // The list is complete before the first abort, and closed sockets are deleted later by the
        // event loop, so the pointers stay valid throughout the loop.
        for (QWebSocket* socket : _sockets.findChildren<QWebSocket*>(Qt::FindDirectChildrenOnly))
            socket->abort();
    });
}

} // namespace Sandbox
