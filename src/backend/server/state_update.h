/*
 * Defines the records that a server reply is read into, from the whole ServerStateUpdate down to
 * single cars and missions. A record lists its fields by name in Members, and the same list serves
 * any visitor. Maps arrive as parallel arrays of keys and values, which stay raw in
 * ServerDictionary until ToDictionary converts them through functions of the derived type.
 * Sub-records built on ServerStateUpdateBase carry their own mode of applying, so the code that
 * applies a reply must look at each one separately.
 */
#pragma once

#include "backend/shared_enums.h"
#include "game.h"

#include <variant>

/// What the game server reports of the player's state. All times are Unix milliseconds.
namespace Nimbra {

/// How a sub-record applies: it sets the entries it lists, adds to them, or replaces the whole collection.
NAMED_ENUM(ServerUpdates, Partial, PartialDelta, Full);

// A default-constructed sub-record is Partial and lists nothing, so applying it changes nothing.
// With Full as the default, an untouched sub-record would empty the player's collection.
struct ServerStateUpdateBase {
    ServerUpdates update = ServerUpdates::Partial;
};

template <class TValue>
struct ServerArray : ServerStateUpdateBase {
    // The base has no Members of its own, so a type derived from it must list `update` itself. If
    // it did not, the mode would stay Partial whatever the server sent.
    void Members(auto& visit) {
        visit("update", update);
        visit("values", values);
    }

    std::vector<TValue> values;
};

using ServerStringArray = ServerArray<std::string>;
using ServerLongArrayUpdate = ServerArray<int64_t>;

/// The member with this name, or the value that a decimal number spells.
template <class TEnum>
std::optional<TEnum> ParseEnumKey(std::string_view key) {
    // Tried before the names, so "3" becomes the value 3 without a lookup. Whether a member has
    // that value is not checked, so callers may receive one that has no name.
    if (const auto number = ParseNumber<int32_t>(key))
        return static_cast<TEnum>(*number);
    return ParseEnum<TEnum>(key);
}

/// The flags that the texts name; other texts are ignored.
template <class TEnum>
int ToBitField(const ServerStringArray& names) {
    int bits = 0;
    // Texts that name the flags 1 and 4 give 5, and a repeated text changes nothing. An unknown
    // text falls back to TEnum{}, which is 0 and sets no bit. A decimal text is taken as bits, so
    // "6" sets both 2 and 4.
    for (const std::string& name : names.values)
        bits |= static_cast<int>(ParseEnumKey<TEnum>(name).value_or(TEnum{}));
    return bits;
}

/// A map as two parallel arrays. `Self` supplies `ToInterfaceKey`, and `ToInterfaceValue` if values need converting.
template <class Self, class TValue>
struct ServerDictionary : ServerArray<TValue> {
    // Replaces the list inherited from ServerArray, so it names `update` and `values` again. The
    // `this->` is needed because the base depends on a template parameter, and plain names would
    // not be looked up in it.
    void Members(auto& visit) {
        visit("update", this->update);
        visit("keys", keys);
        visit("values", this->values);
    }

    // Used when `Self` declares no function of this name. One declared in `Self` hides it, which
    // works because ToDictionary calls through `Self` and not directly.
    static TValue ToInterfaceValue(const TValue& value) { return value; }

    /// An `OrderedMap` of the pairs whose key converts. Of a repeated key the last value holds.
    auto ToDictionary() const {
        // Both types come from what the functions of `Self` return: the key from inside the
        // optional, the value as it stands. ServerCareerRacesUpdate thus yields a map from string
        // to int, although its raw values are string arrays. The calls inside decltype are never
        // run.
        OrderedMap<typename decltype(Self::ToInterfaceKey({}))::value_type, decltype(Self::ToInterfaceValue({}))> map;
        // Stops at the shorter array, so three keys with two values give two pairs at most and
        // nothing is read past the end.
        for (size_t i = 0; i < std::min(keys.size(), this->values.size()); ++i) {
            if (const auto key = Self::ToInterfaceKey(keys[i]))
                map[*key] = Self::ToInterfaceValue(this->values[i]);
        }
        return map;
    }

    /// Adds the pair, or replaces the key's value.
    void Set(const std::string& key, TValue value) {
        // For a missing key the search ends at the end of the array, so the index equals the size,
        // which is also the place where the key is then appended.
        const size_t index = static_cast<size_t>(std::ranges::find(keys, key) - keys.begin());
        if (index == keys.size())
            keys.push_back(key);
        // Must follow the append, so that a new key gets its slot: with two keys and a new one,
        // both arrays grow to three and index 2 is written. It also evens out arrays of different
        // lengths, padding with default values or cutting the surplus.
        this->values.resize(keys.size());
        this->values[index] = std::move(value);
    }

    std::vector<std::string> keys;
};

// Passes itself as `Self`, so only the key conversion is added and the values go through
// unchanged.
template <class TEnum, class TValue>
struct ServerEnumToValueDictionary : ServerDictionary<ServerEnumToValueDictionary<TEnum, TValue>, TValue> {
    static std::optional<TEnum> ToInterfaceKey(const std::string& key) { return ParseEnumKey<TEnum>(key); }
};

using ServerNamedCurrenciesUpdate = ServerEnumToValueDictionary<Currencies, int>;
using ServerStatsUpdate = ServerEnumToValueDictionary<PlayerStats, float>;
using ServerCarStatsUpdate = ServerEnumToValueDictionary<CarStats, float>;

/// A reward key as it travels: a currency's name, or a car model number in decimal.
std::string RewardKeyText(int64_t key);

/// Reward key to amount.
struct ServerAnyCurrenciesUpdate : ServerDictionary<ServerAnyCurrenciesUpdate, int> {
    // A decimal number parses as readily as a currency's name, which lets a car model number
    // through as a key. A text that is neither drops its pair.
    static std::optional<int64_t> ToInterfaceKey(const std::string& key);
};

using SettingValue = std::variant<int64_t, bool, std::vector<std::string>, std::string>;
/// Settings travel as texts, and take the first of these types that they spell.
SettingValue ParseSettingValue(const std::string& text);

// The raw values remain strings. Only the map from ToDictionary holds SettingValue, so its reader
// must check which alternative is present: the same setting is an integer when sent as "5" and a
// string when sent as "5x".
template <class TEnum>
struct ServerBaseSettingsUpdate : ServerDictionary<ServerBaseSettingsUpdate<TEnum>, std::string> {
    static std::optional<TEnum> ToInterfaceKey(const std::string& key) { return ParseEnumKey<TEnum>(key); }
    static SettingValue ToInterfaceValue(const std::string& text) { return ParseSettingValue(text); }
};

using ServerSettingsUpdate = ServerBaseSettingsUpdate<Settings>;
using ServerPlayerSettingsUpdate = ServerBaseSettingsUpdate<UserSettings>;

/// Race id to its completed `CareerRaceChallenges` flags. Races that the catalogue lacks are dropped.
struct ServerCareerRacesUpdate : ServerDictionary<ServerCareerRacesUpdate, ServerStringArray> {
    static std::optional<std::string> ToInterfaceKey(const std::string& raceId);
    static int ToInterfaceValue(const ServerStringArray& challenges);
};

/// A `CareerRaceChallenges` value to the `CareerRewardCategories` flags granted for it.
struct ServerCareerRewardsUpdate : ServerDictionary<ServerCareerRewardsUpdate, ServerStringArray> {
    static std::optional<int> ToInterfaceKey(const std::string& challenge);
    static int ToInterfaceValue(const ServerStringArray& categories);
};

struct ServerCarMilestone {
    void Members(auto& visit) {
        visit("progress", progress);
        visit("level", level);
        visit("leveled", leveled);
        visit("claimedLevel", claimedLevel);
    }

    float progress = 0;
    int level = 0;
    bool leveled = false;
    // Kept apart from `level`, so a level can be reached and still await its claim.
    int claimedLevel = 0;
};

/// Milestones that the catalogue lacks are dropped.
struct ServerCarMilestoneUpdate : ServerDictionary<ServerCarMilestoneUpdate, ServerCarMilestone> {
    static std::optional<std::string> ToInterfaceKey(const std::string& milestoneId);
};

struct ServerCar {
    void Members(auto& visit) {
        visit("id", id);
        visit("uid", uid);
        visit("apn", apn);
        visit("updatedAt", updatedAt);
        visit("level", level);
        visit("rank", rank);
        visit("fuel", fuel);
        visit("prPlus", prPlus);
        visit("refuelEndTime", refuelEndTime);
        visit("fuelConsumedTime", fuelConsumedTime);
        visit("unlocked", unlocked);
        visit("refuelled", refuelled);
        visit("ranked", ranked);
        visit("prPlused", prPlused);
        visit("progressLevel", progressLevel);
        visit("stats", stats);
        visit("milestones", milestones);
    }

    std::string id;
    /// The tag's UID, empty for a digital car.
    std::string uid;
    int64_t apn = 0;
    // Millisecond times need 64 bits: a value such as 1700000000000 is far beyond the 2147483647
    // that a 32-bit integer can hold.
    int64_t updatedAt = 0;
    int level = 0;
    int rank = 0;
    int fuel = 0;
    bool prPlus = false;
    int64_t refuelEndTime = 0;
    int64_t fuelConsumedTime = 0;
    /// These four tell what this very update did to the car.
    bool unlocked = false;
    bool refuelled = false;
    bool ranked = false;
    bool prPlused = false;
    int progressLevel = 0;
    // The stats and the milestones each have an update mode of their own, apart from the mode of
    // the ServerCarsUpdate around the car. A car in a Partial list may therefore still bring a
    // Full set of milestones.
    ServerCarStatsUpdate stats;
    ServerCarMilestoneUpdate milestones;
};

struct ServerOffer {
    void Members(auto& visit) {
        visit("apn", apn);
        visit("claimed", claimed);
    }

    // The only identity an offer has; there is no separate id as there is for products or
    // missions.
    int64_t apn = 0;
    bool claimed = false;
};

using ServerOfferArrayUpdate = ServerArray<ServerOffer>;

struct ServerObjective {
    void Members(auto& visit) {
        visit("id", id);
        visit("progress", progress);
        visit("progressDelta", progressDelta);
    }

    std::string id;
    float progress = 0;
    // Travels next to the total, so a reader can show the gain without keeping an older copy to
    // subtract.
    float progressDelta = 0;
};

struct ServerShowdownActivity {
    void Members(auto& visit) {
        visit("id", id);
        visit("objective", objective);
        visit("progressed", progressed);
        visit("completed", completed);
        visit("claimed", claimed);
    }

    std::string id;
    // A single objective, whereas a mission holds a list of them.
    ServerObjective objective;
    bool progressed = false;
    bool completed = false;
    bool claimed = false;
};

struct ServerShowdownTeam {
    void Members(auto& visit) {
        visit("team", team);
        visit("score", score);
        visit("member", member);
        visit("winnerRewards", winnerRewards);
    }

    ShowdownTeams team{};
    float score = 0;
    bool member = false;
    // Belongs to one team, so the prize can differ by winner. The rewards for losing are stored
    // once for all teams, in ServerShowdownUpdate.
    ServerAnyCurrenciesUpdate winnerRewards;
};

struct ServerMission {
    void Members(auto& visit) {
        visit("id", id);
        visit("createdAt", createdAt);
        visit("headCreatedAt", headCreatedAt);
        visit("completed", completed);
        visit("progressed", progressed);
        visit("objectives", objectives);
    }

    std::string id;
    int64_t createdAt = 0;
    int64_t headCreatedAt = 0;
    bool completed = false;
    bool progressed = false;
    // A plain list without an update mode, so it gives no sign of how to merge it with objectives
    // already held.
    std::vector<ServerObjective> objectives;
};

// Serves as the value type of ServerMissionBonuses, so it must stay default-constructible:
// ServerDictionary::Set resizes its value array, which creates empty entries.
struct ServerMissionBonus {
    void Members(auto& visit) {
        visit("progress", progress);
        visit("rewards", rewards);
    }

    int progress = 0;
    ServerNamedCurrenciesUpdate rewards;
};

using ServerMissionBonuses = ServerEnumToValueDictionary<MissionCategories, ServerMissionBonus>;

struct ServerSeasonalCareer {
    void Members(auto& visit) {
        visit("id", id);
        visit("career", career);
        visit("startsAt", startsAt);
        visit("endsAt", endsAt);
    }

    std::string id;
    // The braces give the enum value 0 until a reply fills it in, instead of leaving it
    // indeterminate.
    Careers career{};
    int64_t startsAt = 0;
    int64_t endsAt = 0;
};

struct ServerProduct {
    void Members(auto& visit) {
        visit("id", id);
        visit("storeId", storeId);
        visit("currencies", currencies);
        visit("startsAt", startsAt);
        visit("endsAt", endsAt);
    }

    std::string id;
    std::string storeId;
    // Converts to a map from currency to amount. Unlike the rewards of an announcement, it is
    // keyed by the Currencies enum and not by a 64-bit reward key.
    ServerNamedCurrenciesUpdate currencies;
    int64_t startsAt = 0;
    int64_t endsAt = 0;
};

/// `title`, `header`, `body` and `deepLinkLoc` travel URL-escaped.
struct ServerAnnouncement {
    void Members(auto& visit) {
        visit("id", id);
        visit("title", title);
        visit("header", header);
        visit("body", body);
        visit("keyArt", keyArt);
        visit("keyArtSpriteAtlas", keyArtSpriteAtlas);
        visit("bodyMask", bodyMask);
        visit("bodyMaskSpriteAtlas", bodyMaskSpriteAtlas);
        visit("startTime", startTime);
        visit("endTime", endTime);
        visit("rewards", rewards);
        visit("deepLinkScreenId", deepLinkScreenId);
        visit("deepLinkLoc", deepLinkLoc);
    }

    std::string id;
    std::string title;
    std::string header;
    std::string body;
    std::string keyArt;
    std::string keyArtSpriteAtlas;
    std::string bodyMask;
    std::string bodyMaskSpriteAtlas;
    int64_t startTime = 0;
    int64_t endTime = 0;
    ServerAnyCurrenciesUpdate rewards;
    std::string deepLinkScreenId;
    std::string deepLinkLoc;
};

/// Its dictionary holds the announcements with their texts unescaped.
struct ServerAnnouncementsUpdate : ServerDictionary<ServerAnnouncementsUpdate, ServerAnnouncement> {
    // Accepts every id, so no announcement is dropped. It still returns an optional, because
    // ToDictionary tests the result and takes the map's key type from it.
    static std::optional<std::string> ToInterfaceKey(const std::string& id) { return id; }
    static ServerAnnouncement ToInterfaceValue(ServerAnnouncement announcement);
};

// Not a ServerDictionary, since each car carries its own id and needs no separate key array. Nor
// is it a ServerArray, because the list travels under the name "cars" and not "values".
struct ServerCarsUpdate : ServerStateUpdateBase {
    void Members(auto& visit) {
        visit("update", update);
        visit("cars", cars);
    }

    std::vector<ServerCar> cars;
};

struct ServerProductsUpdate : ServerStateUpdateBase {
    void Members(auto& visit) {
        visit("update", update);
        visit("products", products);
    }

    std::vector<ServerProduct> products;
};

// Built like ServerCarsUpdate: the entries hold their own ids, and the list has a name of its own.
struct ServerSeasonalCareersUpdate : ServerStateUpdateBase {
    void Members(auto& visit) {
        visit("update", update);
        visit("careers", careers);
    }

    std::vector<ServerSeasonalCareer> careers;
};

struct ServerMissionUpdate : ServerStateUpdateBase {
    void Members(auto& visit) {
        visit("update", update);
        visit("missions", missions);
        visit("bonuses", bonuses);
        visit("refreshEndTime", refreshEndTime);
        visit("redrawEndTime", redrawEndTime);
        visit("targetedProgress", targetedProgress);
        visit("targetedProgressId", targetedProgressId);
    }

    std::vector<ServerMission> missions;
    // Has its own update mode, which may differ from the one that governs the missions beside it.
    ServerMissionBonuses bonuses;
    // This and the plain fields below carry no sign of whether they were sent. A value left at 0
    // looks the same as a 0 from the server.
    int64_t refreshEndTime = 0;
    int64_t redrawEndTime = 0;
    int targetedProgress = 0;
    std::string targetedProgressId;
};

struct ServerShowdownUpdate : ServerStateUpdateBase {
    void Members(auto& visit) {
        visit("update", update);
        visit("endTime", endTime);
        visit("nextProgressTrackerIndex", nextProgressTrackerIndex);
        visit("progressTrackerId", progressTrackerId);
        visit("unsupportedShowdownId", unsupportedShowdownId);
        visit("activityTier", activityTier);
        visit("teams", teams);
        visit("activities", activities);
        visit("loserRewards", loserRewards);
    }

    int64_t endTime = 0;
    int nextProgressTrackerIndex = 0;
    std::string progressTrackerId;
    std::string unsupportedShowdownId;
    // Value 0 until it is read, so an untouched record cannot be told from one that reports the
    // member with that value.
    Tiers activityTier{};
    std::vector<ServerShowdownTeam> teams;
    std::vector<ServerShowdownActivity> activities;
    ServerAnyCurrenciesUpdate loserRewards;
};

/// The reply to every request.
struct ServerStateUpdate {
    // A new sub-record needs a field below and a line here. With the field alone the code
    // compiles, but the visitor never reaches it and it keeps its default.
    void Members(auto& visit) {
        visit("timeUpdate", timeUpdate);
        visit("saveUpdate", saveUpdate);
        visit("ownedCarsUpdate", ownedCarsUpdate);
        visit("sessionCarsUpdate", sessionCarsUpdate);
        visit("currenciesUpdate", currenciesUpdate);
        visit("scannedCarApnsUpdate", scannedCarApnsUpdate);
        visit("reclaimedCarApnsUpdate", reclaimedCarApnsUpdate);
        visit("loopwayUpdate", loopwayUpdate);
        visit("campaignUpdate", campaignUpdate);
        visit("seasonalCareersUpdate", seasonalCareersUpdate);
        visit("productsUpdate", productsUpdate);
        visit("softCurrencyOffersUpdate", softCurrencyOffersUpdate);
        visit("hardCurrencyOffersUpdate", hardCurrencyOffersUpdate);
        visit("offersEndUtc", offersEndUtc);
        visit("stats", stats);
        visit("settingsUpdate", settingsUpdate);
        visit("playerSettingsUpdate", playerSettingsUpdate);
        visit("missionsUpdate", missionsUpdate);
        visit("showdownUpdate", showdownUpdate);
        visit("announcementsUpdate", announcementsUpdate);
    }

    int64_t timeUpdate = 0;
    /// The save store's blob in base64.
    std::string saveUpdate;
    /// Digital cars.
    ServerCarsUpdate ownedCarsUpdate;
    /// Scanned physical cars.
    ServerCarsUpdate sessionCarsUpdate;
    ServerAnyCurrenciesUpdate currenciesUpdate;
    ServerLongArrayUpdate scannedCarApnsUpdate;
    ServerLongArrayUpdate reclaimedCarApnsUpdate;
    ServerCareerRacesUpdate loopwayUpdate;
    // A plain list of texts, unlike loopwayUpdate above, which maps each race to a set of
    // challenge flags.
    ServerStringArray campaignUpdate;
    ServerSeasonalCareersUpdate seasonalCareersUpdate;
    ServerProductsUpdate productsUpdate;
    ServerOfferArrayUpdate softCurrencyOffersUpdate;
    // The soft and hard currency offers share a type but are separate lists, each with its own
    // mode, so replacing one in full leaves the other alone.
    ServerOfferArrayUpdate hardCurrencyOffersUpdate;
    int64_t offersEndUtc = 0;
    ServerStatsUpdate stats;
    ServerSettingsUpdate settingsUpdate;
    ServerPlayerSettingsUpdate playerSettingsUpdate;
    ServerMissionUpdate missionsUpdate;
    ServerShowdownUpdate showdownUpdate;
    ServerAnnouncementsUpdate announcementsUpdate;
};

struct ServerSetupResponse : ServerStateUpdate {
    void Members(auto& visit) {
        // This Members hides the inherited one, so the base must be called by name. Without the
        // call the code would still compile, but the whole state part of the reply would stay at
        // its defaults. The other replies derived from ServerStateUpdate do the same.
        ServerStateUpdate::Members(visit);
        visit("patchSize", patchSize);
        visit("patchUrl", patchUrl);
        visit("patchHash", patchHash);
    }

    int patchSize = 0;
    /// Empty when there is no newer catalogue to download.
    std::string patchUrl;
    std::string patchHash;
};

// The reply to both RequestCampaignEnd and RequestLoopwayEnd.
struct ServerChallengeEndResponse : ServerStateUpdate {
    void Members(auto& visit) {
        ServerStateUpdate::Members(visit);
        visit("rewards", rewards);
    }

    // ToDictionary turns this into a map from int to int. A key that names the challenge with
    // value 2, listing categories with the flags 1 and 4, becomes the pair 2 and 5.
    ServerCareerRewardsUpdate rewards;
};

struct ServerBuyProductResponse : ServerStateUpdate {
    void Members(auto& visit) {
        ServerStateUpdate::Members(visit);
        visit("boughtTransactionIds", boughtTransactionIds);
    }

    // A list, since RequestBuyProduct holds a map of transactions and one call can therefore cover
    // several.
    ServerStringArray boughtTransactionIds;
};

/// The error record of a refused call: why, and, when the game's picture of the player was out of date, the state as
/// the server has it.
struct ServerRefusal {
    void Members(auto& visit) {
        visit("code", code);
        visit("id", id);
        visit("title", title);
        visit("message", message);
        visit("state", state);
    }

    /// The name of an `ErrorCodes` member.
    std::string code;
    std::string id;
    /// Both URL-escaped.
    std::string title;
    std::string message;
    // Optional, so that a refusal without a state differs from one whose state reports no changes.
    // Test it before applying it.
    std::optional<ServerStateUpdate> state;
};

struct ServerMissionClaimResponse : ServerStateUpdate {
    void Members(auto& visit) {
        ServerStateUpdate::Members(visit);
        visit("bonusAwarded", bonusAwarded);
    }

    bool bonusAwarded = false;
};

struct ServerAssetBundleManifest {
    // Has no update mode and no player state around it, just the list of cars.
    void Members(auto& visit) { visit("cars", cars); }

    std::vector<ServerCar> cars;
};

/// Reads a `ServerStateUpdate` or one of the typed replies; none when the text is not one.
template <class Reply>
std::optional<Reply> ReadServerReply(std::string_view json);

} // namespace Nimbra
