/*
 * Looks a chapter up in the catalogue, finds its place there and adds up the flags of its events.
 */
#include "gamedata/careers/chapter_data.h"

#include "gamedata/catalogue/definitions.h"

namespace Nimbra {

ChapterData::ChapterData(std::string_view id) {
    if (const CareerChapterDefinition* chapter = Catalogue().FindChapter(id))
        _chapter = *chapter;
}

int ChapterData::Index() const {
    int index = 0;
    for (const CareerChapterDefinition& chapter : Catalogue().CareerChapters) {
        if (chapter.Id == _chapter.Id)
            return index;
        // Only chapters of the same career count: with a1, b1 and a2, where b1 is another
        // career's, a2 has index 1.
        index += chapter.Career == _chapter.Career;
    }
    return -1;
}

ChapterData::FlagInformation ChapterData::GetFlagInformation() const {
    FlagInformation flags;
    for (const EventData& event : Events()) {
        flags.flagCount += event.FlagCount();
        flags.totalFlags += event.TotalFlags();
    }
    return flags;
}

} // namespace Nimbra
