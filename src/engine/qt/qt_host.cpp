#include "engine/qt/qt_host.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/input/desktop_panels.h"
#include "engine/input/input.h"
#include "engine/qt/drawing_caches.h"
#include "engine/qt/qml_template.h"
#include "engine/qt/qml_types.h"
#include "engine/qt/qt_bundle_store.h"
#include "engine/qt/qt_peer.h"
#include "engine/qt/surface.h"
#include "engine/runtime.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageReader>
#include <QQmlComponent>
#include <QQuick3D>
#include <QQuick3DObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <clocale>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace Engine {
namespace {

/// As many items and nodes as a small screen has.
constexpr size_t ManyPeersGone = 40;
/// The toolkit deletes items in the frame after they go, and the renderer lets go of their textures as it next draws.
constexpr int FramesUntilFreed = 3;
/// Grown by more than a frame's passing work leaves.
constexpr size_t ManyBytesFree = size_t{8} << 20;

/// The memory that the process holds now.
size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

/// A warning from Qt means that a template or the engine is wrong, unless it is about the machine.
void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const std::string_view category = context.category ? context.category : "";
    const bool aboutTheMachine = category.starts_with("qt.qpa") || category.starts_with("qt.network") ||
                                 category.starts_with("qt.tls") || message.startsWith("QStandardPaths");
    if (type == QtFatalMsg)
        fmt::print(stderr, "{}\n", message.toStdString());
    const bool harmless = type == QtDebugMsg || type == QtInfoMsg || aboutTheMachine;
    Log::Write(harmless ? Log::Level::Info : Log::Level::Fault, message.toStdString());
}

std::optional<Key> GameKeyFor(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
        return Key::Back;
    case Qt::Key_Left:
    case Qt::Key_A:
        return Key::Left;
    case Qt::Key_Right:
    case Qt::Key_D:
        return Key::Right;
    case Qt::Key_Space:
        return Key::Space;
    case Qt::Key_W:
        return Key::W;
    case Qt::Key_S:
        return Key::S;
    case Qt::Key_E:
        return Key::E;
    case Qt::Key_Q:
        return Key::Q;
    case Qt::Key_F1:
        return Key::F1;
    case Qt::Key_Shift:
        return Key::Shift;
    case Qt::Key_F:
        return Key::F;
    case Qt::Key_L:
        return Key::L;
    default:
        return std::nullopt;
    }
}

QQuickItem* FindPressTarget(QQuickItem& item, const QPointF& position) {
    if (!item.isVisible() || !item.isEnabled())
        return nullptr;
    const bool inside = item.contains(item.mapFromScene(position));
    if (item.clip() && !inside)
        return nullptr;

    QList<QQuickItem*> children = item.childItems();
    std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* target = FindPressTarget(**child, position))
            return target;
    }
    const bool takesPresses = item.inherits("QQuickMouseArea") || item.inherits("QQuickTextInput");
    return inside && takesPresses && (item.acceptedMouseButtons() & Qt::LeftButton) ? &item : nullptr;
}

} // namespace

std::shared_ptr<void> StartToolkit(bool headless) {
    // The allocator would give each thread that allocates an arena of its own, up to eight for each processor, and
    // the renderer's, the network's and the toolkit's threads are many: each arena keeps what was freed in it for
    // that thread alone. The main thread's own and one shared by the rest hold far less, and those threads allocate
    // little as they work.
    mallopt(M_ARENA_MAX, 2);
    // A block of a megabyte or more gets pages of its own, which go back to the system as it is freed. Left to
    // itself, the allocator would raise that size each time such a block is freed, up to 32 MB, and then the
    // renderer's buffers and the pictures and files read while a screen or scene loads would come from the heap,
    // where the pages that they leave stay with the process and raise its peak when the next load comes.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    const bool hasDisplay = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!headless && !hasDisplay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        throw std::runtime_error("there is no display to open a window on");
    if (headless)
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    // Drawing is a step of our frame, on our thread.
    qputenv("QSG_RENDER_LOOP", "basic");
    // The toolkit makes the texture that holds small pictures together as large as the window's next power of two
    // across and down, at once and whole: 2048 x 2048 for a window of 1920 x 1080, and for each surface that a
    // picture of an item is taken on. The game's small pictures fill a fraction of that; one that does not fit is
    // drawn from a texture of its own, which looks the same.
    for (const char* side : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
        if (qEnvironmentVariableIsEmpty(side))
            qputenv(side, "1024");
    }
    qputenv("QT_QUICK_BACKEND", "rhi");
    qInstallMessageHandler(LogQtMessage);

    static int argc = 1;
    static char name[] = "qelvo";
    static char* argv[] = {name, nullptr};
    auto application = std::make_shared<QGuiApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    if (hasDisplay)
        QSurfaceFormat::setDefaultFormat(QQuick3D::idealSurfaceFormat());
    RegisterQmlTypes();
    return application;
}

/// Turns the window's events into raw input and life-cycle calls, and lets them go on to the items.
class QtHost::WindowWatcher : public QObject {
public:
    explicit WindowWatcher(QtHost& host) : _host(host) { host.Window().installEventFilter(this); }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            OnMouse(static_cast<QMouseEvent&>(*event));
            break;
        case QEvent::Wheel:
            Global<InputFeed>().TurnWheel(static_cast<float>(static_cast<QWheelEvent*>(event)->angleDelta().y()) / 120);
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            OnKey(static_cast<QKeyEvent&>(*event));
            break;
        case QEvent::FocusOut:
            for (const Key key : std::set(Global<InputFeed>().keysHeld))
                Global<InputFeed>().SetKey(key, false);
            break;
        case QEvent::WindowStateChange:
            OnMinimised(_host.Window().windowStates() & Qt::WindowMinimized);
            break;
        case QEvent::Close:
            Service<Runtime>().Quit();
            event->ignore();
            return true;
        default:
            break;
        }
        return false;
    }

    void OnMouse(const QMouseEvent& event) {
        const Vec2 position = _host.FromWindow(event.position());
        const Vec2 moved = position - std::exchange(_mousePosition, position);
        if (event.type() == QEvent::MouseMove && (event.buttons() & Qt::RightButton))
            Global<InputFeed>().DragRight(moved);
        InputFeed& feed = Global<InputFeed>();
        if (event.type() == QEvent::MouseMove && (event.buttons() & Qt::LeftButton)) {
            if (!_pressCovered)
                feed.MoveFinger(0, position);
        } else if (event.button() == Qt::LeftButton && event.type() == QEvent::MouseButtonPress) {
            _pressCovered = Global<DesktopPanels>().Cover(position);
            if (!_pressCovered)
                feed.PressFinger(0, position);
        } else if (event.button() == Qt::LeftButton && !std::exchange(_pressCovered, false)) {
            feed.ReleaseFinger(0, position);
        }
    }

    void OnKey(const QKeyEvent& event) const {
        if (event.isAutoRepeat())
            return;
        const bool pressed = event.type() == QEvent::KeyPress;
        if (event.key() == Qt::Key_D)
            Global<InputFeed>().SetKey(Key::D, pressed);
        if (const std::optional<Key> key = GameKeyFor(event.key()))
            Global<InputFeed>().SetKey(*key, pressed);
        else if (pressed)
            Log::Guarded(typeid(QtHost), [&] { _host.KeyPressed(event.key()); });
    }

    static void OnMinimised(bool minimised) {
        Service<Runtime>().SetFocused(!minimised);
        Service<Runtime>().SetPaused(minimised);
    }

    QtHost& _host;
    Vec2 _mousePosition;
    /// The mouse went down on a panel of the desktop's own, which alone has the press.
    bool _pressCovered = false;
};

QtHost::QtHost(const Config& config) : _headless(config.headless), _qml(std::make_unique<QQmlEngine>()) {
    const QSize size(config.size.x, config.size.y);
    _surface = config.headless ? MakeOffscreenSurface(size) : MakeWindowSurface(size, config.fullScreen);
    _watcher = std::make_unique<WindowWatcher>(*this);

    const QString ui = QString::fromStdString(std::filesystem::canonical(config.shareFolder / "assets/ui"));
    _qml->addImportPath(ui);
    AddPictureProviders(*_qml);
    QQmlComponent stage(_qml.get(), QUrl::fromLocalFile(ui + "/Kit/Stage.qml"));
    _stage.reset(qobject_cast<QQuickItem*>(stage.create()));
    if (!_stage)
        throw LoadError(stage.errorString().trimmed().toStdString());
    _stage->setParentItem(Window().contentItem());
    _game = _qml->singletonInstance<GameElement*>(qmlTypeId("Engine", 1, 0, "Game"));
}

QtHost::~QtHost() = default;

std::shared_ptr<Template> QtHost::LoadTemplate(const std::string& url) {
    return LoadQmlTemplate(*_qml, QUrl(QString::fromStdString(url)));
}

std::unique_ptr<Peer> QtHost::CreatePeer(PeerKind kind) {
    auto* blank = _stage->property(kind == PeerKind::Item ? "blankItem" : "blankNode").value<QQmlComponent*>();
    const Document document(blank->create(blank->creationContext()));
    QQmlEngine::setObjectOwnership(document.get(), QQmlEngine::CppOwnership);
    return MakePeer(*document, document);
}

void QtHost::PumpEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtHost::Draw() {
    _game->SetTime(Time::Now());
    _surface->Present();
    // A screen or scene that has gone is freed over the next frames, as the toolkit deletes its items and the renderer
    // their textures and buffers. Then the renderer's bindings and pipelines that only it used go too, and the
    // allocator hands back the pages that all of it left free, rather than keep them for the next screen.
    const size_t gone = std::exchange(_peersGone, PeersGone());
    _peersGoneUnreleased += _peersGone - gone;
    if (_peersGone - gone >= ManyPeersGone || (_releaseInFrames == 0 && _peersGoneUnreleased >= ManyPeersGone))
        _releaseInFrames = FramesUntilFreed;
    else if (_releaseInFrames > 0 && --_releaseInFrames == 0) {
        _releaseAfterDrawing = _freeAfterRelease = true;
        _peersGoneUnreleased = 0;
    }
    // Drawing is when the renderer lets go of the models that have gone, but not of their bindings.
    if (std::exchange(_releaseAfterDrawing, false)) {
        _surface->Synchronise();
        const DrawingResourcesReleased released = Engine::ReleaseUnusedDrawingResources(Window());
        if (released.bindingSets > 0 || released.pipelines > 0)
            Log::Info("The renderer let go of {} sets of resource bindings and {} pipelines", released.bindingSets,
                      released.pipelines);
    }
    // At most once a second, as handing pages back takes the main thread a millisecond or more. Besides what a screen
    // leaves, the renderer's work for each frame frees blocks among those still held, which the allocator keeps
    // until it is asked: the pages that they leave free go back too once the process has grown well beyond the
    // least that it has held since it last did.
    const auto now = std::chrono::steady_clock::now();
    if (now - _lastLooked < std::chrono::seconds(1))
        return;
    _lastLooked = now;
    const size_t resident = ResidentBytes();
    _residentAfterFreeing = std::min(_residentAfterFreeing, resident);
    if (_freeAfterRelease || resident >= _residentAfterFreeing + ManyBytesFree) {
        _freeAfterRelease = false;
        malloc_trim(0);
        _residentAfterFreeing = ResidentBytes();
    }
}

Vec2 QtHost::ScreenSize() const {
    return {Window().width(), Window().height()};
}

Ref<SceneObject> QtHost::HitTest(Vec2 screenPosition) const {
    for (QQuickItem* item = FindPressTarget(*_stage, ToWindow(screenPosition)); item; item = item->parentItem()) {
        if (const Ref<SceneObject> object = SceneObjectOf(item))
            return object;
    }
    return {};
}

std::optional<Vec2> QtHost::PictureSize(const std::string& url) const {
    const QUrl address(QString::fromStdString(url));
    const QString path = address.isLocalFile()       ? address.toLocalFile()
                         : address.scheme() == "qrc" ? ":" + address.path()
                                                     : QString();
    const QSize size = path.isEmpty() ? QSize() : QImageReader(path).size();
    return size.width() > 0 && size.height() > 0 ? std::optional(Vec2(size.width(), size.height())) : std::nullopt;
}

namespace {

/// Whether a picture under the item is still on its way: a bundle's pictures are drawn on a thread of their own.
bool IsDrawingPictures(const QQuickItem& item) {
    // The toolkit's images report "Loading" as 2.
    constexpr int Loading = 2;
    if (item.metaObject()->indexOfProperty("status") >= 0 && item.metaObject()->indexOfProperty("sourceSize") >= 0 &&
        item.property("status").toInt() == Loading)
        return true;
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::any_of(children, [](const QQuickItem* child) { return IsDrawingPictures(*child); });
}

} // namespace

Bytes QtHost::CapturePng(Peer& peer, int width, int height) {
    auto* item = qobject_cast<QQuickItem*>(QtObjectOf(&peer));
    if (!item || item->size().isEmpty())
        return {};

    // The item is lent to a surface of its own, so that the picture does not depend on the window's size.
    const auto surface = MakeOffscreenSurface({width, height});
    QQuickItem frame(surface->Window().contentItem());
    frame.setSize(item->size());
    frame.setTransformOrigin(QQuickItem::TopLeft);
    frame.setScale(std::max(width / item->width(), height / item->height()));

    QQuickItem* home = item->parentItem();
    const QQuickItem* next = home->childItems().value(home->childItems().indexOf(item) + 1);
    const QPointF position = item->position();
    item->setParentItem(&frame);
    item->setPosition({});
    // An item that has just been made still draws its pictures, which the capture is to show; a picture that does
    // not arrive in a few seconds is left out.
    QElapsedTimer waited;
    waited.start();
    while (IsDrawingPictures(*item) && waited.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    const QImage picture = surface->Grab();
    item->setParentItem(home);
    item->setPosition(position);
    if (next)
        item->stackBefore(next);

    QBuffer png;
    return picture.save(&png, "PNG") ? Bytes(png.data().begin(), png.data().end()) : Bytes();
}

Bytes QtHost::CaptureScenePng() {
    QQuickItem& ui = UiRoot();
    const bool shown = ui.isVisible();
    ui.setVisible(false);
    const QImage picture = Grab();
    ui.setVisible(shown);
    QBuffer png;
    return picture.save(&png, "PNG") ? Bytes(png.data().begin(), png.data().end()) : Bytes();
}

void QtHost::Minimise() {
    if (!_headless)
        Window().showMinimized();
}

void QtHost::ReleaseUnusedDrawingResources() {
    _releaseAfterDrawing = true;
}

std::optional<size_t> QtHost::CachedBindingSets() const {
    return Engine::CachedBindingSets(Window());
}
std::optional<size_t> QtHost::CachedPipelines() const {
    return Engine::CachedPipelines(Window());
}

QQuickWindow& QtHost::Window() const {
    return _surface->Window();
}
QQuickItem& QtHost::UiRoot() const {
    return *_stage->property("ui").value<QQuickItem*>();
}
QQuick3DObject& QtHost::WorldRoot() const {
    return *_stage->property("world").value<QQuick3DObject*>();
}
QImage QtHost::Grab() {
    return _surface->Grab();
}
QPointF QtHost::ToWindow(Vec2 position) const {
    return {position.x, ScreenSize().y - position.y};
}
Vec2 QtHost::FromWindow(const QPointF& position) const {
    return {position.x(), ScreenSize().y - position.y()};
}

} // namespace Engine
