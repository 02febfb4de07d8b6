/*
 * Turns the visible part of a screen's object tree into a sorted list of plain items that tests
 * can compare and print. Each object's Qt item gives its text, picture and place, while its
 * ancestors decide how much of it can be seen. The settling variant repeats this frame by frame
 * until the list stops changing, masking items that keep moving. The sorting matters throughout,
 * since the differences are found with set algorithms.
 */
#include "support/screen_snapshot.h"

#include "engine/qt/qt_peer.h"

#include <QQuickItem>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

namespace Testing {
using namespace Engine;

namespace {

// Null when the object's peer is no QQuickItem; such objects are left out of the snapshot.
QQuickItem* ItemOf(const SceneObject& object) {
    return qobject_cast<QQuickItem*>(QtObjectOf(object.GetPeer()));
}

std::string StringProperty(const QQuickItem& item, const char* name) {
    const QVariant value = item.property(name);
    if (!value.isValid())
        return {};
    if (value.canConvert<QUrl>() && value.typeId() == QMetaType::QUrl)
        return value.toUrl().toString().toStdString();
    return value.canConvert<QString>() ? value.toString().toStdString() : std::string{};
}

/// How much of the item can be seen, and the part of the screen within which it can be, given what lies above it.
struct Sight {
    double opacity = 1;
    QRectF area;
};

// Opacity multiplies up the tree: an item at 0.5 in a parent at 0.5 gives 0.25. The walk ends at
// the screen, so nothing above it counts.
std::optional<Sight> SightOf(const QQuickItem& item, const QQuickItem& screen) {
    Sight sight{.area = screen.mapRectToScene(screen.boundingRect())};
    for (const QQuickItem* above = &item; above; above = above->parentItem()) {
        if (!above->isVisible())
            return std::nullopt;
        sight.opacity *= above->opacity();
        // An item's own clip is passed over, because clipping cuts its children and not itself.
        if (above != &item && above->clip())
            sight.area &= above->mapRectToScene(above->boundingRect());
        if (above == &screen)
            break;
    }
    return sight;
}

/// Enabled, and for a control that can be made not to take presses, made to.
bool TakesPresses(const QQuickItem& item) {
    const QVariant interactable = item.property("interactable");
    return item.isEnabled() && (!interactable.isValid() || interactable.toBool());
}

std::string PathOf(const SceneObject& object, const SceneObject& screen) {
    std::string path = object.Name();
    for (Ref<SceneObject> above = object.Parent(); above && above.Get() != &screen; above = above->Parent())
        path = above->Name() + "/" + path;
    return path;
}

} // namespace

std::vector<SeenItem> SnapshotOf(const SceneObject& screen) {
    std::vector<SeenItem> seen;
    const QQuickItem* screenItem = ItemOf(screen);
    if (!screenItem || !screen.ActiveInHierarchy())
        return seen;
    // Places are stored relative to the screen's corner, so the same layout compares equal
    // wherever the screen lies in the scene.
    const QPointF origin = screenItem->mapToScene({0, 0});
    for (const Ref<SceneObject>& object : const_cast<SceneObject&>(screen).Subtree(false)) {
        const QQuickItem* item = ItemOf(*object);
        if (!item || object.Get() == &screen)
            continue;
        const std::optional<Sight> sight = SightOf(*item, *screenItem);
        const QRectF area = item->mapRectToScene(item->boundingRect());
        // Drops what rounds to 0 percent, such as an opacity of 0.004. An empty rectangle never
        // intersects another in Qt, so an item without width or height is judged by its top left
        // corner.
        if (!sight || std::lround(sight->opacity * 100) == 0 ||
            !(area.isEmpty() ? sight->area.contains(area.topLeft()) : sight->area.intersects(area)))
            continue;
        seen.push_back({.path = PathOf(*object, screen),
                        .text = StringProperty(*item, "text"),
                        .picture = StringProperty(*item, "source"),
                        .opacity = static_cast<int>(std::lround(sight->opacity * 100)),
                        .x = static_cast<int>(std::lround(area.x() - origin.x())),
                        .y = static_cast<int>(std::lround(area.y() - origin.y())),
                        .width = static_cast<int>(std::lround(area.width())),
                        .height = static_cast<int>(std::lround(area.height())),
                        .enabled = TakesPresses(*item)});
    }
    std::ranges::sort(seen);
    return seen;
}

std::vector<SeenItem> SettledSnapshotOf(const SceneObject& screen, const std::function<void()>& step) {
    constexpr int FramesStill = 15, FramesBeforeMoving = 3 * 60, MostFrames = 20 * 60;
    std::set<SeenItem> moving;
    // What identifies an item while it moves or fades: path, text, picture, size and enabled state
    // stay, and -1 stands in for the rest.
    const auto stillPart = [](SeenItem item) {
        item.opacity = item.x = item.y = -1;
        return item;
    };
    const auto take = [&] {
        std::vector<SeenItem> seen = SnapshotOf(screen);
        for (SeenItem& item : seen)
            if (moving.contains(stillPart(item)))
                item = stillPart(item);
        // Masking changes the values that the order rests on, so the list is sorted again.
        std::ranges::sort(seen);
        return seen;
    };
    std::vector<SeenItem> last = take();
    for (int frame = 0, still = 0; frame < MostFrames; ++frame) {
        step();
        std::vector<SeenItem> now = take();
        still = now == last ? still + 1 : 0;
        if (still >= FramesStill)
            return now;
        // After 180 frames, an item that left and came back differing only in place or opacity
        // counts as moving. One going from x 10 to x 12 has the same still part on both sides, so
        // it joins `moving` and is masked from then on.
        if (frame >= FramesBeforeMoving && still == 0) {
            std::vector<SeenItem> gone, come;
            std::ranges::set_difference(last, now, std::back_inserter(gone));
            std::ranges::set_difference(now, last, std::back_inserter(come));
            std::set<SeenItem> before, after;
            std::ranges::transform(gone, std::inserter(before, before.end()), stillPart);
            std::ranges::transform(come, std::inserter(after, after.end()), stillPart);
            std::ranges::set_intersection(before, after, std::inserter(moving, moving.end()));
            // Taken again with the new masks, so that the next frame is compared with a list
            // masked the same way.
            now = take();
        }
        // Reports a failure without throwing, and the caller still gets the last frame's items.
        if (frame == MostFrames - 1)
            ADD_FAILURE() << "the screen does not settle; in its last frame:\n" << DifferencesBetween(last, now);
        last = std::move(now);
    }
    return last;
}

// Both lists must be sorted. "-" marks what only `expected` has and "+" what only `actual` has; an
// item that merely moved shows up once under each.
std::string DifferencesBetween(const std::vector<SeenItem>& expected, const std::vector<SeenItem>& actual) {
    std::vector<SeenItem> missing, extra;
    std::ranges::set_difference(expected, actual, std::back_inserter(missing));
    std::ranges::set_difference(actual, expected, std::back_inserter(extra));
    std::ostringstream out;
    for (const auto& [sign, items] : {std::pair{"- ", &missing}, std::pair{"+ ", &extra}}) {
        for (const SeenItem& item : *items) {
            out << sign;
            PrintTo(item, &out);
            out << "\n";
        }
    }
    return out.str();
}

void PrintTo(const SeenItem& item, std::ostream* out) {
    *out << item.path << " at " << item.x << "," << item.y << " " << item.width << "x" << item.height << " opacity "
         << item.opacity << (item.enabled ? "" : " disabled");
    if (!item.text.empty())
        *out << " text \"" << item.text << "\"";
    if (!item.picture.empty())
        *out << " picture " << item.picture;
}

} // namespace Testing
