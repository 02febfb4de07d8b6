#pragma once

#include "engine/core/event.h"
#include "engine/scene/host.h"

#include <chrono>
#include <filesystem>
#include <optional>

class QEvent;
class QImage;
class QObject;
class QPointF;
class QQmlEngine;
class QQuick3DObject;
class QQuickItem;
class QQuickWindow;

namespace Engine {

class GameElement;
class Surface;

/// Starts Qt for this process, until the result is dropped. Throws when a window is wanted and there is no display.
std::shared_ptr<void> StartToolkit(bool headless);

/// The engine's host on Qt Quick: the window, the QML engine and the stage that root objects stand on.
/// It is a service under both its own type and `Host`.
class QtHost final : public Host {
public:
    struct Config {
        std::filesystem::path shareFolder;
        glm::ivec2 size;
        bool fullScreen = false;
        bool headless = false;
    };

    explicit QtHost(const Config& config);
    ~QtHost() override;

    std::shared_ptr<Template> LoadTemplate(const std::string& url) override;
    std::unique_ptr<Peer> CreatePeer(PeerKind kind) override;
    void PumpEvents() override;
    void Draw() override;
    Vec2 ScreenSize() const override;
    Ref<SceneObject> HitTest(Vec2 screenPosition) const override;
    std::optional<Vec2> PictureSize(const std::string& url) const override;
    Bytes CapturePng(Peer& item, int width, int height) override;
    Bytes CaptureScenePng() override;
    void Minimise() override;
    void ReleaseUnusedDrawingResources() override;

    QQmlEngine& Qml() const { return *_qml; }
    QQuickWindow& Window() const;
    /// The root of Kit/Stage.qml.
    QQuickItem& Stage() const { return *_stage; }
    QQuickItem& UiRoot() const;
    QQuick3DObject& WorldRoot() const;
    QImage Grab();
    /// How many sets of shader resource bindings, and how many pipelines, the 3D renderer keeps, where the toolkit
    /// can tell.
    std::optional<size_t> CachedBindingSets() const;
    std::optional<size_t> CachedPipelines() const;

    /// Between screen positions (y up) and the window's own (y down).
    QPointF ToWindow(Vec2 position) const;
    Vec2 FromWindow(const QPointF& position) const;

    /// With the `Qt::Key`, for keys that mean nothing to the game.
    Event<int> KeyPressed;

private:
    class WindowWatcher;

    bool _headless;
    std::unique_ptr<QQmlEngine> _qml;
    std::unique_ptr<Surface> _surface;
    std::unique_ptr<QQuickItem> _stage;
    std::unique_ptr<WindowWatcher> _watcher;
    GameElement* _game = nullptr;
    bool _releaseAfterDrawing = false;
    /// Frames until what a screen or scene that has gone leaves is let go of, or 0.
    int _releaseInFrames = 0;
    bool _freeAfterRelease = false;
    std::chrono::steady_clock::time_point _lastLooked;
    size_t _residentAfterFreeing = 0;
    size_t _peersGone = 0;
    /// Gone since the last time it was let go of: a screen that goes over a few frames counts whole.
    size_t _peersGoneUnreleased = 0;
};

} // namespace Engine
