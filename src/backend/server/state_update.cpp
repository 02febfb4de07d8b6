/*
 * Turns the texts of a server reply into typed values. ReadServerReply parses the JSON into
 * records that still hold their raw keys and values. The conversions here run later, pair by pair,
 * when ToDictionary is called, and a key for which ToInterfaceKey returns none drops its pair.
 */
#include "backend/server/state_update.h"

#include "gamedata/catalogue/definitions.h"
#include "platform/encoding.h"
#include "platform/json.h"

namespace Nimbra {

std::string RewardKeyText(int64_t key) {
    return EnumTable::Of<Currencies>().NameOf(key);
}

std::optional<int64_t> ServerAnyCurrenciesUpdate::ToInterfaceKey(const std::string& key) {
    const auto currency = ParseEnumKey<Currencies>(key);
    return currency ? std::optional(RewardKey(*currency)) : std::nullopt;
}

SettingValue ParseSettingValue(const std::string& text) {
    // The number test comes first, so "1" becomes the integer 1 and not a bool. "TRUE" becomes
    // true, a bracketed text such as ["a","b"] becomes the list a, b, and anything else stays as
    // it was.
    if (const auto number = ParseNumber<int64_t>(text))
        return *number;
    if (const std::string lower = ToLower(text); lower == "true" || lower == "false")
        return lower == "true";
    if (!text.starts_with('[') || !text.ends_with(']'))
        return text;
    std::string items = text;
    std::erase_if(items, [](char letter) { return letter == '"' || letter == '[' || letter == ']'; });
    return Split(items, ",");
}

std::optional<std::string> ServerCareerRacesUpdate::ToInterfaceKey(const std::string& raceId) {
    return Catalogue().CareerRaces.contains(raceId) ? std::optional(raceId) : std::nullopt;
}

int ServerCareerRacesUpdate::ToInterfaceValue(const ServerStringArray& challenges) {
    return ToBitField<CareerRaceChallenges>(challenges);
}

std::optional<int> ServerCareerRewardsUpdate::ToInterfaceKey(const std::string& challenge) {
    const auto member = ParseEnumKey<CareerRaceChallenges>(challenge);
    return member ? std::optional(static_cast<int>(*member)) : std::nullopt;
}

int ServerCareerRewardsUpdate::ToInterfaceValue(const ServerStringArray& categories) {
    return ToBitField<CareerRewardCategories>(categories);
}

std::optional<std::string> ServerCarMilestoneUpdate::ToInterfaceKey(const std::string& milestoneId) {
    return Catalogue().CarMilestones.contains(milestoneId) ? std::optional(milestoneId) : std::nullopt;
}

// Works on a copy, so the stored record stays escaped. Otherwise a second ToDictionary would
// unescape twice, turning "%2541" first into "%41" and then into "A".
ServerAnnouncement ServerAnnouncementsUpdate::ToInterfaceValue(ServerAnnouncement announcement) {
    for (std::string* text : {&announcement.title, &announcement.header, &announcement.body, &announcement.deepLinkLoc})
        *text = Platform::UrlUnescape(*text);
    return announcement;
}

template <class Reply>
std::optional<Reply> ReadServerReply(std::string_view json) {
    const auto parsed = Platform::ParseJson(json);
    // Valid JSON that is not an object, such as a bare number or an array, counts as no reply.
    return parsed && parsed->is_object() ? Platform::FromJson<Reply>(*parsed) : std::nullopt;
}

// The template's body is visible only in this file, so a reply type used elsewhere needs a line
// here, or the program does not link.
template std::optional<ServerStateUpdate> ReadServerReply(std::string_view);
template std::optional<ServerSetupResponse> ReadServerReply(std::string_view);
template std::optional<ServerChallengeEndResponse> ReadServerReply(std::string_view);
template std::optional<ServerBuyProductResponse> ReadServerReply(std::string_view);
template std::optional<ServerRefusal> ReadServerReply(std::string_view);

} // namespace Nimbra
