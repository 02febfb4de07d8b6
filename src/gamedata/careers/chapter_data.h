#pragma once

#include "gamedata/careers/event_data.h"

namespace Nimbra {

/// One chapter of a career, with the flags won in it.
class ChapterData : public MetagameData {
public:
    struct FlagInformation {
        int flagCount = 0;
        int totalFlags = 0;
    };

    /// An id that the catalogue lacks gives an empty chapter.
    explicit ChapterData(std::string_view id);
    explicit ChapterData(CareerChapterDefinition definition) : _chapter(std::move(definition)) {}

    std::string ID() const override { return _chapter.Id; }
    const CareerChapterDefinition& Definition() const { return _chapter; }
    /// These two are text keys.
    const std::string& Name() const { return _chapter.Name; }
    const std::string& Description() const { return _chapter.Description; }
    std::shared_ptr<Template> LayoutTemplate() const { return _chapter.LayoutTemplate; }
    /// Its position in its career; -1 when the catalogue lacks it.
    int Index() const;

    std::vector<EventData> Events() const { return {_chapter.EventIds.begin(), _chapter.EventIds.end()}; }
    int EventCount() const { return static_cast<int>(_chapter.EventIds.size()); }
    FlagInformation GetFlagInformation() const;
    int FlagCount() const { return GetFlagInformation().flagCount; }
    int TotalFlags() const { return GetFlagInformation().totalFlags; }

private:
    CareerChapterDefinition _chapter;
};

} // namespace Nimbra
