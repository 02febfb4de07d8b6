#pragma once

#include "engine/input/input.h"
#include "game.h"

namespace Gameplay {

/// A finger going down or up.
struct InputStructure {
    Vec2 position;
    Vec2 deltaPos;
    float deltaTime = 0;
    float timeStamp = 0;
    TouchPhase phase = TouchPhase::Began;
};

/// What one finger has done.
struct InputFinger {
    void Update(const std::vector<Touch>& touches);

    /// The latest record if it has this phase, else null.
    const InputStructure* Latest(TouchPhase phase) const;
    /// The record before the latest, or null.
    const InputStructure* Previous() const {
        return m_inputLog.size() > 1 ? &m_inputLog[m_inputLog.size() - 2] : nullptr;
    }

    int m_id = 0;
    /// Oldest first.
    std::vector<InputStructure> m_inputLog;
    /// Kept after the finger lifts.
    Vec2 m_currentPosition;
};

/// The logs of the first few fingers; slot i follows finger i.
struct InputHistory {
    explicit InputHistory(int maxFingers);
    void Update();

    std::vector<InputFinger> m_inputFingers;
};

} // namespace Gameplay
