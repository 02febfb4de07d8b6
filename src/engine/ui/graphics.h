#pragma once

#include "engine/ui/ui_component.h"

namespace Engine {

/// Something drawn in one colour or tint. Disabling it hides it.
class Graphic : public UIComponent {
public:
    virtual Color GetColor() const { return Read<Color>("color"); }
    virtual void SetColor(Color color) { Write("color", color); }

protected:
    void OnEnabledChanged() override;
};

/// The text of a `Label` or a `Button`. It may hold `<color=#RRGGBBAA>`, `<b>` and `<i>` tags.
class Text : public Graphic {
public:
    void Bind(Fields& fields) override { fields.Optional("colorProperty", _colorProperty); }

    std::string GetText() const;
    void SetText(std::string text);
    Color GetColor() const override { return Read<Color>(_colorProperty.c_str()); }
    void SetColor(Color color) override { Write(_colorProperty.c_str(), color); }

private:
    std::string _colorProperty = "color";
    /// What was set, when the item holds it translated into the toolkit's markup.
    std::optional<std::string> _richText;
};

/// A `Picture` (sprite, tint, fill), `Bar` (colour, fill), `Panel` or `Icon` (colour).
class Image : public Graphic {
public:
    Sprite GetSprite() const;
    void SetSprite(const Sprite& sprite);
    /// The share that is drawn, 0 to 1.
    float Fill() const { return Read<float>("fill"); }
    void SetFill(float fill) { Write("fill", Math::Clamp01(fill)); }

private:
    std::optional<Sprite> _sprite;
};

} // namespace Engine
