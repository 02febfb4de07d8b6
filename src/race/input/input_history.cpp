/*
 * Turns the list of touches into one log of presses and lifts per finger, plus a position that
 * also follows moves.
 */
#include "race/input/input_history.h"

namespace Gameplay {

void InputFinger::Update(const std::vector<Touch>& touches) {
    const auto touch =
        std::find_if(touches.rbegin(), touches.rend(), [this](const Touch& each) { return each.fingerId == m_id; });
    if (touch == touches.rend())
        return;
    // Moves are not logged, so a press stays the latest record for as long as the finger is held.
    if (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)
        m_inputLog.push_back(
            {touch->position, touch->deltaPosition, touch->deltaTime, static_cast<float>(Time::Now()), touch->phase});
    m_currentPosition = touch->position;
}

const InputStructure* InputFinger::Latest(TouchPhase phase) const {
    // The pointer leads into the vector, so it must not be kept across an Update, which may
    // reallocate it.
    return !m_inputLog.empty() && m_inputLog.back().phase == phase ? &m_inputLog.back() : nullptr;
}

InputHistory::InputHistory(int maxFingers) {
    // Ids equal slot numbers; InputReader indexes by them.
    for (int id = 0; id < maxFingers; ++id)
        m_inputFingers.push_back({.m_id = id});
}

void InputHistory::Update() {
    for (InputFinger& finger : m_inputFingers)
        finger.Update(Input::Touches());
}

} // namespace Gameplay
