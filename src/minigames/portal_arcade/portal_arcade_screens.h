#pragma once

#include "app/ui/ui_transition_data.h"

namespace Nimbra {

/// The name and best score that the intro shows.
struct PortalArcadeIntroTransitionData : UITransitionData {
    /// A key of the game's name.
    std::string GameModeName;
    int HighScore = 0;
};

/// What the outro counts up to, against the best before this play.
struct PortalArcadeOutroTransitionData : UITransitionData {
    std::string GameModeName;
    int HighScore = 0;
    int Score = 0;
    bool PlayOutroBeforeShowingScores = false;
    /// The coins that the visit's points so far earn when the player leaves.
    int VisitReward = 0;
    /// The next band above those points, when there is one: its score and its coins.
    int NextRewardScore = 0;
    int NextReward = 0;
};

} // namespace Nimbra
