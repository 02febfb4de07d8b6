// Plays in a window as a returning player who does nothing would, and prints what it measured as `name: value`
// lines: the time from the start to the home screen; the frames a second on the home screen; the 95th percentile of
// the main loop's work to open a screen, beyond that of a quiet frame of home; the frames a second in AR while a
// placed car plays its show; for one race, its frames a second, the 99th percentile of its own work in a frame and the
// time from asking for it to its start; free play's frames a second and the 99th percentile of the track's work in a
// frame while a car laps a ring; the growth of the memory held from the 3rd race to the last; the portal arcade's
// frames a second and the 99th percentile of its logic and physics in a frame while cars are launched at the hoops;
// then, in the player's next start with `--pylex`, the frames a second of the garage play-set experience's car wash
// with a toy car from the portal and foam building on it; and the largest memory the process held over all of it.
// Every frame rate is taken in a window of 1280 x 720 on the lowest quality level, or the run fails.
// Usage: qelvo-bench [race name] [races, at least 4; 20 by default]. It starts itself as
// `qelvo-bench --returning-player FOLDER` for the player's earlier sessions.

#include "arcade.h"
#include "figures.h"
#include "pylex.h"

#include "app/core/application_behaviour.h"
#include "app/core/keys.h"
#include "app/core/routine_runner.h"
#include "app/debug/returning_player.h"
#include "app/metastate/nimbra_meta_state_context.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "ar/ar_meta_state_context.h"
#include "ar/ar_meta_state_transition_data.h"
#include "ar/ar_scene_manager.h"
#include "carview/factory/car_factory.h"
#include "carview/quality/nimbra_quality_settings.h"
#include "carview/showroom/attract_camera_behaviour.h"
#include "content/assets/asset_manager_context.h"
#include "engine/core/temporary_folder.h"
#include "engine/qt/qt_host.h"
#include "engine/qt/scripted_input.h"
#include "engine/rendering/graphics_settings.h"
#include "gamedata/cars/car_instance_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "main/game_instance.h"
#include "race/context/gameplay_meta_state_context.h"
#include "race/director/gameplay_director.h"
#include "race/track/i_race.h"
#include "track_set.h"

#include <fmt/core.h>

#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace {

using namespace Nimbra;
using BenchFigures::CpuMilliseconds;
using BenchFigures::Percentile;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// With QELVO_BENCH_DETAILS set, each measurement goes to the error output as it is made.
template <class... Args>
void Detail(fmt::format_string<Args...> format, Args&&... arguments) {
    if (std::getenv("QELVO_BENCH_DETAILS"))
        fmt::print(stderr, "{}\n", fmt::format(format, std::forward<Args>(arguments)...));
}

struct Bench {
    Main::GameInstance& game;
    Clock::time_point previous = Clock::now();
    /// How long the last frame's work took, and the main thread's processor time in it, which a loaded machine
    /// disturbs far less.
    Clock::duration lastFrame{};
    double lastFrameCpuMilliseconds = 0;
    /// The processor time of all the game's threads in the last frame, the renderer's own among them.
    double lastFrameAllCpuMilliseconds = 0;

    void Frame() {
        const auto now = Clock::now();
        const double cpu = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        const double allCpu = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        game.GetRuntime().Step(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        lastFrame = Clock::now() - now;
        lastFrameCpuMilliseconds = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - cpu;
        lastFrameAllCpuMilliseconds = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - allCpu;
    }

    /// While set, `Until` paces its frames as the game's own loop does.
    bool paced = false;
    Clock::time_point due = Clock::now();

    /// Waits as the game's loop waits after a frame: until a frame's share of a second has passed since the last
    /// frame was due, at 60 frames a second unless the game asks for another rate.
    void Pace() {
        const int rate = game.GetRuntime().targetFrameRate > 0 ? game.GetRuntime().targetFrameRate : 60;
        due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(due);
    }

    void StartPacing() {
        paced = true;
        due = Clock::now();
    }

    void Until(const char* what, const std::function<bool()>& condition, double seconds = 120) {
        const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (Clock::now() > deadline)
                throw std::runtime_error(fmt::format("waited in vain for {}", what));
            Frame();
            if (paced)
                Pace();
        }
    }
};

/// A line of /proc/self/status, such as "VmHWM" for the peak and "VmRSS" for now.
double MemoryMegabytes(std::string_view entry) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(entry) && line.size() > entry.size() && line[entry.size()] == ':')
            return std::stod(line.substr(entry.size() + 1)) / 1024;
    }
    return 0;
}

/// The largest memory held, over the whole run and since the last call to `Next`.
class MemoryPeaks {
public:
    /// With QELVO_BENCH_DETAILS set, says what is held now and the most held since the last call.
    void Detail(std::string_view since) {
        ::Detail("{}: {:.0f} MB held, at most {:.0f} MB", since, MemoryMegabytes("VmRSS"), Next());
    }
    /// The largest held since the last call; the kernel's record of it starts again from what is held now.
    double Next() {
        const double since = MemoryMegabytes("VmHWM");
        _earlier = std::max(_earlier, since);
        std::ofstream("/proc/self/clear_refs") << "5";
        return since;
    }
    double Overall() const { return std::max(_earlier, MemoryMegabytes("VmHWM")); }

private:
    double _earlier = 0;
};

Ref<NimbraMetaStateContextManager> Contexts() {
    return ApplicationBehaviour::NimbraMetaStateManager();
}

bool IsOnScreen(ScreenEnums screen) {
    const auto screens = ApplicationBehaviour::ScreenManager();
    const auto top = screens && screens->Initialised() ? screens->GetCurrentTopScreen() : nullptr;
    return top && top->BaseView() && top->ScreenID() == EnumName(screen) &&
           top->ViewState() == UIScreenViewState::Activated && screens->CanDoAction(UIActions::SetScreen) &&
           !Contexts()->IsChangingContext();
}

/// Starts the game until the front end has settled, taking the content download when it is offered.
void BootToFrontEnd(Main::GameInstance& game, Bench& bench, const std::function<void()>& onInitialised = {}) {
    game.Boot();
    bench.Until("the root component", [] { return static_cast<bool>(ApplicationBehaviour::Instance()); });
    const Object listener;
    if (onInitialised)
        ApplicationBehaviour::Instance()->OnApplicationInitialised.Add(&listener, onInitialised);
    bench.Until("the front end", [&] {
        if (const auto download = ScriptedInput::FindVisible("download"))
            if (const auto point = ScriptedInput::FindPressPoint(download))
                ScriptedInput::SendClick(*point);
        return Contexts() && Contexts()->IsCurrentContext(MetaStateContextType::Frontend) &&
               !Contexts()->IsChangingContext();
    });
}

void AskFor(ScreenEnums screen) {
    Contexts()->GetCurrentContext()->TransitionScreen(
        ApplicationBehaviour::ScreenManager()->GetCurrentTopScreen().Get(), UIActions::SetScreen, screen, nullptr);
}

/// Paced as the game paces itself, at 60 frames a second at most.
double MeasureMenuFps(Bench& bench) {
    constexpr int Frames = 300;
    const auto started = Clock::now();
    bench.StartPacing();
    for (int frame = 0; frame < Frames; ++frame) {
        bench.Frame();
        bench.Pace();
    }
    bench.paced = false;
    return Frames / std::chrono::duration<double>(Clock::now() - started).count();
}

/// The screens whose openings are measured, each opened from home and followed by the way back to it.
constexpr ScreenEnums MeasuredScreens[] = {ScreenEnums::GARAGE_CAR_SELECT,
                                           ScreenEnums::SHOP,
                                           ScreenEnums::SETTINGS,
                                           ScreenEnums::EVENT_SELECT,
                                           ScreenEnums::PHYSICAL_PLAY_SELECTION,
                                           ScreenEnums::DIGITAL_CAMPAIGN_SELECTION,
                                           ScreenEnums::CREDITS};

/// What a frame, or work between frames, costs: its wall time, and the processor time of the main thread and of all
/// threads in it.
struct FrameCost {
    double wall = 0, cpu = 0, allCpu = 0;
};

/// By how much a frame cost more than a quiet one; nothing when it cost less.
double Beyond(double cost, double quiet) {
    return std::max(0.0, cost - quiet);
}

/// Lets home settle, then measures its quiet frames: the median cost of one of home as the player sees it. Home idles
/// into a tour of the car that fades the screens out, and a frame of it costs less than any that a player who opens a
/// screen sees; coming back to home starts the wait for the tour again, and the quiet frames are taken well within it.
FrameCost MeasureQuietFrame(Bench& bench) {
    bool touring = false;
    const Object listener;
    AttractCameraBehaviour::OnAttractCamStart().Add(&listener, [&] { touring = true; });
    int settling = 30;
    bench.Until("home to settle", [&] { return --settling == 0; });
    std::vector<double> wall, cpu, allCpu;
    bench.Until("quiet frames", [&] {
        wall.push_back(Milliseconds(bench.lastFrame));
        cpu.push_back(bench.lastFrameCpuMilliseconds);
        allCpu.push_back(bench.lastFrameAllCpuMilliseconds);
        return wall.size() >= 30;
    });
    if (touring)
        throw std::runtime_error("home's idle tour began while its quiet frames were measured");
    return {.wall = Percentile(wall, 50), .cpu = Percentile(cpu, 50), .allCpu = Percentile(allCpu, 50)};
}

/// For each screen, the main loop's work from asking for it until it takes input, beyond that of a quiet frame of
/// home as the player sees it. The frames are paced as the game paces them, so an opening spans as many frames as it
/// does in play, however fast this machine draws one. The quiet frames are measured again on home before each screen
/// is opened and its way back taken: a shared machine draws the same frame slower or faster from one minute to the
/// next, and an opening's thirty frames would count thirty times what a quiet frame measured long before is off.
std::vector<double> MeasureScreenOpenings(Bench& bench, bool reporting = true) {
    using enum ScreenEnums;
    bench.StartPacing();
    AskFor(CREDITS);
    bench.Until("the credits", [] { return IsOnScreen(CREDITS); });
    AskFor(HOME);
    bench.Until("home", [] { return IsOnScreen(HOME); });

    std::vector<double> openings, openingsCpu, openingsAllCpu;
    // The asking counts in the first frame, as a press does in the frame that takes it.
    const auto open = [&](ScreenEnums screen, const FrameCost& quiet) {
        const auto asked = Clock::now();
        const double cpuBefore = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        const double allCpuBefore = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        AskFor(screen);
        FrameCost asking{.wall = Milliseconds(Clock::now() - asked),
                         .cpu = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - cpuBefore,
                         .allCpu = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - allCpuBefore};
        double work = 0, cpu = 0, allCpu = 0, longest = 0;
        int frames = 0;
        std::string eachFrame;
        bool beforeFirstFrame = true;
        bench.Until(EnumName(screen).c_str(), [&] {
            // `Until` asks once before it runs a frame.
            if (std::exchange(beforeFirstFrame, false))
                return false;
            const double frameWall = std::exchange(asking.wall, 0) + Milliseconds(bench.lastFrame);
            const double frameCpu = std::exchange(asking.cpu, 0) + bench.lastFrameCpuMilliseconds;
            const double frameAllCpu = std::exchange(asking.allCpu, 0) + bench.lastFrameAllCpuMilliseconds;
            work += Beyond(frameWall, quiet.wall);
            cpu += Beyond(frameCpu, quiet.cpu);
            allCpu += Beyond(frameAllCpu, quiet.allCpu);
            longest = std::max(longest, frameWall);
            ++frames;
            eachFrame += fmt::format(" {:.1f}/{:.1f}/{:.1f}", frameCpu, frameAllCpu, frameWall);
            return Clock::now() > asked + std::chrono::milliseconds(50) && IsOnScreen(screen);
        });
        openings.push_back(work);
        openingsCpu.push_back(cpu);
        openingsAllCpu.push_back(allCpu);
        if (reporting)
            Detail("{}: {:.1f} ms beyond {:.1f} ms a frame ({:.1f} ms of processor time beyond {:.1f}, all "
                   "threads' {:.1f} beyond {:.1f}), over {} frames, the longest {:.1f} ms; processor time of the main "
                   "thread, of all threads and wall time of each frame:{}",
                   EnumName(screen), work, quiet.wall, cpu, quiet.cpu, allCpu, quiet.allCpu, frames, longest,
                   eachFrame);
    };
    // The same sum over as many frames of home in which nothing opens: what the machine's spread alone adds to it.
    std::vector<double> idle;
    const auto stayIdle = [&](const FrameCost& quiet) {
        double work = 0;
        int frames = 0;
        bench.Until("frames in which nothing opens", [&] {
            if (frames++ > 0)
                work += Beyond(Milliseconds(bench.lastFrame), quiet.wall);
            return frames > 31;
        });
        idle.push_back(work);
    };
    for (int round = 0; round < 3; ++round) {
        for (const ScreenEnums screen : MeasuredScreens) {
            const FrameCost quiet = MeasureQuietFrame(bench);
            if (reporting)
                stayIdle(quiet);
            open(screen, quiet);
            open(HOME, quiet);
        }
    }
    bench.paced = false;
    if (reporting) {
        Detail("screen_open_cpu_p95_ms: {:.1f}", Percentile(openingsCpu, 95));
        Detail("screen_open_all_threads_cpu_p95_ms: {:.1f}", Percentile(openingsAllCpu, 95));
        Detail("the same over 31 frames of home in which nothing opens: {:.1f} at the 95th percentile, {:.1f} in the "
               "middle",
               Percentile(idle, 95), Percentile(idle, 50));
    }
    return openings;
}

/// The first start of a player who then passes every first step, as one who has played before has.
void MakeReturningPlayer(const Main::LaunchConfig& config) {
    Main::GameInstance game(config);
    Bench bench{game};
    BootToFrontEnd(game, bench, [] {
        PassFirstSteps();
        MarkNewsSeen(true, true);
    });
    bench.Until("the home screen", [] { return IsOnScreen(ScreenEnums::HOME); });
    game.ShutDown();
}

/// A later session of that player, in which they open the measured screens as the measure does. What it leaves on the
/// machine stays for the measured start, as a player's earlier sessions leave it: the compiled templates and the
/// renderer's compiled shaders.
void PlayEarlierSession(const Main::LaunchConfig& config) {
    Main::GameInstance game(config);
    Bench bench{game};
    BootToFrontEnd(game, bench);
    bench.Until("the home screen", [] { return IsOnScreen(ScreenEnums::HOME); });
    MeasureScreenOpenings(bench, false);
    game.ShutDown();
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

struct RaceFigures {
    double fps = 0;
    double logicP99Milliseconds = 0;
    double loadMilliseconds = 0;
};

RaceFigures Race(Bench& bench, const std::string& raceName) {
    const int64_t apn = Catalogue().Cars.begin()->first;
    DataManager& blackboard = DataManager::global();
    blackboard.Set(Keys::SELECTED_TRACK_SECTION,
                   Resources::Load<Gameplay::IRace>("Definitions/RaceDefinitions/" + raceName));
    blackboard.Set(Keys::RACE_PLAYER_CAR, CarInstanceData::CreateDigitalTestCarInstance(apn));
    blackboard.Set(Keys::RACE_CHALLENGER_DATA, OpponentData{.APN = apn, .PR = 100});

    const auto asked = Clock::now();
    const AsyncResult entered = NewResult();
    Contexts()->EnterContext(MetaStateContextType::Gameplay, nullptr, entered);
    bench.Until("the race to load", [&] { return entered->IsDone; });
    if (!entered->DidSucceed)
        throw std::runtime_error("the race did not load: " + entered->ErrorMessage);
    RaceFigures figures{.loadMilliseconds = Milliseconds(Clock::now() - asked)};

    const auto director = [] { return Gameplay::GameplayDirector::instance(); };
    bench.Until("the start", [&] { return director()->RaceStarted(); });
    std::vector<double> logic;
    int frames = 0;
    const auto started = Clock::now();
    const double threadStarted = CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    const double processStarted = CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
    bench.Until("the finish", [&] {
        logic.push_back(director()->lastUpdateSeconds * 1000);
        ++frames;
        return director()->playerCar->CarRaceGameplayData.crossedFinish;
    });
    figures.fps = frames / std::chrono::duration<double>(Clock::now() - started).count();
    figures.logicP99Milliseconds = Percentile(logic, 99);
    // Frames a second fall when other work shares the machine; the processor time that a frame took does much less.
    Detail("{}: {} frames, {:.1f} ms of the main thread's processor time a frame and {:.1f} ms of the whole process's",
           raceName, frames, (CpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - threadStarted) / frames,
           (CpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - processStarted) / frames);

    const AsyncResult left = NewResult();
    Contexts()->EnterContext(MetaStateContextType::Frontend, nullptr, left);
    bench.Until("the way back", [&] { return left->IsDone && !Contexts()->IsChangingContext(); });
    return figures;
}

/// Presses the control as a finger would, once it can be pressed.
void PressWhenShown(Bench& bench, const char* name) {
    bench.Until(name, [name] {
        const Ref<SceneObject> control = ScriptedInput::FindVisible(name);
        const std::optional<Vec2> point = control ? ScriptedInput::FindPressPoint(control) : std::nullopt;
        if (point)
            ScriptedInput::SendClick(*point);
        return point.has_value();
    });
}

/// The frames a second, paced as the game paces them, while a car stands on the table of the AR room and plays its
/// show, from its first frame to its last.
double MeasureARFps(Bench& bench) {
    const CarInstanceData car = PlayerInventory::DigitalCarInstanceData().at(0);
    DataManager::global().Set(Keys::UI_CAR_GARAGE_CARDATA, car.Id);
    const auto data = std::make_shared<ARMetaStateTransitionData>();
    data->_carData = CarData(car);
    const AsyncResult entered = NewResult();
    Contexts()->EnterContext(MetaStateContextType::AR, data, entered);
    bench.Until("AR", [] { return IsOnScreen(ScreenEnums::AR); });
    const auto manager = [] {
        const auto context = Contexts()->GetContext<ARMetaStateContext>(MetaStateContextType::AR);
        return context ? context->ARManager() : nullptr;
    };
    const auto reached = [&](ARSceneManager::ARObjectState state) {
        return [&manager, state] { return manager() && manager()->PreviousARObjectState == state; };
    };
    bench.StartPacing();
    PressWhenShown(bench, "ARStart");
    PressWhenShown(bench, "ARGestureDone");
    bench.Until("a surface to place the car on", reached(ARSceneManager::ARObjectState::WaitingForPlacement));
    PressWhenShown(bench, "ARPlace");
    bench.Until("the car on the table", reached(ARSceneManager::ARObjectState::PlacementComplete));
    PressWhenShown(bench, "ARAnimOne");
    bench.Until("the show", [&] { return manager()->IsPlayingCarAnim; });
    int frames = 0;
    std::vector<double> cpu, allCpu;
    const auto started = Clock::now();
    bench.Until("the show's end", [&] {
        ++frames;
        cpu.push_back(bench.lastFrameCpuMilliseconds);
        allCpu.push_back(bench.lastFrameAllCpuMilliseconds);
        return !manager()->IsPlayingCarAnim;
    });
    const double fps = frames / std::chrono::duration<double>(Clock::now() - started).count();
    Detail("AR frame: {:.1f} ms of the main thread's processor time, {:.1f} ms of all threads' (medians)",
           Percentile(cpu, 50), Percentile(allCpu, 50));
    bench.paced = false;
    const AsyncResult left = NewResult();
    Contexts()->EnterContext(MetaStateContextType::Frontend, nullptr, left);
    bench.Until("the way back from AR", [&] { return left->IsDone && !Contexts()->IsChangingContext(); });
    return fps;
}

Main::LaunchConfig BenchConfig(const fs::path& data) {
    Main::LaunchConfig config{.dataFolder = data, .seed = 7};
    // The portal arcade launches the player's toy cars.
    config.starterToyCars = true;
    config.settings.window.width = 1280;
    config.settings.window.height = 720;
    return config;
}

/// The bounds of the frames a second hold for a window of 1280 x 720 on the lowest quality level, the one that a
/// software renderer gets; a figure taken otherwise would be compared with the wrong bound.
void ExpectMeasuredAsBound(std::string_view what) {
    constexpr glm::ivec2 Window{1280, 720};
    const glm::ivec2 window = GraphicsSettings::ScreenSize();
    const int level = NimbraQualitySettings::GetQualityLevel();
    if (window != Window || level != QualitySettings::MinQualityLevels)
        throw std::runtime_error(fmt::format("{} ran in a window of {} x {} on quality level {}, not {} x {} on {}",
                                             what, window.x, window.y, level, Window.x, Window.y,
                                             QualitySettings::MinQualityLevels));
    Detail("{}: {} x {}, quality level {}", what, window.x, window.y, level);
}

constexpr std::string_view ReturningPlayerOption = "--returning-player";

/// The returning player's first start and earlier session run as a process of their own, as a player's earlier
/// sessions did: the measured start finds only what they left in the player's folder and on the machine, and nothing
/// in its own memory.
void MakeReturningPlayerApart(const fs::path& data) {
    std::string self = fs::read_symlink("/proc/self/exe"), option(ReturningPlayerOption), folder = data.string();
    char* arguments[] = {self.data(), option.data(), folder.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments, environ) != 0)
        throw std::runtime_error("could not start the returning player's earlier sessions");
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the returning player's earlier sessions failed");
}

/// The game's figures, from the start of the returning player's session to its end.
void MeasureGame(const Main::LaunchConfig& config, const std::string& raceName, int races, MemoryPeaks& peaks) {
    Main::GameInstance game(config);
    Bench bench{game};
    const auto started = Clock::now();
    BootToFrontEnd(game, bench);
    bench.Until("the home screen", [] { return IsOnScreen(ScreenEnums::HOME); });
    fmt::print("boot_to_home_ms: {:.0f}\n", Milliseconds(Clock::now() - started));
    ExpectMeasuredAsBound("the game");
    fmt::print("menu_fps: {:.1f}\n", MeasureMenuFps(bench));
    fmt::print("screen_open_p95_ms: {:.1f}\n", Percentile(MeasureScreenOpenings(bench), 95));
    peaks.Detail("from the start to the screens' openings");

    AssetManagerContext cars;
    StandInForMissingCars(cars, bench);
    peaks.Detail("the stand-in cars' bundles");
    fmt::print("ar_fps: {:.1f}\n", MeasureARFps(bench));
    peaks.Detail("AR");
    // What the front end holds after a race: the least over a second and a half of its frames. The engine hands the
    // pages that a context left free back to the system a few frames after it has gone, and at most once a second,
    // and each frame's drawing holds more while it lasts: memory read at one moment would count either by chance.
    const auto detailMemory = [&](int race) {
        const double atOnce = MemoryMegabytes("VmRSS");
        double held = atOnce;
        const auto settled = Clock::now() + std::chrono::milliseconds(1500);
        bench.Until("the front end to settle", [&] {
            held = std::min(held, MemoryMegabytes("VmRSS"));
            return Clock::now() >= settled;
        });
        Detail("race {}: {:.0f} MB held after it ({:.0f} MB as it came back), at most {:.0f} MB while it ran", race,
               held, atOnce, peaks.Next());
        return held;
    };
    const RaceFigures first = Race(bench, raceName);
    detailMemory(1);
    fmt::print("race_fps: {:.1f}\n", first.fps);
    fmt::print("race_logic_p99_ms: {:.3f}\n", first.logicP99Milliseconds);
    fmt::print("race_load_ms: {:.0f}\n", first.loadMilliseconds);

    bench.StartPacing();
    const TrackSetFigures track = MeasureTrackSet(
        [&](const char* what, const std::function<bool()>& condition) { bench.Until(what, condition); });
    bench.paced = false;
    peaks.Detail("free play");
    fmt::print("track_fps: {:.1f}\n", track.fps);
    fmt::print("track_logic_p99_ms: {:.3f}\n", track.logicP99Milliseconds);

    constexpr int FirstCounted = 3;
    double heldAtFirstCounted = 0;
    double heldAtLast = 0;
    for (int race = 2; race <= races; ++race) {
        Race(bench, raceName);
        heldAtLast = detailMemory(race);
        if (race == FirstCounted)
            heldAtFirstCounted = heldAtLast;
    }
    const double growth = (heldAtLast / heldAtFirstCounted - 1) * 100;
    fmt::print("rss_growth_percent: {:.1f}\n", growth);
    bench.StartPacing();
    const ArcadeBench::ArcadeFigures arcade = ArcadeBench::MeasureArcade(
        [&] {
            bench.Frame();
            bench.Pace();
        },
        [&](const char* what, const std::function<bool()>& condition) { bench.Until(what, condition); });
    bench.paced = false;
    peaks.Detail("the arcade");
    fmt::print("arcade_fps: {:.1f}\narcade_logic_p99_ms: {:.3f}\n", arcade.fps, arcade.logicP99Milliseconds);
    cars.DeInit();
    game.ShutDown();
}

/// The same player's next start, with `--pylex`: the garage play-set experience from its first start to its car
/// wash.
void MeasurePylexGame(Main::LaunchConfig config, MemoryPeaks& peaks) {
    config.pylex = true;
    Main::GameInstance game(config);
    Bench bench{game};
    game.Boot();
    bench.StartPacing();
    const PylexBench::PylexFigures figures = PylexBench::MeasurePylex(
        [&] {
            bench.Frame();
            bench.Pace();
        },
        [&](const char* what, const std::function<bool()>& condition) { bench.Until(what, condition); });
    bench.paced = false;
    ExpectMeasuredAsBound("the garage play-set experience");
    peaks.Detail("the garage play-set experience");
    fmt::print("pylex_fps: {:.1f}\n", figures.fps);
    Detail("the car wash: {:.1f} ms of the main thread's processor time a frame and {:.1f} ms of the whole process's",
           figures.mainThreadCpuMilliseconds, figures.processCpuMilliseconds);
    game.ShutDown();
}

int Run(const std::string& raceName, int races) {
    // The player's folder of this run, removed when it ends, with its figures or with an error.
    const Engine::TemporaryFolder folder("qelvo-bench");
    const fs::path& data = folder.Path();
    MakeReturningPlayerApart(data);
    const Main::LaunchConfig config = BenchConfig(data);
    const auto toolkit = Engine::StartToolkit(false);
    MemoryPeaks peaks;
    MeasureGame(config, raceName, races, peaks);
    MeasurePylexGame(config, peaks);
    fmt::print("peak_rss_mb: {:.0f}\n", peaks.Overall());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 3 && argv[1] == ReturningPlayerOption) {
            const auto toolkit = Engine::StartToolkit(false);
            MakeReturningPlayer(BenchConfig(argv[2]));
            PlayEarlierSession(BenchConfig(argv[2]));
            return 0;
        }
        const int races = argc > 2 ? std::atoi(argv[2]) : 20;
        if (races < 4)
            throw std::invalid_argument("the growth is measured from the 3rd race on, so give at least 4 races");
        return Run(argc > 1 ? argv[1] : "VastwayRace1", races);
    } catch (const std::exception& error) {
        fmt::print(stderr, "qelvo-bench: {}\n", error.what());
        return 1;
    }
}
