/*
 * Guards against cars the player has not scanned. ShowMessageBoxIfCarNotScanned looks the car up
 * in the inventory, reports an unknown one to analytics and, if a box can be shown, starts a
 * routine that asks the player and runs the callback for the answer.
 */
#include "app/analytics/analytics_manager.h"
#include "app/analytics/event_dispatch.h"
#include "app/core/routine_runner.h"
#include "app/ui/message_box/ui_message_box.h"
#include "audio/audio_manager_sound.h"
#include "gamedata/cars/car_filter_criteria.h"
#include "gamedata/inventory/player_inventory.h"
#include "loopway/loopway_manager_behaviour.h"

namespace Loopway {
using namespace Nimbra;

namespace {

// The callbacks are taken by value, so the routine's frame keeps them alive across the wait. A box
// that closes without success runs neither, and an empty callback is skipped.
Routine CarNotScannedBefore(std::function<void()> yes, std::function<void()> no) {
    AudioManagerUISound::PlayUISound("event:/UI/UI_Shop/UI_InValidScanPrompt");
    const auto answer =
        UIMessageBox::Show(MessageBoxType::YesNo, Strings("MESSAGEBOX_CarNotOwned"), Strings("MESSAGEBOX_CarNotOwnedBody"));
    co_await answer;
    if (!answer->DidSucceed)
        co_return;
    switch (answer->Data) {
    case MessageBoxButton::Yes:
        if (yes)
            yes();
        break;
    case MessageBoxButton::No:
        if (no)
            no();
        break;
    default:
        throw std::out_of_range("messageBoxButton: Unexpected button reply in Car-Scan MessageBox!");
    }
}

} // namespace

bool LoopwayManagerBehaviour::IsCarScanned(const std::string& uid) {
    CarFilterCriteria scanned;
    scanned.States = {CarData::CarState::Scanned};
    return std::ranges::any_of(PlayerInventory::GetAllCarData(scanned),
                               [&](const CarData& car) { return car.Uid() == uid; });
}

// The result tells whether the car is unscanned, not whether the player was asked. When no box can
// be shown, the event is still posted and true returned, but neither callback runs.
bool LoopwayManagerBehaviour::ShowMessageBoxIfCarNotScanned(const std::string& uid, std::function<void()> yes,
                                                            std::function<void()> no) {
    if (IsCarScanned(uid))
        return false;
    if (auto* analytics = Analytics())
        analytics->PostCarScannedEvent("InvalidPortal", uid, 0, 0, true);
    if (UIMessageBox::CanShowMessageBox())
        RoutineRunner::StartRoutine(CarNotScannedBefore(std::move(yes), std::move(no)));
    return true;
}

} // namespace Loopway
