#pragma once

#include "game.h"

namespace Gameplay {

/// The stretch of track that a race is run on, and the scenes that make it up.
class IRace {
public:
    virtual ~IRace() = default;

    virtual std::string GetTrackSceneName() const = 0;
    virtual std::string GetEnvironmentSceneName() const = 0;
    virtual std::string GetAudioSceneName() const = 0;
    virtual std::string GetTrackAnimationSceneName() const = 0;
};

} // namespace Gameplay
