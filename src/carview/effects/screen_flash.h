#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "game.h"

namespace Nimbra {

/// The flash and the preview that show a picture being taken; its template is ui/effects/ScreenFlash.
class ScreenFlash : public Component {
public:
    void Bind(Fields& fields) override;

    void Flash();
    /// Shows the captured PNG file in the preview, which takes on its shape.
    void SetScreenShot(const Bytes& png);
    bool InUse() const;
    void Abort();

private:
    Ref<Animator> _animator;
    Ref<Image> _screenShotImage;
    Ref<RectTransform> _previewParent;
};

} // namespace Nimbra
