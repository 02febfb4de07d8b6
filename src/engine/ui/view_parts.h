#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

#include <ranges>
#include <span>

/// A view's template may leave out any of its optional parts. These show, hide and fill them, and skip those that
/// are absent.
namespace Engine {

inline void Show(const Ref<SceneObject>& part, bool shown) {
    if (part)
        part->SetActive(shown);
}

/// Shows or hides the object of a component.
template <std::derived_from<Component> T>
void Show(const Ref<T>& part, bool shown) {
    if (part)
        part->GetObject().SetActive(shown);
}

inline void ShowAll(std::span<const Ref<SceneObject>> parts, bool shown) {
    for (const Ref<SceneObject>& part : parts)
        Show(part, shown);
}

/// Shows as many as `count` from the first on, and hides the rest.
inline void ShowFirst(std::span<const Ref<SceneObject>> parts, int count) {
    for (int i = 0; const Ref<SceneObject>& part : parts)
        Show(part, i++ < count);
}

inline void SetText(const Ref<Text>& text, std::string value) {
    if (text)
        text->SetText(std::move(value));
}

inline void SetSprite(const Ref<Image>& image, const Sprite& sprite) {
    if (image)
        image->SetSprite(sprite);
}

inline void SetColor(const Ref<Graphic>& graphic, Color colour) {
    if (graphic)
        graphic->SetColor(colour);
}

/// Gives each of a list of graphics of any one kind the same colour.
template <std::ranges::input_range Graphics>
void SetColorAll(const Graphics& graphics, Color colour) {
    for (const auto& graphic : graphics)
        SetColor(graphic, colour);
}

inline void SetInteractable(const Ref<Selectable>& control, bool interactable) {
    if (control)
        control->SetInteractable(interactable);
}

} // namespace Engine
