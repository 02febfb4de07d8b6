#pragma once

#include "game.h"

namespace Nimbra {

struct ServerStateUpdate;

/// The kinds of request, which also name the server's calls.
NAMED_ENUM(BackendEvents, None, DebugCommand, CarClaim, CarScan, CarRefuel, CarLevelUp, BuyOffer, BuyGoogleProduct,
           BuyStock, CampaignStart, CampaignEnd, MiniGameStart, MiniGameEnd, Setup, LoopwayStart, LoopwayEnd,
           SyncOffers, Save, MissionClaim, MissionRedraw, SyncMissions, SyncShowdowns, ShowdownStart, ShowdownEnd,
           ShowdownActivityClaim, ShowdownActivityTierUnlock, ShowdownProgressTrackerClaim, ShowdownScore,
           PlayerLevelRewardsClaim, AnnouncementClaim, AnnouncementDismiss, KoloAuth, MigratePlayer, GuestUpgrade);

NAMED_ENUM(ErrorCodes, Success, Unknown, SyncState, Authentication, Timeout, InternalServerError, GameSparks,
           AppleTransactionEmpty, AppleTransactionRepeat, GoogleTransactionRepeat, ConnectionUnreachable,
           ConnectionLost, VersionUnsupported);

/// Why a request failed, in words for the player. `title` and `message` may be URL-escaped.
struct BackendError {
    std::string Title() const;
    /// The message, the support page, and the code and id if there are any.
    std::string ToString() const;

    std::string id;
    std::string code;
    std::string title;
    std::string message;
    std::shared_ptr<const ServerStateUpdate> update;
};

/// The outcome of one request.
struct BackendResponse {
    BackendEvents EventType = BackendEvents::None;
    ErrorCodes ResultCode = ErrorCodes::Unknown;
    std::optional<BackendError> Error;
    std::shared_ptr<const Nimbra::ServerStateUpdate> ServerStateUpdate;
    /// The reply as it came, from which typed replies are read.
    std::string ServerStateUpdateData;
};

/// A request in flight, to poll or to `co_await`, and then its outcome.
struct BackendResult : BackendResponse {
    bool KeepWaiting() const { return !done; }
    bool Succeeded() const { return ResultCode == ErrorCodes::Success; }
    void SetComplete(BackendResponse response);
    void Reset();

    bool done = false;
};

/// Shows the error of a failed request and waits until it is dismissed. Success and `SyncState` show nothing.
Routine ShowBackendError(std::shared_ptr<BackendResult> result);

} // namespace Nimbra
