#pragma once

#include "app/metastate/meta_state_context_type.h"
#include "app/metastate/screen_sequence.h"

namespace Nimbra {
class CarFactory;
class NimbraUIScreenManager;
} // namespace Nimbra

/// Builds the game's screen sequences. The caller adds an end screen or a switch, and starts the sequence.
namespace Nimbra::NimbraSequentialsHelper {

using Stack = NimbraSequentialScreenTransitionData::Stack;
using Screens = Ref<NimbraUIScreenManager>;

/// Asks for the portal unless it is connected, and has the screens, if given, listen for firmware updates.
void PushPesterScreen(Stack& stack, Screens screens);
/// For a player who has no physical car.
void PushCarScanFTUEScreen(Stack& stack);
/// When content needs an update.
void PushCMSScreen(Stack& stack);

ScreenSequence CreateLoopwayPreGameSequence(const std::string& raceId, Screens screens, bool skipCarSelect);
ScreenSequence CreateLoopwayPhysicalPlaySelectSequence();
ScreenSequence CreateFreePlayPhysicalPlaySelectSequence(Screens screens);
ScreenSequence CreateAgileModePhysicalPlaySelectSequence(Screens screens);
ScreenSequence CreateSlingshotSequence(MiniGames game, Screens screens);
ScreenSequence CreateHoopsSequence(MiniGames game, Screens screens);
ScreenSequence CreateSpeederSequence(MiniGames game, Screens screens);
ScreenSequence CreateReactorSequence(MiniGames game, Screens screens);
ScreenSequence CreateRaceModeSequence(Screens screens);
ScreenSequence CreateCMSSequence(ScreenEnums target);
/// For a player without a showdown team: the introduction the first time only, the choice of a team, the overview.
ScreenSequence CreateShowdownTeamSequence();

/// Shows the pending notifications, and takes them all but the unlocked cars, which their ceremony takes.
ScreenSequence CreateRewardsSequence(MetaStateContextType returningFrom, Ref<CarFactory> carFactory,
                                     bool validateReplaceUserCar = false);
/// What a step of a running rewards sequence granted, such as a claim on it, is shown next rather than after the next
/// game: the pending rewards, missions, activities and refuelled cars, and then the ceremony of a car gained.
void ShowPendingRewardsNext(NimbraSequentialScreenTransitionData& sequence, Ref<CarFactory> carFactory);

} // namespace Nimbra::NimbraSequentialsHelper
