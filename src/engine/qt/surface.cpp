#include "engine/qt/surface.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QQuickGraphicsDevice>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>

namespace Engine {
namespace {

/// Lets go of the grabs of the points that a pointer event has released. Once an item is drawn on a 3D surface, as
/// the view that a mirror shows, the toolkit hands each event to the agent that took its press; a release that
/// nothing accepts there keeps its grabbers, and the next press would go to the control that took the last one, past
/// every handler that only watches presses.
void EndReleasedGrabs(QEvent& event) {
    if (!event.isPointerEvent())
        return;
    auto& pointer = static_cast<QPointerEvent&>(event);
    // A mouse holds its grab while any of its buttons is down.
    if (pointer.isSinglePointEvent() && static_cast<QSinglePointEvent&>(pointer).buttons() != Qt::NoButton)
        return;
    for (const QEventPoint& point : pointer.points()) {
        if (point.state() != QEventPoint::Released)
            continue;
        if (pointer.exclusiveGrabber(point))
            pointer.setExclusiveGrabber(point, nullptr);
        if (!pointer.passiveGrabbers(point).isEmpty())
            pointer.clearPassiveGrabbers(point);
    }
}

/// Draws when the frame loop says so, never on the toolkit's own timer.
class WindowSurface final : public Surface, private QQuickWindow {
public:
    WindowSurface(QSize size, bool fullScreen) {
        setTitle("Qelvo");
        setColor(Qt::black);
        setMinimumSize({320, 180});
        resize(size);
        fullScreen ? showFullScreen() : show();
    }

    QQuickWindow& Window() override { return *this; }

    void Present() override {
        if (!isExposed())
            return;
        QEvent request(QEvent::UpdateRequest);
        QQuickWindow::event(&request);
    }

    QImage Grab() override { return grabWindow(); }

private:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest)
            return true;
        const bool handled = QQuickWindow::event(event);
        EndReleasedGrabs(*event);
        return handled;
    }
};

class OffscreenWindow final : public QQuickWindow {
public:
    using QQuickWindow::QQuickWindow;

private:
    bool event(QEvent* event) override {
        const bool handled = QQuickWindow::event(event);
        EndReleasedGrabs(*event);
        return handled;
    }
};

class OffscreenSurface final : public Surface {
public:
    explicit OffscreenSurface(QSize size) : _window(std::make_unique<OffscreenWindow>(_control.get())) {
        _window->setColor(Qt::black);
        _window->setGeometry({{0, 0}, size});
        _window->contentItem()->setSize(size);
        QFocusEvent focus(QEvent::FocusIn);
        QCoreApplication::sendEvent(_window.get(), &focus);
    }

    ~OffscreenSurface() override {
        if (_target)
            _context.makeCurrent(&_surface);
        _control.reset();
        _window.reset();
        _target.reset();
    }

    QQuickWindow& Window() override { return *_window; }
    void Present() override { _control->polishItems(); }

    QImage Grab() override {
        if (!_target && !StartDrawing())
            return {};
        // A view that serves as another's texture lags one drawing behind.
        Draw(2);
        return _target->toImage();
    }

    void Synchronise() override {
        // Only what has drawn before holds anything.
        if (_target)
            Draw(1);
    }

private:
    void Draw(int passes) {
        _context.makeCurrent(&_surface);
        for (int pass = 0; pass < passes; ++pass) {
            _control->polishItems();
            _control->beginFrame();
            _control->sync();
            _control->render();
            _control->endFrame();
        }
        _context.makeCurrent(&_surface);
    }

    bool StartDrawing() {
        if (!_context.create())
            return false;
        _surface.setFormat(_context.format());
        _surface.create();
        _window->setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(&_context));
        if (!_context.makeCurrent(&_surface) || !_control->initialize())
            return false;
        _target = std::make_unique<QOpenGLFramebufferObject>(_window->size());
        _window->setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(_target->texture(), _window->size()));
        return true;
    }

    QOffscreenSurface _surface;
    QOpenGLContext _context;
    std::unique_ptr<QQuickRenderControl> _control = std::make_unique<QQuickRenderControl>();
    std::unique_ptr<QQuickWindow> _window;
    std::unique_ptr<QOpenGLFramebufferObject> _target;
};

} // namespace

std::unique_ptr<Surface> MakeWindowSurface(QSize size, bool fullScreen) {
    return std::make_unique<WindowSurface>(size, fullScreen);
}
std::unique_ptr<Surface> MakeOffscreenSurface(QSize size) {
    return std::make_unique<OffscreenSurface>(size);
}

} // namespace Engine
