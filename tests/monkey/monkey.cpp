/*
 * Plays the game at random from a seed, as a restless player with toys and a poor network might,
 * and fails when it logs a fault, shows a missing text or stays in one place too long. Play draws
 * weighted actions and Act carries them out; Travel follows a road of controls to a mode, and
 * PlayThere keeps the monkey there for a while. Wait steps the game and checks it after each
 * frame. The choices draw on one generator, so adding or moving a draw changes what a seed plays.
 * Note keeps the latest actions for the report that Fail throws.
 */
#include "monkey.h"

#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "app/ui/ui_screen_manager.h"
#include "engine/core/background_work.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "frontend/cards/car_card.h"
#include "gamedata/catalogue/definitions.h"
#include "main/pylex_host.h"
#include "platform/encoding.h"
#include "pylex/core/pylex_game.h"
#include "pylex/modes/pylex_garage_game_mode.h"
#include "pylex/ui/pylex_bootup_flow_panels.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/releases/release_service.h"
#include "sandbox/toys/toy_bench.h"
#include "sandbox/toys/toys.h"

namespace Testing {
namespace {
using Fault = Sandbox::WebStandIn::Fault;
using namespace std::chrono_literals;

/// A player who meets one screen for this long has found one that cannot be left.
constexpr int StuckFrames = 5 * 60 * 60;
/// What the monkey found, with what it did last.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// How long the servers hold back their answers when told to delay them.
constexpr int DelayFrames = 40 * 60;

/// The controls on the road from home to a race, from the last step to the first: the race's start in the hub, a car
/// to race, a race, an event, a career and the home screen's way to them.
const std::vector<std::string> RoadToARace{"GarageHubScreen/hub/playArea/hubPlay",
                                           "PreRaceCarSelectScreen/raceCars/cards/carCard",
                                           "RaceSelectScreen/play",
                                           "eventCard",
                                           "careerCard",
                                           "HomeScreen/Column/DigitalPlayButton"};
/// What stands between the steps of a toy mode's road: its tutorials and slides, an update that a toy asks for, and
/// the garage play-set experience's first steps.
constexpr std::array OnTheWay{"dismiss",
                              "scrollArrows",
                              "SkipButton",
                              "ContinueButton",
                              "next",
                              "ReadyButton",
                              "ftueButton",
                              "volumeContinue",
                              "checkContinue",
                              "startContinue",
                              "updateButton",
                              "OTAUpdateStartScreen/start",
                              "OTAUpdateCompleteScreen/close"};
/// The pieces that a hand may plug in.
constexpr std::array PieceTypes{Kolo::Qelvo::Track::Type::Track12Inch, Kolo::Qelvo::Track::Type::Track6Inch,
                                Kolo::Qelvo::Track::Type::BankedCurve, Kolo::Qelvo::Track::Type::Loop,
                                Kolo::Qelvo::Track::Type::JumpLaunch,  Kolo::Qelvo::Track::Type::JumpLanding,
                                Kolo::Qelvo::Track::Type::FinishLine};

// Null while the scene has no host, as when the other experience runs or a start is still under
// way.
Main::PylexHostBehaviour* PylexHost() {
    return FindComponent<Main::PylexHostBehaviour>().Get();
}

// Null until the host has a game that has finished initialising. A restart takes that game away,
// so callers ask again each time and check the answer instead of keeping the pointer.
Pylex::PylexGame* PylexGame() {
    Main::PylexHostBehaviour* host = PylexHost();
    return host && host->Game() && host->Game()->Inited() ? host->Game() : nullptr;
}

Sandbox::Toys& Toys() {
    return Service<Sandbox::Toys>();
}

Sandbox::GameServer& Server() {
    return Service<Sandbox::GameServer>();
}

// Turns "3,17" into 3 and 17. An entry that does not start with a number makes std::stoull throw,
// so a mistyped list stops the run instead of quietly playing fewer seeds.
std::vector<uint64_t> NumbersIn(const char* list) {
    std::vector<uint64_t> numbers;
    for (const std::string& each : Split(list, ","))
        numbers.push_back(std::stoull(each));
    return numbers;
}

} // namespace

// The list from the environment replaces the given seeds altogether, so a single seed that failed
// can be played alone.
std::vector<uint64_t> MonkeyTest::SeedsToPlay(std::vector<uint64_t> seeds) {
    const char* chosen = std::getenv("QELVO_MONKEY_SEEDS");
    return chosen ? NumbersIn(chosen) : seeds;
}

// Setting the variable does more than change the length: Play also prints its table of places and
// roads when it is set, whatever the number.
int MonkeyTest::FramesToPlay(int frames) {
    const char* chosen = std::getenv("QELVO_MONKEY_FRAMES");
    return chosen ? std::stoi(chosen) : frames;
}

// Starts the generator, the frame count and the stuck count anew. The visits, the roads taken and
// the last actions are not cleared, so a second call on the same object adds to them.
void MonkeyTest::Play(uint64_t seed, int frames) {
    _random.seed(seed);
    _frame = 0;
    _sameSince = 0;
    // The weights of the actions, in the order of `Action`.
    std::discrete_distribution<int> pick{60,  3,   10,  8, 4, 3, 2, 1,   2, 1, 3,   1,   1,
                                         0.5, 0.3, 0.3, 4, 3, 1, 2, 0.7, 1, 1, 0.2, 0.05};
    while (_frame < frames) {
        // A Failure already carries its report and passes through unchanged. Anything else that
        // the game or a helper throws goes through Fail, which adds the frame, the place and the
        // last actions to the bare message.
        try {
            // The number drawn is the action's place in the enum, so a new action needs its weight
            // at the same place, or every action after it gets its neighbour's. The weights add up
            // to about 113, so Press with 60 is a little over half of the draws.
            Act(static_cast<Action>(pick(_random)));
            // The frame limit is looked at only between actions, so a long one, such as a trip
            // with a stay at its end, runs past it before Play stops.
            Wait(std::uniform_int_distribution(1, 40)(_random));
        } catch (const Failure&) {
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }
    if (std::getenv("QELVO_MONKEY_FRAMES")) {
        std::map<std::string, int> contexts;
        for (const auto& [place, framesThere] : _visits) {
            fmt::print("{:>8} frames on {}\n", framesThere, place);
            // The context, or the experience's mode, comes first; a boot stands alone.
            constexpr std::string_view Experience = "the experience's ";
            const bool inPylex = place.starts_with(Experience);
            // The name is cut at the first space after its leading part: "the experience's Race"
            // followed by a screen is counted under "the experience's Race". "the boot" stays
            // whole, since npos makes substr take everything.
            const size_t end =
                place.starts_with("the ") && !inPylex ? place.npos : place.find(' ', inPylex ? Experience.size() : 0);
            contexts[place.substr(0, end)] += framesThere;
        }
        for (const auto& [context, framesThere] : contexts)
            fmt::print("{:>8} frames in {}\n", framesThere, context);
        // The roads of both experiences, as a restart may have switched between them.
        const bool inPylex = pylex;
        for (const bool experience : {false, true}) {
            // Roads goes by this member, so it is set for each pass and put back after the loop.
            // Roads also draws random numbers, which no longer matters to the run once the playing
            // is over.
            pylex = experience;
            for (const Road& road : Roads()) {
                if (const auto reached = _roadsTaken.find(road.name); reached != _roadsTaken.end())
                    fmt::print("reached {} first at frame {}\n", road.name, reached->second);
                else
                    fmt::print("never reached {}\n", road.name);
            }
        }
        pylex = inPylex;
    }
}

void MonkeyTest::Act(Action action) {
    const auto chance = [this](double probability) { return std::bernoulli_distribution(probability)(_random); };
    // Mostly the player's own toy cars, else any car of the catalogue, or of the garage play-set experience, as
    // the bench's copies read.
    const auto anyCar = [this, chance] {
        const auto& cars = Catalogue().Cars;
        // Six times in ten the car is copy 0 of one of the first three models. Otherwise it is any
        // model in a copy from 0 to 3, which brings in strangers' cars as well.
        const bool own = chance(0.6);
        auto car = cars.begin();
        // The upper bound is a count less one, which would wrap round for an empty catalogue. That
        // is why the actions that need a car check hasCatalogue before they call this.
        std::advance(car, std::uniform_int_distribution<size_t>(
                              0, (own ? std::min<size_t>(cars.size(), 3) : cars.size()) - 1)(_random));
        const int64_t apn = pylex && chance(0.5) ? Pylex::PylexGame::DieCastCarFakeApn : car->first;
        const Sandbox::CarTag tag = Sandbox::CarTag::Of(apn, own ? 0 : std::uniform_int_distribution(0, 3)(_random));
        // Of 20 cars, 18 read as they should on average, one has no record and one has a garbled
        // one.
        const int kind = std::discrete_distribution<int>{18, 1, 1}(_random);
        return kind == 0 ? tag : kind == 1 ? tag.WithoutRecord() : tag.WithGarbledRecord();
    };
    // After a restart the application may be missing or still booting. Actions that need the
    // catalogue then do nothing, and the monkey goes on to the next draw.
    const bool hasCatalogue = ApplicationBehaviour::Instance() && App().Inited() && !Catalogue().Cars.empty();
    Sandbox::TrackSet& trackSet = Toys().trackSet;

    switch (action) {
    case Action::Press: {
        std::vector<Ref<SceneObject>> controls = PressableControls();
        // Where the road led, the top bar's ways home and back are seldom taken, so that a mode with few controls
        // of its own is played for a while.
        if (_playingThere && chance(0.97))
            std::erase_if(controls, [](const Ref<SceneObject>& control) {
                return control->Path().find("/TopBar/strip/leftRow/") != std::string::npos;
            });
        if (controls.empty())
            return;
        const Ref<SceneObject> control =
            controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(_random)];
        Note("press " + control->Path());
        // The area is read before the press, because the press may destroy the control. For the
        // same reason the reference is tested again afterwards.
        const Rect area = control->GetRect().ScreenRect();
        Press(control);
        if (control && control->GetComponent<Dropdown>()) {
            // An open list lies below its box, or above it; a press anywhere else closes it.
            const float height = area.size.y * 5.5f;
            const float bottom = chance(0.8) ? area.min.y - height : area.Max().y;
            const Vec2 at(std::uniform_real_distribution(area.min.x, area.Max().x)(_random),
                          std::uniform_real_distribution(bottom, bottom + height)(_random));
            Note(fmt::format("pick at {:.0f},{:.0f}", at.x, at.y));
            Click(at);
        }
        return;
    }
    case Action::GoPlaying:
        if (hasCatalogue) {
            std::vector<Road> roads = Roads();
            // Roads never reached go first, and once all have been, any of them will do. A road
            // counts as taken only when PlayThere has recorded it, so a trip that got lost is
            // tried again.
            std::vector<Road> untaken;
            std::ranges::copy_if(roads, std::back_inserter(untaken),
                                 [this](const Road& road) { return !_roadsTaken.contains(road.name); });
            if (!untaken.empty())
                roads = std::move(untaken);
            Travel(roads[std::uniform_int_distribution<size_t>(0, roads.size() - 1)(_random)]);
        }
        return;
    case Action::ClickAnywhere: {
        // Reaches what is not a control of its own, such as the rows of an open list.
        const Vec2 size = Input::ScreenSize();
        const Vec2 at(std::uniform_real_distribution(0.0f, size.x)(_random),
                      std::uniform_real_distribution(0.0f, size.y)(_random));
        Note(fmt::format("click at {:.0f},{:.0f}", at.x, at.y));
        Click(at);
        return;
    }
    case Action::Back:
        Note("back");
        PressBack();
        return;
    case Action::Drag: {
        const Vec2 size = Input::ScreenSize();
        const auto anywhere = [&] {
            return Vec2(std::uniform_real_distribution(0.0f, size.x)(_random),
                        std::uniform_real_distribution(0.0f, size.y)(_random));
        };
        const Vec2 from = anywhere(), to = anywhere();
        Note(fmt::format("drag from {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
        Drag(from, to);
        return;
    }
    case Action::PutCarOnPortal:
        if (hasCatalogue) {
            const Sandbox::CarTag car = anyCar();
            Note(fmt::format("put car {} {} on the portal", car.apn, Platform::ToHex(car.uid)));
            Toys().portal.PutCarOn(car);
        }
        return;
    case Action::TakeCarOff:
        Note("take the car off the portal");
        Toys().portal.TakeCarOff();
        return;
    case Action::TapCar:
        if (hasCatalogue) {
            const Sandbox::CarTag car = anyCar();
            Note(fmt::format("hold car {} to the phone", car.apn));
            Toys().nfc.Tap(car);
        }
        return;
    case Action::DropPortalLink: {
        const int milliseconds = std::uniform_int_distribution(0, 5000)(_random);
        Note(fmt::format("drop the portal's link for {} ms", milliseconds));
        Toys().portal.DropLink(std::chrono::milliseconds(milliseconds));
        return;
    }
    case Action::SwitchPortal:
        Note(Toys().portal.IsPowered() ? "switch the portal off" : "switch the portal on");
        Toys().portal.SetPowered(!Toys().portal.IsPowered());
        return;
    case Action::FailCalls: {
        const int attempts = std::uniform_int_distribution(1, 3)(_random);
        // Four times in five the game server's calls are spoiled, otherwise those of the release
        // service. Both take the number of attempts, so the trouble passes and the game gets a
        // chance to recover.
        if (chance(0.8)) {
            constexpr std::array faults{Fault::Fail, Fault::DropRequest, Fault::DropReply, Fault::Refuse};
            const Fault fault = faults[std::discrete_distribution<size_t>{4, 3, 3, 1}(_random)];
            Note(fmt::format("spoil {} server calls with fault {}", attempts, static_cast<int>(fault)));
            Server().Disrupt(Sandbox::WebStandIn::EveryCall, fault, attempts);
        } else {
            using Release = Sandbox::ReleaseService;
            constexpr std::array faults{Release::Fault::Fail, Release::Fault::Cut, Release::Fault::Corrupt};
            const Release::Fault fault = faults[std::uniform_int_distribution<size_t>(0, 2)(_random)];
            Note(fmt::format("spoil {} release calls and downloads with fault {}", attempts, static_cast<int>(fault)));
            // The drawn fault goes to the downloads only; the service's calls just fail. Cut and
            // corrupt describe what can happen to a file on its way.
            Service<Release>().SetCallFault("", Release::Fault::Fail, attempts);
            Service<Release>().SetDownloadFault("", fault, attempts);
        }
        return;
    }
    case Action::DelayCalls:
        // A clock that is not held means that an earlier delay has not run its course, and a
        // second one must not start on top of it.
        if (holdClock)
            DelayCalls();
        return;
    case Action::Pause:
        Note("pause");
        // Focus goes before the pause and comes back after the resume, so the two states nest. The
        // frames between them go through Wait and are checked like any others.
        Service<Runtime>().SetFocused(false);
        Service<Runtime>().SetPaused(true);
        Wait(std::uniform_int_distribution(1, 120)(_random));
        Note("resume");
        Service<Runtime>().SetPaused(false);
        Service<Runtime>().SetFocused(true);
        return;
    case Action::Reload:
        // The experience has no reload of its own.
        if (!pylex && ApplicationBehaviour::Instance() && App().Inited()) {
            Note("reload");
            App().Reload();
        }
        return;
    case Action::Restart:
    case Action::Kill:
        RestartGame(action == Action::Kill);
        return;
    case Action::DriveThrough:
        if (hasCatalogue) {
            // Now and then a car too slow or too fast for any track.
            const float speed = chance(0.1) ? std::uniform_real_distribution(0.0f, 40.0f)(_random)
                                            : std::uniform_real_distribution(0.3f, 6.0f)(_random);
            const int times = chance(0.3) ? std::uniform_int_distribution(2, 8)(_random) : 1;
            const Sandbox::CarTag car =
                Toys().portal.CarOnPortal() && chance(0.5) ? *Toys().portal.CarOnPortal() : anyCar();
            Note(fmt::format("drive car {} {} through the portal {} times at {:.2f} m/s", car.apn,
                             Platform::ToHex(car.uid), times, speed));
            for (int time = 0; time < times; ++time) {
                Toys().portal.DriveThrough(car, speed);
                Wait(std::uniform_int_distribution(1, 180)(_random));
            }
        }
        return;
    case Action::ChangeTrack:
        ChangeTrack();
        return;
    case Action::CrossFinishLine:
        Note("pass the finish gate");
        trackSet.CrossFinishLine();
        return;
    case Action::PumpBooster: {
        const int pumps = std::uniform_int_distribution(1, 20)(_random);
        Note(fmt::format("pump the booster {} times", pumps));
        for (int pump = 0; pump < pumps; ++pump) {
            trackSet.PumpBooster();
            Wait(std::uniform_int_distribution(2, 30)(_random));
        }
        return;
    }
    case Action::PlugBooster:
        Note(trackSet.BoosterAttached() ? "unplug the booster" : "plug the booster in");
        trackSet.SetBoosterAttached(!trackSet.BoosterAttached());
        return;
    case Action::BlockGate: {
        const bool gateA = chance(0.5);
        const bool blocked = !Toys().portal.IsGateBlocked(gateA);
        Note(fmt::format("{} gate {}", blocked ? "block" : "free", gateA ? "A" : "B"));
        Toys().portal.SetGateBlocked(gateA, blocked);
        return;
    }
    case Action::OpenBench:
        // Its controls are then pressed as the game's are.
        Note("slide the toy bench in or out");
        // The key stays down for one frame, so that the game can see it pressed in one frame and
        // released in a later one.
        HoldKey(Key::F1, true);
        Wait(1);
        HoldKey(Key::F1, false);
        return;
    case Action::WrapPortalClock:
        Note("set the portal's clock just before it wraps");
        // The clock is a 32-bit counter. Set at most 20,000 ticks below its greatest value, it
        // starts again from 0 while the monkey plays on.
        Toys().portal.SetClock(std::numeric_limits<uint32_t>::max() -
                               std::uniform_int_distribution<uint32_t>(0, 20'000)(_random));
        return;
    case Action::OlderFirmware:
        Note("put older firmware on the portal");
        Toys().portal.InstallOlderFirmware("1.3.0");
        return;
    }
}

// Lists the places to travel to, each with its name, its steps, a test for being there and whether
// it needs the toys. The steps run from the last to the first, because Travel presses the first
// one in the list that it can, and that must be the one nearest the goal.
std::vector<MonkeyTest::Road> MonkeyTest::Roads() {
    const auto in = [this](std::vector<MetaStateContextType> types) {
        // The inner lambda holds its own copy of the types, since it lives on in the Road after
        // this function and its parameters are gone. Capturing them by reference would leave it
        // dangling.
        return [this, types] {
            return std::ranges::any_of(types, [this](auto type) { return Contexts().IsCurrentContext(type); });
        };
    };
    if (pylex) {
        // The garage's hubs and modes, each a press away from its home.
        const auto mode = [](Pylex::PylexGame::GameModeType type) {
            return [type] { return PylexGame() && PylexGame()->ActiveGameModeType() == type; };
        };
        using enum Pylex::PylexGame::GameModeType;
        const auto hub = [](Pylex::PylexGarageGameMode::Hub shown) {
            return [shown] {
                const Pylex::PylexGarageGameMode* garage = PylexGame() ? PylexGame()->GarageGameMode() : nullptr;
                return garage && garage->IsActive() && garage->ActiveHub() == shown;
            };
        };
        using Hub = Pylex::PylexGarageGameMode::Hub;
        return {{"the race", {"race/press"}, mode(Race), true},
                {"the dino battle", {"dinoBattle/press"}, mode(DinoBattle), true},
                {"the car wash", {"carWash/press"}, hub(Hub::CarWash), true},
                {"the wheel change", {"wheelChange/press"}, hub(Hub::WheelChange), true},
                {"the garage's collection", {"home/press"}, hub(Hub::Collection), true}};
    }
    using enum MetaStateContextType;
    // Draws anew on each call of Roads, so one trip to the arcade may lead to the hoops and the
    // next to the reactor. They share one road name, so reaching either counts as having taken it.
    const auto anyOf = [this](std::vector<std::string> names) {
        return names[std::uniform_int_distribution<size_t>(0, names.size() - 1)(_random)];
    };
    const std::string arcadeGame = anyOf({"HoopsButton", "SlingshotButton", "ReactorButton"});
    const std::string configuration = anyOf({"ConfigurationA", "ConfigurationB", "ConfigurationC", "ConfigurationD"});
    // Adds the shared way from home at the end of the list, as the steps run backwards. With
    // raceway true, "physicalPlay", "RacewaySpeederButton" is followed by "PlayRacewayButton" and
    // then "PhysicalPlayButton", which is the first to be pressed.
    const auto viaHub = [](std::initializer_list<std::string> last, bool raceway) {
        std::vector<std::string> steps = last;
        if (raceway)
            steps.push_back("PlayRacewayButton");
        steps.push_back("PhysicalPlayButton");
        return steps;
    };
    // Most roads end when their context is current. The guided build also asks for its own screen
    // on top, so being in that context on some other screen does not count as having arrived.
    return {{"a race", RoadToARace, in({Gameplay}), false},
            {"a campaign challenge",
             viaHub({"physicalPlay", "challengesPlay", "eventCard", "PlayLoopwayButton"}, false), in({Loopway})},
            {"free play", viaHub({"physicalPlay", "PlayFreePlayButton"}, false), in({FreePlay})},
            {"agile mode", viaHub({"physicalPlay", "PlayAgileModeButton"}, false), in({AgileMode})},
            {"the arcade", viaHub({"physicalPlay", arcadeGame, "PlayArcadeBigButton", "PlayArcadeButton"}, false),
             in({PortalArcade, Slingshot})},
            {"the speed trap", viaHub({"physicalPlay", "RacewaySpeederButton"}, true), in({SpeedTrap})},
            {"the guided build", viaHub({"StartBuildButton", configuration, "RacewayBuildButton"}, true),
             [this] { return Contexts().IsCurrentContext(RaillexBin) && OnScreen("RAILLEX_BIN_BUILD_STEPS"); }},
            {"the lap race", viaHub({"RaceButton", "physicalPlay", "RacewayRaceButton"}, true), in({RaillexLapMode})},
            {"AR", {"hubAR", "GarageCarSelectScreen/carCard", "GarageButton"}, in({AR}), false}};
}

// Looks at the screen afresh in each of at most 16 rounds and makes one move, so a detour or an
// unexpected screen does not spoil the trip. If the rounds run out, it returns without having
// arrived, and that is no failure: Play simply draws the next action.
void MonkeyTest::Travel(const Road& road) {
    Note("take the road to " + road.name);
    // A player who has come to play with the toys mostly has them ready.
    if (road.toys && std::bernoulli_distribution(0.8)(_random)) {
        Note("switch the portal on and plug the booster in");
        Toys().portal.SetPowered(true);
        Toys().trackSet.SetBoosterAttached(true);
    }
    // The bench lies over the game's screens, so a player on the way mostly slides it out first.
    if (Service<Sandbox::ToyBench>().IsOpen() && std::bernoulli_distribution(0.8)(_random))
        Act(Action::OpenBench);
    for (int step = 0; step < 16; ++step) {
        if (road.reached())
            return PlayThere(road);
        // What lies over the screen first, as the controls under it may not answer until it has gone.
        Ref<SceneObject> next;
        bool isLast = false;
        for (const char* name : OnTheWay) {
            for (const Ref<SceneObject>& found : FindAllVisible(name)) {
                // The first match is kept and later ones are passed over, so the order of the
                // names is their priority. A control that is visible but cannot be pressed is left
                // out, which lets a later name have its turn.
                if (!next && CanPress(found))
                    next = found;
            }
        }
        for (const std::string& name : road.steps) {
            for (const Ref<SceneObject>& found : FindAllVisible(name)) {
                if (!next && LeadsOn(*found) && CanPress(found)) {
                    next = found;
                    // The front of the list is the step that opens the mode itself. It earns a
                    // longer wait after the press, up to 300 frames, so that a slow load is not
                    // taken for a wrong turn.
                    isLast = name == road.steps.front();
                }
            }
        }
        // The top bar's portal button links the portal, which the toy modes wait for; one switched off is
        // switched on first.
        if (const Ref<SceneObject> portal = FindVisible("TopBar/portal");
            road.toys && !pylex && !IsPortalConnected() && portal && CanPress(portal)) {
            if (!Toys().portal.IsPowered()) {
                Note("switch the portal on, to link it on the road to " + road.name);
                Toys().portal.SetPowered(true);
            }
            // Linking the portal takes the place of whatever was found above, as the toy modes
            // would only wait for it. It cannot be the last step, so the long wait for the mode is
            // switched off.
            next = portal;
            isLast = false;
        }
        // With no step in sight, 6 draws in 11 go back, 3 press any control, one clicks the middle
        // and one swipes. A draw for any control goes back too when there is none to press.
        const int otherwise = std::discrete_distribution<int>{6, 3, 1, 1}(_random);
        if (next) {
            Note("press " + next->Path() + " on the road to " + road.name);
            Press(next);
            // After the last step the mode takes a moment to load.
            for (int frame = 0; isLast && frame < 300 && !road.reached(); frame += 30)
                Wait(30);
        } else if (const std::vector<Ref<SceneObject>> controls = PressableControls();
                   otherwise == 1 && !controls.empty()) {
            // What the screen asks, such as an update of the portal, before the road goes on.
            const Ref<SceneObject> control =
                controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(_random)];
            Note("press " + control->Path() + ", to find the road to " + road.name);
            Press(control);
        } else if (otherwise == 3) {
            // Turns the pages of what can only be read to its end, such as an update's instructions.
            const Vec2 size = Input::ScreenSize();
            Note("swipe to the next page, to find the road to " + road.name);
            Drag(Vec2(size.x * 0.8f, size.y * 0.5f), Vec2(size.x * 0.2f, size.y * 0.5f));
        } else if (otherwise == 2) {
            // Brings home back from its idle tour, or closes what lies over the screen.
            const Vec2 at = Input::ScreenSize() * 0.5f;
            Note(fmt::format("click at {:.0f},{:.0f}, to find the road to {}", at.x, at.y, road.name));
            Click(at);
        } else {
            Note("back, to find the road to " + road.name);
            PressBack();
        }
        // Gives the press time to take effect and then waits for the screens to come to rest.
        // Otherwise the next round might judge a screen that is on its way out.
        Wait(std::uniform_int_distribution(30, 90)(_random));
        WaitForScreens();
    }
}

// Plays in the mode that a road has led to until the time is up or the player is no longer there.
// The choices leave out GoPlaying, so a stay cannot begin another trip inside itself, and also the
// pause, the reload and the restarts, which would cut it short or tear it down.
void MonkeyTest::PlayThere(const Road& road) {
    // Mostly the toys and the screen's own controls; seldom a way out.
    static constexpr std::pair<Action, double> Choices[] = {
        {Action::Press, 20},        {Action::ClickAnywhere, 4},    {Action::Drag, 2},
        {Action::Back, 0.5},        {Action::PutCarOnPortal, 3},   {Action::TakeCarOff, 2},
        {Action::TapCar, 0.5},      {Action::DropPortalLink, 0.5}, {Action::SwitchPortal, 0.3},
        {Action::FailCalls, 2},     {Action::DelayCalls, 0.3},     {Action::DriveThrough, 12},
        {Action::ChangeTrack, 5},   {Action::CrossFinishLine, 3},  {Action::PumpBooster, 4},
        {Action::PlugBooster, 0.5}, {Action::BlockGate, 2}};
    // The distribution takes bare weights, so they are copied out in the order of Choices. The
    // index it draws then points back at the action of the same place.
    std::vector<double> weights;
    for (const auto& [action, weight] : Choices)
        weights.push_back(weight);
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    // try_emplace leaves an existing entry alone, so the frame stays that of the first arrival,
    // which is what the closing summary prints.
    _roadsTaken.try_emplace(road.name, _frame);
    // The stay is not cut to the frames that Play has left, so one begun near the end can carry
    // the run up to about 4000 frames past its limit.
    const int until = _frame + std::uniform_int_distribution(600, 4000)(_random);
    Note(fmt::format("play in {} until frame {}", road.name, until));
    _playingThere = true;
    // Being there is tested before each action, so a stay ends early when a press, a lost portal
    // or a failed call has thrown the player out of the mode.
    while (_frame < until && road.reached()) {
        Act(Choices[pick(_random)].first);
        Wait(std::uniform_int_distribution(1, 40)(_random));
    }
    _playingThere = false;
}

bool MonkeyTest::LeadsOn(const SceneObject& control) {
    // A car card leads on to that car's garage, or to a race, only for a car of the player's own.
    const Ref<CarRepresentationViewBehaviour> card = control.GetComponent<CarRepresentationViewBehaviour>();
    // A control without a car card is an ordinary step and leads on. So does a card that has no
    // data yet, as nothing speaks against it.
    if (!card || !card->HasData())
        return true;
    const CarData& car = card->Data();
    const CarData::CarState state = car.State();
    return car.IsInstance() && (state == CarData::CarState::Scanned || state == CarData::CarState::Owned);
}

void MonkeyTest::WaitForScreens() {
    // Between two screens the layer is idle for the few frames that the second takes to be made.
    constexpr int QuietFramesNeeded = 5;
    if (pylex)
        return;
    // A busy frame sets the count back to 0, so the loop ends only after six quiet frames in a
    // row. If the screens never come to rest, it gives up after 600 frames and leaves the verdict
    // to the stuck check in Wait.
    for (int frame = 0, quiet = 0; frame < 600 && quiet <= QuietFramesNeeded; ++frame) {
        const Ref<ApplicationBehaviour> app = ApplicationBehaviour::Instance();
        // The order of the tests matters: after a restart there may be no application, so it has
        // to exist and be initialised before its contexts and screens are asked for anything.
        const bool isQuiet = app && app->Inited() && !Contexts().IsChangingContext() &&
                             ApplicationBehaviour::ScreenManager() && Screens().CanDoAction(UIActions::SetScreen);
        quiet = isQuiet ? quiet + 1 : 0;
        Wait(1);
    }
}

// Changes the track as a hand would, on one side of the portal at a time, or lays it all anew. Of
// 12 changes, 5 add a piece, 3 take the last one off, 2 swap one, one lays a known layout and one
// lays a random track on both sides.
void MonkeyTest::ChangeTrack() {
    using Side = Sandbox::TrackSet::Side;
    Sandbox::TrackSet& trackSet = Toys().trackSet;
    const Side side = std::bernoulli_distribution(0.6)(_random) ? Side::Ahead : Side::Behind;
    const auto anyPiece = [this] {
        return Sandbox::TrackSet::Piece{
            PieceTypes[std::uniform_int_distribution<size_t>(0, PieceTypes.size() - 1)(_random)],
            std::bernoulli_distribution(0.3)(_random)};
    };
    const char* sideName = side == Side::Ahead ? "ahead" : "behind";
    switch (std::discrete_distribution<int>{5, 3, 2, 1, 1}(_random)) {
    case 0: {
        const Sandbox::TrackSet::Piece piece = anyPiece();
        Note(fmt::format("add a {}{} {}", EnumName(piece.type), piece.reversed ? ", turned round," : "", sideName));
        trackSet.AddPiece(side, piece);
        return;
    }
    case 1:
        Note(fmt::format("take the last piece off {}", sideName));
        trackSet.RemoveLastPiece(side);
        return;
    case 2: {
        const size_t count = trackSet.Pieces(side).size();
        // An empty side has no piece to swap, and a count of 0 less one would wrap round to the
        // greatest size_t in the draw that follows.
        if (count == 0)
            return;
        const size_t position = std::uniform_int_distribution<size_t>(0, count - 1)(_random);
        const Sandbox::TrackSet::Piece piece = anyPiece();
        Note(fmt::format("swap piece {} {} for a {}", position, sideName, EnumName(piece.type)));
        trackSet.ReplacePiece(side, position, piece);
        return;
    }
    case 3: {
        // A ring as the box shows it, or a line to the finish gate.
        using enum Kolo::Qelvo::Track::Type;
        const Sandbox::TrackSet::Piece straight{Track12Inch}, curve{BankedCurve};
        const bool ring = std::bernoulli_distribution(0.6)(_random);
        Note(ring ? "lay a ring" : "lay a line to a finish gate");
        if (ring)
            trackSet.Lay({straight, curve, straight, straight, curve});
        else
            trackSet.Lay({straight, {JumpLaunch}, {JumpLanding}, {Track6Inch}, {FinishLine}});
        return;
    }
    default: {
        // The lengths are drawn first and then each place is filled with a piece of its own.
        // Either length may be 0, so the random track can also be empty on one side or on both.
        std::vector<Sandbox::TrackSet::Piece> ahead(std::uniform_int_distribution(0, 12)(_random)),
            behind(std::uniform_int_distribution(0, 6)(_random));
        std::ranges::generate(ahead, anyPiece);
        std::ranges::generate(behind, anyPiece);
        Note(fmt::format("lay {} pieces ahead and {} behind at random", ahead.size(), behind.size()));
        trackSet.Lay(std::move(ahead), std::move(behind));
        return;
    }
    }
}

// Lets the game live through servers that do not answer in time. The clock must be released before
// the wait, as the stalled calls end by a time-out that passes only while the clock runs.
void MonkeyTest::DelayCalls() {
    Note("delay the server's answers");
    holdClock = false;
    // Until this frame, 2400 frames on, Wait does not hold the clock again. After it, Wait still
    // lets the clock run until no background work is pending, which may be some time after this
    // method has returned.
    _delayEnds = _frame + DelayFrames;
    Server().Disrupt(Sandbox::WebStandIn::EveryCall, Fault::Stall, std::uniform_int_distribution(1, 4)(_random));
    Wait(DelayFrames);
    Note("answer again");
    // Lifts what is left of the stall, in case the game made fewer calls than were to be delayed.
    Server().Restore();
}

void MonkeyTest::RestartGame(bool kill) {
    // Now and then the next start is the other experience, as `--pylex` starts it or not, on the same data folder.
    if (switchesExperience && std::bernoulli_distribution(0.5)(_random)) {
        // The member steers the monkey's own choices and the config the next start of the game.
        // The two have to change together, or the monkey would look for the controls of the
        // experience that is not running.
        pylex = !pylex;
        config.pylex = pylex;
    }
    Note(fmt::format("{} and start {} again", kill ? "kill the game" : "quit",
                     pylex ? "the garage play-set experience" : "the game"));
    if (kill)
        KillAndRestart();
    else
        Restart();
    // A delay does not outlive the game it was meant for. Both values go back before the boot, so
    // the new start begins with its clock held and with no delay pending.
    holdClock = true;
    _delayEnds = 0;
    Boot();
    // The hook may be empty. It runs after the boot, so it finds the new game started.
    if (afterRestart)
        afterRestart();
}

// Steps the game and counts the frames that the limits and reports go by. The checks follow each
// step, so a fault is reported close to the action that caused it; an action that steps the game
// by other means is checked at the next Wait.
void MonkeyTest::Wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // A stalled call ends in its time-out, which needs the clock to run.
        if (!holdClock && _frame >= _delayEnds && !BackgroundWork::AnyPending())
            holdClock = true;
        Step();
        ++_frame;
        // This check comes before the one for being stuck, so a logged fault is named as the
        // reason even when it is also what keeps the player in place.
        if (const std::vector<std::string> faults = TakeFaults(); !faults.empty())
            Fail("The game logged a fault: " + Join(faults, "\n"));
        // The texts are searched only in every thirtieth frame, so a missing text that shows for a
        // shorter time can slip through.
        if (_frame % 30 == 0)
            FailOnMissingTexts();
        const std::string whereabouts = Whereabouts();
        ++_visits[whereabouts];
        // A change of place starts the count again, and so does a message box that opens or closes
        // in the main game, since the place's name tells of it. After more than 18,000 frames
        // under one name the run fails.
        if (whereabouts != _whereabouts) {
            _whereabouts = whereabouts;
            _sameSince = _frame;
        } else if (_frame - _sameSince > StuckFrames) {
            Fail("The player could not leave " + whereabouts);
        }
    }
}

void MonkeyTest::FailOnMissingTexts() {
    // The catalogue marks a key without a text with "@", and a language without texts with "ERR:LOCLANG:".
    for (const std::string& text : VisibleTexts()) {
        // "@menu_title" counts as a key without its text. A lone "@" does not, nor does a text
        // with a space in it, such as "@ 5 km", as a key has none.
        const bool isKey = text.size() > 1 && text[0] == '@' && text.find(' ') == text.npos;
        if (isKey || text.find("ERR:LOCLANG:") != text.npos)
            Fail("The screen shows a text that is missing: " + text);
    }
}

// False during a boot, when the screen manager may be missing or not yet initialised and there is
// no top screen to compare.
bool MonkeyTest::OnScreen(std::string_view screen) const {
    const auto screens = ApplicationBehaviour::ScreenManager();
    const auto top = screens && screens->Initialised() ? screens->GetCurrentTopScreen() : nullptr;
    return top && top->ScreenID() == screen;
}

// Names the place for the visits, the reports and the stuck check. It is called at any moment, so
// each part is tested before it is used. The name must not hold anything that changes by itself,
// such as a running time, or the stuck check would never see the same place long enough.
std::string MonkeyTest::Whereabouts() const {
    if (pylex) {
        Pylex::PylexGame* game = PylexGame();
        if (!game || !game->ScreenManager())
            return "the experience's boot";
        std::string where = fmt::format("the experience's {}", EnumName(game->ActiveGameModeType()));
        if (const Pylex::PylexGarageGameMode* garage = game->GarageGameMode(); garage && garage->IsActive())
            where += fmt::format(" {} hub", EnumName(garage->ActiveHub()));
        // Screens can lie over one another in the experience, so the name lists what each of the
        // four layers shows. A screen that opens on an upper layer therefore counts as a new
        // place.
        for (int layer = 0; layer < 4; ++layer) {
            if (const auto screen = game->ScreenManager()->PeekScreenFromLayer(layer))
                where += " " + screen->ScreenID();
        }
        // The boot-up flow moves through panels within one screen, so the active panel is added to
        // the name; without it, progress through them would look like standing still. The cast
        // gives null for an empty layer as well as for any other screen.
        const auto flow = dynamic_cast<const Pylex::PylexBootupFlowScreenController*>(
            game->ScreenManager()->PeekScreenFromLayer(2).Get());
        if (const auto* panel = flow ? flow->ScreenPanelManager().ActivePanel() : nullptr)
            where += " " + panel->Id();
        return where;
    }
    const Ref<ApplicationBehaviour> app = ApplicationBehaviour::Instance();
    if (!app || !app->Inited())
        return "the boot";
    const auto screens = ApplicationBehaviour::ScreenManager();
    const auto top = screens && screens->Initialised() ? screens->GetCurrentTopScreen() : nullptr;
    // No further box can be shown while one is up, so a false answer here means that a box lies
    // over the screen.
    return fmt::format("{} {}{}", Contexts().GetCurrentContextType(), top ? top->ScreenID() : "no screen",
                       UIMessageBox::CanShowMessageBox() ? "" : " under a message box");
}

// Callers note an action before they carry it out, so the last line of a report is the action
// during or after which the game failed.
void MonkeyTest::Note(std::string what) {
    if (std::getenv("QELVO_MONKEY_TRACE")) {
        // Unbuffered, so that a sanitizer's report follows the last step.
        fmt::print("{:>7} {}: {}\n", _frame, Whereabouts(), what);
        std::fflush(stdout);
    }
    _lastActions.push_back(fmt::format("{:>7}: {}", _frame, std::move(what)));
    // Keeps the latest 30 actions, so a report stays readable however long the run has been.
    if (_lastActions.size() > 30)
        _lastActions.pop_front();
}

// Does not return: the exception leaves Wait and the action under way, and Play passes it on to
// the test. The place and the screen are described before the throw, while the game still stands
// as it was when it failed.
void MonkeyTest::Fail(const std::string& why) {
    throw Failure(fmt::format("{}\nAt frame {}, on {}, after:\n{}\n{}", why, _frame, Whereabouts(),
                              Join({_lastActions.begin(), _lastActions.end()}, "\n"), DescribeScreen()));
}

} // namespace Testing
