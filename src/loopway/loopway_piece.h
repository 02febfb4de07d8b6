#pragma once

#include "game.h"

namespace Nimbra {

NAMED_ENUM(LoopwayIDs, None, Portal, ShortStraight, LongStraight, Corner, Loop, Jump, Landing, Finish, Cap);
NAMED_ENUM(LoopwayOrientation, Any, Forward, Reversed);
NAMED_ENUM(LoopwayStreamType, AheadPortal, BehindPortal);

/// One track piece, as the portal reports it or as a designed layout lists it.
struct LoopwayPieceConfiguration {
    bool operator==(const LoopwayPieceConfiguration&) const = default;

    LoopwayIDs ID = LoopwayIDs::None;
    LoopwayOrientation Orientation = LoopwayOrientation::Any;
    LoopwayStreamType StreamType = LoopwayStreamType::BehindPortal;
};

} // namespace Nimbra
