#pragma once

#include "race/input/input_history.h"

#include <span>

namespace Gameplay {

/// Answers gesture questions from the fingers' logs. A question about an event uses that event up; the first finger
/// that fits decides. Areas are in window pixels, and times in seconds.
class InputReader {
public:
    struct Swipe {
        Vec2 Direction() const { return Math::Normalized(Vec3(current - start, 0)); }

        Vec2 start;
        Vec2 current;
    };

    explicit InputReader(int maxFingers = 5);

    void Update() { m_history.Update(); }

    // These go by where a finger went down.
    bool IsHolding() const { return IsHoldingOverObject(Everywhere); }
    bool IsHoldingOverObject(const Rect& area) const;
    bool IsHoldingOverLeftSide() const { return IsHoldingOverObject(LeftSide()); }
    bool IsHoldingOverRightSide() const { return IsHoldingOverObject(RightSide()); }
    // These go by where it is now.
    bool IsHoldingOverLeftSideWithExcluded(std::span<const Rect> excluded) const {
        return IsRestingIn(LeftSide(), excluded);
    }
    bool IsHoldingOverRightSideWithExcluded(std::span<const Rect> excluded) const {
        return IsRestingIn(RightSide(), excluded);
    }

    bool HasTapHappened(float time, float maxDistance) {
        return HasTapOverObjectHappened(Everywhere, time, maxDistance);
    }
    bool HasTapOverObjectHappened(const Rect& area, float time, float maxDistance) {
        return HasTapOverObjectHappenedLenient(area, time, maxDistance, 0);
    }
    /// Reports the tap only once `leniency` has passed since it.
    bool HasTapOverObjectHappenedLenient(const Rect& area, float time, float maxDistance, float leniency);
    bool HasSwipeHappened(float minLength, float time) {
        return TakeSwipe(&Consumed::m_lastSwipe, Everywhere, minLength, time);
    }
    bool HasSwipeOverObjectHappened(const Rect& area, float minLength, float time) {
        return TakeSwipe(&Consumed::m_lastObjectSwipe, area, minLength, time);
    }

    bool DownOverObject(const Rect& area);
    bool UpOverObject(const Rect& area);
    /// A finger went down in the area and has slid off it.
    bool BoostCancelled(const Rect& area);

    std::optional<Swipe> IsSwiperOverObjectWithDirectionHappening(const Rect& area);
    std::optional<Swipe> IsSwipeWithDirectionHappening() {
        return IsSwiperOverObjectWithDirectionHappening(Everywhere);
    }
    std::optional<Swipe> IsSwipeWithDirectionHappeningOnFinger(size_t finger) { return SwipeOf(finger, Everywhere); }
    bool IsPinchHappening();
    /// How much closer the first two fingers have come.
    std::optional<float> IsPinchHappeningWithDeltaDistance();

    bool IsFingerUp(size_t finger) { return TakeLatest(finger, TouchPhase::Ended, &Consumed::m_lastUp); }
    bool IsFingerDown(size_t finger) { return TakeLatest(finger, TouchPhase::Began, &Consumed::m_lastDown); }
    bool AreTwoFingersDown(size_t a, size_t b) { return IsFingerDown(a) && IsFingerDown(b); }
    /// A finger has just lifted on each half of the screen, within the window of each other.
    bool IsTwoFingersBothSidesUpExcluded(std::span<const Rect> excluded, float releaseWindow);

private:
    /// For one finger, the time stamp of the record that each question last used.
    struct Consumed {
        float m_lastTap = 0;
        float m_lastDown = 0;
        float m_lastUp = 0;
        float m_lastCancelled = 0;
        float m_lastSwipe = 0;
        float m_lastObjectSwipe = 0;
    };
    using Stamp = float Consumed::*;

    static inline const Rect Everywhere{Vec2(-1e9f), Vec2(2e9f)};
    static Rect LeftSide() { return {{0, 0}, Input::ScreenSize() * Vec2(0.5f, 1)}; }
    static Rect RightSide() { return {Input::ScreenSize() * Vec2(0.5f, 0), Input::ScreenSize()}; }

    bool IsRestingIn(const Rect& area, std::span<const Rect> excluded) const;
    /// True, once, for a record.
    bool Consume(const InputFinger& finger, Stamp stamp, const InputStructure& record);
    bool TakeLatest(size_t finger, TouchPhase phase, Stamp stamp);
    bool TakeSwipe(Stamp stamp, const Rect& area, float minLength, float time);
    std::optional<Swipe> SwipeOf(size_t finger, const Rect& area);

    InputHistory m_history;
    std::vector<Consumed> _consumed;
    float m_lastLeftSideRelease = 0;
    float m_lastRightSideRelease = 0;
    float m_lastBoostTimeLeft = 0;
    float m_lastBoostTimeRight = 0;
};

} // namespace Gameplay
