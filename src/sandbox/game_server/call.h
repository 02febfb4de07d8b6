#pragma once

#include "backend/server/backend_result.h"
#include "gamedata/catalogue/definitions.h"
#include "sandbox/game_server/player_state.h"
#include "sandbox/signing.h"
#include "sandbox/web_stand_in.h"

/// Makes a `void(Call&)` the game server's answer to a kind of request:
///
///     void RefuelCar(Call& call) {
///         ServerCar& car = call.Car(call.Get<std::string>("carId"));
///         Require(car.fuel == 0, "The tank is not empty");
///         call.Spend(RewardKey(Currencies::Refuel), 1);
///         car.fuel = 5;
///     }
///     REGISTER_CALL(CarRefuel, RefuelCar);
#define REGISTER_CALL(Kind, function) SANDBOX_REGISTER_STEP(Kind, function, false)
/// Runs after the answer, in the same transaction, in the order of the functions' names: this is how a feature adds
/// its share to `Setup`, or counts a finished race.
#define REGISTER_FOLLOW_UP(Kind, function) SANDBOX_REGISTER_STEP(Kind, function, true)
#define SANDBOX_REGISTER_STEP(Kind, function, followUp)                                                                \
    [[maybe_unused]] const bool registered##Kind##function =                                                           \
        ::Sandbox::Call::Register(::Nimbra::BackendEvents::Kind, followUp, #function, function)

namespace Sandbox {

class PlayerStore;
struct Call;

/// Reports the player's dealt missions, whole; they live with the mission calls.
void ReportMissions(Call& call);
/// Reports the player's showdown, whole; it lives with the showdown calls.
void ReportShowdown(Call& call);

/// One call of a player to the game server. It is applied once however often it is sent, and a `Refusal` undoes it.
///
/// Changes to the player's currencies, cars, scanned models, races, statistics and settings are reported without
/// being asked; `reply` is for the rest. This runs on the sandbox's thread, so nothing of the running game may be
/// touched: no `Global`, `Service`, `Random::Range` or `Catalogue()`, which the `ToDictionary` of races and
/// milestones reads.
/// A refusal of a game call that names the code by which the game tells refusals apart. Any other refusal of a call
/// reaches the game as the server's own failure.
struct CallRefusal : Refusal {
    CallRefusal(const std::string& reason, ErrorCodes code) : Refusal(reason), code(code) {}

    ErrorCodes code;
};

/// Refuses a call that the game made on an out-of-date picture of the player, such as a price it no longer pays or a
/// tank that has been refilled meanwhile. The refusal carries the player's state as it stands, for the game to
/// catch up with.
void RequireInSync(bool condition, const std::string& reason);

struct Call {
    using Step = void (*)(Call&);

    /// Makes the reply the player's cars, currencies, races, statistics, settings, missions and showdown as they
    /// stand, whole.
    void ReportStandingState();

    static bool Register(BackendEvents kind, bool followUp, const char* name, Step step);
    /// Whether a call answers requests of the kind, rather than refusing them as unknown.
    static bool Answers(BackendEvents kind);

    /// Runs the steps registered for the kind, and gives the payload.
    Json Perform();

    /// A member of the body, as any type that "platform/json.h" reads. Refuses when it is missing or of another type.
    template <class T>
    T Get(const std::string& name) const {
        const std::optional<T> value = body.contains(name) ? Platform::FromJson<T>(body.at(name)) : std::nullopt;
        Require(value.has_value(), "Missing or malformed: " + name);
        return *value;
    }

    /// Refuses when the player has no such car.
    ServerCar& Car(const std::string& carId);
    void Grant(int64_t rewardKey, int amount);
    void Grant(const RewardMap& rewards);
    /// Refuses when the player has too little.
    void Spend(int64_t rewardKey, int amount);

    BackendEvents kind;
    const Json& body;
    PlayerState& player;
    const Definitions& catalogue;
    /// Unix milliseconds.
    int64_t now;
    std::string sessionId;
    /// For calls that concern several players.
    PlayerStore& store;
    /// The server's settings, as a `Setup` reports them.
    const std::map<Settings, std::string>& settings;
    /// What the store's receipts are signed with.
    const SigningKey& receiptKey;

    /// A `Setup` starts with the server's settings in it.
    ServerStateUpdate reply;
    /// The members that a typed reply has beyond the state update.
    Json extra = Json::object();
};

} // namespace Sandbox
