/*
 * Builds the payload of each kind of request and the name of the server call it goes to.
 * `ToNLogEventRequest` starts a new call, adds the shared "deviceOrder", and hands it to the
 * virtual `AddAttributes`, where each type adds its own values. The attribute names are the JSON
 * keys the server receives, so they must not follow a rename of the C++ fields.
 * `SetEventAttribute` returns the call itself, which is what allows the chains.
 */
#include "backend/server/requests.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/build_info.h"
#include "backend/server/debug_command.h"
#include "backend/server/nlog_event_request.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {

NLogEventRequest BackendRequest::ToNLogEventRequest() const {
    NLogEventRequest call;
    call.SetEventAttribute("deviceOrder", GetDeviceOrder());
    // Comes after the shared attribute, so a type that set "deviceOrder" itself would replace the
    // value above.
    AddAttributes(call);
    return call;
}

int BackendRequest::GetDeviceOrder() const {
    auto* analytics = Analytics();
    // Without analytics the request still goes out, with -1 in place of a count.
    return analytics ? analytics->NextSessionEventCount() : -1;
}

std::string BackendRequest::GetRpcId() const {
    // Derived from the enumerator, so `BackendEvents::CarClaim` gives "qelvo_carclaim". Renaming a
    // member of `BackendEvents` therefore changes which server call is made.
    return "qelvo_" + ToLower(EnumName(GetEventType()));
}

void DebugCommand::AddAttributes(NLogEventRequest& call) const {
    // Both branches yield JSON, so "data" is an object even when no arguments were given.
    call.SetEventAttribute("command", commandType)
        .SetEventAttribute("data", data ? Platform::ToJson(*data) : Platform::Json::object());
}

void RequestCarClaim::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("carId", carId).SetEventAttribute("milestoneId", milestoneId);
}

void RequestCarScan::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("sig", sig).SetEventAttribute("uri", uri);
}

void RequestCarRefuel::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("carId", carId).SetEventAttribute("context", context);
}

void RequestCarLevelUp::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("carId", carId).SetEventAttribute("syncedLevel", syncedLevel);
}

void RequestBuyOffer::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("apn", apn)
        .SetEventAttribute("syncedRank", syncedRank)
        .SetEventAttribute("syncedStock", syncedStock);
}

// Sends the same three attributes as `RequestBuyOffer`. The payload does not tell the two apart;
// only the name of the call can.
void RequestBuyStock::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("apn", apn)
        .SetEventAttribute("syncedRank", syncedRank)
        .SetEventAttribute("syncedStock", syncedStock);
}

void RequestBuyProduct::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("transactions", transactions)
        .SetEventAttribute("prices", prices)
        .SetEventAttribute("source", source)
        .SetEventAttribute("transactionId", transactionId)
        .SetEventAttribute("signature", signature)
        .SetEventAttribute("signedData", signedData);
}

void RequestCampaignStart::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("carId", carId).SetEventAttribute("raceId", raceId);
}

// Unlike the start request, this names neither car nor race, so the payload alone does not say
// which race has ended.
void RequestCampaignEnd::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("timing", timing)
        .SetEventAttribute("distance", distance)
        .SetEventAttribute("carStats", carStats);
}

void RequestMiniGameStart::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("miniGame", miniGame);
}

void RequestMiniGameEnd::AddAttributes(NLogEventRequest& call) const {
    // JSON objects need text as member names, so each reward key is converted first. If two keys
    // gave the same text, the later count would replace the earlier one rather than add to it.
    OrderedMap<std::string, int> namedRewards;
    for (const auto& [key, count] : rewards)
        namedRewards[RewardKeyText(key)] = count;

    call.SetEventAttribute("carStats", carStats)
        .SetEventAttribute("playerStats", playerStats)
        .SetEventAttribute("score", score)
        .SetEventAttribute("highScore", highScore)
        .SetEventAttribute("rewards", namedRewards);
}

// Takes all ten values from the request's own fields, so whoever creates it must have filled them
// in; compare `RequestKoloAuth`, which looks some up itself.
void RequestSetup::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("sessionId", sessionId)
        .SetEventAttribute("deviceOS", deviceOS)
        .SetEventAttribute("deviceId", deviceId)
        .SetEventAttribute("deviceType", deviceType)
        .SetEventAttribute("deviceTime", deviceTime)
        .SetEventAttribute("deviceRegion", deviceRegion)
        .SetEventAttribute("deviceLanguage", deviceLanguage)
        .SetEventAttribute("deviceBuildNumber", deviceBuildNumber)
        .SetEventAttribute("deviceBuildTime", deviceBuildTime)
        .SetEventAttribute("patchHash", patchHash);
}

void RequestLoopwayStart::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("challengeId", challengeId);
}

void RequestLoopwayEnd::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("carStats", carStats)
        .SetEventAttribute("completed", completed ? 1 : 0)
        .SetEventAttribute("playerStats", playerStats);
}

// For the save store, `data` is the Base64 text from `SaveData::StoredForm`: the whole store, not
// just what has changed.
void RequestSaveData::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("data", data);
}

void RequestMissionClaim::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("missionId", missionId);
}

void RequestMissionRedraw::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("missionId", missionId);
}

void RequestShowdownStart::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("team", team);
}

void RequestShowdownActivityClaim::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("activityId", activityId);
}

void RequestAnnouncementClaim::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("announcementId", announcementId);
}

void RequestAnnouncementDismiss::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("announcementId", announcementId);
}

// Build time, language and patch hash are read when the payload is built, not when the request is
// created, so a change in between is picked up. The language is put in lower case, so "EN" would
// be sent as "en".
void RequestKoloAuth::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("client_id", client_id)
        .SetEventAttribute("platform", platform)
        .SetEventAttribute("version", version)
        .SetEventAttribute("build", BuildInfo::BuildTime())
        .SetEventAttribute("language", ToLower(LocalisationManager::Instance().CurrentLanguage()))
        .SetEventAttribute("kolo_token", kolo_token)
        .SetEventAttribute("kolo_rtoken", kolo_rtoken)
        .SetEventAttribute("playerId", playerId)
        .SetEventAttribute("patchHash", Catalogue().PatchHash);
}

void RequestMigratePlayer::AddAttributes(NLogEventRequest& call) const {
    // JSON keys are case-sensitive: this "GSId" and the "gsId" of `RequestGuestUpgrade` are
    // different names and cannot be swapped.
    call.SetEventAttribute("GSId", GSId);
}

void RequestGuestUpgrade::AddAttributes(NLogEventRequest& call) const {
    call.SetEventAttribute("deviceId", deviceId)
        .SetEventAttribute("gsId", gsId)
        .SetEventAttribute("forceGuestUpgrade", forceGuestUpgrade);
}

} // namespace Nimbra
