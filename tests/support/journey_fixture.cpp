/*
 * Drives the booted game through a player's steps by stepping frames until a condition holds.
 * Starting runs from boot through initialisation and the content download to a settled screen;
 * after that, screens open through the current context where there is one. Nearly every step ends
 * in a wait on the application, the screen manager or the contexts, and those objects are fetched
 * anew on use because a reload replaces them. Waiting for quiet before a transition keeps one step
 * from running into the last.
 */
#include "support/journey_fixture.h"

#include "app/debug/returning_player.h"
#include "app/ui/message_box/message_box.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "content/cms/cms_download_flow_helper.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "gamedata/inventory/player_inventory.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/toys/toys.h"

namespace Testing {
namespace {

/// The screen of "screens/StandIn", in place of one that the flow under test leads to but does not cover.
class StandInController : public NimbraUIScreenController<UIScreenViewBehaviour> {};
using StandInView = UIScreenViewBehaviour;
REGISTER_SCREEN(StandInView, StandInController);

// The instance can be absent early in the boot and during a reload, so its absence counts as not
// initialised.
bool IsInitialised() {
    const auto app = ApplicationBehaviour::Instance();
    return app && app->Inited();
}

} // namespace

void JourneyTest::BootUntilInitialised() {
    Boot();
    StepUntil("the game to initialise", IsInitialised);
}

void JourneyTest::StartAsNewPlayer() {
    BootUntilInitialised();
    FinishBoot();
}

// The handler can only be added once the root component exists, and must be added before
// initialisation ends, hence two separate waits. `beforeDownload` runs after initialisation and
// before the download is started or passed over.
void JourneyTest::StartAsReturningPlayer(const std::function<void()>& beforeDownload) {
    Boot();
    StepUntil("the root component", [] { return static_cast<bool>(ApplicationBehaviour::Instance()); });
    App().OnApplicationInitialised.Add(this, [this] {
        PassFirstSteps();
        // The flags are inverted here: with `announcesSeason` set, the season's news is not marked
        // as seen, so the game still shows it.
        MarkNewsSeen(!announcesSeason, !announcesShowdown);
    });
    StepUntil("the game to initialise", IsInitialised);
    if (beforeDownload)
        beforeDownload();
    FinishBoot();
}

void JourneyTest::FinishBoot() {
    const auto hasBooted = [this] { return App().HasBooted() || Contexts().GetCurrentContext(); };
    // The boot may go through without stopping at the download screen, so either outcome ends this
    // wait and the button is pressed only in the second case.
    StepUntil("the content manifest", [&] { return hasBooted() || IsOnScreen(ScreenEnums::CMS_BOOT_SCREEN); });
    if (!hasBooted()) {
        if (skipsContentDownload)
            PassOverContentDownload();
        else
            Press("download");
        StepUntil("the content download", hasBooted);
    }
    if (settlesAfterBoot)
        WaitUntilSettled();
}

void JourneyTest::PassOverContentDownload() {
    // The screen hides its way past the download from players; a test takes it to stand for one whose download has
    // not happened yet.
    const Ref<CMSDownloadFlowHelper> download = FindComponent<CMSDownloadFlowHelper>();
    ASSERT_TRUE(download && download->SkipButton) << "The download screen has no way past the download";
    download->SkipButton->OnClick();
}

void JourneyTest::WaitForReload() {
    // `old` is captured when the wait begins. Without it the condition would hold at once on the
    // instance about to be torn down; with it, that one must be gone and its successor
    // initialised.
    StepUntil("the reload", [old = ApplicationBehaviour::Instance()] { return !old && IsInitialised(); });
}

void JourneyTest::WaitUntilSettled() {
    // Between two screens the layer is idle for the few frames that the second takes to be made.
    constexpr int QuietFramesNeeded = 5;
    int quietFrames = 0;
    StepUntil("the screens to settle", [&] {
        const bool isQuiet = !Contexts().IsChangingContext() && Screens().CanDoAction(UIActions::SetScreen);
        // A single busy frame starts the count again. With 5 as the limit, the wait ends on the
        // sixth quiet frame in a row.
        quietFrames = isQuiet ? quietFrames + 1 : 0;
        return quietFrames > QuietFramesNeeded;
    });
}

// False, rather than a crash, while there is no manager, no top screen or no view, so it can be
// polled during boot and reload. A screen still on its way in does not count, as it must be
// activated and the manager free to set another.
bool JourneyTest::IsOnScreen(ScreenEnums screen) const {
    const auto screens = ApplicationBehaviour::ScreenManager();
    const auto top = screens && screens->Initialised() ? screens->GetCurrentTopScreen() : nullptr;
    return top && top->BaseView() && top->ScreenID() == EnumName(screen) &&
           top->ViewState() == UIScreenViewState::Activated && screens->CanDoAction(UIActions::SetScreen);
}

Ref<IUIScreenController> JourneyTest::WaitForScreen(ScreenEnums screen, double seconds) {
    StepUntil("the screen " + EnumName(screen), [&] { return IsOnScreen(screen); }, seconds);
    return Screens().GetCurrentTopScreen();
}

Ref<IUIScreenController> JourneyTest::OpenScreen(ScreenEnums screen, UITransitionDataPtr data) {
    return Open(UIActions::SetScreen, screen, std::move(data));
}

Ref<IUIScreenController> JourneyTest::OpenModal(ScreenEnums screen, UITransitionDataPtr data) {
    return Open(UIActions::PushModal, screen, std::move(data));
}

// Used for screens and modals alike, which differ only in the action. Without a current context
// the request goes straight to the screen manager.
Ref<IUIScreenController> JourneyTest::Open(UIActions action, ScreenEnums screen, UITransitionDataPtr data) {
    WaitUntilSettled();
    if (const auto context = Contexts().GetCurrentContext())
        context->TransitionScreen(Screens().GetCurrentTopScreen().Get(), action, screen, std::move(data));
    else
        Screens().TransitionScreen(action, screen, std::move(data));
    // Gives the transition a frame to begin. Otherwise the wait could pass at once when the screen
    // asked for is the kind already on top.
    Step();
    return WaitForScreen(screen);
}

void JourneyTest::EnterContext(MetaStateContextType type, std::shared_ptr<NimbraMetastateTransitionData> data) {
    WaitUntilSettled();
    const AsyncResult result = NewResult();
    Contexts().EnterContext(type, std::move(data), result);
    // Waits for completion and not for success, so a refused switch is reported with its error
    // message instead of running into the time limit.
    StepUntil("the context " + EnumName(type), [&] { return result->IsDone; });
    EXPECT_TRUE(result->DidSucceed) << "Could not enter " << EnumName(type) << ": " << result->ErrorMessage;
}

void JourneyTest::LinkThePortalAgainFromItsPrompt() {
    // The link is dropped for 2 seconds, and the 3 seconds stepped below outlast that.
    Service<Sandbox::Toys>().portal.DropLink(std::chrono::seconds(2));
    WaitForScreen(ScreenEnums::CONNECT_LOOPWAY, 30);
    WaitUntilSettled();
    // Past the link's own return, so that the prompt's button is what links it.
    StepSeconds(3);
    Press("ConnectPortalButton");
}

void JourneyTest::PressF1() {
    // The key stays down for one step so that a frame sees it held before it is released.
    HoldKey(Key::F1, true);
    Step();
    HoldKey(Key::F1, false);
    StepSeconds(0.5);
}

void JourneyTest::RunSkyHighWeek(std::chrono::milliseconds startedAgo, std::chrono::milliseconds endsIn) {
    auto& server = Service<Sandbox::GameServer>();
    // Both ends are reckoned from the fixture's clock in Unix milliseconds. With `startedAgo` of
    // one hour and `endsIn` of two, the event runs from now - 3600000 to now + 7200000.
    const int64_t now = ToUnixMilliseconds(clock->UtcNow());
    server.SetSetting(Settings::ScheduledTargetedMissionsType, "SkyHighWeek");
    server.SetSetting(Settings::ScheduledTargetedMissionsId, "SkyHighWeek-1");
    server.SetSetting(Settings::ScheduledTargetedMissionsStartTimeUTC, std::to_string(now - startedAgo.count()));
    server.SetSetting(Settings::ScheduledTargetedMissionsEndTimeUTC, std::to_string(now + endsIn.count()));
}

// The text must match in full, and the first matching card wins. It looks once without waiting, so
// the cards must already be on show.
Ref<SceneObject> JourneyTest::CardReading(std::string_view name, const std::string& text) const {
    for (const Ref<SceneObject>& card : FindAllVisible(name)) {
        for (const Ref<Text>& label : card->GetComponentsInChildren<Text>())
            if (label->GetText() == text)
                return card;
    }
    throw std::runtime_error("No " + std::string(name) + " reads " + text);
}

void JourneyTest::OpenEventList(const std::string& career) {
    // From anywhere but home, the career cards must already be visible, since nothing here leads
    // to them.
    if (IsOnScreen(ScreenEnums::HOME)) {
        Press("DigitalPlayButton");
        WaitForScreen(ScreenEnums::DIGITAL_CAMPAIGN_SELECTION);
    }
    Press(CardReading("careerCard", career));
    WaitForScreen(ScreenEnums::EVENT_SELECT);
    StepSeconds(0.5);
}

// The player must own at least one digital car, as `front()` needs a non-empty list. The end is
// sent only after the server has accepted the start.
void JourneyTest::RaceOnce(const RequestCampaignEnd& end) {
    RequestCampaignStart start;
    start.carId = PlayerInventory::DigitalCarInstanceData().front().Id;
    start.raceId = "D_C1_E1_R1";
    ASSERT_TRUE(Await(BackendManager::Instance()->Send(start))->Succeeded());
    ASSERT_TRUE(Await(BackendManager::Instance()->Send(end))->Succeeded());
}

std::string JourneyTest::WaitForMessageBox(double seconds) {
    Ref<MessageBoxViewBehaviour> box;
    const auto isOpen = [&] {
        // The condition also stores the box it found, so `box` is the visible one once the wait is
        // over.
        return (box = FindComponent<MessageBoxViewBehaviour>()) && box->Visible() && !UIMessageBox::CanShowMessageBox();
    };
    StepUntil("a message box", isOpen, seconds);
    std::vector<std::string> texts;
    for (const Ref<Text>& text : box->GetObject().GetComponentsInChildren<Text>())
        texts.push_back(text->GetText());
    return Join(texts, "\n");
}

std::string JourneyTest::AnswerMessageBox(MessageBoxButton button, double seconds) {
    const std::string texts = WaitForMessageBox(seconds);
    const auto buttons = FindComponents<MessageBoxButtonBehaviour>();
    // Looks the button up by its type and not by its label. A missing one throws with the box's
    // texts, which tell which box came up instead.
    const auto wanted = std::ranges::find(buttons, button, [](const auto& each) { return each->ButtonType(); });
    if (wanted == buttons.end())
        throw std::runtime_error("The message box has no " + EnumName(button) + " button:\n" + texts);

    // Another box may follow at once, so this listens for the closing.
    bool closed = false;
    const Object listener;
    // Added before the press, so that a box which closes during the press is still noticed.
    UIMessageBox::OnHide().Add(&listener, [&] { closed = true; });
    Press((*wanted)->GetObject());
    StepUntil("the message box to close", [&] { return closed; });
    return texts;
}

} // namespace Testing
