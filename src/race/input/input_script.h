#pragma once

#include "race/input/input_reader.h"

namespace Engine {
class RectTransform;
}

namespace Gameplay {

/// The race scene's touch component: it keeps the finger logs and offers the questions that the game asks.
/// While it is enabled, the keyboard plays fingers too.
class InputScript : public Component {
public:
    static Ref<InputScript> instance() { return Global<Ref<InputScript>>(); }

    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnEnable() override { Input::SetKeyboardFingers(true); }
    void OnDisable() override { Input::SetKeyboardFingers(false); }
    void OnUpdate() override { LogThisFramesTouches(); }
    /// Once a frame. The race logs them before its fixed steps, whatever the order of the per-frame calls: at a few
    /// frames a second, a boost tap logged only after the steps would be older than its release window when they
    /// next ask for it.
    void LogThisFramesTouches();

    void RegisterBoostButton(Ref<RectTransform> button) { boostButton = std::move(button); }
    bool LeftSideHoldingExcluded() const { return m_inputReader.IsHoldingOverLeftSideWithExcluded(ExcludedAreas()); }
    bool RightSideHoldingExcluded() const { return m_inputReader.IsHoldingOverRightSideWithExcluded(ExcludedAreas()); }
    bool TwoFingerBoost(float releaseWindow) {
        return m_inputReader.IsTwoFingersBothSidesUpExcluded(ExcludedAreas(), releaseWindow);
    }
    bool Holding() const { return m_inputReader.IsHolding(); }
    bool HoldingOverObject(Ref<RectTransform> element) const {
        return m_inputReader.IsHoldingOverObject(AreaOf(element));
    }
    bool HoldingOverBoostButton() const { return HoldingOverObject(boostButton); }
    bool DownBoostButton() { return m_inputReader.DownOverObject(AreaOf(boostButton)); }
    bool UpBoostButton() { return m_inputReader.UpOverObject(AreaOf(boostButton)); }
    bool BoostCancelled() { return m_inputReader.BoostCancelled(AreaOf(boostButton)); }
    /// How much closer two fingers have come, when they have.
    std::optional<float> Pinching();
    /// The sideways length of a quick swipe.
    std::optional<float> SwipeForARRotation();

    /// Touches on these neither steer nor boost.
    std::vector<Ref<RectTransform>> RectanglesExcludedFromTouchInput;

private:
    static Rect AreaOf(const Ref<RectTransform>& element);
    std::vector<Rect> ExcludedAreas() const;

    int maxFingers = 5;
    InputReader m_inputReader;
    Ref<RectTransform> boostButton;
    int64_t _loggedFrame = -1;
};

} // namespace Gameplay
