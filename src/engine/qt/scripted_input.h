#pragma once

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

#include <optional>

namespace Engine::ScriptedInput {

// Plays the player's finger and keys: finds controls by name and reaches them with the very events that a mouse and
// a keyboard make. Tests, the benchmark and scripted runs of the game drive the game through it.
//
// Controls are named by their QML id or `objectName`; "Card/claim" is a "claim" anywhere inside a "Card". Where
// several match, the topmost visible one is meant.

bool IsVisible(const SceneObject& object);
std::vector<Ref<SceneObject>> FindAllVisible(std::string_view name);
/// Absent when no such object is visible.
Ref<SceneObject> FindVisible(std::string_view name);
/// A point on screen at which a press reaches the control, trying its centre first; none when nothing can be
/// pressed there now.
std::optional<Vec2> FindPressPoint(Ref<SceneObject> control);
/// Scrolls the list that holds the control until its centre is in view.
void ScrollIntoView(SceneObject& control);

enum class MouseAction { Press, Move, Release };
void SendMouse(MouseAction action, Vec2 screenPosition);
/// A press and a release at once.
void SendClick(Vec2 screenPosition);
void SendWheel(Vec2 screenPosition, float notches);
void SendKey(Key key, bool held);
void SendText(std::string_view text);

} // namespace Engine::ScriptedInput
