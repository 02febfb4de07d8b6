/*
 * Runs the game headless inside the test and plays it through scripted input, finding scene
 * objects by name. Setting up creates a game instance on the test's own folder and clock, but
 * booting it is a separate call. Helpers that press, drag or wait advance the game through the
 * stepping of the base fixture, so a wait in vain throws with the visible texts and pressable
 * controls in its message. The Qt toolkit is shared by the tests and outlives each game instance.
 */
#include "support/game_fixture.h"

#include "engine/qt/qt_host.h"
#include "engine/qt/qt_peer.h"
#include "engine/qt/scripted_input.h"
#include "engine/sound/sound_system.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "sandbox/toys/toy_bench.h"
#include "support/screen_rects.h"

#include <QFont>
#include <QImage>
#include <QTextLayout>

namespace Testing {
using namespace ScriptedInput;

namespace {

/// Qt cannot be started twice, so it lasts from the first test that needs it to the end of the run.
class Toolkit : public testing::Environment {
public:
    // Later calls find the toolkit running and do nothing.
    void Start() {
        if (!_running)
            _running = StartToolkit(true);
    }

    // GoogleTest calls this after the last test, so the toolkit ends before static objects are
    // destroyed.
    void TearDown() override { _running.reset(); }

private:
    std::shared_ptr<void> _running;
};

// GoogleTest owns the environment and deletes it, so this pointer is only borrowed.
Toolkit* const toolkit = static_cast<Toolkit*>(testing::AddGlobalTestEnvironment(new Toolkit));

} // namespace

// Only fills in the configuration; the game itself is created in SetUp, by which time the toolkit
// must be running.
GameTest::GameTest() {
    toolkit->Start();
    config.dataFolder = folder.Path();
    config.seed = 1;
    config.clock = clock;
    config.headless = true;
    // A value of 800x600 sets both sides; one without a second number leaves the height as it was.
    if (const char* size = std::getenv("QELVO_SHOT_SIZE"))
        std::sscanf(size, "%dx%d", &config.settings.window.width, &config.settings.window.height);
}

void GameTest::SetUp() {
    KillAndRestart();
}

void GameTest::TearDown() {
    // The picture needs the game's host, so it is taken before the game is destroyed below.
    if (HasFailure() && _game)
        Shot(std::string("failed_") + testing::UnitTest::GetInstance()->current_test_info()->name());
    if (const SoundSystem* sounds = FindService<SoundSystem>(); sounds && expectEverySoundHeard) {
        for (const std::string& path : sounds->UnheardPaths())
            ADD_FAILURE() << "No loaded sound bank had " << path << " when it was played";
    }
    // The log sink is still in place here, so faults logged while the game goes down fail the test
    // too.
    _game.reset();
}

void GameTest::Boot() {
    _game->Boot();
}

// Shuts the game down in order first, where KillAndRestart drops it without that call. Both reuse
// the configuration, so the next instance gets the same data folder, seed and clock.
void GameTest::Restart() {
    _game->ShutDown();
    KillAndRestart();
}

void GameTest::KillAndRestart(const std::function<void()>& whileStopped) {
    // Without this, the assignment below would build the new instance while the old one still
    // lived, and the callback would run beside a live game.
    _game.reset();
    if (whileStopped)
        whileStopped();
    _game = std::make_unique<Main::GameInstance>(config);
    Resources::AddRoot(Main::GameInstance::ShareFolder() / "fixtures");
}

Ref<SceneObject> GameTest::Show(std::string_view resourcePath) {
    const Ref<SceneObject> object = Instantiate(Resources::Load<Template>(resourcePath));
    Step(2);
    return object;
}

std::vector<Ref<SceneObject>> GameTest::FindAllVisible(std::string_view name) const {
    // The qualification picks the free function; the bare name would call this method again.
    return ScriptedInput::FindAllVisible(name);
}

Ref<SceneObject> GameTest::FindVisible(std::string_view name) const {
    return ScriptedInput::FindVisible(name);
}

Ref<SceneObject> GameTest::WaitFor(std::string_view name, double seconds) {
    StepUntil(fmt::format("\"{}\" to show", name), [&] { return static_cast<bool>(FindVisible(name)); }, seconds);
    // No frame has run since the condition held, so the second search finds what the first did.
    return FindVisible(name);
}

void GameTest::WaitUntilGone(std::string_view name, double seconds) {
    StepUntil(fmt::format("\"{}\" to go", name), [&] { return !FindVisible(name); }, seconds);
}

std::string GameTest::TextOf(std::string_view name) const {
    const Ref<SceneObject> object = FindVisible(name);
    const Ref<Text> text = object ? object->GetComponentInChildren<Text>() : nullptr;
    // A missing text gives a telling string, so a comparison fails with the name in it instead of
    // ending in a null access.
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

// Several visible objects may share the name. The last one that can take a press wins: of three
// where only the first two can, the second is pressed. When none can, the last is scrolled into
// view and the search is repeated after the next frame.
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
    // The wait ended on a successful check with no frame since, so the point is there to
    // dereference.
    Click(*FindPressPoint(control));
}

void GameTest::Click(Vec2 screenPosition) {
    SendClick(screenPosition);
    Step(2);
}

// Takes two frames more than asked for. With four frames from x = 0 to 100 the pointer moves to
// 25, 50, 75 and 100, then rests there for a frame before the release. With none, the loop and its
// division are skipped and the release alone lands on the target.
void GameTest::Drag(Vec2 from, Vec2 to, int frames) {
    SendMouse(MouseAction::Press, from);
    for (int frame = 1; frame <= frames; ++frame) {
        Step();
        SendMouse(MouseAction::Move, Math::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Step();
    SendMouse(MouseAction::Release, to);
    Step();
}

void GameTest::TurnWheel(std::string_view name, float notches) {
    SendWheel(WaitFor(name)->GetRect().ScreenRect().Center(), notches);
    Step();
}

void GameTest::PressBack() {
    // Both events go out before the step, so one frame receives the whole press.
    HoldKey(Key::Back, true);
    HoldKey(Key::Back, false);
    Step();
}

// Runs no frame, so several keys can change before the caller steps.
void GameTest::HoldKey(Key key, bool held) {
    SendKey(key, held);
}

void GameTest::Type(std::string_view text) {
    SendText(text);
    Step();
}

// Repeats the element's line breaking with its own font, text and inner width, since the element
// is asked only for its number of lines and not for where they break.
std::vector<std::string> GameTest::LinesOf(std::string_view name) const {
    const Ref<SceneObject> text = FindVisible(name);
    if (!text)
        throw std::runtime_error(fmt::format("No visible {}", name));
    const QObject* item = QtObjectOf(text->GetPeer());
    const auto font = item->property("font").value<QFont>();
    std::vector<std::string> lines;
    // A text layout handles one paragraph, so forced breaks are split off first.
    for (const QString& paragraph : item->property("text").toString().split('\n')) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides where the line ends, so it must be set before the line's length is
            // read or the next line is created. An element 200 wide with paddings of 10 leaves
            // 180.
            line.setLineWidth(item->property("width").toReal() - item->property("leftPadding").toReal() -
                              item->property("rightPadding").toReal());
            // Trimming drops the space at which a line was broken; ExpectNoWordAlone relies on
            // that to tell a single word by its lack of spaces.
            lines.push_back(paragraph.mid(line.textStart(), line.textLength()).trimmed().toStdString());
        }
        layout.endLayout();
    }
    // Guards the repeated layout: a differing count means that the lines found here are not those
    // on screen.
    EXPECT_EQ(std::ssize(lines), item->property("lineCount").toInt()) << name << " is laid out as the toolkit lays it";
    return lines;
}

void GameTest::ExpectNoWordAlone(std::string_view name) const {
    for (const std::string& line : LinesOf(name))
        EXPECT_NE(line.find(' '), std::string::npos) << "alone on a line of " << name << ": " << line;
}

// Does nothing unless the folder for pictures is set in the environment. A name such as menu/start
// becomes menu_start.png, so it needs no subfolder.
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

// Expects the bench to be closed and to open at the right, as the toggles and the side names
// assume. The side button is pressed after each of the two rounds, so the bench ends on the side
// where it began.
void GameTest::ExpectClearOfTheOpenBench(std::initializer_list<const char*> shown, const std::string& shot) {
    Service<Sandbox::ToyBench>().Toggle();
    for (const char* side : {"right", "left"}) {
        StepSeconds(0.5);
        Shot(shot + "_bench_" + side);
        // Measured anew in each round, because the bench has changed sides.
        const Rect bench = ScreenRectOf(WaitFor("ToyBenchPanel"));
        for (const char* name : shown) {
            const std::vector<Ref<SceneObject>> items = FindAllVisible(name);
            EXPECT_FALSE(items.empty()) << name;
            for (const Ref<SceneObject>& item : items)
                EXPECT_FALSE(Overlap(bench, ScreenRectOf(item))) << name << " with the bench at the " << side;
        }
        Press("BenchSideButton");
    }
    Service<Sandbox::ToyBench>().Toggle();
    StepSeconds(0.5);
}

void GameTest::OpenTheBench(bool left) {
    Sandbox::ToyBench& bench = Service<Sandbox::ToyBench>();
    if (!bench.IsOpen())
        bench.Toggle();
    StepSeconds(0.5);
    // The button swaps sides, so this reaches the left only from the right.
    if (left)
        Press("BenchSideButton");
}

void GameTest::ExpectTheBenchAsideFor(std::string_view shown, const std::string& shot, double seconds) {
    const Ref<SceneObject> item = WaitFor(shown, seconds);
    // It slides away in the frame in which the read-out comes up, and is gone by the time its own slide is done.
    StepSeconds(0.3);
    Shot(shot + "_bench_aside");
    EXPECT_FALSE(Service<Sandbox::ToyBench>().IsOpen()) << "the bench stays over " << shown;
    const Ref<SceneObject> bench = FindVisible("ToyBenchPanel");
    // A panel no longer visible cannot cover anything, so the overlap matters only while it is
    // still found.
    if (bench && item)
        EXPECT_FALSE(Overlap(ScreenRectOf(bench), ScreenRectOf(item))) << "the bench stands over " << shown;
}

void GameTest::ExpectTheBenchBack(double seconds) {
    StepUntil("the bench to come back", [] { return Service<Sandbox::ToyBench>().IsOpen(); }, seconds);
}

void GameTest::StepUntilWithTheBenchAside(std::string_view what, const std::function<bool()>& condition,
                                          double seconds) {
    bool back = false;
    StepUntil(
        what,
        [&] {
            // Sampled at every check and ahead of the condition, so a bench that is open at the
            // start, for a single frame midway or in the very frame that meets the condition is
            // caught.
            back = back || Service<Sandbox::ToyBench>().IsOpen();
            return condition();
        },
        seconds);
    EXPECT_FALSE(back) << "the bench came back before " << what;
}

} // namespace Testing
