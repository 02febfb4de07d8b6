/*
 * Builds the row that an analytics record starts from, and turns floating-point values into column
 * text. The constructor first fills the shared columns from the device, build and language
 * services, then lays the event's own columns over them. Identity, time, order and name start
 * blank or as "0" here, because EventDispatch::Record stamps them when the row is queued.
 */
#include "app/analytics/analytics_event.h"

#include "app/core/application_behaviour.h"
#include "app/core/build_info.h"
#include "gamedata/localisation/localisation_manager.h"
#include "platform/device.h"
#include "platform/files.h"

namespace Nimbra {
namespace {

/// The shortest digits that give the number back, and never an exponent.
std::string PlainDecimal(std::floating_point auto number) {
    // In fixed form the largest double has 309 digits before the point and the tiniest need over
    // 320 after it, so 400 characters hold any finite value.
    char digits[400];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), number, std::chars_format::fixed).ptr};
}

struct FTUEStage {
    std::string id;
};

} // namespace

ColumnValue::ColumnValue(float value) : text(PlainDecimal(value)) {}

ColumnValue::ColumnValue(double value) : text(PlainDecimal(value)) {}

std::string AnalyticsEvent::DeviceOs() {
    return Service<Platform::Device>().Info().operatingSystem;
}

std::string AnalyticsEvent::DeviceType() {
    return Service<Platform::Device>().Info().deviceModel;
}

std::string AnalyticsEvent::DeviceId() {
    return ApplicationBehaviour::DeviceId();
}

std::string AnalyticsEvent::DeviceBuildTime() {
    return BuildInfo::BuildTime();
}

std::string AnalyticsEvent::DeviceBuildNumber() {
    return std::to_string(BuildInfo::BuildNumber);
}

std::string AnalyticsEvent::DeviceRegion() {
    const std::string& language = LocalisationManager::Instance().CurrentLanguage();
    return language.empty() ? FallbackValue : language;
}

// Returns a reference so that PostFTUEStageEvent can assign through it and later UX transitions
// read the same text.
std::string& AnalyticsEvent::LastFTUEStageID() {
    return Global<FTUEStage>().id;
}

AnalyticsEvent::AnalyticsEvent(std::string_view table, OwnColumns own)
    : columns{{"version", Service<Platform::AppInfo>().version},
              {"region", DeviceRegion()},
              {"os", DeviceOs()},
              {"devicetype", DeviceType()},
              {"deviceid", DeviceId()},
              {"server", ""},
              {"vuid", ""},
              {"sessionid", ""},
              {"abteststatus", ""},
              {"servertime", ""},
              {"clienttime", ""},
              {"eventname", ""},
              {"credential", ""},
              {"telemeventorder", "0"},
              {"buildno", DeviceBuildNumber()},
              {"buildtime", DeviceBuildTime()}},
      _table(table) {
    // Runs after the shared columns are set, so an own column of the same name replaces the shared
    // value.
    for (const auto& [name, value] : own)
        columns[name] = value.text;
}

} // namespace Nimbra
