/*
 * Runs the flash animation and puts the captured picture into its preview. `Flash` starts the
 * animation with `TextureReady` off, and `SetScreenShot` turns that on once the preview has its
 * shape and picture.
 */
#include "carview/effects/screen_flash.h"

#include "engine/input/input.h"
#include "platform/encoding.h"

namespace Nimbra {
namespace {

constexpr const char* IdleState = "Idle";

/// Width over height, from the file's header.
std::optional<float> PngAspect(const Bytes& png) {
    // A PNG opens with an 8-byte signature, then the length and type of its first chunk, 4 bytes
    // each. The width follows at 16 and the height at 20, high byte first.
    constexpr size_t WidthAt = 16;
    constexpr size_t HeightAt = 20;
    if (png.size() < HeightAt + 4)
        return std::nullopt;
    // Joins the lower three bytes, which a float holds exactly: 0, 7, 128 gives 7 * 256 + 128 =
    // 1920.
    const auto read = [&](size_t at) { return static_cast<float>(png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3]); };
    return read(HeightAt) > 0 ? std::optional(read(WidthAt) / read(HeightAt)) : std::nullopt;
}

} // namespace

REGISTER_COMPONENT(ScreenFlash);

void ScreenFlash::Bind(Fields& fields) {
    fields.Required("_animator", _animator);
    fields.Required("_screenShotImage", _screenShotImage);
    fields.Required("_previewParent", _previewParent);
}

void ScreenFlash::Flash() {
    _animator->SetTrigger("Flash");
    _animator->SetBool("TextureReady", false);
}

void ScreenFlash::SetScreenShot(const Bytes& png) {
    const std::optional<float> aspect = PngAspect(png);
    if (aspect) {
        const Vec2 screen = Input::ScreenSize();
        const Vec2 min = _previewParent->AnchorMin();
        const float top = _previewParent->AnchorMax().y;
        // Only the right edge moves. Anchors are fractions, so the screen's own shape is divided
        // out: on a 2000 by 1000 screen, a square picture with anchors 0.5 apart in height gets 1
        // * 0.5 / 2 = 0.25 in width, 500 pixels each way.
        _previewParent->SetAnchors(min, {min.x + *aspect * (top - min.y) / (screen.x / screen.y), top});
        _previewParent->SetSizeDelta(Vec2(0));
    }
    _screenShotImage->SetSprite(aspect ? Sprite{"ScreenShot", "data:image/png;base64," + Platform::ToBase64(png)}
                                       : Sprite());
    _animator->SetBool("TextureReady", true);
}

bool ScreenFlash::InUse() const {
    const std::string state = _animator->CurrentState().name;
    return !state.empty() && state != IdleState;
}

void ScreenFlash::Abort() {
    _animator->Play(IdleState);
}

} // namespace Nimbra
