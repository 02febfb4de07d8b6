#include "monkey.h"

#include "engine/core/background_work.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "gamedata/catalogue/definitions.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/releases/release_service.h"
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
constexpr std::array RoadToARace{"GarageHubScreen/hub/playArea/hubPlay",
                                 "PreRaceCarSelectScreen/raceCars/cards/carCard",
                                 "RaceSelectScreen/play",
                                 "eventCard",
                                 "careerCard",
                                 "HomeScreen/Column/DigitalPlayButton"};

Sandbox::Toys& Toys() {
    return Service<Sandbox::Toys>();
}

Sandbox::GameServer& Server() {
    return Service<Sandbox::GameServer>();
}

std::vector<uint64_t> NumbersIn(const char* list) {
    std::vector<uint64_t> numbers;
    for (const std::string& each : Split(list, ","))
        numbers.push_back(std::stoull(each));
    return numbers;
}

} // namespace

std::vector<uint64_t> MonkeyTest::SeedsToPlay(std::vector<uint64_t> seeds) {
    const char* chosen = std::getenv("QELVO_MONKEY_SEEDS");
    return chosen ? NumbersIn(chosen) : seeds;
}

int MonkeyTest::FramesToPlay(int frames) {
    const char* chosen = std::getenv("QELVO_MONKEY_FRAMES");
    return chosen ? std::stoi(chosen) : frames;
}

void MonkeyTest::Play(uint64_t seed, int frames) {
    _random.seed(seed);
    _frame = 0;
    _sameSince = 0;
    // The weights of the actions, in the order of `Action`.
    std::discrete_distribution<int> pick{60, 2, 10, 8, 4, 3, 2, 1, 2, 1, 3, 1, 1, 0.5, 0.3, 0.3};
    while (_frame < frames) {
        try {
            Act(static_cast<Action>(pick(_random)));
            Wait(std::uniform_int_distribution(1, 40)(_random));
        } catch (const Failure&) {
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }
    if (std::getenv("QELVO_MONKEY_FRAMES")) {
        for (const auto& [place, framesThere] : _visits)
            fmt::print("{:>8} frames on {}\n", framesThere, place);
    }
}

void MonkeyTest::Act(Action action) {
    const auto chance = [this](double probability) { return std::bernoulli_distribution(probability)(_random); };
    const auto anyCar = [this] {
        const auto& cars = Catalogue().Cars;
        auto car = cars.begin();
        std::advance(car, std::uniform_int_distribution<size_t>(0, cars.size() - 1)(_random));
        return Sandbox::CarTag::Of(car->first, std::uniform_int_distribution(0, 2)(_random));
    };
    const bool hasCatalogue = ApplicationBehaviour::Instance() && App().Inited() && !Catalogue().Cars.empty();

    switch (action) {
    case Action::Press: {
        const std::vector<Ref<SceneObject>> controls = PressableControls();
        if (controls.empty())
            return;
        const Ref<SceneObject> control =
            controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(_random)];
        Note("press " + control->Path());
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
    case Action::GoRacing:
        // A player who has come to race takes the furthest step that each screen offers, and goes back where it
        // offers none, until the race starts.
        for (int step = 0; step < 12; ++step) {
            if (!hasCatalogue || Contexts().IsCurrentContext(MetaStateContextType::Gameplay))
                return;
            Ref<SceneObject> next;
            bool isStart = false;
            for (const char* name : RoadToARace) {
                for (const Ref<SceneObject>& found : FindAllVisible(name)) {
                    if (!next && CanPress(found)) {
                        next = found;
                        isStart = name == RoadToARace.front();
                    }
                }
            }
            if (next) {
                Note("press " + next->Path() + " on the road to a race");
                Press(next);
                if (isStart)
                    return;
            } else {
                Note("back, to find the road to a race");
                PressBack();
            }
            Wait(std::uniform_int_distribution(30, 90)(_random));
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
            Note(fmt::format("put car {} on the portal", car.apn));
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
            Service<Release>().SetCallFault("", Release::Fault::Fail, attempts);
            Service<Release>().SetDownloadFault("", fault, attempts);
        }
        return;
    }
    case Action::DelayCalls:
        if (holdClock)
            DelayCalls();
        return;
    case Action::Pause:
        Note("pause");
        Service<Runtime>().SetFocused(false);
        Service<Runtime>().SetPaused(true);
        Wait(std::uniform_int_distribution(1, 120)(_random));
        Note("resume");
        Service<Runtime>().SetPaused(false);
        Service<Runtime>().SetFocused(true);
        return;
    case Action::Reload:
        if (ApplicationBehaviour::Instance() && App().Inited()) {
            Note("reload");
            App().Reload();
        }
        return;
    case Action::Restart:
    case Action::Kill:
        RestartGame(action == Action::Kill);
        return;
    }
}

void MonkeyTest::DelayCalls() {
    Note("delay the server's answers");
    holdClock = false;
    _delayEnds = _frame + DelayFrames;
    Server().Disrupt(Sandbox::WebStandIn::EveryCall, Fault::Stall, std::uniform_int_distribution(1, 4)(_random));
    Wait(DelayFrames);
    Note("answer again");
    Server().Restore();
}

void MonkeyTest::RestartGame(bool kill) {
    Note(kill ? "kill the game and start it again" : "quit and start again");
    if (kill)
        KillAndRestart();
    else
        Restart();
    holdClock = true;
    _delayEnds = 0;
    Boot();
    if (afterRestart)
        afterRestart();
}

void MonkeyTest::Wait(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // A stalled call ends in its time-out, which needs the clock to run.
        if (!holdClock && _frame >= _delayEnds && !BackgroundWork::AnyPending())
            holdClock = true;
        Step();
        ++_frame;
        if (const std::vector<std::string> faults = TakeFaults(); !faults.empty())
            Fail("The game logged a fault: " + Join(faults, "\n"));
        if (_frame % 30 == 0)
            FailOnMissingTexts();
        const std::string whereabouts = Whereabouts();
        ++_visits[whereabouts];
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
        const bool isKey = text.size() > 1 && text[0] == '@' && text.find(' ') == text.npos;
        if (isKey || text.find("ERR:LOCLANG:") != text.npos)
            Fail("The screen shows a text that is missing: " + text);
    }
}

std::string MonkeyTest::Whereabouts() const {
    const Ref<ApplicationBehaviour> app = ApplicationBehaviour::Instance();
    if (!app || !app->Inited())
        return "the boot";
    const auto screens = ApplicationBehaviour::ScreenManager();
    const auto top = screens && screens->Initialised() ? screens->GetCurrentTopScreen() : nullptr;
    return fmt::format("{} {}{}", Contexts().GetCurrentContextType(), top ? top->ScreenID() : "no screen",
                       UIMessageBox::CanShowMessageBox() ? "" : " under a message box");
}

void MonkeyTest::Note(std::string what) {
    if (std::getenv("QELVO_MONKEY_TRACE"))
        fmt::print("{:>7} {}: {}\n", _frame, Whereabouts(), what);
    _lastActions.push_back(fmt::format("{:>7}: {}", _frame, std::move(what)));
    if (_lastActions.size() > 30)
        _lastActions.pop_front();
}

void MonkeyTest::Fail(const std::string& why) {
    throw Failure(fmt::format("{}\nAt frame {}, on {}, after:\n{}\n{}", why, _frame, Whereabouts(),
                              Join({_lastActions.begin(), _lastActions.end()}, "\n"), DescribeScreen()));
}

} // namespace Testing
