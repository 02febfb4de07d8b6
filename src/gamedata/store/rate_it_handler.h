#pragma once

#include "game.h"

namespace Nimbra {

class EventData;
class NimbraMetaStateContextManager;
class NimbraUIScreenManager;

/// Asks the player to rate the app, once after enough progress and at most once more a week later, at a moment
/// when no reward screen is showing.
class RateItHandler : public Object {
public:
    static constexpr const char* UNLOCK_EVENT_DIGITAL = "D_C1_E2";
    static constexpr const char* ASK_1_PREFS = "RATE_IT_ASK_1";
    static constexpr const char* ASK_2_PREFS = "RATE_IT_ASK_2";
    /// Finished events of another career that open the gate.
    static constexpr int FinishedEventsNeeded = 4;
    static constexpr float DaysBetweenAsks = 7;

    RateItHandler();

    /// The handler of the latest boot; none before the first.
    static Ref<RateItHandler> Instance();
    void ScreenManager(Ref<NimbraUIScreenManager> screens) { _screenManager = screens; }
    void ContextManager(Ref<NimbraMetaStateContextManager> contexts) { _contextManager = contexts; }
    const std::string& QueuedEvent() const { return _queuedEvent; }
    void QueuedEvent(std::string eventId) { _queuedEvent = std::move(eventId); }

    /// For when newly unlocked cars are about to be shown: prompts after the selected event if it qualifies.
    void CheckReviewPrompt();
    static bool ShouldPrompt(const EventData& completed);
    Routine DisplayAfterNextScreenLoaded(std::string eventId);
    static bool ScreenNotToShowOn(std::string_view screen);
    void PushRateUsScreen();

    static void RecordAsk();
    static void DontAskAgain();
    void RecordAccept();
    void RecordDecline();
    /// Days from that instant to now.
    static float DaysAgo(int64_t unixSeconds);

private:
    void Record(int response);

    Ref<NimbraUIScreenManager> _screenManager;
    Ref<NimbraMetaStateContextManager> _contextManager;
    std::string _queuedEvent;
};

} // namespace Nimbra
