/*
 * Queues analytics records in memory as lines of JSON and appends them to a local file on a flush.
 * Records reads the file's text and the queue as one, so a record is found whether or not it has
 * been written. A flush that fails leaves the queue as it was for a later one.
 */
#include "sandbox/analytics_sink.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/runtime.h"
#include "platform/files.h"
#include "platform/json.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace Sandbox {
using namespace Engine;

namespace {

struct Line {
    void Members(auto& visit) {
        visit("database", database);
        visit("table", table);
        visit("record", record);
    }

    std::string database;
    std::string table;
    AnalyticsSink::Columns record;
};

} // namespace

void AnalyticsSink::AddEvent(const std::string& database, const std::string& table, const Columns& columns) {
    _pendingLines += Platform::ToJsonText(Line{database.empty() ? _defaultDatabase : database, table, columns}) + "\n";
    if (_logging)
        Log::Info("Analytics: a record for {}", table);
}

void AnalyticsSink::UploadEvents(std::function<void()> onSuccess, ErrorHandler onError) {
    // A failed flush swaps the success callback for one that reports the storage error, so the
    // single Post below serves both outcomes.
    if (!Flush())
        onSuccess = [onError, detail = _file.string() + " cannot be written"] { onError("storage_error", detail); };
    Service<Runtime>().Post(*this, std::move(onSuccess));
}

bool AnalyticsSink::Flush() {
    // Tested before the empty queue, so a forced failure shows even when nothing waits.
    if (failUploads)
        return false;
    if (_pendingLines.empty())
        return true;
    // Made the owner's alone before the stream opens it.
    if (const int descriptor = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); descriptor >= 0)
        ::close(descriptor);
    std::ofstream file(_file, std::ios::app | std::ios::binary);
    // Flushing inside the condition brings out a write error before the queue is cleared.
    if (!(file << _pendingLines << std::flush))
        return false;
    _pendingLines.clear();
    return true;
}

std::vector<AnalyticsSink::Columns> AnalyticsSink::Records(std::string_view table) const {
    std::vector<Columns> records;
    // The queue follows the file because its records are newer. Text that does not parse as a Line
    // is skipped.
    for (const std::string& text : Split(Platform::Files::ReadText(_file).value_or("") + _pendingLines, "\n")) {
        if (auto line = Platform::FromJsonText<Line>(text); line && line->table == table)
            records.push_back(std::move(line->record));
    }
    return records;
}

} // namespace Sandbox
