#include "main/script_player.h"

#include "app/core/application_behaviour.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/qt/scripted_input.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "platform/files.h"

namespace Main {
using namespace Engine;
using namespace Nimbra;

namespace {

bool IsOnScreen(const std::string& screen) {
    const auto screens = ApplicationBehaviour::ScreenManager();
    const auto contexts = ApplicationBehaviour::NimbraMetaStateManager();
    const auto top = screens && screens->Initialised() ? screens->GetCurrentTopScreen() : nullptr;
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
        if (ScriptedInput::FindPressPoint(&control->GetObject()))
            controls.push_back(control->GetObject().Name());
    }
    return "Texts: " + Join(texts, " | ") + "\nPressable: " + Join(controls, ", ");
}

} // namespace

ScriptPlayer ScriptPlayer::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Platform::Files::ReadText(file);
    if (!text)
        throw std::invalid_argument(file.string() + " cannot be read");
    ScriptPlayer player;
    const std::vector<std::string> lines = Split(*text, "\n");
    for (size_t number = 1; number <= lines.size(); ++number) {
        std::vector<std::string> words;
        for (const std::string& word : Split(Trim(lines[number - 1].substr(0, lines[number - 1].find('#'))), " ")) {
            if (!word.empty())
                words.push_back(word);
        }
        if (words.empty())
            continue;
        Step step{.line = static_cast<int>(number), .verb = words[0]};
        const auto numberAt = [&](size_t index) {
            const auto value = index < words.size() ? ParseNumber<double>(words[index]) : std::nullopt;
            if (!value)
                throw std::invalid_argument(
                    fmt::format("{}:{}: \"{}\" needs a number", file.string(), number, step.verb));
            return *value;
        };
        const bool named = step.verb == "screen" || step.verb == "wait" || step.verb == "press" || step.verb == "click";
        if (named && words.size() < 2)
            throw std::invalid_argument(fmt::format("{}:{}: \"{}\" needs a name", file.string(), number, step.verb));
        if (named)
            step.name = words[1];
        if (step.verb == "click") {
            step.dx = numberAt(2);
            step.dy = numberAt(3);
        } else if (step.verb == "idle") {
            step.seconds = numberAt(1);
        } else if (named && words.size() > 2) {
            step.seconds = numberAt(2);
        } else if (!named && step.verb != "back") {
            throw std::invalid_argument(fmt::format("{}:{}: no step \"{}\"", file.string(), number, step.verb));
        }
        player._steps.push_back(std::move(step));
    }
    return player;
}

bool ScriptPlayer::Advance() {
    while (_next < _steps.size() && !failure) {
        const Step& step = _steps[_next];
        try {
            if (!Take(step)) {
                if (step.verb != "idle" && Clock::now() - _stepStarted > std::chrono::duration<double>(step.seconds))
                    throw std::runtime_error(fmt::format("waited {} s in vain", step.seconds));
                return true;
            }
        } catch (const std::exception& error) {
            failure = fmt::format("Step {} \"{} {}\": {}\n{}", step.line, step.verb, step.name, error.what(),
                                  DescribeScreen());
            return false;
        }
        Log::Info("The script took step {}: {} {}", step.line, step.verb, step.name);
        ++_next;
        _stepStarted = Clock::now();
    }
    return !failure && _next < _steps.size();
}

bool ScriptPlayer::Take(const Step& step) {
    if (step.verb == "screen")
        return IsOnScreen(step.name);
    if (step.verb == "wait")
        return static_cast<bool>(ScriptedInput::FindVisible(step.name));
    if (step.verb == "idle")
        return Clock::now() - _stepStarted > std::chrono::duration<double>(step.seconds);
    if (step.verb == "back") {
        ScriptedInput::SendKey(Key::Back, true);
        ScriptedInput::SendKey(Key::Back, false);
        return true;
    }

    std::optional<Vec2> point;
    for (const Ref<SceneObject>& control : ScriptedInput::FindAllVisible(step.name)) {
        ScriptedInput::ScrollIntoView(*control);
        if (const auto found = ScriptedInput::FindPressPoint(control)) {
            point = step.verb == "press" ? *found : control->GetRect().ScreenRect().Center();
            if (step.verb == "click") {
                const Vec2 screen = Input::ScreenSize();
                const float scale = std::min(screen.x / 1920, screen.y / 1080);
                *point += Vec2(static_cast<float>(step.dx), -static_cast<float>(step.dy)) * scale;
            }
        }
    }
    if (!point)
        return false;
    ScriptedInput::SendClick(*point);
    return true;
}

} // namespace Main
