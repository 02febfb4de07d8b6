// Runs one race in a window as a player who does nothing would, and prints what it measured as `name: value` lines:
// the frames a second of the race, the 99th percentile of the race's own work in a frame, the time from asking for
// the race to its start, and the largest memory the process held.
// Usage: qelvo-bench [race name]

#include "app/core/application_behaviour.h"
#include "app/core/keys.h"
#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "carview/factory/car_factory.h"
#include "content/assets/asset_manager_context.h"
#include "engine/qt/qt_host.h"
#include "gamedata/cars/car_instance_data.h"
#include "gamedata/catalogue/definitions.h"
#include "main/game_instance.h"
#include "race/context/gameplay_meta_state_context.h"
#include "race/director/gameplay_director.h"
#include "race/track/i_race.h"

#include <fmt/core.h>

#include <fstream>
#include <thread>
#include <unistd.h>

namespace {

using namespace Nimbra;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

struct Bench {
    Main::GameInstance& game;
    Clock::time_point previous = Clock::now();

    void Frame() {
        const auto now = Clock::now();
        game.GetRuntime().Step(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
    }

    void Until(const char* what, const std::function<bool()>& condition, double seconds = 120) {
        const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (Clock::now() > deadline)
                throw std::runtime_error(fmt::format("waited in vain for {}", what));
            Frame();
        }
    }
};

double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// Gives every car without bundles of its own the fixtures' racer, and keeps that in memory.
void StandInForMissingCars(AssetManagerContext& cars, Bench& bench) {
    const fs::path packaged = Main::GameInstance::ShareFolder() / "bench/StreamingAssets/CMS/PackagedAssetBundles";
    cars.Init(ApplicationBehaviour::AssetManager(), "Bench cars");
    for (const char* name : {"racer", "racer_test_3"}) {
        const auto assets = std::make_shared<std::vector<AssetManager::AssetUID>>();
        const RoutineHandle load = RoutineRunner::StartRoutine(cars.LoadWholeBundle(name, packaged / name, assets));
        bench.Until("the racer's bundles", [&] { return !load.IsRunning(); });
    }
    const Ref<CarFactory> factory = ApplicationBehaviour::CarFactory();
    for (auto& [apn, car] : Catalogue().Cars) {
        if (!factory->HasAssetBundle(car.AssetBundleName))
            car.AssetBundleName = "racer_test_3";
    }
}

int Run(const std::string& raceName) {
    const fs::path data = fs::temp_directory_path() / fmt::format("qelvo-bench-{}", ::getpid());
    fs::create_directories(data);
    Main::LaunchConfig config{.dataFolder = data, .seed = 7};
    config.settings.window.width = 1280;
    config.settings.window.height = 720;
    const auto toolkit = Engine::StartToolkit(false);
    Main::GameInstance game(config);
    Bench bench{game};
    game.Boot();
    const auto contexts = [] { return ApplicationBehaviour::NimbraMetaStateManager(); };
    bench.Until("the front end", [&] {
        return contexts() && contexts()->IsCurrentContext(MetaStateContextType::Frontend) &&
               !contexts()->IsChangingContext();
    });

    AssetManagerContext cars;
    StandInForMissingCars(cars, bench);
    const int64_t apn = Catalogue().Cars.begin()->first;
    DataManager& blackboard = DataManager::global();
    blackboard.Set(Keys::SELECTED_TRACK_SECTION,
                   Resources::Load<Gameplay::IRace>("Definitions/RaceDefinitions/" + raceName));
    blackboard.Set(Keys::RACE_PLAYER_CAR, CarInstanceData::CreateDigitalTestCarInstance(apn));
    blackboard.Set(Keys::RACE_CHALLENGER_DATA, OpponentData{.APN = apn, .PR = 100});

    const auto asked = Clock::now();
    const AsyncResult entered = NewResult();
    contexts()->EnterContext(MetaStateContextType::Gameplay, nullptr, entered);
    bench.Until("the race to load", [&] { return entered->IsDone; });
    if (!entered->DidSucceed)
        throw std::runtime_error("the race did not load: " + entered->ErrorMessage);
    const double loadMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();

    const auto director = [] { return Gameplay::GameplayDirector::instance(); };
    bench.Until("the start", [&] { return director()->RaceStarted(); });
    std::vector<double> logic;
    int frames = 0;
    const auto started = Clock::now();
    bench.Until("the finish", [&] {
        logic.push_back(director()->lastUpdateSeconds * 1000);
        ++frames;
        return director()->playerCar->CarRaceGameplayData.crossedFinish;
    });
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::ranges::sort(logic);

    fmt::print("race_fps: {:.1f}\n", frames / seconds);
    fmt::print("race_logic_p99_ms: {:.3f}\n", logic[std::min(logic.size() - 1, logic.size() * 99 / 100)]);
    fmt::print("race_load_ms: {:.0f}\n", loadMilliseconds);
    fmt::print("peak_rss_mb: {:.0f}\n", PeakMegabytes());
    cars.DeInit();
    game.ShutDown();
    fs::remove_all(data);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc > 1 ? argv[1] : "VastwayRace1");
    } catch (const std::exception& error) {
        fmt::print(stderr, "qelvo-bench: {}\n", error.what());
        return 1;
    }
}
