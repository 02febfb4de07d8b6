#pragma once

#include "engine/core/object.h"
#include "platform/analytics_collector.h"

#include <filesystem>

namespace Sandbox {

/// The analytics collector as a local file, to which an upload appends one JSON object a line:
/// `{"database": ..., "table": ..., "record": {column: text}}`. It is a service under its own type too.
class AnalyticsSink final : public Engine::Object, public Platform::AnalyticsCollector {
public:
    explicit AnalyticsSink(std::filesystem::path file) : _file(std::move(file)) {}
    ~AnalyticsSink() override { Flush(); }

    void SetDefaultDatabase(const std::string& name) override { _defaultDatabase = name; }
    void SetEndpoint(const std::string&) override {}
    void SetWriteKey(const std::string&) override {}
    void EnableLogging(bool enabled) override { _logging = enabled; }

    void StartGlobalSession() override {}
    void EndGlobalSession() override { Flush(); }
    void AddEvent(const std::string& database, const std::string& table, const Columns& columns) override;
    void UploadEvents(std::function<void()> onSuccess, ErrorHandler onError) override;

    const std::filesystem::path& File() const { return _file; }
    /// The records of a table, written or still waiting, oldest first.
    std::vector<Columns> Records(std::string_view table) const;

    bool failUploads = false;

private:
    /// What could not be written waits for the next time.
    bool Flush();

    std::filesystem::path _file;
    std::string _defaultDatabase;
    std::string _pendingLines;
    bool _logging = false;
};

} // namespace Sandbox
