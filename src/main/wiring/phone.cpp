#include "sandbox/phone/phone.h"

#include "app/analytics/analytics_manager.h"
#include "engine/runtime.h"
#include "main/wiring/wiring.h"
#include "platform/qt/desktop.h"
#include "sandbox/analytics_sink.h"
#include "sandbox/phone/alert_panels.h"
#include "sandbox/phone/ar_room.h"
#include "sandbox/phone/browser.h"

namespace Main {
namespace {

/// Provides a stand-in under its own type and under each of the interfaces.
template <class... Interfaces, class StandIn>
StandIn& ProvideAs(const std::shared_ptr<StandIn>& standIn) {
    (Engine::Provide<Interfaces>(standIn), ...);
    // The registrations share one object, so a change made through the returned reference is seen
    // through the interfaces too.
    return Engine::Provide(standIn);
}

} // namespace

void WirePhone(const LaunchConfig& config) {
    using namespace Platform;

    Sandbox::Phone& phone =
        ProvideAs<Device, Activity, SystemPages, RuntimePermissions, GamesService>(std::make_shared<Sandbox::Phone>());
    phone.info = Desktop::QuerySystemInfo(config.headless);
    // A headless run keeps its pictures under the data folder and leaves the desktop's pictures
    // folder alone.
    phone.picturesFolder = config.headless ? config.dataFolder / "Pictures" : Desktop::PicturesFolder();

    ProvideAs<ARFramework>(std::make_shared<Sandbox::ARRoom>(Engine::Service<Engine::Runtime>()));
    ProvideAs<AlertDialogs>(std::make_shared<Sandbox::AlertPanels>());
    ProvideAs<InAppBrowser>(std::make_shared<Sandbox::Browser>(!config.headless));
    Engine::Provide(Desktop::MakeImageCodec());

    ProvideAs<AnalyticsCollector>(std::make_shared<Sandbox::AnalyticsSink>(config.dataFolder / "analytics.jsonl"));
    Nimbra::AnalyticsManager::InitCollector(config.settings.analytics.endpoint, config.settings.analytics.writeKey);
}

} // namespace Main
