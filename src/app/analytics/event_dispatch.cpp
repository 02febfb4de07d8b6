/*
 * Completes each record with session, account, time and order, then queues it for
 * AnalyticsManager::Update.
 */
#include "app/analytics/event_dispatch.h"

#include "app/core/application_behaviour.h"
#include "backend/accounts/account_manager.h"
#include "backend/backend_manager.h"

namespace Nimbra {

void AnalyticsManager::EventDispatch::Record(AnalyticsEvent event) {
    const Ref<AccountManager> accounts = ApplicationBehaviour::AccountManager();
    const Ref<BackendManager> backend = ApplicationBehaviour::BackendManager();
    // The account manager can be absent or have no player yet; both send "BOOT" as the id.
    const bool signedIn = accounts && !accounts->PlayerId().empty();

    event.columns["vuid"] = signedIn ? accounts->PlayerId() : AnalyticsEvent::FallbackValue;
    event.columns["sessionid"] = _sessionId;
    // Without a backend the device's UTC clock stands in.
    event.columns["servertime"] = GetISODateTime(backend ? backend->ServerTime() : Time::UtcNow());
    event.columns["clienttime"] = GetDeviceTime();
    // Numbered just before queueing, so the numbers rise in queue order.
    event.columns["telemeventorder"] = std::to_string(NextSessionEventCount());
    event.columns["eventname"] = ToLower(event.GetTableName());
    _events.push_back(std::move(event));
}

} // namespace Nimbra
