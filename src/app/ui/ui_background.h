#pragma once

#include "app/ui/custom_background_values.h"
#include "app/ui/ui_screen_controller.h"

namespace Nimbra {

/// The backgrounds behind the screens, by tag, and the cross-fade between them.
class UIBackgroundBehaviour : public UIScreenViewBehaviour {
public:
    static constexpr std::string_view CustomBackgroundTag = "Custom";

    void Bind(Fields& fields) override;

    /// During a cross-fade the latest request waits its turn. An unknown tag shows nothing new.
    void SetBackground(std::string_view tag);
    void CustomiseBackground(const CustomBackgroundValues& values);
    void UpdateTransition(float deltaTime);
    /// Whether any of the 3D scene may show through.
    bool HasTransparency() const { return _target || !_current || _current->HasTransparency; }
    void HideAllBackgrounds();

    Ref<Image> CustomBaseImage;
    Ref<Image> CustomPatternImage;
    Ref<Image> CustomDotsImage;

private:
    struct Background {
        void Bind(Fields& fields);
        void Show(float alpha) const;
        /// Marks it as about to fade out or fading out, or as neither.
        void MarkLeaving(bool leaving) const;

        std::string Tag;
        Ref<SceneObject> RootTransform;
        Ref<Engine::CanvasGroup> CanvasGroup;
        bool HasTransparency = false;
        bool NoFade = false;
    };

    void StartCrossFade(const Background* target);

    std::vector<Background> _backgrounds;
    const Background* _current = nullptr;
    const Background* _target = nullptr;
    const Background* _queued = nullptr;
    float _transitionTimer = 0;
};

/// Drives the backgrounds, and reports when they start or stop hiding the 3D scene.
class UIBackgroundController : public UIScreenController<UIBackgroundBehaviour> {
public:
    enum class State { BackgroundHasTransparency, BackgroundFullyOpaque };

    void SetBackground(std::string_view tag);
    void CustomiseBackground(const CustomBackgroundValues& values);
    void Update(float deltaTime) override;

    /// Whoever sets it clears it before going away.
    std::function<void(State)> BackgroundStateChangedCallback;

private:
    void OnInitView() override { Clear(); }
    void OnDeInitView() override { Clear(); }
    void Clear();

    State _state = State::BackgroundHasTransparency;
};

} // namespace Nimbra
