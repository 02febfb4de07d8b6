/*
 * Turns a script into a list of steps and performs them with simulated input and calls on the
 * toys. Loading checks the words of each line and reports the first bad one; toy steps later parse
 * the same words again and rely on those checks. Advance() takes steps in order until one is not
 * done yet, so a step can span many calls. The step index, start time and repeat counters carry it
 * across them, while the car in hand lasts from one step to the next.
 */
#include "main/script_player.h"

#include "app/core/application_behaviour.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "app/ui/ui_screen_manager.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/qt/qt_host.h"
#include "engine/qt/scripted_input.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "gamedata/catalogue/definitions.h"
#include "main/pylex_host.h"
#include "platform/files.h"
#include "pylex/core/pylex_game.h"
#include "sandbox/toys/toy_bench.h"
#include "sandbox/toys/toys.h"

#include <QImage>

namespace Main {
using namespace Engine;
using namespace Nimbra;
using PieceType = Sandbox::TrackSet::PieceType;
using Side = Sandbox::TrackSet::Side;

namespace {

/// Copies of each model on the bench.
constexpr int Copies = 3;
/// Seconds between the pumps of a held lever, as on the bench.
constexpr double PumpRepeat = 0.3;
/// Seconds between drive-bys and finish-gate passes unless a step says otherwise.
constexpr double Repeat = 2;
/// Seconds that an answer waits for its question: less than home waits, idle, before its tour of the car takes the
/// interface away.
constexpr double AnswerWithin = 4;
/// What a repeated step may take beyond its repeats.
constexpr double RepeatSlack = 10;

using PieceName = std::pair<std::string_view, PieceType>;
constexpr PieceName PieceNames[] = {{"12-inch", PieceType::Track12Inch},    {"6-inch", PieceType::Track6Inch},
                                    {"curve", PieceType::BankedCurve},      {"loop", PieceType::Loop},
                                    {"jump-launch", PieceType::JumpLaunch}, {"jump-landing", PieceType::JumpLanding},
                                    {"finish-line", PieceType::FinishLine}};

/// The garage play-set experience keeps screens of its own, in layers: the splash, home, the boot flow, and a
/// foreground that is always there.
bool IsOnPylexScreen(const std::string& screen) {
    constexpr int Layers = 3;
    const Ref<PylexHostBehaviour> host = FindComponent<PylexHostBehaviour>();
    const UIScreenManager* screens = host && host->Game() ? host->Game()->ScreenManager() : nullptr;
    // Layers 2, 1 and 0 are looked at in that order and the first that holds a screen decides, so
    // a screen that is active under another one does not count.
    for (int layer = Layers - 1; screens && layer >= 0; --layer) {
        if (const auto top = screens->PeekScreenFromLayer(layer))
            return top->ScreenID() == screen && top->ViewState() == UIScreenViewState::Activated;
    }
    return false;
}

bool IsOnScreen(const std::string& screen) {
    if (screen.starts_with("PYLEX_"))
        return IsOnPylexScreen(screen);
    const auto screens = ApplicationBehaviour::ScreenManager();
    const auto contexts = ApplicationBehaviour::NimbraMetaStateManager();
    const auto top = screens && screens->Initialised() ? screens->GetCurrentTopScreen() : nullptr;
    // Being on top is not enough: the screen must be activated, the manager must accept a change
    // of screen, and no context change may be running. Otherwise the next step could press into a
    // transition.
    return top && top->BaseView() && top->ScreenID() == screen && top->ViewState() == UIScreenViewState::Activated &&
           screens->CanDoAction(UIActions::SetScreen) && contexts && !contexts->IsChangingContext();
}

/// What a player could read and press, to say where a script lost its way.
std::string DescribeScreen() {
    std::vector<std::string> texts, controls;
    for (const Ref<Text>& text : FindComponents<Text>()) {
        if (ScriptedInput::IsVisible(text->GetObject()) && !text->GetText().empty())
            texts.push_back(text->GetText());
    }
    for (const Ref<Selectable>& control : FindComponents<Selectable>()) {
        // A control is listed only when a press would reach it, so one that is covered shows up in
        // the texts at most.
        if (ScriptedInput::FindPressPoint(&control->GetObject()))
            controls.push_back(control->GetObject().Name());
    }
    return "Texts: " + Join(texts, " | ") + "\nPressable: " + Join(controls, ", ");
}

Side SideNamed(const std::string& word) {
    // Every word but "ahead" means behind; ReadWords() has already refused anything else.
    return word == "ahead" ? Side::Ahead : Side::Behind;
}

PieceType PieceNamed(const std::string& word) {
    // The result of the search is used without a check for the end of the table, which holds
    // because ReadWords() lets only names from the table through.
    return std::ranges::find(PieceNames, word, &PieceName::first)->second;
}

/// Reads the words of one step, the verb first; throws `std::invalid_argument` saying what the step lacks.
struct StepReader {
    // Held by reference, so the list must outlive the reader. Index 0 is the verb, which is why
    // arguments count from 1.
    const std::vector<std::string>& words;

    size_t Count() const { return words.size() - 1; }
    /// The argument at 1-based `index`.
    const std::string& Word(size_t index) const { return words.at(index); }

    double Number(size_t index, double least = 0) const {
        // A missing word and one that is not a number give the same error. The message counts the
        // verb as word 1, so "idle x" complains about word 2.
        const auto value = index < words.size() ? ParseNumber<double>(words[index]) : std::nullopt;
        if (!value || *value < least)
            throw std::invalid_argument(fmt::format("needs a number of at least {} at word {}", least, index + 1));
        return *value;
    }
    double NumberOr(size_t index, double fallback, double least = 0) const {
        // The fallback stands in only for a word that is absent; a word that is there but wrong
        // still throws.
        return index < words.size() ? Number(index, least) : fallback;
    }
    int Whole(size_t index, int least, int most) const {
        const auto value = index < words.size() ? ParseNumber<int>(words[index]) : std::nullopt;
        if (!value || *value < least || *value > most)
            throw std::invalid_argument(
                fmt::format("needs a whole number from {} to {} at word {}", least, most, index + 1));
        return *value;
    }
    int WholeOr(size_t index, int fallback, int least, int most) const {
        return index < words.size() ? Whole(index, least, most) : fallback;
    }
    void OneOf(size_t index, std::initializer_list<std::string_view> choices) const {
        if (index >= words.size() || std::ranges::find(choices, words[index]) == choices.end())
            throw std::invalid_argument(
                fmt::format("needs one of {} at word {}",
                            Join(std::vector<std::string>(choices.begin(), choices.end()), ", "), index + 1));
    }
    void AtMost(size_t count) const {
        if (Count() > count)
            throw std::invalid_argument(fmt::format("takes at most {} words after it", count));
    }
    void AtLeast(size_t count) const {
        if (Count() < count)
            throw std::invalid_argument(fmt::format("needs {} words after it", count));
    }
};

/// The words of a line, up to a "#"; a text in double quotes is one word, kept with its opening quote.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    for (size_t at = 0; at < line.size() && line[at] != '#';) {
        if (line[at] == ' ' || line[at] == '\t') {
            ++at;
        } else if (line[at] == '"') {
            // The closing quote is dropped and the opening one stays as the mark of a text: wait
            // Title "Hi there" 5 gives four words, the third being "Hi there with its leading
            // quote. Spaces and "#" inside the quotes belong to the text.
            const size_t end = line.find('"', at + 1);
            if (end == std::string::npos)
                throw std::invalid_argument("a text in quotes has no end");
            words.push_back(line.substr(at, end - at));
            at = end + 1;
        } else {
            // Stopping at "#" as well lets a comment follow a word without a space; the loop then
            // ends on that character.
            const size_t end = std::min(line.find_first_of(" \t#", at), line.size());
            words.push_back(line.substr(at, end - at));
            at = end;
        }
    }
    return words;
}

/// Whether the control, or one inside it, shows the text.
bool Reads(SceneObject& control, const std::string& text) {
    // The whole label must be equal, so "Play" does not find a control that shows "Play now".
    return std::ranges::any_of(control.GetComponentsInChildren<Text>(),
                               [&](const Ref<Text>& label) { return label->GetText() == text; });
}

} // namespace

ScriptPlayer ScriptPlayer::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Platform::Files::ReadText(file);
    if (!text)
        throw std::invalid_argument(file.string() + " cannot be read");
    ScriptPlayer player;
    const std::vector<std::string> lines = Split(*text, "\n");
    // Blank and comment lines give no step but are still counted, so the numbers in messages and
    // logs match the file.
    for (size_t number = 1; number <= lines.size(); ++number) {
        try {
            const std::vector<std::string> words = Words(lines[number - 1]);
            if (words.empty())
                continue;
            player._steps.push_back(Read(static_cast<int>(number), words));
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(fmt::format("{}:{}: {}", file.string(), number, error.what()));
        }
    }
    return player;
}

ScriptPlayer::Step ScriptPlayer::Read(int line, const std::vector<std::string>& words) {
    try {
        return ReadWords(line, words);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format("\"{}\" {}", words[0], error.what()));
    }
}

ScriptPlayer::Step ScriptPlayer::ReadWords(int line, const std::vector<std::string>& words) {
    const StepReader read{words};
    Step step{.line = line, .verb = words[0]};
    const std::string& verb = step.verb;
    const bool control = verb == "wait" || verb == "press" || verb == "answer" || verb == "click";
    if (control || verb == "screen" || verb == "shot") {
        read.AtLeast(1);
        step.name = read.Word(1);
    }
    // A control may be picked by the text it shows.
    const size_t reading = control && words.size() > 2 && words[2].starts_with('"') ? 1 : 0;
    // Drops the quote that Words() kept. The text takes up one place, so later arguments move by
    // one: in press Ok "Yes" 9 the seconds are at index 3, not 2.
    if (reading)
        step.reading = words[2].substr(1);
    if (verb == "screen" || verb == "wait" || verb == "press" || verb == "answer") {
        read.AtMost(2 + reading);
        step.seconds = read.NumberOr(2 + reading, verb == "answer" ? AnswerWithin : step.seconds);
    } else if (verb == "click") {
        read.AtMost(3 + reading);
        // The lower bound is given because Number() otherwise refuses negative values, and offsets
        // go both ways.
        step.dx = read.Number(2 + reading, -1e6);
        step.dy = read.Number(3 + reading, -1e6);
    } else if (verb == "tap") {
        read.AtMost(2);
        step.dx = read.NumberOr(1, 0, -1e6);
        step.dy = read.NumberOr(2, 0, -1e6);
    } else if (verb == "idle") {
        read.AtMost(1);
        step.seconds = read.Number(1);
    } else if (verb == "back" || verb == "put-on" || verb == "take-off" || verb == "old-firmware") {
        read.AtMost(0);
    } else if (verb == "shot") {
        read.AtMost(1);
    } else if (verb == "car") {
        read.AtMost(2);
        // Only the lower end is checked here; whether the catalogue has that many cars is found
        // out when the step is taken.
        read.Whole(1, 1, std::numeric_limits<int>::max());
        read.WholeOr(2, 1, 1, Copies);
    } else if (verb == "drive" || verb == "finish") {
        // The speed shifts the repeat words by one: "drive 3 5 1.5" and "finish 5 1.5" both repeat
        // 5 times, 1.5 seconds apart.
        const size_t first = verb == "drive" ? 2 : 1;
        read.AtMost(first + 1);
        if (verb == "drive")
            read.Number(1, 0.1);
        step.times = read.WholeOr(first, 1, 1, 1000);
        step.every = read.NumberOr(first + 1, Repeat);
    } else if (verb == "pump") {
        read.AtMost(1);
        step.times = read.WholeOr(1, 1, 1, 1000);
        step.every = PumpRepeat;
    } else if (verb == "lay" || verb == "lift") {
        read.OneOf(1, {"ahead", "behind"});
        if (verb == "lift") {
            read.AtMost(2);
            read.WholeOr(2, 1, 1, 100);
        } else {
            read.AtLeast(2);
            for (size_t index = 2; index < words.size(); ++index) {
                // PieceNamed() depends on this check, as it does not handle an unknown name
                // itself.
                if (std::ranges::find(PieceNames, words[index], &PieceName::first) == std::end(PieceNames))
                    throw std::invalid_argument(fmt::format("knows no piece \"{}\"", words[index]));
            }
        }
    } else if (verb == "booster" || verb == "portal") {
        read.AtMost(1);
        read.OneOf(1, verb == "booster" ? std::initializer_list<std::string_view>{"plug", "unplug"}
                                        : std::initializer_list<std::string_view>{"on", "off"});
    } else if (verb == "gate") {
        read.AtMost(2);
        read.OneOf(1, {"A", "B"});
        read.OneOf(2, {"block", "free"});
    } else {
        throw std::invalid_argument("is no step");
    }
    // A repeated step needs a limit that grows with its work: "pump 20" gets 20 * 0.3 + 10 = 16
    // seconds. A single one keeps the default limit.
    if (step.times > 1)
        step.seconds = step.times * step.every + RepeatSlack;
    // The verb is left out, so the indices drop by one from here on: what the reader calls word 1
    // is words[0] in WorkToys().
    step.words.assign(words.begin() + 1, words.end());
    return step;
}

bool ScriptPlayer::Advance() {
    // One call can take several steps, as long as each is done at once. A failure stops the script
    // for good, since later calls do not enter the loop.
    while (_next < _steps.size() && !failure) {
        const Step& step = _steps[_next];
        // A negative start marks a step that has not begun. Setting _nextTime to the same moment
        // lets the first round of a repeated step happen without a wait.
        if (_stepStarted < 0)
            _stepStarted = _nextTime = Time::Unscaled();
        try {
            if (!Take(step)) {
                // The limit is looked at only after a try has failed, so each step is tried at
                // least once, however short its limit.
                const bool late = Time::Unscaled() - _stepStarted > step.seconds;
                if (late && step.verb == "answer") {
                    Log::Info("The script found nothing to answer at step {}: {}", step.line, step.name);
                    ++_next;
                    _stepStarted = -1;
                    // An unanswered question is no failure; the next step is tried in this same
                    // call.
                    continue;
                }
                // For "idle" the seconds are the length of the step and not a limit, so running
                // over them must not count as a failure.
                if (late && step.verb != "idle")
                    throw std::runtime_error(fmt::format("waited {} s in vain", step.seconds));
                return true;
            }
        } catch (const std::exception& error) {
            // The screen is described at the moment of the failure, before another frame can
            // change what is shown.
            failure = fmt::format("Step {} \"{} {}\": {}\n{}", step.line, step.verb, Join(step.words, " "),
                                  error.what(), DescribeScreen());
            return false;
        }
        Log::Info("The script took step {}: {} {}", step.line, step.verb, Join(step.words, " "));
        ++_next;
        _stepStarted = -1;
        // The next step must count its rounds from zero, or a repeated one would end too early.
        _timesDone = 0;
    }
    return !failure && _next < _steps.size();
}

bool ScriptPlayer::Take(const Step& step) {
    if (step.verb == "screen")
        return IsOnScreen(step.name);
    if (step.verb == "wait")
        return !Controls(step).empty();
    if (step.verb == "idle")
        return Time::Unscaled() - _stepStarted > step.seconds;
    if (step.verb == "back") {
        // Press and release are sent together, so the key is never left held for a later step.
        ScriptedInput::SendKey(Key::Back, true);
        ScriptedInput::SendKey(Key::Back, false);
        return true;
    }
    if (step.verb == "shot") {
        // The format is PNG whatever ending the name has. A picture that cannot be saved ends the
        // script.
        if (!Service<QtHost>().Grab().save(QString::fromStdString(step.name), "PNG"))
            throw std::runtime_error("the picture cannot be saved");
        return true;
    }
    if (step.verb == "tap") {
        // No control is looked up, so a tap is done at once and cannot wait for anything to
        // appear.
        ScriptedInput::SendClick(Input::ScreenSize() * 0.5f + LayoutOffset(step));
        return true;
    }
    if (step.verb != "press" && step.verb != "answer" && step.verb != "click")
        return TakeRepeated(step);

    std::optional<Vec2> point;
    // Several controls can match; the loop runs through them all and the last one that a press can
    // reach gives the point.
    for (const Ref<SceneObject>& control : Controls(step)) {
        ScriptedInput::ScrollIntoView(*control);
        if (const auto found = ScriptedInput::FindPressPoint(control)) {
            // A click also needs a control that can be pressed, but it measures its offset from
            // the centre of the rectangle and not from the press point.
            point = step.verb != "click" ? *found : control->GetRect().ScreenRect().Center();
            if (step.verb == "click")
                *point += LayoutOffset(step);
        }
    }
    // Nothing to press yet: the step is tried again at the next call until its time runs out.
    if (!point)
        return false;
    ScriptedInput::SendClick(*point);
    return true;
}

/// The step's offset on screen, y up, from pixels of the 1920x1080 layout, y down.
Vec2 ScriptPlayer::LayoutOffset(const Step& step) {
    const Vec2 screen = Input::ScreenSize();
    // The smaller ratio keeps both axes at one scale. In a 1280x720 window it is 2/3, so an offset
    // of 300, 150 becomes 200, -100.
    const float scale = std::min(screen.x / 1920, screen.y / 1080);
    return Vec2(static_cast<float>(step.dx), -static_cast<float>(step.dy)) * scale;
}

std::vector<Ref<SceneObject>> ScriptPlayer::Controls(const Step& step) {
    std::vector<Ref<SceneObject>> controls = ScriptedInput::FindAllVisible(step.name);
    if (step.reading)
        std::erase_if(controls, [&](const Ref<SceneObject>& control) { return !Reads(*control, *step.reading); });
    return controls;
}

/// A toy step, done as often as it says once its time has come.
bool ScriptPlayer::TakeRepeated(const Step& step) {
    const double now = Time::Unscaled();
    if (now < _nextTime)
        return false;
    WorkToys(step);
    // The gap counts from this round, so a slow frame delays the rest and missed rounds are not
    // made up for. "finish 3 2" works at about 0, 2 and 4 seconds and is done with the third,
    // without a wait after it.
    _nextTime = now + step.every;
    return ++_timesDone >= step.times;
}

void ScriptPlayer::WorkToys(const Step& step) {
    Sandbox::Toys& toys = Service<Sandbox::Toys>();
    Sandbox::Portal& portal = toys.portal;
    Sandbox::TrackSet& track = toys.trackSet;
    const std::string& verb = step.verb;
    const std::vector<std::string>& words = step.words;
    if (verb == "car") {
        // Scripts count from 1 and the fields from 0: "car 3 2" sets _car to 2 and _copy to 1.
        // Without a second word the copy goes back to the first.
        _car = *ParseNumber<size_t>(words[0]) - 1;
        _copy = words.size() > 1 ? *ParseNumber<int>(words[1]) - 1 : 0;
        // Called only for its check, so that a number beyond the catalogue fails at this step and
        // not at a later one that uses the car.
        CarInHand();
    } else if (verb == "put-on") {
        portal.PutCarOn(CarInHand());
    } else if (verb == "take-off") {
        portal.TakeCarOff();
    } else if (verb == "drive") {
        portal.DriveThrough(CarInHand(), *ParseNumber<float>(words[0]));
    } else if (verb == "finish") {
        track.CrossFinishLine();
    } else if (verb == "lay") {
        // Index 0 is the side, so the pieces start at 1.
        for (size_t index = 1; index < words.size(); ++index)
            track.AddPiece(SideNamed(words[0]), {PieceNamed(words[index])});
    } else if (verb == "lift") {
        // Pieces come off one at a time from the outer end, the reverse of the order in which
        // "lay" adds them.
        for (int count = words.size() > 1 ? *ParseNumber<int>(words[1]) : 1; count > 0; --count)
            track.RemoveLastPiece(SideNamed(words[0]));
    } else if (verb == "booster") {
        track.SetBoosterAttached(words[0] == "plug");
    } else if (verb == "pump") {
        track.PumpBooster();
    } else if (verb == "gate") {
        portal.SetGateBlocked(words[0] == "A", words[1] == "block");
    } else if (verb == "portal") {
        portal.SetPowered(words[0] == "on");
    } else if (verb == "old-firmware") {
        portal.InstallOlderFirmware(std::string(Sandbox::ToyBench::OlderFirmware));
    }
}

Sandbox::CarTag ScriptPlayer::CarInHand() const {
    const auto& cars = Catalogue().Cars;
    // Before any "car" step both numbers are 0, so the toy steps use the first copy of the first
    // car. An empty catalogue fails here too.
    if (_car >= cars.size())
        throw std::runtime_error(fmt::format("the catalogue has {} cars", cars.size()));
    return Sandbox::CarTag::Of(std::next(cars.begin(), static_cast<ptrdiff_t>(_car))->first, _copy);
}

} // namespace Main
