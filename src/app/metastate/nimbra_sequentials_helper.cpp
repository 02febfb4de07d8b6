/*
 * Builds the sequences of screens that lead into a game or follow it. A sequence is a stack whose
 * last pushed screen is shown first, so the code pushes in the reverse of the order the player
 * sees. Data for a screen is attached separately, under the screen's id. The reward sequences also
 * take most of what they show out of the player's pending notifications, so building one changes
 * the inventory's state.
 */
#include "app/metastate/nimbra_sequentials_helper.h"

#include "app/core/application_behaviour.h"
#include "app/metastate/ftue_manager.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "carview/factory/car_factory.h"
#include "content/cms/dynamic_asset_manager.h"
#include "frontend/context/pre_game_screen_data.h"
#include "gamedata/careers/event_data.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/store/rate_it_handler.h"
#include "progression/rewards/reward_screen_data.h"

namespace Nimbra::NimbraSequentialsHelper {
namespace {

using enum ScreenEnums;
using Notifications = PlayerInventory::PlayerNotifications;

void PushOnboarding(Stack& stack, ScreenEnums screen) {
    ApplicationBehaviour::FTUEManager()->AddFTUEScreensToStack(stack, screen);
}

/// The portal, the first car, the game's tutorials from last to first, and then the choice of car.
ScreenSequence PreGame(ScreenSequence sequence, std::optional<MiniGames> game, Screens screens,
                       std::initializer_list<ScreenEnums> tutorials) {
    // Pushed first and therefore shown last, once the portal is connected and the tutorials are
    // done.
    sequence->Push(PHYSICAL_CAR_SELECT);
    // Agile Mode passes no game, and its car choice then opens without data.
    if (game) {
        const auto data = std::make_shared<PreLoopwayCarSelectTransitionData>();
        data->MiniGame = game;
        sequence->SetData(PHYSICAL_CAR_SELECT, data);
    }
    // With {FTUE_LEGAL, FTUE_HOWTOBOOSTCAR}, the boost tutorial comes up before the legal one.
    for (const ScreenEnums tutorial : tutorials)
        PushOnboarding(*sequence->screenStack, tutorial);
    // Pushed before the portal prompt so that it shows after it: scanning a car needs a connected
    // portal.
    PushCarScanFTUEScreen(*sequence->screenStack);
    PushPesterScreen(*sequence->screenStack, screens);
    return sequence;
}

ScreenSequence NewArcadeSequence() {
    return std::make_shared<PortalArcadeSequentialScreenTransitionData>();
}

std::optional<CarData> IfShowable(const std::optional<CarData>& car, Ref<CarFactory> carFactory) {
    // A car whose assets are not all available counts as no car, so that no screen is opened for
    // something it cannot draw.
    return car && carFactory->AreAllCarAssetsAvailable(car->APN()) ? car : std::nullopt;
}

bool HasDriverProgress(const Notifications& pending) {
    // A player at level 0 with no milestone to claim has nothing to see on the progress screen,
    // even when notifications are pending.
    return pending.ProgressNotificationsToShow() &&
           (PlayerInventory::GetStat(PlayerStats::PlayerLevel) > 0 ||
            std::ranges::any_of(pending.MilestoneProgressedCars, &CarData::HasMilestoneToClaim));
}

void PushCarScreens(NimbraSequentialScreenTransitionData& sequence, Notifications& pending, Ref<CarFactory> carFactory,
                    bool validateReplaceUserCar) {
    const auto cars = std::make_shared<CarRewardsTransitionData>();
    if (!pending.UnlockedCars.empty()) {
        // Sorts the inventory's own list in place, with equal cars keeping their order, and takes
        // only the first for the ceremony.
        std::ranges::stable_sort(pending.UnlockedCars, CardDataComparer());
        cars->UnlockedCar = IfShowable(pending.UnlockedCars.front(), carFactory);
    }
    // Pushed below the reward screen, so the ceremony follows it.
    if (cars->UnlockedCar) {
        const auto ceremony = std::make_shared<CarCeremonyTransitionData>(*cars->UnlockedCar);
        ceremony->validateReplaceUserCar = validateReplaceUserCar;
        ceremony->loadCar = true;
        sequence.Push(CAR_CEREMONY_SCREEN);
        sequence.SetData(CAR_CEREMONY_SCREEN, ceremony);
    }

    // Taken out of the pending notifications, so a later sequence does not show them again. The
    // ranked-up car is kept even when its assets are missing.
    cars->RankedUpcar = std::exchange(pending.RankedUpCar, {});
    cars->PRplusedcar = IfShowable(std::exchange(pending.PRplusedCar, {}), carFactory);
    // A ranked-up car without assets does not open the screen by itself, but is still passed along
    // when another car does.
    if (cars->UnlockedCar || cars->PRplusedcar || IfShowable(cars->RankedUpcar, carFactory)) {
        sequence.Push(CAR_REWARD_SCREEN);
        sequence.SetData(CAR_REWARD_SCREEN, cars);
    }
}

void PushGenericRewards(NimbraSequentialScreenTransitionData& sequence, Notifications& pending) {
    const auto rewards = std::make_shared<GenericRewardsTransitionData>();
    // Each list is moved into the screen's data and left empty behind it, so that no reward is
    // presented twice.
    rewards->Activities = std::exchange(pending.Activities, {});
    rewards->Missions = std::exchange(pending.Missions, {});
    rewards->Rewards = std::exchange(pending.Rewards, {});
    rewards->RefuelledCars = std::exchange(pending.RefuelledCars, {});
    sequence.Push(GENERIC_REWARDS);
    sequence.SetData(GENERIC_REWARDS, rewards);
}

} // namespace

void PushPesterScreen(Stack& stack, Screens screens) {
    // A hub that has not started counts as disconnected, so the prompt is pushed then too.
    if (!IsPortalConnected())
        stack.push_back(CONNECT_LOOPWAY);
    // Happens whether or not the prompt was needed; callers without a screen manager pass null and
    // skip it.
    if (screens)
        screens->StartListenToOTAUpdates();
}

void PushCarScanFTUEScreen(Stack& stack) {
    if (PlayerInventory::PhysicalCarCount() == 0)
        PushOnboarding(stack, FTUE_PORTAL_SCAN_CAR);
}

void PushCMSScreen(Stack& stack) {
    if (ApplicationBehaviour::DynamicAssetManager()->AnyFileNeedsUpdate())
        stack.push_back(CMS_POSTBOOT_SCREEN);
}

ScreenSequence CreateLoopwayPreGameSequence(const std::string& raceId, Screens screens, bool skipCarSelect) {
    const ScreenSequence sequence = NewSequence();
    if (!skipCarSelect)
        sequence->Push(PHYSICAL_CAR_SELECT);
    const std::string event = RaceData(raceId).Event().Name();
    // The event's name has to match exactly, so at most one of the two tutorials is added. The
    // player sees the portal prompt, the tutorial and then the car choice, unless that is skipped.
    if (event == "BOOST IT")
        PushOnboarding(*sequence->screenStack, FTUE_LEGAL);
    if (event == "QUICK STRAIGHT")
        PushOnboarding(*sequence->screenStack, FTUE_HOWTOBOOSTCAR);
    PushPesterScreen(*sequence->screenStack, screens);
    return sequence;
}

ScreenSequence CreateLoopwayPhysicalPlaySelectSequence() {
    const ScreenSequence sequence = NewSequence();
    // No screen is pushed; the sequence only names where it ends.
    sequence->sequenceEndScreen = PHYSICAL_EVENT_SELECT;
    return sequence;
}

ScreenSequence CreateFreePlayPhysicalPlaySelectSequence(Screens screens) {
    return PreGame(NewSequence(), MiniGames::FreePlay, screens, {FTUE_LEGAL, FTUE_HOWTOBOOSTCAR});
}

ScreenSequence CreateAgileModePhysicalPlaySelectSequence(Screens screens) {
    return PreGame(NewSequence(), std::nullopt, screens, {FTUE_LEGAL, FTUE_HOWTOBOOSTCAR});
}

ScreenSequence CreateSlingshotSequence(MiniGames game, Screens screens) {
    return PreGame(NewSequence(), game, screens, {FTUE_PORTAL_CONNECT_TO_CLASSICTRACK_SLINGSHOT});
}

ScreenSequence CreateHoopsSequence(MiniGames game, Screens screens) {
    return PreGame(NewSequence(), game, screens, {FTUE_PORTAL_CONNECT_TO_CLASSICTRACK_HOOPS});
}

ScreenSequence CreateSpeederSequence(MiniGames game, Screens screens) {
    return PreGame(NewSequence(), game, screens, {});
}

ScreenSequence CreateReactorSequence(MiniGames game, Screens screens) {
    const ScreenSequence sequence =
        PreGame(NewArcadeSequence(), game, screens, {FTUE_PORTAL_CONNECT_TO_CLASSICTRACK_REACTOR});
    // Both screens are given the same data object, so the mode is set once for the two.
    const auto reactor = std::make_shared<ConnectTutorialTransitionData>();
    reactor->_reactorMode = true;
    sequence->SetData(FTUE_PORTAL_BOOSTER_CONNECT_TO_CLASSIC_TRACK, reactor);
    sequence->SetData(FTUE_PORTAL_CONNECT_TO_CLASSICTRACK_REACTOR, reactor);
    return sequence;
}

ScreenSequence CreateRaceModeSequence(Screens screens) {
    return PreGame(NewArcadeSequence(), MiniGames::RaillexRace, screens, {});
}

ScreenSequence CreateCMSSequence(ScreenEnums target) {
    const ScreenSequence sequence = NewSequence();
    sequence->Push(target);
    // On top of the target, so a pending content update is dealt with before it opens; with
    // nothing to update, the target is all there is.
    PushCMSScreen(*sequence->screenStack);
    return sequence;
}

ScreenSequence CreateShowdownTeamSequence() {
    const ScreenSequence sequence = NewSequence();
    // The player sees these in reverse: the tutorial if it is added, the team choice and then the
    // overview.
    sequence->Push(SHOWDOWN_OVERVIEW);
    sequence->Push(SHOWDOWN_TEAM_SELECT);
    PushOnboarding(*sequence->screenStack, FTUE_SHOWDOWN_EVENT);
    // Marked as soon as the sequence is built, not when the screen is seen, and after the push,
    // which may depend on the mark.
    ApplicationBehaviour::FTUEManager()->SetDontShowMeAgain(FTUEManager::FTUE_Screen::ShowdownEvent, true);
    return sequence;
}

ScreenSequence CreateRewardsSequence(MetaStateContextType returningFrom, Ref<CarFactory> carFactory,
                                     bool validateReplaceUserCar) {
    const ScreenSequence sequence = NewSequence();
    Notifications& pending = PlayerInventory::PendingNotifications();
    // `None` means that the player is not coming back from a context, so there is no progress to
    // report. This check reads the progressed cars and has to stay ahead of the line that clears
    // them.
    if (returningFrom != MetaStateContextType::None && HasDriverProgress(pending))
        sequence->Push(DRIVER_PROGRESS);
    pending.MilestoneProgressedCars.clear();
    // The handler may not exist yet. The check runs before the reward screens are added.
    if (const Ref<RateItHandler> rateIt = RateItHandler::Instance(); rateIt && !pending.UnlockedCars.empty())
        rateIt->CheckReviewPrompt();
    PushCarScreens(*sequence, pending, carFactory, validateReplaceUserCar);
    // Pushed last, so the general rewards come up before the car screens and the driver's
    // progress.
    if (pending.RewardNotificationsToShow())
        PushGenericRewards(*sequence, pending);
    return sequence;
}

// Adds to a sequence that already exists: what is pushed here lands on top and so comes before the
// screens still waiting in it. Driver progress and its notifications are left untouched.
void ShowPendingRewardsNext(NimbraSequentialScreenTransitionData& sequence, Ref<CarFactory> carFactory) {
    Notifications& pending = PlayerInventory::PendingNotifications();
    PushCarScreens(sequence, pending, carFactory, false);
    if (pending.RewardNotificationsToShow())
        PushGenericRewards(sequence, pending);
}

} // namespace Nimbra::NimbraSequentialsHelper
