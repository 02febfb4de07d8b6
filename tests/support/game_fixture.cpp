#include "support/game_fixture.h"

#include "engine/qt/qt_host.h"
#include "engine/qt/qt_peer.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace Testing {
namespace {

/// Qt cannot be started twice, so it lasts from the first test that needs it to the end of the run.
class Toolkit : public testing::Environment {
public:
    void Start() {
        if (!_running)
            _running = StartToolkit(true);
    }

    void TearDown() override { _running.reset(); }

private:
    std::shared_ptr<void> _running;
};

Toolkit* const toolkit = static_cast<Toolkit*>(testing::AddGlobalTestEnvironment(new Toolkit));

QQuickItem* ItemOf(const SceneObject& object) {
    return qobject_cast<QQuickItem*>(QtObjectOf(object.GetPeer()));
}

bool IsVisible(const SceneObject& object) {
    const QQuickItem* item = ItemOf(object);
    return object.ActiveInHierarchy() && (!item || item->isVisible());
}

bool Matches(const SceneObject& object, std::vector<std::string> names) {
    if (object.Name() != names.back())
        return false;
    names.pop_back();
    for (Ref<SceneObject> above = object.Parent(); above && !names.empty(); above = above->Parent()) {
        if (above->Name() == names.back())
            names.pop_back();
    }
    return names.empty();
}

void Send(QInputEvent&& event) {
    // A second apart, so that two clicks are never a double click.
    static ulong timestamp = 0;
    event.setTimestamp(timestamp += 1000);
    QCoreApplication::sendEvent(&Service<QtHost>().Window(), &event);
}

void SendMouse(QEvent::Type type, Vec2 position) {
    const QPointF at = Service<QtHost>().ToWindow(position);
    Send(QMouseEvent(type, at, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                     type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier));
}

void ScrollIntoView(SceneObject& control) {
    const Ref<ScrollView> view = control.Parent() ? control.Parent()->GetComponentInParent<ScrollView>() : nullptr;
    if (!view || !view->Enabled())
        return;
    const Rect window = view->GetRect().ScreenRect();
    const Vec2 centre = control.GetRect().ScreenRect().Center();
    if (window.Contains(centre))
        return;
    const Rect content = view->Content().ScreenRect();
    const Vec2 position = (centre - window.size * 0.5f - content.min) / glm::max(content.size - window.size, Vec2(1));
    view->SetHorizontalPosition(position.x);
    view->SetVerticalPosition(position.y);
}

/// A point at which a press reaches the control, trying its centre first.
std::optional<Vec2> FindPressPoint(Ref<SceneObject> control) {
    if (!control || !IsVisible(*control))
        return std::nullopt;
    const Rect area = control->GetRect().ScreenRect();
    for (const Vec2& share : {Vec2(0.5f), Vec2(0.5f, 0.85f), Vec2(0.5f, 0.15f), Vec2(0.15f, 0.5f), Vec2(0.85f, 0.5f)}) {
        const Vec2 point = area.min + area.size * share;
        const Ref<SceneObject> hit = Service<Host>().HitTest(point);
        if (!hit || !hit->IsWithin(*control) || !Rect{{}, Input::ScreenSize()}.Contains(point))
            continue;
        const Ref<Selectable> selectable = hit->GetComponent<Selectable>();
        if (!selectable || selectable->Interactable())
            return point;
    }
    return std::nullopt;
}

} // namespace

GameTest::GameTest() {
    toolkit->Start();
    config.dataFolder = folder.Path();
    config.seed = 1;
    config.clock = clock;
    config.headless = true;
    if (const char* size = std::getenv("QELVO_SHOT_SIZE"))
        std::sscanf(size, "%dx%d", &config.settings.window.width, &config.settings.window.height);
}

void GameTest::SetUp() {
    KillAndRestart();
}

void GameTest::TearDown() {
    if (HasFailure() && _game)
        Shot(std::string("failed_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    _game.reset();
}

void GameTest::Boot() {
    _game->Boot();
}

void GameTest::Restart() {
    _game->ShutDown();
    KillAndRestart();
}

void GameTest::KillAndRestart() {
    _game.reset();
    _game = std::make_unique<Main::GameInstance>(config);
    Resources::AddRoot(Main::GameInstance::ShareFolder() / "fixtures");
}

Ref<SceneObject> GameTest::Show(std::string_view resourcePath) {
    const Ref<SceneObject> object = Instantiate(Resources::Load<Template>(resourcePath));
    Step(2);
    return object;
}

std::vector<Ref<SceneObject>> GameTest::FindAllVisible(std::string_view name) const {
    const std::vector<std::string> names = Split(name, "/");
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& root : AllRootObjects()) {
        for (const Ref<SceneObject>& object : root->Subtree(false)) {
            if (object->Name() == names.back() && Matches(*object, names) && IsVisible(*object))
                found.push_back(object);
        }
    }
    return found;
}

Ref<SceneObject> GameTest::FindVisible(std::string_view name) const {
    const std::vector<Ref<SceneObject>> found = FindAllVisible(name);
    return found.empty() ? nullptr : found.back();
}

Ref<SceneObject> GameTest::WaitFor(std::string_view name, double seconds) {
    StepUntil(fmt::format("\"{}\" to show", name), [&] { return static_cast<bool>(FindVisible(name)); }, seconds);
    return FindVisible(name);
}

void GameTest::WaitUntilGone(std::string_view name, double seconds) {
    StepUntil(fmt::format("\"{}\" to go", name), [&] { return !FindVisible(name); }, seconds);
}

std::string GameTest::TextOf(std::string_view name) const {
    const Ref<SceneObject> object = FindVisible(name);
    const Ref<Text> text = object ? object->GetComponentInChildren<Text>() : nullptr;
    return text ? text->GetText() : fmt::format("<no text \"{}\" is visible>", name);
}

std::vector<std::string> GameTest::VisibleTexts() const {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : FindComponents<Text>()) {
        if (IsVisible(text->GetObject()) && !text->GetText().empty())
            texts.push_back(text->GetText());
    }
    return texts;
}

bool GameTest::CanPress(Ref<SceneObject> control) const {
    return FindPressPoint(control).has_value();
}

void GameTest::Press(std::string_view name, double seconds) {
    Ref<SceneObject> control;
    const auto isReady = [&] {
        const std::vector<Ref<SceneObject>> found = FindAllVisible(name);
        const auto pressable =
            std::find_if(found.rbegin(), found.rend(), [this](auto& each) { return CanPress(each); });
        if (pressable != found.rend())
            control = *pressable;
        else if (!found.empty())
            ScrollIntoView(*found.back());
        return static_cast<bool>(control);
    };
    StepUntil(fmt::format("\"{}\" to take a press", name), isReady, seconds);
    Press(control);
}

void GameTest::Press(Ref<SceneObject> control, double seconds) {
    const auto isReady = [&] {
        ScrollIntoView(*control);
        return CanPress(control);
    };
    StepUntil(fmt::format("\"{}\" to take a press", control->Path()), isReady, seconds);
    Click(*FindPressPoint(control));
}

void GameTest::Click(Vec2 screenPosition) {
    SendMouse(QEvent::MouseButtonPress, screenPosition);
    SendMouse(QEvent::MouseButtonRelease, screenPosition);
    Step(2);
}

void GameTest::Drag(Vec2 from, Vec2 to, int frames) {
    SendMouse(QEvent::MouseButtonPress, from);
    for (int frame = 1; frame <= frames; ++frame) {
        Step();
        SendMouse(QEvent::MouseMove, Math::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Step();
    SendMouse(QEvent::MouseButtonRelease, to);
    Step();
}

void GameTest::TurnWheel(std::string_view name, float notches) {
    const QPointF at = Service<QtHost>().ToWindow(WaitFor(name)->GetRect().ScreenRect().Center());
    Send(QWheelEvent(at, at, {}, {0, Math::RoundToInt(notches * 120)}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                     false));
    Step();
}

void GameTest::PressBack() {
    HoldKey(Key::Back, true);
    HoldKey(Key::Back, false);
    Step();
}

void GameTest::HoldKey(Key key, bool held) {
    constexpr std::array qtKeys{Qt::Key_Escape, Qt::Key_Left, Qt::Key_Right, Qt::Key_Space, Qt::Key_W,
                                Qt::Key_S,      Qt::Key_E,    Qt::Key_Q,     Qt::Key_F1};
    Send(QKeyEvent(held ? QEvent::KeyPress : QEvent::KeyRelease, qtKeys.at(static_cast<size_t>(key)), Qt::NoModifier));
}

void GameTest::Type(std::string_view text) {
    for (const QChar character : QString::fromUtf8(text.data(), std::ssize(text))) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            Send(QKeyEvent(type, Qt::Key_unknown, Qt::NoModifier, character));
    }
    Step();
}

void GameTest::Shot(std::string_view name) {
    const char* shots = std::getenv("QELVO_SHOTS");
    if (!shots)
        return;
    std::filesystem::create_directories(shots);
    const std::string file = fmt::format("{}/{}.png", shots, Replace(name, "/", "_"));
    EXPECT_TRUE(Service<QtHost>().Grab().save(QString::fromStdString(file))) << "No picture for " << name;
}

std::vector<Ref<SceneObject>> GameTest::PressableControls() const {
    std::vector<Ref<SceneObject>> controls;
    for (const Ref<Selectable>& control : FindComponents<Selectable>()) {
        if (CanPress(control->GetObject()))
            controls.emplace_back(&control->GetObject());
    }
    return controls;
}

std::string GameTest::DescribeScreen() const {
    std::vector<std::string> controls;
    for (const Ref<SceneObject>& control : PressableControls())
        controls.push_back(control->Name());
    return "Texts: " + Join(VisibleTexts(), " | ") + "\nPressable: " + Join(controls, ", ");
}

} // namespace Testing
