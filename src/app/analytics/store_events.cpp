/*
 * Sends the store's analytics records. Each method maps its arguments to column names and passes
 * them to Record in one step, keeping no state; only the IAP layout event looks something up
 * itself, the device's currency code.
 */
#include "app/analytics/event_dispatch.h"
#include "app/analytics/tables.h"
#include "platform/device.h"

namespace Nimbra {
using Dispatch = AnalyticsManager::EventDispatch;

// source fills the column "method" and transactionId fills uniqueiaprequestid. Mind the order of
// the three strings, as swapped arguments would still compile.
void Dispatch::PostIAPEvent(const std::string& source, const std::string& transactionId, const std::string& productId) {
    Record(AnalyticsTables::IAPEvent,
           {{"method", source}, {"iapname", productId}, {"uniqueiaprequestid", transactionId}});
}

void Dispatch::PostIAPLayoutEvent(const Numbers& softAmounts, const Texts& softPrices, const Numbers& hardAmounts,
                                  const Texts& hardPrices) {
    // An empty currency code is replaced by "Unknown Region", so the column is never blank.
    const std::string& currency = Service<Platform::Device>().Info().currencyCode;
    Record(AnalyticsTables::IAPLayoutEvent, {{"SCamounts", softAmounts},
                                             {"SCprices", softPrices},
                                             {"HCamounts", hardAmounts},
                                             {"HCprices", hardPrices},
                                             {"currencycode", currency.empty() ? "Unknown Region" : currency}});
}

void Dispatch::PostDailyDealLayoutEvent(const std::vector<int64_t>& carApns, const Texts& currencies,
                                        const Numbers& currencyAmounts, const Numbers& blueprintAmounts) {
    Record(AnalyticsTables::DailyDealLayoutEvent, {{"carproductids", carApns},
                                                   {"currencies", currencies},
                                                   {"currencyamounts", currencyAmounts},
                                                   {"bpamounts", blueprintAmounts}});
}

void Dispatch::PostInsufficientCurrencyEvent(int amountNeeded, int amountOnHand, bool hardCurrency,
                                             const std::string& reason) {
    // Both amounts are sent as given, not the gap between them: 50 needed with 20 on hand posts 50
    // and 20. The currency is HC when hardCurrency is true, otherwise SC.
    Record(AnalyticsTables::InsufficientCurrencyEvent, {{"amountneeded", amountNeeded},
                                                        {"amountonhand", amountOnHand},
                                                        {"currency", hardCurrency ? "HC" : "SC"},
                                                        {"reason", reason}});
}

} // namespace Nimbra
