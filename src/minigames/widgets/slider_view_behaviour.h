#pragma once

#include "game.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Nimbra {

/// A gauge that eases toward its target and shows it as a number, a bar, a goal marker and a turning needle, tinted
/// inside and outside its goal band and at the red line, with a did-not-finish state.
class SliderViewBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    /// Leaves the did-not-finish state.
    void SetCurrent(float target);
    /// The target stays for when a value is shown again.
    void ShowCheatDNF();
    /// The band from the goal up to, not including, the threshold shows in the success colour.
    void SetGoal(float goal, float maxThreshold);
    void SetRPMMax(float maxThreshold);
    void SetRedLine(float redLine);

    /// The share of the bar that a value fills.
    float Fill(float value) const;
    /// Whatever the frame time, it moves at least `LerpMinStep` and never past the target.
    void Ease(float frameSeconds);

    Ref<Text> TextValue;
    Ref<Image> Slider;
    Ref<Image> SliderMask;
    Ref<Image> GoalSlider;
    /// Must differ.
    float MinValue = 0;
    float MaxValue = 250;
    float MinFill = 0;
    float MaxFill = 0.5f;
    /// A share of the gap a second.
    float LerpScale = 6.5f;
    /// Value units a frame.
    float LerpMinStep = 13;
    std::string TextFormat = "{0:0}";
    Color SuccessColor{0, 1, 0, 1};
    Color FailColor{1, 1, 1, 1};
    Color RedLineColor{1, 0, 0, 1};
    Ref<SceneObject> RotatingProgress;
    /// Degrees at the two ends of the range.
    float RotateFrom = 0;
    float RotateTo = -270;
    Ref<SceneObject> SliderLabelText;
    float CurrentValue = 0;
    float NewTarget = 0;
    bool ShowDNF = false;

private:
    /// What a drawing shows: a gauge at rest is not drawn again, which would lay its text out anew in every frame.
    struct Drawn {
        float value;
        bool dnf;
        float goal, maxThreshold, redLine;
        bool operator==(const Drawn&) const = default;
    };

    void Draw();

    float _RPMGoal = 0;
    float _RPMMaxThreshold = 5000;
    float _RPMRedLine = 3000;
    std::optional<Drawn> _drawn;
};

} // namespace Nimbra
