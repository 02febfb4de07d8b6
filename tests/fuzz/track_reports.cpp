#include "devicelink/hub/qxkit_behaviour.h"
#include "devicelink/protocol/track.h"
#include "devicelink/sdk/sdk_log.h"
#include "loopway/loopway_array.h"
#include "loopway/loopway_portal_output.h"

using namespace Nimbra;

namespace {

/// Stops at the first link that does not hold: the fuzzer reports it.
void Check(bool holds) {
    if (!holds)
        std::abort();
}

/// The pieces of one side as the hub hands them to the track-set modes.
Loopway::PieceConfigList Translate(const std::vector<Kolo::Qelvo::Track>& tracks, LoopwayStreamType stream) {
    Loopway::PieceConfigList pieces;
    for (const Kolo::Qelvo::Track& track : tracks) {
        if (auto piece = QXKitBehaviour::TranslateTrackData(track);
            piece && track.type != Kolo::Qelvo::Track::Type::Unknown)
            pieces.emplace_back(std::move(piece))->SetStreamType(stream);
    }
    return pieces;
}

/// Every index of a line holds a piece that is linked to its neighbours both ways; a ring wraps round.
void CheckLinks(const LoopwayArray& track) {
    Check(static_cast<int>(track.Pieces().size()) == track.Count());
    for (int index = track.First(); index < track.Last(); ++index) {
        Check(track[index] && track[index]->After() == track[index + 1]);
        Check(track[index + 1]->Before() == track[index]);
    }
    if (track.IsLooped()) {
        Check(track[track.Last()]->After() == track[track.First()]);
        Check(track[track.Last() + 1] == track[track.First()] && track[track.First() - 1] == track[track.Last()]);
    } else {
        Check(track[track.Last() + 1] == LoopwayPieceConfiguration::Empty());
        Check(track[track.First() - 1] == LoopwayPieceConfiguration::Empty());
    }
    Check(track.AheadIndices().ToVector().size() == static_cast<size_t>(track.PiecesCountAhead()));
    Check(track.BehindIndices().ToVector().size() == static_cast<size_t>(track.PiecesCountBehind()));
    Check(track.BuildIndices().ToVector().size() == static_cast<size_t>(track.Count() - (track.IsLooped() ? 0 : 1)));
    for (const LoopwayIDs kind : EnumValues<LoopwayIDs>()) {
        if (const int index = track.FirstIndexOf(kind); index != -1)
            Check(track[index]->ID() == kind);
    }
}

} // namespace

/// The portal's reports of the track pieces plugged into it, one after another, as the track-set modes lay them out:
/// whatever the reports hold, the layout links up, tells a ring from a line, and comes apart piece by piece.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Kolo::Log::Enable(false);
    Loopway::PieceConfigList lastAhead, lastBehind;
    for (const std::string& report : Engine::Split(std::string_view(reinterpret_cast<const char*>(data), size), "|")) {
        const std::optional<Kolo::Qelvo::TrackTable> table = Kolo::Qelvo::TrackTable::Parse(Engine::ToBytes(report));
        if (!table)
            continue;
        const Loopway::PieceConfigList ahead = Translate(table->upstream, LoopwayStreamType::AheadPortal);
        const Loopway::PieceConfigList behind = Translate(table->downstream, LoopwayStreamType::BehindPortal);
        Check(Loopway::LoopwayPortalOutput::AreConfigurationsTheSame(ahead, ahead));
        Loopway::LoopwayPortalOutput::AreConfigurationsTheSame(ahead, lastAhead);
        Loopway::LoopwayPortalOutput::AreConfigurationsTheSame(behind, lastBehind);

        LoopwayPieceConfiguration portal(LoopwayIDs::Portal);
        LoopwayArray track(&portal, false);
        for (const auto& piece : ahead)
            track.AddAhead(piece.get());
        for (const auto& piece : behind)
            track.AddBehind(piece.get());
        CheckLinks(track);
        track.HardCalculateTrackLoop();
        CheckLinks(track);

        // Taken apart from either end, or from the middle, as hands unplug pieces.
        for (size_t byte = 0; track.PiecesCountAhead() + track.PiecesCountBehind() > 0; ++byte) {
            const uint8_t choice = report.empty() ? 0 : static_cast<uint8_t>(report[byte % report.size()]);
            if (track.PiecesCountAhead() > 0 && (choice & 1 || track.PiecesCountBehind() == 0))
                track.RemoveAheadAt(choice / 2 % track.PiecesCountAhead());
            else
                track.RemoveBehindAt(choice / 2 % track.PiecesCountBehind());
        }
        Check(track.Count() == 1 && track.Pieces() == std::vector<ILoopwayPiece*>{&portal});
        lastAhead = ahead;
        lastBehind = behind;
    }
    return 0;
}
