#pragma once

#include "app/core/application_behaviour.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "support/game_fixture.h"

namespace Testing {
using namespace Nimbra;

/// The booted game, with the steps that a player's journey is made of.
class JourneyTest : public GameTest {
protected:
    /// Boots until every service exists. The content manifest is still on its way then.
    void BootUntilInitialised();
    /// Boots until nothing more happens by itself: for a new player, that is the age gate.
    void StartAsNewPlayer();
    /// The same for a player who is past the age gate, the prologue, the city path and every tooltip, and has had
    /// the news of the season on sale and of the showdown under way unless `announcesSeason` or `announcesShowdown`
    /// is set. What the player does while the boot's content
    /// download waits goes in `beforeDownload`.
    void StartAsReturningPlayer(const std::function<void()>& beforeDownload = {});
    /// Waits for the full reload that the game has begun, until the new services exist.
    void WaitForReload();
    /// Waits until no context switch is running and no screen is coming or going.
    void WaitUntilSettled();

    ApplicationBehaviour& App() const { return *ApplicationBehaviour::Instance(); }
    NimbraUIScreenManager& Screens() const { return *ApplicationBehaviour::ScreenManager(); }
    NimbraMetaStateContextManager& Contexts() const { return *ApplicationBehaviour::NimbraMetaStateManager(); }

    /// Whether it is the top screen or modal, and takes input.
    bool IsOnScreen(ScreenEnums screen) const;
    /// `.As<SomeController>()` gives the result its type.
    Ref<IUIScreenController> WaitForScreen(ScreenEnums screen, double seconds = 30);
    /// Both go through the current context as the screen on show would, so that the back button leads back to it.
    Ref<IUIScreenController> OpenScreen(ScreenEnums screen, UITransitionDataPtr data = {});
    Ref<IUIScreenController> OpenModal(ScreenEnums screen, UITransitionDataPtr data = {});
    void EnterContext(MetaStateContextType type, std::shared_ptr<NimbraMetastateTransitionData> data = {});

    /// Presses F1, which slides the toy bench in or out, and waits for the slide.
    void PressF1();
    /// Drops the portal's link for a while, waits for the prompt to link it again over the screen in use, and links it
    /// from the prompt's button.
    void LinkThePortalAgainFromItsPrompt();
    /// Has the game server run the targeted-missions event "SkyHighWeek" from `startedAgo` until `endsIn` from now.
    void RunSkyHighWeek(std::chrono::milliseconds startedAgo, std::chrono::milliseconds endsIn);

    /// The visible one of the controls so named that has a text reading `text`. Throws when there is none.
    Ref<SceneObject> CardReading(std::string_view name, const std::string& text) const;
    /// Presses the card of the career named `career` on the campaigns, which it opens first with Play when home is on
    /// show, and waits until the career's event list has come in.
    void OpenEventList(const std::string& career);

    /// Waits for the game server's reply.
    std::shared_ptr<BackendResult> Await(std::shared_ptr<BackendResult> result, double seconds = 30) {
        StepUntil("the reply", [&] { return result->done; }, seconds);
        return result;
    }
    /// Joins the team in the showdown under way.
    void JoinShowdown(ShowdownTeams team) {
        RequestShowdownStart start;
        start.team = team;
        ASSERT_TRUE(Await(BackendManager::Instance()->Send(start))->Succeeded());
    }
    /// Races the first car in the first race of the campaign on the server, and wins.
    void RaceOnce() {
        RequestCampaignEnd end;
        end.timing.player = 40;
        end.timing.opponent = 45;
        RaceOnce(end);
    }
    /// The same race, ending as this result says.
    void RaceOnce(const RequestCampaignEnd& end);

    /// Returns every text of the box, joined by line breaks.
    std::string WaitForMessageBox(double seconds = 30);
    /// Waits for a box, presses the button and waits until the box has closed. Returns what it said.
    std::string AnswerMessageBox(MessageBoxButton button = MessageBoxButton::Ok, double seconds = 30);

    bool announcesSeason = false;
    bool announcesShowdown = false;
    /// Whether a start waits until the first screen has settled; without, it ends as the game has booted, for a test
    /// of what the player does while the screen still comes in.
    bool settlesAfterBoot = true;
    /// Whether the boot passes over the content download, leaving the cars that are not packaged without content.
    bool skipsContentDownload = false;

private:
    void FinishBoot();
    void PassOverContentDownload();
    Ref<IUIScreenController> Open(UIActions action, ScreenEnums screen, UITransitionDataPtr data);
};

} // namespace Testing
