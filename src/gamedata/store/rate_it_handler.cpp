/*
 * Decides after an event whether to ask the player for a rating, and pushes the rating screen at a
 * suitable moment. CheckReviewPrompt takes the selected event, ShouldPrompt weighs progress
 * against two stored preferences, and DisplayAfterNextScreenLoaded waits for the screens to settle
 * before it records and shows the request. The player's answer comes back through RecordAccept or
 * RecordDecline and is posted for the same _queuedEvent.
 */
#include "gamedata/store/rate_it_handler.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/careers/chapter_data.h"
#include "gamedata/careers/event_data.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/store/store_manager.h"
#include "platform/preferences.h"

namespace Nimbra {
namespace {

Platform::Preferences& Preferences() {
    return Service<Platform::Preferences>();
}

int64_t NowInUnixSeconds() {
    return ToUnixMilliseconds(Time::UtcNow()) / 1000;
}

// Compares by chapter, then by event. If the unlock event were chapter 2, index 3, then chapter 2,
// index 3 and chapter 3, index 0 would pass, but chapter 2, index 2 would not.
bool CampaignGateOpen(const EventData& completed) {
    const EventData unlock(RateItHandler::UNLOCK_EVENT_DIGITAL);
    const int chapter = completed.Chapter().Index();
    const int unlockChapter = unlock.Chapter().Index();
    return chapter > unlockChapter || (chapter == unlockChapter && completed.Index() >= unlock.Index());
}

bool OtherCareerGateOpen(Careers career) {
    const auto& careers = PlayerInventory::CareerManager();
    if (!careers)
        return false;
    int finished = 0;
    for (const ChapterData& chapter : careers->GetAllChapters(career)) {
        for (const EventData& event : chapter.Events()) {
            // Counts across all chapters of the career and stops as soon as the number is reached.
            if (event.Finished() && ++finished >= RateItHandler::FinishedEventsNeeded)
                return true;
        }
    }
    return false;
}

} // namespace

RateItHandler::RateItHandler() {
    Global<Ref<RateItHandler>>() = this;
}

Ref<RateItHandler> RateItHandler::Instance() {
    return Global<Ref<RateItHandler>>();
}

void RateItHandler::CheckReviewPrompt() {
    const std::optional<std::string> eventId = DataManager::global().TryGet(Keys::SELECTED_EVENT);
    const Ref<StoreManager> store = ApplicationBehaviour::StoreManager();
    if (!eventId || eventId->empty() || (store && !store->IsInactive()))
        return;
    if (ShouldPrompt(EventData(*eventId)))
        RoutineRunner::StartRoutine(DisplayAfterNextScreenLoaded(*eventId));
}

bool RateItHandler::ShouldPrompt(const EventData& completed) {
    const bool progressed =
        completed.Career() == Careers::Campaign ? CampaignGateOpen(completed) : OtherCareerGateOpen(completed.Career());
    if (!progressed)
        return false;
    const int firstAsk = Preferences().GetInt(ASK_1_PREFS, -1);
    const int neverAgain = Preferences().GetInt(ASK_2_PREFS, 0);
    // A negative first ask means that none was recorded, so the player is asked. After that, one
    // more request is possible, once DaysBetweenAsks have passed and if ASK_2_PREFS is still 0.
    return firstAsk < 0 || (neverAgain == 0 && DaysAgo(firstAsk) > DaysBetweenAsks);
}

Routine RateItHandler::DisplayAfterNextScreenLoaded(std::string eventId) {
    _queuedEvent = eventId;
    const std::string before = _screenManager ? _screenManager->CurrentSetScreen() : std::string();
    // Waits for the screen to change, then for one that may be covered, then for leave to set a
    // screen. A missing _screenManager ends all three waits, so the routine reaches the test below
    // and stops.
    co_await Until{[this, before] { return !_screenManager || _screenManager->CurrentSetScreen() != before; }};
    co_await Until{[this] { return !_screenManager || !ScreenNotToShowOn(_screenManager->CurrentSetScreen()); }};
    co_await Until{[this] { return !_screenManager || _screenManager->CanDoAction(UIActions::SetScreen); }};
    if (Instance() != this || !_screenManager)
        co_return;
    if (auto* analytics = Analytics())
        analytics->PostReviewKitEvent(ReviewKitEvent::ResponseValue::None, _queuedEvent);
    // Recorded before the screen appears, so the request counts even if the game closes during the
    // second's delay.
    RecordAsk();
    co_await Seconds{1};
    PushRateUsScreen();
}

bool RateItHandler::ScreenNotToShowOn(std::string_view screen) {
    constexpr std::array hidden = {"GENERIC_REWARDS", "CAR_REWARD_SCREEN", "CAR_CEREMONY_SCREEN", "DRIVER_PROGRESS"};
    return std::ranges::find(hidden, screen) != hidden.end();
}

void RateItHandler::PushRateUsScreen() {
    if (!_screenManager)
        return;
    const Ref<NimbraMetaStateContext> context = _contextManager ? _contextManager->GetCurrentContext() : nullptr;
    if (const Ref<IUIScreenController> top = _screenManager->GetCurrentScreen(); context && top)
        context->AddToFlowStack(*top, UIActions::PopModal);
    _screenManager->TransitionScreen(UIActions::PushModal, ScreenEnums::APP_RATEIT);
}

// The first request stores its time in Unix seconds; the second sets the flag that ends asking,
// and the first time is kept.
void RateItHandler::RecordAsk() {
    if (Preferences().GetInt(ASK_1_PREFS, -1) < 0)
        Preferences().SetInt(ASK_1_PREFS, static_cast<int>(NowInUnixSeconds()));
    else
        Preferences().SetInt(ASK_2_PREFS, 1);
}

void RateItHandler::DontAskAgain() {
    Preferences().SetInt(ASK_2_PREFS, 1);
}

void RateItHandler::RecordAccept() {
    Record(static_cast<int>(ReviewKitEvent::ResponseValue::Accept));
}

void RateItHandler::RecordDecline() {
    Record(static_cast<int>(ReviewKitEvent::ResponseValue::Decline));
}

void RateItHandler::Record(int response) {
    if (!_queuedEvent.empty()) {
        if (auto* analytics = Analytics())
            analytics->PostReviewKitEvent(static_cast<ReviewKitEvent::ResponseValue>(response), _queuedEvent);
    }
    // Emptied after posting, so one request yields at most one answer.
    _queuedEvent.clear();
}

float RateItHandler::DaysAgo(int64_t unixSeconds) {
    // The cast comes before the division, which keeps part days: 129600 seconds give 1.5, not 1.
    return static_cast<float>(NowInUnixSeconds() - unixSeconds) / (24 * 60 * 60);
}

} // namespace Nimbra
