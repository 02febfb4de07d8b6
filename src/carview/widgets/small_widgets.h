#pragma once

#include "engine/ui/graphics.h"
#include "game.h"

namespace Nimbra {

/// Relays the animation event "_Trigger_AnimEventListener" to code, and counts it.
class AnimEventListener : public Component {
public:
    void OnMessage(std::string_view method, const std::string& argument) override;
    void _Trigger_AnimEventListener();

    Event<> OnTriggered;
    int TriggerCount = 0;
};

/// Moves its rectangle by a share of another's movement.
class ParallaxMover : public Component {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    float _parallaxScale = 0.5f;
    Ref<SceneObject> _target;
    Vec2 _lastFramePos{0};
};

/// A text in a container that shows and hides it. A part that was left out reads as hidden or empty, and ignores
/// writes.
class ContainedText {
public:
    std::string Text() const { return _childText ? _childText->GetText() : ""; }
    void SetText(std::string text) const;

protected:
    bool IsShown() const { return _container && _container->ActiveSelf(); }
    void SetShown(bool shown) const;

    Ref<SceneObject> _container;
    Ref<Engine::Text> _childText;
};

/// A text on a picture.
class ImageText : public ContainedText {
public:
    void Bind(Fields& fields);
    bool Visibility() const { return IsShown(); }
    void SetVisibility(bool visible) const { SetShown(visible); }
};

/// A text on a panel.
class PanelText : public ContainedText {
public:
    void Bind(Fields& fields);
    /// The colour can be read and set only when this holds.
    bool IsValid() const { return static_cast<bool>(_childText); }
    Engine::Color Color() const { return _childText->GetColor(); }
    void SetColor(Engine::Color color) const { _childText->SetColor(color); }
    bool Visible() const { return IsShown(); }
    void SetVisible(bool visible) const { SetShown(visible); }
};

} // namespace Nimbra
