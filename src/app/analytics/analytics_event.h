#pragma once

#include "game.h"

namespace Nimbra {

/// A column's value, as the text that the collector receives. A list travels as its items joined by ",".
struct ColumnValue {
    ColumnValue(std::string value) : text(std::move(value)) {}
    ColumnValue(const char* value) : text(value) {}
    ColumnValue(bool value) : text(value ? "true" : "false") {}
    ColumnValue(std::integral auto value) : text(std::to_string(value)) {}
    ColumnValue(float value);
    ColumnValue(double value);

    template <class T>
    ColumnValue(const std::vector<T>& items) {
        std::vector<std::string> texts;
        for (const T& item : items)
            texts.push_back(ColumnValue(item).text);
        text = Join(texts, ",");
    }

    std::string text;
};

/// One row of a table of the collector: the columns that every record has, then its own.
class AnalyticsEvent {
public:
    using Columns = OrderedMap<std::string, std::string>;
    using OwnColumns = std::initializer_list<std::pair<const char*, ColumnValue>>;

    /// Stands for what is not known this early in the run.
    static constexpr const char* FallbackValue = "BOOT";

    static std::string DeviceOs();
    static std::string DeviceType();
    static std::string DeviceId();
    static std::string DeviceBuildTime();
    static std::string DeviceBuildNumber();
    /// The language code.
    static std::string DeviceRegion();
    /// Outlasts the session.
    static std::string& LastFTUEStageID();

    AnalyticsEvent(std::string_view table, OwnColumns own);

    const std::string& GetTableName() const { return _table; }

    Columns columns;

private:
    std::string _table;
};

} // namespace Nimbra
