/*
 * Describes the calls the app makes to the game server, as records that a caller fills in and then
 * sends. A concrete request derives from TBackendRequest, whose template arguments fix its event
 * kind and the type its reply is read into, ServerStateUpdate unless another is named.
 * AddAttributes is the hook by which a request puts its own fields into the call, and requests
 * without fields are mere aliases. Reply text comes back through ToResponse, which relies on
 * ReadServerReply to parse it.
 */
#pragma once

#include "backend/server/backend_result.h"
#include "backend/server/state_update.h"

namespace Nimbra {

// A declaration is enough here, because the header uses the type only by reference and as the
// return type of a function it does not define. Code that calls ToNLogEventRequest needs the full
// definition.
class NLogEventRequest;

/// Something the app asks of the game server.
class BackendRequest {
public:
    // Virtual, so that deleting a request through a BackendRequest pointer also destroys the
    // strings and maps of the concrete type.
    virtual ~BackendRequest() = default;

    // TBackendRequest answers this from its template argument, so concrete requests do not write
    // it themselves.
    virtual BackendEvents GetEventType() const = 0;
    /// The call's body. Building it draws the next device order.
    NLogEventRequest ToNLogEventRequest() const;
    // No request in this header overrides this, so they all report true.
    virtual bool HasTimeout() const { return true; }
    /// The next number of the counter that requests share with analytics records; -1 before analytics has started.
    virtual int GetDeviceOrder() const;
    std::string GetRpcId() const;

protected:
    // Does nothing by default, which suits the requests without fields that are aliases at the end
    // of this header. A request with fields must override it, since nothing else in these classes
    // knows of them.
    virtual void AddAttributes(NLogEventRequest&) const {}
};

template <BackendEvents Kind, class Reply = ServerStateUpdate>
struct TBackendRequest : BackendRequest {
    // Final, so a type derived from a concrete request cannot report a kind that differs from the
    // template argument.
    BackendEvents GetEventType() const final { return Kind; }

    /// An empty reply for a request that failed.
    static Reply ToResponse(const BackendResult& result) {
        // ReadServerReply gives none for text that is not a JSON object, and the caller then gets
        // a Reply with every field at its default. That looks the same as a reply that reported no
        // changes, so success has to be judged from the BackendResult.
        return ReadServerReply<Reply>(result.ServerStateUpdateData).value_or(Reply{});
    }
};

using CarStatValues = OrderedMap<CarStats, float>;
using PlayerStatValues = OrderedMap<PlayerStats, float>;

/// The price of a store product as the billing service reported it.
struct ProductPrice {
    // Pairs each field with its name for a visitor. A field that is added below but not here stays
    // out of whatever the visitor reads or writes.
    void Members(auto& visit) {
        visit("productId", productId);
        visit("price", price);
        visit("currency", currency);
    }

    std::string productId;
    // Kept as text, so the amount is not rounded by a conversion to floating point.
    std::string price;
    std::string currency;
};

struct RequestCarClaim : TBackendRequest<BackendEvents::CarClaim> {
    void AddAttributes(NLogEventRequest& call) const override;

    std::string carId;
    std::string milestoneId;
};

struct RequestCarScan : TBackendRequest<BackendEvents::CarScan> {
    void AddAttributes(NLogEventRequest& call) const override;

    /// The tag's signature and record, in base64.
    std::string sig;
    std::string uri;
};

struct RequestCarRefuel : TBackendRequest<BackendEvents::CarRefuel> {
    void AddAttributes(NLogEventRequest& call) const override;

    std::string carId;
    std::string context;
};

struct RequestCarLevelUp : TBackendRequest<BackendEvents::CarLevelUp> {
    void AddAttributes(NLogEventRequest& call) const override;

    std::string carId;
    int syncedLevel = 0;
};

struct RequestBuyOffer : TBackendRequest<BackendEvents::BuyOffer> {
    void AddAttributes(NLogEventRequest& call) const override;

    // As wide as the apn of ServerCar and ServerOffer, so a value taken from a reply is not
    // narrowed.
    int64_t apn = 0;
    int syncedRank = 0;
    int syncedStock = 0;
};

// Holds the same three fields as RequestBuyOffer. Only the event kind tells the two purchases
// apart, so the choice of type matters.
struct RequestBuyStock : TBackendRequest<BackendEvents::BuyStock> {
    void AddAttributes(NLogEventRequest& call) const override;

    int64_t apn = 0;
    int syncedRank = 0;
    int syncedStock = 0;
};

struct RequestBuyProduct : TBackendRequest<BackendEvents::BuyGoogleProduct, ServerBuyProductResponse> {
    void AddAttributes(NLogEventRequest& call) const override;

    OrderedMap<std::string, std::string> transactions;
    OrderedMap<std::string, ProductPrice> prices;
    std::string source;
    std::string transactionId;
    std::string signature;
    // A signature holds only for the exact bytes it was made over, so this text must be passed on
    // as received, without parsing and rewriting it.
    std::string signedData;
};

struct RequestCampaignStart : TBackendRequest<BackendEvents::CampaignStart> {
    void AddAttributes(NLogEventRequest& call) const override;

    std::string carId;
    std::string raceId;
};

// Names neither the car nor the race, which only RequestCampaignStart carries. The reply adds the
// rewards granted to the usual state update.
struct RequestCampaignEnd : TBackendRequest<BackendEvents::CampaignEnd, ServerChallengeEndResponse> {
    /// Seconds.
    struct Timing {
        void Members(auto& visit) {
            visit("opponent", opponent);
            visit("player", player);
            visit("firstBoost", firstBoost);
            visit("secondBoost", secondBoost);
            visit("thirdBoost", thirdBoost);
            visit("averageRivalVisibility", averageRivalVisibility);
        }

        // The two finishing times are doubles, so they keep more than the roughly seven digits
        // that the float fields below can hold.
        double opponent = 0;
        double player = 0;
        float firstBoost = 0;
        float secondBoost = 0;
        float thirdBoost = 0;
        float averageRivalVisibility = 0;
    };

    /// Metres.
    struct Distance {
        void Members(auto& visit) {
            visit("averageRivalLead", averageRivalLead);
            visit("finalRivalLead", finalRivalLead);
        }

        float averageRivalLead = 0;
        float finalRivalLead = 0;
    };

    void AddAttributes(NLogEventRequest& call) const override;

    Timing timing;
    Distance distance;
    // The stats of a single car, hence not keyed by car id as in RequestMiniGameEnd and
    // RequestLoopwayEnd.
    CarStatValues carStats;
};

struct RequestMiniGameStart : TBackendRequest<BackendEvents::MiniGameStart> {
    void AddAttributes(NLogEventRequest& call) const override;

    // The braces set the enum to value 0 instead of leaving it indeterminate. That may pass for a
    // real choice, so the caller must set it.
    MiniGames miniGame{};
};

// Only RequestMiniGameStart says which mini-game is played, so this record alone does not tell
// which one ended.
struct RequestMiniGameEnd : TBackendRequest<BackendEvents::MiniGameEnd> {
    void AddAttributes(NLogEventRequest& call) const override;

    /// By car id.
    OrderedMap<std::string, CarStatValues> carStats;
    PlayerStatValues playerStats;
    int score = 0;
    int highScore = 0;
    /// By reward key.
    OrderedMap<int64_t, int> rewards;
};

struct RequestSetup : TBackendRequest<BackendEvents::Setup, ServerSetupResponse> {
    void AddAttributes(NLogEventRequest& call) const override;
    // The base version draws a new number at every call, whereas this one can be called repeatedly
    // without moving the counter. The field must be filled first, or the order reported is 0.
    int GetDeviceOrder() const override { return deviceOrder; }

    /// Drawn beforehand, so that every retry carries the same one.
    int deviceOrder = 0;
    std::string sessionId;
    std::string deviceOS;
    std::string deviceId;
    std::string deviceType;
    std::string deviceTime;
    std::string deviceRegion;
    std::string deviceLanguage;
    std::string deviceBuildNumber;
    std::string deviceBuildTime;
    std::string patchHash;
};

struct RequestLoopwayStart : TBackendRequest<BackendEvents::LoopwayStart> {
    void AddAttributes(NLogEventRequest& call) const override;

    std::string challengeId;
};

struct RequestLoopwayEnd : TBackendRequest<BackendEvents::LoopwayEnd, ServerChallengeEndResponse> {
    void AddAttributes(NLogEventRequest& call) const override;

    /// By car id.
    OrderedMap<std::string, CarStatValues> carStats;
    // False unless the caller sets it, so a forgotten assignment reports an unfinished run and not
    // a finished one.
    bool completed = false;
    PlayerStatValues playerStats;
};

struct RequestSaveData : TBackendRequest<BackendEvents::Save> {
    void AddAttributes(NLogEventRequest& call) const override;

    std::string data;
};

struct RequestMissionClaim : TBackendRequest<BackendEvents::MissionClaim> {
    void AddAttributes(NLogEventRequest& call) const override;

    std::string missionId;
};

// Has the same shape as RequestMissionClaim, and only the event kind makes it a redraw.
struct RequestMissionRedraw : TBackendRequest<BackendEvents::MissionRedraw> {
    void AddAttributes(NLogEventRequest& call) const override;

    std::string missionId;
};

struct RequestShowdownStart : TBackendRequest<BackendEvents::ShowdownStart> {
    void AddAttributes(NLogEventRequest& call) const override;

    ShowdownTeams team{};
};

struct RequestShowdownActivityClaim : TBackendRequest<BackendEvents::ShowdownActivityClaim> {
    void AddAttributes(NLogEventRequest& call) const override;

    std::string activityId;
};

struct RequestAnnouncementClaim : TBackendRequest<BackendEvents::AnnouncementClaim> {
    void AddAttributes(NLogEventRequest& call) const override;

    std::string announcementId;
};

struct RequestAnnouncementDismiss : TBackendRequest<BackendEvents::AnnouncementDismiss> {
    void AddAttributes(NLogEventRequest& call) const override;

    std::string announcementId;
};

/// The build time, the language and the catalogue's hash are added when the body is built.
struct RequestKoloAuth : TBackendRequest<BackendEvents::KoloAuth> {
    void AddAttributes(NLogEventRequest& call) const override;

    std::string client_id;
    std::string platform;
    std::string version;
    std::string kolo_token;
    std::string kolo_rtoken;
    std::string playerId;
};

struct RequestMigratePlayer : TBackendRequest<BackendEvents::MigratePlayer> {
    void AddAttributes(NLogEventRequest& call) const override;

    std::string GSId;
};

struct RequestGuestUpgrade : TBackendRequest<BackendEvents::GuestUpgrade> {
    void AddAttributes(NLogEventRequest& call) const override;

    std::string deviceId;
    std::string gsId;
    // Off by default, so forcing the upgrade takes a deliberate step by the caller.
    bool forceGuestUpgrade = false;
};

using RequestSyncOffers = TBackendRequest<BackendEvents::SyncOffers>;
using RequestSyncMissions = TBackendRequest<BackendEvents::SyncMissions>;
using RequestSyncShowdowns = TBackendRequest<BackendEvents::SyncShowdowns>;
using RequestShowdownEnd = TBackendRequest<BackendEvents::ShowdownEnd>;
using RequestShowdownActivityTierUnlock = TBackendRequest<BackendEvents::ShowdownActivityTierUnlock>;
using RequestShowdownProgressTrackerClaim = TBackendRequest<BackendEvents::ShowdownProgressTrackerClaim>;
using RequestShowdownScore = TBackendRequest<BackendEvents::ShowdownScore>;
using RequestPlayerLevelRewardsClaim = TBackendRequest<BackendEvents::PlayerLevelRewardsClaim>;

} // namespace Nimbra
