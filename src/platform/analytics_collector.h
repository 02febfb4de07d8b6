#pragma once

#include "engine/core/ordered_map.h"

#include <functional>
#include <string>

namespace Platform {

/// The client of the analytics collector, which keeps added events until they are uploaded. A service.
class AnalyticsCollector {
public:
    using Columns = Engine::OrderedMap<std::string, std::string>;
    using ErrorHandler = std::function<void(const std::string& code, const std::string& detail)>;

    virtual ~AnalyticsCollector() = default;

    virtual void SetDefaultDatabase(const std::string& name) = 0;
    virtual void SetEndpoint(const std::string& address) = 0;
    virtual void SetWriteKey(const std::string& key) = 0;
    virtual void EnableLogging(bool enabled) = 0;

    virtual void StartGlobalSession() = 0;
    virtual void EndGlobalSession() = 0;
    virtual void AddEvent(const std::string& database, const std::string& table, const Columns& columns) = 0;
    /// Calls one of the two, in a later frame.
    virtual void UploadEvents(std::function<void()> onSuccess, ErrorHandler onError) = 0;
};

} // namespace Platform
