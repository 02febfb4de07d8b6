#pragma once

#include "engine/scene/scene_object.h"

#include <functional>
#include <ostream>

namespace Testing {

/// What the player sees of one item under a screen.
struct SeenItem {
    /// The names from the screen down to the item.
    std::string path;
    std::string text;
    /// The picture's source, for an item that shows one.
    std::string picture;
    /// Its own opacity times those of the items above it, in hundredths.
    int opacity = 0;
    /// Where it stands within its screen, in whole pixels.
    int x = 0, y = 0, width = 0, height = 0;
    /// Whether it takes presses: enabled, and interactable where it has that choice.
    bool enabled = false;

    auto operator<=>(const SeenItem&) const = default;
};

/// Every item under the screen that the player can see, with what it shows, in an order of their own: visible,
/// not wholly transparent, and within the screen and the clipping items above it. What shows in the frame in which
/// it is taken, whether or not it is settled.
std::vector<SeenItem> SnapshotOf(const Engine::SceneObject& screen);

/// The snapshot once nothing under the screen has changed for a quarter of a second, stepping a frame with `step`
/// meanwhile. An item that still changes its place or opacity alone after some seconds, such as a glimmer's sweep
/// or a pulse, moves for good: it is taken with -1 for both. Fails the test when the screen does not settle.
std::vector<SeenItem> SettledSnapshotOf(const Engine::SceneObject& screen, const std::function<void()>& step);

/// The items that only one of two snapshots holds, one a line, or nothing when they are equal.
std::string DifferencesBetween(const std::vector<SeenItem>& expected, const std::vector<SeenItem>& actual);

void PrintTo(const SeenItem& item, std::ostream* out);

} // namespace Testing
