/*
 * Drives a shown message box through its queue manager and checks order, capacity, removal by id,
 * the back key and permission prompts. The manager gets the box and the back button in SetUp, and
 * a per-frame callback then keeps both going. Button and dismiss callbacks write into one list,
 * heard, so a test can compare which of them ran and in what order. Queueing takes effect on
 * screen over later frames, which is why the tests wait for a text before they press anything.
 */
#include "pylex/audio/pylex_localisation_manager.h"
#include "pylex/ui/pylex_hardware_back_button.h"
#include "pylex/ui/pylex_message_box.h"
#include "pylex/ui/pylex_permission_prompt.h"
#include "sandbox/phone/phone.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {
using namespace Pylex;

class PylexMessageBoxTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        box = Show("pylex/ui/PylexMessageBox")->GetComponent<PylexMessageBoxBehaviour>();
        manager.Init(box, nullptr, &back);
        Runtime& runtime = Service<Runtime>();
        // The order within the frame matters: the back button updates first, then the manager, and
        // a request to minimise the app is carried out after both have run.
        runtime.FrameStarted.Add(this, [this] {
            back.Update(FrameSeconds);
            manager.Update(FrameSeconds);
            back.MinimiseApplicationIfRequested();
        });
    }
    void TearDown() override {
        // The manager works on the box shown through the base fixture, so it is shut down before
        // that fixture is.
        manager.DeInit();
        GameTest::TearDown();
    }

    // Builds a one-button message, as no secondary text is set. The callbacks outlive this call,
    // so they capture the text by copy; "high" ends up in heard as "ok high" or "dismissed high".
    PylexMessageBoxManager::MessageData Message(std::string text, int priority, int id = 0) {
        return {.Id = id,
                .Priority = priority,
                .Message = text,
                .PrimaryButtonText = "OK",
                .OnPrimaryButtonPressed = [this, text] { heard.push_back("ok " + text); },
                .OnDismissButtonPressed = [this, text] { heard.push_back("dismissed " + text); }};
    }
    // A hidden box counts as showing nothing, whatever text its label still holds.
    std::string Shown() const { return box->IsHidden() ? "" : TextOf("message"); }
    // The text alone is not enough, because it can be up before the box accepts an answer. The
    // wait therefore also asks for IsUserDismissable, and 20 more frames let the box settle.
    void WaitForShown(const std::string& text) {
        StepUntil(text, [&] { return Shown() == text && box->IsUserDismissable(); }, 5);
        Step(20);
    }

    Ref<PylexMessageBoxBehaviour> box;
    PylexHardwareBackButton back;
    PylexMessageBoxManager manager;
    std::vector<std::string> heard;
};

TEST_F(PylexMessageBoxTest, ShowsTheMostUrgentFirstAndPushesALessUrgentOneBehindThoseOfItsPriority) {
    manager.TryQueueMessage(Message("low", 100));
    manager.TryQueueMessage(Message("high", 150));
    manager.TryQueueMessage(Message("same", 150));
    // No frame has passed since the three messages were queued, so priority decides: 150 goes
    // before 100, and "high" before "same" because it was queued earlier.
    WaitForShown("high");
    manager.TryQueueMessage(Message("urgent", 300));
    WaitForShown("urgent");
    // Being pushed aside is not an answer, so "high" has had no callback. It went back behind
    // "same", which shares its priority of 150, and that gives the order urgent, same, high, low.
    EXPECT_TRUE(heard.empty());
    Press("primary");
    WaitForShown("same");
    Press("primary");
    WaitForShown("high");
    Press("primary");
    WaitForShown("low");
    Press("primary");
    StepUntil("hidden", [&] { return box->IsHidden(); }, 5);
    EXPECT_EQ(heard, (std::vector<std::string>{"ok urgent", "ok same", "ok high", "ok low"}));
}

TEST_F(PylexMessageBoxTest, TheEleventhMessageIsRefusedButAPreemptedOneStillGoesBack) {
    manager.TryQueueMessage(Message("first", 1));
    WaitForShown("first");
    // "first" is already showing, so nine fillers and "urgent" make the ten that are accepted.
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(manager.TryQueueMessage(Message("filler", 0)));
    EXPECT_TRUE(manager.TryQueueMessage(Message("urgent", 5)));
    // The count includes the nine fillers, "urgent" and the pre-empted "first", which goes back
    // although ten are already waiting. A new message is then refused even with the highest
    // priority, 9.
    EXPECT_EQ(manager.QueuedCount(), 11u);
    EXPECT_FALSE(manager.TryQueueMessage(Message("one too many", 9)));
}

TEST_F(PylexMessageBoxTest, RemovingAnIdDismissesTheShowingOneAndEachQueuedOne) {
    manager.TryQueueMessage(Message("a", 5, 100));
    WaitForShown("a");
    manager.TryQueueMessage(Message("b", 1, 100));
    manager.TryQueueMessage(Message("c", 1, 200));
    manager.TryQueueMessage(Message("d", 1, 100));
    EXPECT_TRUE(manager.IsMessageQueuedOrShowing(100));
    manager.DismissAndRemoveQueued(100);
    // No frame is stepped before this check, so the callbacks run inside the call: first the
    // showing message, then the queued ones in their order. "c" has another id and stays.
    EXPECT_EQ(heard, (std::vector<std::string>{"dismissed a", "dismissed b", "dismissed d"}));
    EXPECT_FALSE(manager.IsMessageQueuedOrShowing(100));
    WaitForShown("c");
}

TEST_F(PylexMessageBoxTest, TheBackKeyDismissesAOneButtonBoxAndSendsTheAppAwayFromATwoButtonOne) {
    auto& phone = Service<Sandbox::Phone>();
    manager.TryQueueMessage(Message("one", 1));
    WaitForShown("one");
    PressBack();
    StepUntil("hidden", [&] { return box->IsHidden(); }, 5);
    EXPECT_EQ(heard, (std::vector<std::string>{"dismissed one"}));
    EXPECT_EQ(phone.timesMovedToBack, 0);

    // A secondary button text is what turns this into a two-button box.
    PylexMessageBoxManager::MessageData two = Message("two", 1);
    two.SecondaryButtonText = "Later";
    manager.TryQueueMessage(two);
    // Waits for the text alone, without the IsUserDismissable condition that WaitForShown adds.
    StepUntil("two", [&] { return Shown() == "two"; }, 5);
    Step(20);
    PressBack();
    Step(5);
    EXPECT_EQ(phone.timesMovedToBack, 1);
    EXPECT_EQ(Shown(), "two");
}

TEST_F(PylexMessageBoxTest, AClosingBoxStillTakesTheBackKeyUntilItHasGone) {
    auto& phone = Service<Sandbox::Phone>();
    manager.TryQueueMessage(Message("answered", 1));
    WaitForShown("answered");
    Press("primary");
    ASSERT_FALSE(box->IsHidden()) << "the box plays its exit";
    // The answer has been given but the box is still visible. The press must neither minimise the
    // app nor add a second callback.
    PressBack();
    StepUntil("hidden", [&] { return box->IsHidden(); }, 5);
    EXPECT_EQ(phone.timesMovedToBack, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"ok answered"})) << "no second callback from the closing box";

    manager.TryQueueMessage(Message("pushed back", 1));
    WaitForShown("pushed back");
    manager.TryQueueMessage(Message("urgent", 5));
    // One frame is enough for the more urgent message to start the exit of the showing one.
    Step();
    ASSERT_FALSE(box->IsHidden()) << "the pre-empted box plays its exit";
    PressBack();
    WaitForShown("urgent");
    EXPECT_EQ(phone.timesMovedToBack, 0);
    Press("primary");
    WaitForShown("pushed back");
    EXPECT_EQ(heard, (std::vector<std::string>{"ok answered", "ok urgent"}))
        << "the pre-empted message comes back with its callbacks untouched";
}

TEST_F(PylexMessageBoxTest, ABoxClosedDuringItsEntryFinishesEnteringBeforeItLeaves) {
    manager.TryQueueMessage(Message("quick", 1));
    Step(2);
    ASSERT_FALSE(box->IsHidden());
    // Hides the box directly, past the manager, two frames into its entry. It is still visible
    // five frames later, then goes without running a callback.
    box->Hide();
    Step(5);
    EXPECT_FALSE(box->IsHidden());
    StepUntil("hidden", [&] { return box->IsHidden(); }, 2);
    EXPECT_TRUE(heard.empty());
}

TEST_F(PylexMessageBoxTest, APermissionPromptIsAnsweredByItsBoxAndOneThatFindsTheQueueFullIsCancelled) {
    PylexLocalisationManager strings;
    strings.Init({}, "en-US");
    PylexPermissionPrompt prompt;
    prompt.Init(&manager, &strings);
    const auto ok = prompt.PromptOKCancel("Title", "We need Bluetooth");
    WaitForShown("We need Bluetooth");
    EXPECT_FALSE(FindVisible("title"));
    // The returned object is polled: KeepWaiting stays true until the box is answered, then WasOK
    // or WasCancel tells how.
    EXPECT_TRUE(ok->KeepWaiting());
    Press("primary");
    EXPECT_TRUE(ok->WasOK());
    EXPECT_FALSE(ok->KeepWaiting());

    const auto back = prompt.PromptOKSettings("Title", "Open the settings");
    WaitForShown("Open the settings");
    PressBack();
    EXPECT_TRUE(back->WasCancel());

    // Ten fillers with no frame between them use up the queue, so the next prompt gets no box. It
    // has to report cancel at once, or its caller would wait for an answer that cannot come.
    for (int i = 0; i < 10; ++i)
        manager.TryQueueMessage(Message("filler", 50));
    const auto refused = prompt.PromptOKCancel("Title", "No room");
    EXPECT_FALSE(refused->KeepWaiting());
    EXPECT_TRUE(refused->WasCancel());
    strings.DeInit();
}

} // namespace
} // namespace Testing
