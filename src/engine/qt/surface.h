#pragma once

#include <QImage>

#include <memory>

class QQuickWindow;

namespace Engine {

/// Where the items are laid out and drawn.
class Surface {
public:
    virtual ~Surface() = default;

    virtual QQuickWindow& Window() = 0;
    /// Settles the layouts, and draws if anybody can see it.
    virtual void Present() = 0;
    /// Null when there is nothing to draw with.
    virtual QImage Grab() = 0;
    /// Brings the renderer up to date with the items, so that it lets go of what belonged to items now gone. A
    /// window does so whenever it draws.
    virtual void Synchronise() {}
};

std::unique_ptr<Surface> MakeWindowSurface(QSize size, bool fullScreen);
/// Lays out and takes input like a window, but draws only for `Grab`.
std::unique_ptr<Surface> MakeOffscreenSurface(QSize size);

} // namespace Engine
