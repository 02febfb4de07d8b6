#pragma once

#include "engine/input/input.h"
#include "main/game_instance.h"
#include "support/engine_fixture.h"

namespace Testing {

/// The whole program without a window, on a temporary data folder: real templates, real clients and the sandbox.
/// No scene is loaded until `Boot`.
///
/// Controls are named by their QML id or `objectName`; "Card/claim" is a "claim" anywhere inside a "Card". Where
/// several match, the topmost visible one is meant.
class GameTest : public SteppedTest {
protected:
    GameTest();

    /// Starts the program from `config`. A fixture that changes `config` does so in its constructor.
    void SetUp() override;
    void TearDown() override;
    void Boot();
    /// Quits as a player would and starts again on the same data folder. Neither boots.
    void Restart();
    /// The same, without warning the game. What is to happen to the data folder while no game runs goes in
    /// `whileStopped`.
    void KillAndRestart(const std::function<void()>& whileStopped = {});

    /// Instantiates a template at the root of the stage and lets it settle.
    Ref<SceneObject> Show(std::string_view resourcePath);

    /// Absent when no such object is visible.
    Ref<SceneObject> FindVisible(std::string_view name) const;
    std::vector<Ref<SceneObject>> FindAllVisible(std::string_view name) const;
    Ref<SceneObject> WaitFor(std::string_view name, double seconds = 30);
    void WaitUntilGone(std::string_view name, double seconds = 30);
    std::string TextOf(std::string_view name) const;
    /// The lines of a visible text, wrapped at its width as the toolkit wraps it.
    std::vector<std::string> LinesOf(std::string_view name) const;
    /// No line of the text holds a single word.
    void ExpectNoWordAlone(std::string_view name) const;
    /// Every text that can be read on screen.
    std::vector<std::string> VisibleTexts() const;

    /// Waits until a press on the control would reach it, scrolling it into view if need be, and clicks.
    void Press(std::string_view name, double seconds = 30);
    void Press(Ref<SceneObject> control, double seconds = 30);
    bool CanPress(Ref<SceneObject> control) const;
    /// Every control that a press would reach now.
    std::vector<Ref<SceneObject>> PressableControls() const;
    void Click(Vec2 screenPosition);
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void TurnWheel(std::string_view name, float notches);
    void PressBack();
    void HoldKey(Key key, bool held);
    void Type(std::string_view text);

    /// Opens the toy bench at the right edge and then at the left, takes a picture at each, checks that the visible
    /// controls of these names stand clear of it there, and shuts it again.
    void ExpectClearOfTheOpenBench(std::initializer_list<const char*> shown, const std::string& shot);
    /// Opens the toy bench, as F1 does, at the left edge or the right, for what comes up next to be read beside it or
    /// without it.
    void OpenTheBench(bool left = false);
    /// Waits for the visible control of this name to come up with the bench open, checks that the bench has stepped
    /// aside from it, and takes a picture.
    void ExpectTheBenchAsideFor(std::string_view shown, const std::string& shot, double seconds = 30);
    /// Waits for the bench that stepped aside to come back by itself.
    void ExpectTheBenchBack(double seconds = 10);
    /// Steps until the condition holds, and checks that the bench that stepped aside stayed away meanwhile.
    void StepUntilWithTheBenchAside(std::string_view what, const std::function<bool()>& condition, double seconds = 30);

    /// Saves a picture of the window into the folder named by QELVO_SHOTS; does nothing when that is not set.
    /// QELVO_SHOT_SIZE ("2400x1080") changes the window's size.
    void Shot(std::string_view name);

    std::string DescribeScreen() const override;

    Main::LaunchConfig config;
    /// Whether a sound that the game plays while no loaded bank has it fails the test. Off for a test that leaves a
    /// bank out on purpose.
    bool expectEverySoundHeard = true;

protected:
    Main::GameInstance& Game() { return *_game; }

private:
    std::unique_ptr<Main::GameInstance> _game;
};

} // namespace Testing
