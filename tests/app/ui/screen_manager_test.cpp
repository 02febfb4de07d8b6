/*
 * Tests how screens, modals and backgrounds replace one another, using probe screens that write
 * each stage of their life into a journal. A test asks the screen manager for a change, steps a
 * few frames or lets everything settle, and then compares the journal, the visible probes and what
 * can be pressed. Taking the journal empties it, so each comparison covers only what happened
 * since the last one. Many tests ask for a second change on purpose while the first is still
 * running, since that is where screens could be lost, doubled or left without input. The
 * background tests also compare the pixels of drawn frames.
 */
#include "app/metastate/screen_sequence.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/ui_background.h"
#include "app/ui/ui_definition.h"
#include "app/ui/ui_screen_view_manager_behaviour.h"
#include "engine/cameras/camera.h"
#include "engine/qt/qt_host.h"
#include "engine/ui/canvas.h"
#include "platform/files.h"
#include "screens_fixture.h"

#include <QImage>
#include <QQuickItem>

namespace Testing {
namespace {

using enum ScreenEnums;
using testing::ElementsAre;

TEST_F(ScreensTest, EveryScreenOfTheTableIsKnownListedOnceAndHasATemplateAndEveryScreenTheCodeNamesIsListed) {
    std::set<std::string> listed;
    // Each row must have a name that the enum knows, must not repeat an earlier one, which insert
    // reports as false, and must have a template that loads.
    for (const UIScreenDefinition& screen : Resources::Load<UIDefinition>("UI/UIDefinition")->ScreenDefinitions) {
        SCOPED_TRACE(screen.Identifier.Value);
        EXPECT_TRUE(ParseEnum<ScreenEnums>(screen.Identifier.Value));
        EXPECT_TRUE(listed.insert(screen.Identifier.Value).second);
        EXPECT_TRUE(Resources::Load<Template>(screen.TemplateResourcePath));
    }

    // A screen with no row cannot be opened: its push fails and the player stays where they were. These three have
    // entries in the onboarding's map of screens, and no flow pushes them; named anywhere else, they need a row.
    const std::set<std::string> neverPushed{"FTUE_PORTAL_CONNECT_TO_CLASSICTRACK_CIRCUIT",
                                            "FTUE_PORTAL_CONNECT_TO_DEVICE", "FTUE_PORTAL_CONNECT_TO_LOOPWAY"};
    for (const std::string& screen : neverPushed)
        EXPECT_FALSE(listed.contains(screen)) << screen << " has a row: it needs no exception";
    namespace fs = std::filesystem;
    // The sources are found next to the real assets folder; canonical follows a link in the shared
    // folder to where the assets actually lie.
    const fs::path src = fs::canonical(Main::GameInstance::ShareFolder() / "assets").parent_path() / "src";
    const std::string_view named = "ScreenEnums::";
    // The iterator also yields folders, and whatever cannot be read as text counts as empty and is
    // passed over.
    for (const fs::path& file : fs::recursive_directory_iterator(src)) {
        const std::string source = Platform::Files::ReadText(file).value_or("");
        for (size_t at = source.find(named); at != source.npos; at = source.find(named, at + 1)) {
            const size_t start = at + named.size();
            // The name ends at the first character that cannot be part of it, so
            // "ScreenEnums::SHOP)" gives SHOP. A lower-case word after the colons gives an empty
            // name, which the check below lets pass. At the end of the text find_first_not_of
            // gives npos, and substr then simply takes the rest.
            const size_t end = source.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_", start);
            const std::string screen = source.substr(start, end - start);
            const bool inOnboardingMap = file.filename() == "ftue_manager.cpp" && neverPushed.contains(screen);
            EXPECT_TRUE(screen.empty() || listed.contains(screen) || inOnboardingMap)
                << screen << " in " << file.filename();
        }
        // Pushed by name, as the onboarding's screens of a game are, or through `using enum ScreenEnums`.
        if (file.filename() == "ftue_manager.cpp" || file.filename() == "screen_enums.h")
            continue;
        // The cast is needed because isupper is undefined for negative char values.
        const auto isNamePart = [](char c) { return std::isupper(static_cast<unsigned char>(c)) || c == '_'; };
        for (const std::string& screen : neverPushed) {
            for (size_t at = source.find(screen); at != source.npos; at = source.find(screen, at + 1)) {
                const size_t end = at + screen.size();
                // A match inside a longer name is a different screen and is allowed: with "_"
                // straight after FTUE_PORTAL_CONNECT_TO_DEVICE, the text names something else. The
                // bounds are checked first, since a match may stand at the very start or end of
                // the file.
                EXPECT_TRUE((at > 0 && isNamePart(source[at - 1])) || (end < source.size() && isNamePart(source[end])))
                    << screen << " is named in " << file.filename();
            }
        }
    }
}

TEST_F(ScreensTest, TheNextScreenLoadsWhileTheOldOneHidesAndShowsOnlyAfterIt) {
    Open(HOME);
    EXPECT_THAT(TakeJournal(), ElementsAre("HOME init", "HOME prepared", "HOME showing", "HOME shown"));

    screens.TransitionScreen(UIActions::SetScreen, SHOP);
    // Three frames in, the change is still under way: no other change may start, and neither the
    // old screen nor the new one takes a press.
    Step(3);
    EXPECT_FALSE(screens.CanDoAction(UIActions::SetScreen));
    EXPECT_FALSE(CanPress(FindVisible("action")) || CanPress(FindVisible("settings")));
    Settle();
    // "SHOP init" comes before "HOME hiding", so loading doesn't wait for the old screen; "SHOP
    // prepared" comes after "HOME unloaded", so the two never show together.
    EXPECT_THAT(TakeJournal(), ElementsAre("SHOP init", "HOME hiding", "HOME hidden", "HOME unloaded", "SHOP prepared",
                                           "SHOP showing", "SHOP shown"));
    EXPECT_TRUE(CanPress(FindVisible("action")));
}

TEST_F(ScreensTest, ModalsStackPopOneByOneAndAllGoWithTheScreen) {
    Open(HOME);
    for (const ScreenEnums modal : {CAR_INFO, METADATA, APP_RATEIT})
        Open(modal, UIActions::PushModal);
    // This replaces the top modal, APP_RATEIT, and leaves the others, so four probes remain: HOME,
    // CAR_INFO, METADATA and CREDITS.
    Open(CREDITS, UIActions::PopAndPushModal);
    EXPECT_EQ(FindAllVisible("Probe").size(), 4);

    screens.TransitionScreen(UIActions::PopModal, {});
    Settle();
    // With modals open, CurrentSetScreen names the topmost one.
    EXPECT_EQ(screens.CurrentSetScreen(), "METADATA");
    EXPECT_THAT(TakeJournal(), testing::IsSupersetOf({"APP_RATEIT unloaded", "CREDITS unloaded"}));

    // A flush that meets a pop in progress must not take the same screen again.
    screens.TransitionScreen(UIActions::PopModal, {});
    Open(SHOP);
    EXPECT_FALSE(screens.HasModals());
    EXPECT_EQ(FindAllVisible("Probe").size(), 1);
    EXPECT_THAT(TakeJournal(), testing::IsSupersetOf({"METADATA unloaded", "CAR_INFO unloaded", "HOME unloaded"}));
}

TEST_F(ScreensTest, EachBoxOverTheScreensHasANumberOfItsOwnAndTheNextFollowsWithoutAGap) {
    Open(HOME);
    // The list starts with the present state, so back() is valid from the first frame on, and a
    // value is added only when it changes. A single frame with no box between two boxes would
    // therefore show up as an extra entry.
    std::vector<std::optional<int>> seen{screens.BoxUp()};
    Service<Runtime>().FrameStarted.Add(this, [&] {
        if (screens.BoxUp() != seen.back())
            seen.push_back(screens.BoxUp());
    });
    // A modal, and the next a frame after it has gone, as the news turns its pages.
    Open(CAR_INFO, UIActions::PushModal);
    screens.TransitionScreen(UIActions::PopModal, {});
    StepUntil("the modal to go", [this] { return !screens.HasModals(); });
    // One whole frame passes with no modal open, and even so no gap may be reported before the
    // next one.
    Step();
    Open(METADATA, UIActions::PushModal);
    Open(SHOP);

    // A message box, and a second one asked for as the first closes.
    std::shared_ptr<MessageBoxResult> second;
    UIMessageBox::OnHide().Add(this, [&] {
        // Hiding the second box calls this handler again; without the check it would open box
        // after box.
        if (!second)
            second = UIMessageBox::Show(MessageBoxType::Ok, "Second", "");
    });
    UIMessageBox::Show(MessageBoxType::Ok, "First", "");
    WaitFor("MessageBox");
    Press("MessageBox/Ok");
    StepUntil("the second box", [&] { return second && TextOf("MessageBox/title") == "Second"; });
    Press("MessageBox/Ok");
    StepUntil("the answer", [&] { return second->IsDone; });
    Settle();

    ASSERT_EQ(seen.size(), 7u) << "none, two modals, none, two message boxes, none: " << testing::PrintToString(seen);
    for (const size_t none : {0, 3, 6})
        EXPECT_EQ(seen[none], std::nullopt);
    // The entries run: none, CAR_INFO, METADATA, none, First, Second, none. Modals and message
    // boxes share one numbering, so all four numbers must differ.
    const std::set<std::optional<int>> numbers{seen[1], seen[2], seen[4], seen[5]};
    EXPECT_EQ(numbers.size(), 4u);
    EXPECT_FALSE(numbers.contains(std::nullopt));
}

TEST_F(ScreensTest, OfScreensAskedForOneAfterAnotherOnlyTheLastStandsEvenWhenTheOthersAreStillLoading) {
    Open(HOME);
    screens.TransitionScreen(UIActions::SetScreen, SHOP);
    // Steps to the moment when HOME has gone and SHOP is not there yet. The limit of 30 frames
    // keeps a failure from hanging the test, and the assertion below reports it.
    for (int frame = 0; frame < 30 && screens.GetCurrentScreen(); ++frame)
        Step();
    ASSERT_FALSE(screens.GetCurrentScreen()) << "home has gone, and the shop is on its way";
    Open(CREDITS);
    EXPECT_EQ(FindAllVisible("Probe").size(), 1);
    EXPECT_THAT(TakeJournal(), testing::Contains("SHOP unloaded"));
    EXPECT_TRUE(CanPress(FindVisible("action")));
}

// As at the end of a start: the loading screen is asked for over the splash, and the download offer a few frames later.
TEST_F(ScreensTest, AScreenAskedForWhileTheOneBeforeStillHidesStandsWhateverFrameItCameIn) {
    // Gaps of 0 to 39 frames move the second request through the stages of the first change, from
    // the same frame onwards. Each round starts again from HOME, so a failure names the gap that
    // caused it.
    for (int gap = 0; gap < 40; ++gap) {
        Open(HOME);
        screens.TransitionScreen(UIActions::SetScreen, SHOP);
        Step(gap);
        screens.TransitionScreen(UIActions::SetScreen, CREDITS);
        // Time for the one that came between to hide as well.
        StepSeconds(1.5);
        EXPECT_EQ(screens.CurrentSetScreen(), "CREDITS") << gap << " frames apart";
        EXPECT_EQ(FindAllVisible("Probe").size(), 1) << gap << " frames apart";
        EXPECT_TRUE(CanPress(FindVisible("action"))) << gap << " frames apart";
    }
}

TEST_F(ScreensTest, AScreenThatCannotBeLoadedOrSetUpFailsItsPushAndFreesTheLayer) {
    Open(HOME);
    // The three pushes below fail for different reasons: Missing has a row whose template doesn't
    // exist, Viewless has a template that is no screen, and Undefined has no row at all. Faulty
    // loads like any probe and fails only when it is set up, which is why it gets a different
    // error.
    screens.GetUIDefinition()->AddUIScreenDefinitions(
        {{"Missing", "screens/Nowhere"}, {"Viewless", "ui/widgets/FillBar"}, {"Faulty", "screens/Probe"}});
    for (const char* screen : {"Missing", "Viewless", "Undefined"}) {
        const auto result = std::make_shared<ScreenResult>();
        screens.TransitionScreen(UIActions::PushModal, screen, nullptr, result);
        Step(3);
        EXPECT_EQ(result->ErrorMessage, "Wasn't able to load screen!") << screen;
        // The screen underneath must take presses again, so a failed push may not leave the layer
        // blocked.
        EXPECT_TRUE(CanPress(FindVisible("settings")));
    }
    const auto faulty = std::make_shared<ScreenResult>();
    screens.TransitionScreen(UIActions::SetScreen, "Faulty", nullptr, faulty);
    Settle();
    EXPECT_EQ(faulty->ErrorMessage, "Wasn't able to set up screen!");
    EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("this screen cannot be set up")));
    // The failed screen was to replace HOME, not to lie over it, so this checks that the layer is
    // free for another change.
    EXPECT_TRUE(screens.CanDoAction(UIActions::SetScreen) && CanPress(FindVisible("settings")));
    Open(HOME);

    // A popped modal is unloaded only while its layer has nothing running.
    Open(CAR_INFO, UIActions::PushModal);
    screens.TransitionScreen(UIActions::PopModal, {});
    Settle();
    EXPECT_EQ(TakeJournal().back(), "CAR_INFO unloaded");
}

TEST_F(ScreensTest, AViewThatChangesItsMindGoesOnRoundTheCycle) {
    Open(HOME);
    // Drops the entries of the opening, so that the comparison below starts with the first
    // Deactivate.
    TakeJournal();
    Top()->Deactivate();
    const AsyncResult back = Top()->ActivateAsync();
    Step(3);
    // This comes while the view is still busy with the first pair of requests. The journal must
    // show one trip through hiding and showing, with no second one and no unloading, and the
    // earlier activation must still report success.
    Top()->Deactivate();
    Top()->Activate();
    Settle();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("HOME hiding", "HOME hidden", "HOME prepared", "HOME showing", "HOME shown"));
    EXPECT_TRUE(back->DidSucceed);
}

TEST_F(ScreensTest, ASequenceKeepsItsScreenWhenTheLayerIsBusy) {
    Open(HOME);
    const ScreenSequence sequence = NewSequence();
    sequence->Push(CAR_REWARD_SCREEN);
    // The screen pushed last is shown first, so GENERIC_REWARDS comes before CAR_REWARD_SCREEN,
    // and the end screen follows when none is left.
    sequence->Push(GENERIC_REWARDS);
    sequence->sequenceEndScreen = SHOP;

    const Ref<ProbeController> home = Top();
    home->StartSequence(sequence);
    // The second call meets a busy layer. If it took a screen off the sequence all the same, that
    // screen would be lost and the order below would skip it.
    home->StartSequence(sequence);
    for (const char* expected : {"GENERIC_REWARDS", "CAR_REWARD_SCREEN", "SHOP"}) {
        Settle();
        EXPECT_EQ(screens.CurrentSetScreen(), expected);
        // Each screen carries the sequence in its transition data and passes it on from there.
        Top()->StartSequence(Top()->GetUITransitionData<NimbraSequentialScreenTransitionData>(), true);
    }

    // A sequence that has been given neither screens nor an end screen here leads to HOME.
    Top()->StartSequence(NewSequence());
    Settle();
    EXPECT_EQ(screens.CurrentSetScreen(), "HOME");
}

TEST_F(ScreensTest, AChangeAScreenMakesByItselfWaitsForBusyLayersWhileAPressIsRefused) {
    // Empties the journal and keeps only the "init" lines, which show the screens that were really
    // started, including any that were replaced later.
    const auto inits = [] {
        std::vector<std::string> found;
        for (const std::string& line : TakeJournal())
            if (line.ends_with(" init"))
                found.push_back(line);
        return found;
    };
    // Leaves a modal half way in, so that the layers count as busy. The assertion guards the tests
    // that follow: had the modal come in at once, they would test nothing.
    const auto busy = [this] {
        screens.TransitionScreen(UIActions::PushModal, APP_RATEIT);
        Step(2);
        ASSERT_FALSE(screens.CanDoAction(UIActions::SetScreen)) << "the modal came in at once";
    };

    // Builds the change as a callback that holds its own Ref to the screen, as it may run many
    // frames later.
    const auto to = [](Ref<ProbeController> screen, ScreenEnums next) {
        return [screen, next] { screen->TransitionScreen(UIActions::SetScreen, next); };
    };

    // Free: made at once.
    Open(HOME);
    Top()->WhenScreensCanChange(to(Top(), SHOP));
    Settle();
    EXPECT_EQ(screens.CurrentSetScreen(), "SHOP");

    // Busy: a press is refused, and of two changes asked for, the later is made once the modal has come in.
    Open(HOME);
    busy();
    const Ref<ProbeController> home = screens.GetCurrentScreen().As<ProbeController>();
    // This one is refused for good and not kept for later, so METADATA must not appear among the
    // inits.
    home->TransitionScreen(UIActions::SetScreen, METADATA);
    home->WhenScreensCanChange(to(home, SHOP));
    home->WhenScreensCanChange(to(home, CREDITS));
    EXPECT_TRUE(home->IsScreenChangeWaiting());
    TakeJournal();
    // The first call may end once the modal is in, before the waiting change has run its course,
    // so a second one follows.
    Settle();
    Settle();
    EXPECT_EQ(screens.CurrentSetScreen(), "CREDITS");
    EXPECT_THAT(inits(), ElementsAre("CREDITS init"));

    // A screen that leaves before the layers are free drops its change, and keeps none that it asks for as it leaves.
    Open(HOME);
    busy();
    const Ref<ProbeController> leaving = screens.GetCurrentScreen().As<ProbeController>();
    leaving->WhenScreensCanChange(to(leaving, SHOP));
    TakeJournal();
    // Asked of the screen manager directly, the change is taken although the layers are busy; only
    // the screen's own TransitionScreen refuses.
    screens.TransitionScreen(UIActions::SetScreen, METADATA);
    // Stops in the first frame in which HOME is on its way out. The reference may already be empty
    // by then, hence the checks on it here and below.
    StepUntil("home hides", [&] { return !leaving || leaving->ViewState() != UIScreenViewState::Activated; });
    if (leaving)
        leaving->WhenScreensCanChange(to(leaving, CREDITS));
    Settle();
    Settle();
    EXPECT_EQ(screens.CurrentSetScreen(), "METADATA");
    EXPECT_THAT(inits(), ElementsAre("METADATA init"));

    // A context's change is made by its first tick at which the layers are free, and dropped as its visit ends.
    Open(HOME);
    busy();
    context.WhenScreensCanChange([this] { context.TransitionScreen(nullptr, UIActions::SetScreen, SHOP); });
    context.Tick(0);
    Step();
    EXPECT_NE(screens.CurrentSetScreen(), "SHOP");
    StepUntil("the modal is in", [&] {
        // The tick belongs inside the condition, since the context makes its waiting change only
        // when it is ticked, and this runs once for each step.
        context.Tick(0);
        return screens.CurrentSetScreen() == "SHOP";
    });
    Settle();
    busy();
    context.WhenScreensCanChange([this] { context.TransitionScreen(nullptr, UIActions::SetScreen, CREDITS); });
    // After this the ticks go on for 60 frames, long enough for the modal to come in and the
    // layers to be free, and still CREDITS must not open.
    context.Cleanup();
    for (int frame = 0; frame < 60; ++frame) {
        context.Tick(0);
        Step();
    }
    EXPECT_EQ(screens.CurrentSetScreen(), "APP_RATEIT");
}

TEST_F(ScreensTest, BackgroundsCrossFadeAndOnlyTheLatestWaitingRequestFollows) {
    using enum UIBackgroundController::State;
    const Ref<UIBackgroundController> background = screens.GetBackgroundController();
    std::vector<UIBackgroundController::State> reports;
    background->BackgroundStateChangedCallback = [&](auto state) { reports.push_back(state); };
    Open(HOME);
    EXPECT_THAT(reports, ElementsAre(BackgroundFullyOpaque));

    background->SetBackground("Store");
    Step(3);
    // Three steps make a third of the fade, and the two backgrounds' alphas add up to one.
    EXPECT_NEAR(WaitFor("Store")->GetComponent<CanvasGroup>()->Alpha(), 1 / 3.0, 0.01);
    EXPECT_NEAR(WaitFor("Default")->GetComponent<CanvasGroup>()->Alpha(), 2 / 3.0, 0.01);
    // Both requests arrive during the fade to Store. Transparent replaces Rewards as the one that
    // waits, so Rewards must not be visible in any frame.
    background->SetBackground("Rewards");
    background->SetBackground("Transparent");
    for (int frame = 0; frame < 30; ++frame, Step())
        EXPECT_FALSE(FindVisible("Rewards"));
    EXPECT_FALSE(FindVisible("Default") || FindVisible("Store"));
    // Going from Default to Store adds no report, as both are opaque; only the change to
    // Transparent does.
    EXPECT_THAT(reports, ElementsAre(BackgroundFullyOpaque, BackgroundHasTransparency));
    // The callback refers to a local list, and the changes in the loop below are not meant to be
    // counted.
    background->BackgroundStateChangedCallback = {};

    background->CustomiseBackground(
        {{0.9f, 0.3f, 0.1f}, {}, {1, 0.8f, 0.2f}, Resources::LoadSprite("ui/art/icons/portal")});
    for (const std::string tag : {"Custom", "Default", "City", "Garage", "Missions", "Store", "Rewards", "Physical"}) {
        background->SetBackground(tag);
        StepSeconds(0.2);
        EXPECT_TRUE(FindVisible("UIBackground/" + tag)) << tag;
        Shot("background_" + ToLower(tag));
    }
}

TEST_F(ScreensTest, ABackgroundFadesOutAsAStillPictureOfItsLastFrameOverWhatComesIn) {
    const Ref<UIBackgroundController> background = screens.GetBackgroundController();
    // Pixels of `later` that are not those of `earlier` dimmed by `ratio`, of every fourth.
    const auto moved = [](const QImage& earlier, const QImage& later, float ratio) {
        int count = 0;
        // A channel may be off by up to 2.5, which allows for rounding. At a ratio of 0.5 a value
        // of 200 should become 100: 98 still passes, 97 counts as moved.
        const auto off = [&](int from, int to) { return std::abs(from * ratio - to) > 2.5f; };
        for (int y = 0; y < earlier.height(); y += 2) {
            for (int x = 0; x < earlier.width(); x += 2) {
                const QColor was = earlier.pixelColor(x, y);
                const QColor is = later.pixelColor(x, y);
                count += off(was.red(), is.red()) || off(was.green(), is.green()) || off(was.blue(), is.blue());
            }
        }
        return count;
    };
    // Fades the floor out over the black that comes in, and gives the picture drawn as it was asked to: the one that
    // it holds, taken before the fade's first frame, which draws the next background as well.
    // Each holds a picture of a window's size while it lasts.
    const auto stills = [] {
        // Counts the items in the window's tree that hold a picture of others. A lambda cannot
        // name itself, so it is handed to itself as an argument to walk down the children.
        const auto count = [](const auto& self, const QQuickItem& item) -> int {
            int found = item.inherits("QQuickShaderEffectSource");
            for (const QQuickItem* child : item.childItems())
                found += self(self, *child);
            return found;
        };
        return count(count, Service<QtHost>().Stage());
    };
    const auto fadeOut = [&](std::string_view shot) {
        background->SetBackground("Default");
        Settle();
        const int before = stills();
        background->SetBackground("Transparent");
        const QImage first = Service<QtHost>().Grab();
        Step();
        Shot(fmt::format("background_{}_fading_out", shot));
        Step(2);
        // The background's alpha is the factor by which its first picture should have dimmed, as
        // black comes in behind it. The check that it is under 0.8 makes sure that the fade is
        // well under way.
        const float ratio = WaitFor("Default")->GetComponent<CanvasGroup>()->Alpha();
        EXPECT_LT(ratio, 0.8f);
        EXPECT_EQ(moved(first, Service<QtHost>().Grab(), ratio), 0) << "the moving floor stands still as it goes";
        EXPECT_EQ(stills(), before + 1);
        Settle();
        EXPECT_FALSE(FindVisible("Default"));
        EXPECT_EQ(stills(), before) << "the still picture goes with the fade";
        return first;
    };

    const QImage first = fadeOut("first");
    // A black picture would pass the comparison whatever moved, so the floor must be bright enough
    // to see. One pixel in four is looked at, and a tenth of those must be lit: for 1000 by 800
    // that is more than 20000 of 200000.
    int lit = 0;
    for (int y = 0; y < first.height(); y += 2) {
        for (int x = 0; x < first.width(); x += 2)
            lit += first.pixelColor(x, y).value() > 40;
    }
    EXPECT_GT(lit, first.width() * first.height() / 40);
    StepSeconds(1);
    // With a ratio of 1 the two starting pictures are compared directly. They must differ, which
    // shows both that the floor moves between fades and that the second fade doesn't reuse the
    // first one's picture.
    EXPECT_GT(moved(first, fadeOut("second"), 1), 100) << "each fade holds the frame it starts from";
}

TEST_F(ScreensTest, TheSceneStandsStillUnderAnOpaqueBackgroundFadingInAndIsLiveWhenItShowsAgain) {
    const Ref<UIBackgroundController> background = screens.GetBackgroundController();
    const Ref<Camera> camera = SceneObject::Create("eye")->AddComponent<Camera>();
    // Plain red and, later, plain green make it possible to tell from one pixel which moment of
    // the scene is on show.
    camera->backgroundColor = {1, 0, 0, 1};
    const auto middle = [] {
        const QImage shown = Service<QtHost>().Grab();
        return shown.pixelColor(shown.width() / 2, shown.height() / 2);
    };
    background->SetBackground("Transparent");
    Settle();
    ASSERT_EQ(middle(), QColor(255, 0, 0));

    // Each frame is drawn, as on a display: the picture is the fade's first frame.
    const auto drawFrames = [&](int frames) {
        // The loop draws after each step, because stepping by itself doesn't ensure that a picture
        // is taken at the fade's first frame.
        for (int frame = 0; frame < frames; ++frame, Service<QtHost>().Grab())
            Step();
    };
    background->SetBackground("Default");
    drawFrames(1);
    // The scene turns green only after the first frame of the fade, so any green in the middle
    // would come from a scene that is still being drawn.
    camera->backgroundColor = {0, 1, 0, 1};
    drawFrames(3);
    const QColor fading = middle();
    EXPECT_GT(fading.red(), 100) << "the scene's last frame shows through";
    EXPECT_LT(fading.green(), 60) << "what the scene does meanwhile does not";
    Settle();
    background->SetBackground("Transparent");
    Settle();
    // Once the background has gone the scene must be live again and show its present colour, not
    // the red that was held.
    EXPECT_EQ(middle(), QColor(0, 255, 0));
}

TEST_F(ScreensTest, TheAttractCameraFadesTheScreensOutAndTheyTakePressesAsSoonAsTheyShowAgain) {
    Open(HOME);
    // The button's place is read while the screens still show, and the point near the corner
    // confirms that the hit test doesn't simply accept every point.
    const Vec2 button = WaitFor("action")->GetRect().ScreenRect().Center();
    EXPECT_TRUE(root->DoesPointHitAnyUIElements(button));
    EXPECT_FALSE(root->DoesPointHitAnyUIElements({5, 5}));

    root->OnAttractCameraStart();
    StepSeconds(1.1);
    EXPECT_EQ(root->ScreensContainer->GetComponent<CanvasGroup>()->Alpha(), 0);
    root->OnAttractCameraEnd();
    // After 0.2 seconds the fade back is still running; presses must work already and not only at
    // full alpha, which is checked after 1.1 seconds in all.
    StepSeconds(0.2);
    EXPECT_GT(root->ScreensContainer->GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_TRUE(CanPress(FindVisible("action"))) << "the screens take presses as soon as they show again";
    StepSeconds(0.9);
    EXPECT_EQ(root->ScreensContainer->GetComponent<CanvasGroup>()->Alpha(), 1);
}

} // namespace
} // namespace Testing
