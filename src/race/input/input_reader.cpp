/*
 * Answers questions about holds, taps, swipes, pinches and two-finger lifts by reading each
 * finger's last one or two log records. A latest record of phase Began means the finger is still
 * down, and Ended means it has lifted, with the press just before it. Event questions pass their
 * record to Consume, which remembers its time stamp per finger and per kind of question. The hold
 * questions are const and use nothing up, so they can be asked repeatedly.
 */
#include "race/input/input_reader.h"

namespace Gameplay {
namespace {

using std::ranges::any_of;

float AgeOf(const InputStructure& record) {
    return static_cast<float>(Time::Now()) - record.timeStamp;
}

bool IsExcluded(const InputFinger& finger, std::span<const Rect> excluded) {
    return any_of(excluded, [&](const Rect& area) { return area.Contains(finger.m_currentPosition); });
}

} // namespace

// `m_history` is declared before `_consumed` and so is built first, which lets its finger count
// size the second vector.
InputReader::InputReader(int maxFingers) : m_history(maxFingers), _consumed(m_history.m_inputFingers.size()) {}

// Stores the record's stamp and compares it with the one it replaces, so a second call with the
// same record gives false. Callers put it last in their conditions: asked earlier, it would use up
// a record that a later test then rejects.
bool InputReader::Consume(const InputFinger& finger, Stamp stamp, const InputStructure& record) {
    return std::exchange(_consumed[static_cast<size_t>(finger.m_id)].*stamp, record.timeStamp) != record.timeStamp;
}

bool InputReader::IsHoldingOverObject(const Rect& area) const {
    return any_of(m_history.m_inputFingers, [&](const InputFinger& finger) {
        const InputStructure* down = finger.Latest(TouchPhase::Began);
        return down && area.Contains(down->position);
    });
}

bool InputReader::IsRestingIn(const Rect& area, std::span<const Rect> excluded) const {
    return any_of(m_history.m_inputFingers, [&](const InputFinger& finger) {
        // The press may have begun anywhere. A finger that slides across the middle changes sides,
        // and one that slides onto an excluded area stops counting.
        return finger.Latest(TouchPhase::Began) && area.Contains(finger.m_currentPosition) &&
               !IsExcluded(finger, excluded);
    });
}

// Needs a press and a lift close in time and place: down at 5.0 and up at 5.2 passes a limit of
// 0.3. Until the leniency has passed the tap is not consumed, so it can be asked for again; a new
// press by the same finger in the meantime hides it.
bool InputReader::HasTapOverObjectHappenedLenient(const Rect& area, float time, float maxDistance, float leniency) {
    return any_of(m_history.m_inputFingers, [&](const InputFinger& finger) {
        const InputStructure* up = finger.Latest(TouchPhase::Ended);
        const InputStructure* down = finger.Previous();
        return up && down && up->timeStamp - down->timeStamp <= time &&
               glm::distance(up->position, down->position) <= maxDistance && area.Contains(up->position) &&
               AgeOf(*up) >= leniency && Consume(finger, &Consumed::m_lastTap, *up);
    });
}

// Works on a finger that is still down as well as on one that has lifted. The press is what gets
// used up, so a swipe reported in mid-move is not reported again on the lift. The area is tested
// against the latest record: the press point while held, the lift point afterwards.
bool InputReader::TakeSwipe(Stamp stamp, const Rect& area, float minLength, float time) {
    return any_of(m_history.m_inputFingers, [&](const InputFinger& finger) {
        const InputStructure* up = finger.Latest(TouchPhase::Ended);
        const InputStructure* down = up ? finger.Previous() : finger.Latest(TouchPhase::Began);
        return down && (up ? up->timeStamp - down->timeStamp : AgeOf(*down)) <= time &&
               glm::distance(down->position, finger.m_currentPosition) >= minLength &&
               area.Contains(finger.m_inputLog.back().position) && Consume(finger, stamp, *down);
    });
}

bool InputReader::DownOverObject(const Rect& area) {
    return any_of(m_history.m_inputFingers, [&](const InputFinger& finger) {
        const InputStructure* down = finger.Latest(TouchPhase::Began);
        return down && area.Contains(down->position) && Consume(finger, &Consumed::m_lastDown, *down);
    });
}

// Shares its stamp with IsFingerUp, so a lift used by one is gone for the other. DownOverObject
// and IsFingerDown share theirs in the same way.
bool InputReader::UpOverObject(const Rect& area) {
    return any_of(m_history.m_inputFingers, [&](const InputFinger& finger) {
        const InputStructure* up = finger.Latest(TouchPhase::Ended);
        const InputStructure* down = finger.Previous();
        return up && down && area.Contains(up->position) && area.Contains(down->position) &&
               Consume(finger, &Consumed::m_lastUp, *up);
    });
}

// Keyed to the press, so sliding back in and off again does not cancel a second time.
bool InputReader::BoostCancelled(const Rect& area) {
    return any_of(m_history.m_inputFingers, [&](const InputFinger& finger) {
        const InputStructure* down = finger.Latest(TouchPhase::Began);
        return down && area.Contains(down->position) && !area.Contains(finger.m_currentPosition) &&
               Consume(finger, &Consumed::m_lastCancelled, *down);
    });
}

std::optional<InputReader::Swipe> InputReader::SwipeOf(size_t slot, const Rect& area) {
    if (slot >= m_history.m_inputFingers.size())
        return std::nullopt;
    const InputFinger& finger = m_history.m_inputFingers[slot];
    if (finger.m_inputLog.empty() || !area.Contains(finger.m_inputLog.back().position))
        return std::nullopt;
    // A held finger returns its swipe on every call and consumes nothing.
    if (const InputStructure* down = finger.Latest(TouchPhase::Began))
        return Swipe{down->position, finger.m_currentPosition};
    // After the lift the swipe is given out once more, using up the press under the stamp that
    // HasSwipeOverObjectHappened also uses.
    if (const InputStructure* down = finger.Previous(); down && Consume(finger, &Consumed::m_lastObjectSwipe, *down))
        return Swipe{down->position, finger.m_currentPosition};
    return std::nullopt;
}

std::optional<InputReader::Swipe> InputReader::IsSwiperOverObjectWithDirectionHappening(const Rect& area) {
    for (size_t slot = 0; slot < m_history.m_inputFingers.size(); ++slot) {
        if (const std::optional<Swipe> swipe = SwipeOf(slot, area))
            return swipe;
    }
    return std::nullopt;
}

bool InputReader::IsPinchHappening() {
    const std::optional<Swipe> first = IsSwipeWithDirectionHappeningOnFinger(0);
    // Finger 1 is asked only when finger 0 has a swipe; otherwise its lifted swipe would be used
    // up for nothing.
    const std::optional<Swipe> second = first ? IsSwipeWithDirectionHappeningOnFinger(1) : std::nullopt;
    if (!second)
        return false;
    const float angle = Math::Angle(Vec3(first->Direction(), 0), Vec3(second->Direction(), 0));
    // Accepts directions that lie nearly along one line: 5 or 175 degrees apart passes, 90 does
    // not.
    return angle < 10 || angle > 170;
}

std::optional<float> InputReader::IsPinchHappeningWithDeltaDistance() {
    const std::optional<Swipe> first = IsSwipeWithDirectionHappeningOnFinger(0);
    const std::optional<Swipe> second = first ? IsSwipeWithDirectionHappeningOnFinger(1) : std::nullopt;
    if (!second || std::abs(std::abs(first->Direction().y) - std::abs(second->Direction().y)) >= 0.2f)
        return std::nullopt;
    // Positive when the fingers close in: 300 apart at the start and 200 now gives 100. Spreading
    // gives a negative value.
    return glm::distance(first->start, second->start) - glm::distance(first->current, second->current);
}

bool InputReader::TakeLatest(size_t slot, TouchPhase phase, Stamp stamp) {
    // An unknown slot throws std::out_of_range here, whereas SwipeOf answers with an empty
    // optional.
    const InputFinger& finger = m_history.m_inputFingers.at(slot);
    const InputStructure* record = finger.Latest(phase);
    return record && Consume(finger, stamp, *record);
}

// The last lift on each half is kept in members between calls, so a left lift can still pair with
// a right one after the left finger has pressed again.
bool InputReader::IsTwoFingersBothSidesUpExcluded(std::span<const Rect> excluded, float releaseWindow) {
    for (const InputFinger& finger : m_history.m_inputFingers) {
        const InputStructure* up = finger.Latest(TouchPhase::Ended);
        if (!up || IsExcluded(finger, excluded) || AgeOf(*up) > releaseWindow)
            continue;
        if (LeftSide().Contains(up->position))
            m_lastLeftSideRelease = up->timeStamp;
        if (RightSide().Contains(up->position))
            m_lastRightSideRelease = up->timeStamp;

        // Both halves need a lift that no earlier boost has used. With a window of 0.2, lifts at
        // 10.00 and 10.15 give true once; the next call finds both stamps spent.
        const bool bothUnused =
            m_lastLeftSideRelease != m_lastBoostTimeLeft && m_lastRightSideRelease != m_lastBoostTimeRight;
        if (bothUnused && std::abs(m_lastLeftSideRelease - m_lastRightSideRelease) < releaseWindow) {
            m_lastBoostTimeLeft = m_lastLeftSideRelease;
            m_lastBoostTimeRight = m_lastRightSideRelease;
            return true;
        }
    }
    return false;
}

} // namespace Gameplay
