/*
 * Carries text, images and visibility from components to the toolkit's visuals. Text with known
 * tags is turned into styled markup for display, while the source text is kept for GetText;
 * likewise an image keeps the sprite it was given and writes only its url.
 */
#include "engine/ui/graphics.h"

namespace Engine {
namespace {

/// The toolkit's styled text for a text with our tags; none when it has no tag.
std::optional<std::string> ToStyledText(std::string_view text) {
    constexpr std::string_view colorTag = "<color=";
    std::string styled;
    bool hasTags = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::string_view tag = text[i] == '<' ? text.substr(i, text.find('>', i) - i + 1) : "";
        const auto color = tag.starts_with(colorTag)
                               ? Color::Parse(tag.substr(colorTag.size(), tag.size() - colorTag.size() - 1))
                               : std::nullopt;
        if (color) {
            const std::string hex = color->ToHex();
            // The digits after the sixth move to the front: 11223344 becomes 44112233.
            styled += "<font color=\"#" + hex.substr(6) + hex.substr(0, 6) + "\">";
        } else if (tag == "</color>") {
            styled += "</font>";
        } else if (tag == "<b>" || tag == "</b>" || tag == "<i>" || tag == "</i>") {
            styled += tag;
        } else {
            // Escaped so that it looks the same as in plain text; an unknown tag thus shows as it
            // was written.
            styled += text[i] == '<' ? "&lt;" : text[i] == '&' ? "&amp;" : text[i] == '\n' ? "<br>" : text.substr(i, 1);
            continue;
        }
        hasTags = true;
        // The loop's own step adds the last one: a tag of 3 characters at index 4 leads on to 7.
        i += tag.size() - 1;
    }
    return hasTags ? std::optional(styled) : std::nullopt;
}

} // namespace

REGISTER_COMPONENT(Text);
REGISTER_COMPONENT(Image);

void Graphic::OnEnabledChanged() {
    // Without this property the whole object is hidden, with all below it.
    if (Visual().Has("drawn"))
        Write("drawn", Enabled());
    else
        GetObject().SetHiddenBy(*this, !Enabled());
}

std::string Text::GetText() const {
    return _richText ? *_richText : Read<std::string>("text");
}

void Text::SetText(std::string text) {
    const std::optional<std::string> styled = ToStyledText(text);
    Write("styled", styled.has_value());
    Write("text", styled.value_or(text));
    // The text is moved from only here, since the write above still reads it.
    _richText = styled ? std::optional(std::move(text)) : std::nullopt;
}

Sprite Image::GetSprite() const {
    return _sprite ? *_sprite : Read<Sprite>("source");
}

void Image::SetSprite(const Sprite& sprite) {
    _sprite = sprite;
    Write("source", sprite.url);
}

} // namespace Engine
