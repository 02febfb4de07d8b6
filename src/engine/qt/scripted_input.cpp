/*
 * Finds scene objects by name, works out where they can be pressed, and plays mouse, wheel and key
 * input into the window of the `QtHost` service. `FindVisible` yields an object, `ScrollIntoView`
 * can bring it into view, and `FindPressPoint` gives the point to hand to `SendClick`. Positions
 * stay in screen coordinates until `ToWindow` converts them, just before an event is built. Every
 * event leaves through `Send`, which shares one growing clock among them.
 */
#include "engine/qt/scripted_input.h"

#include "engine/core/services.h"
#include "engine/core/strings.h"
#include "engine/qt/qt_host.h"
#include "engine/qt/qt_peer.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace Engine::ScriptedInput {
namespace {

QQuickItem* ItemOf(const SceneObject& object) {
    return qobject_cast<QQuickItem*>(QtObjectOf(object.GetPeer()));
}

// Works from the last name upwards and takes `names` by value because it uses the list up, which
// must hold at least one name. Ancestors that do not fit are skipped: for "Card/claim", a "claim"
// in a "Row" in a "Card" drops "claim", passes "Row", drops "Card" and matches.
bool Matches(const SceneObject& object, std::vector<std::string> names) {
    if (object.Name() != names.back())
        return false;
    names.pop_back();
    for (Ref<SceneObject> above = object.Parent(); above && !names.empty(); above = above->Parent()) {
        if (above->Name() == names.back())
            names.pop_back();
    }
    return names.empty();
}

void Send(QInputEvent&& event) {
    // A second apart, so that two clicks are never a double click.
    static ulong timestamp = 0;
    event.setTimestamp(timestamp += 1000);
    QCoreApplication::sendEvent(&Service<QtHost>().Window(), &event);
}

} // namespace

bool IsVisible(const SceneObject& object) {
    const QQuickItem* item = ItemOf(object);
    // An object that is not drawn by an item, such as a 3D node, is judged by the scene hierarchy
    // alone.
    return object.ActiveInHierarchy() && (!item || item->isVisible());
}

std::vector<Ref<SceneObject>> FindAllVisible(std::string_view name) {
    const std::vector<std::string> names = Split(name, "/");
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& root : AllRootObjects()) {
        for (const Ref<SceneObject>& object : root->Subtree(false)) {
            // The plain comparison comes first, since `Matches` copies the list of names for each
            // call.
            if (object->Name() == names.back() && Matches(*object, names) && IsVisible(*object))
                found.push_back(object);
        }
    }
    return found;
}

Ref<SceneObject> FindVisible(std::string_view name) {
    const std::vector<Ref<SceneObject>> found = FindAllVisible(name);
    return found.empty() ? nullptr : found.back();
}

std::optional<Vec2> FindPressPoint(Ref<SceneObject> control) {
    if (!control || !IsVisible(*control))
        return std::nullopt;
    const Rect area = control->GetRect().ScreenRect();
    // Shares of the control's area. With its corner at (100, 200) and a size of 200 x 100, the
    // tries are (200, 250), (200, 285), (200, 215), (130, 250) and (270, 250), so a control
    // covered at its centre can still be pressed near an edge.
    for (const Vec2& share : {Vec2(0.5f), Vec2(0.5f, 0.85f), Vec2(0.5f, 0.15f), Vec2(0.15f, 0.5f), Vec2(0.85f, 0.5f)}) {
        const Vec2 point = area.min + area.size * share;
        const Ref<SceneObject> hit = Service<Host>().HitTest(point);
        // The hit may be a child, such as a label on a button.
        if (!hit || !hit->IsWithin(*control) || !Rect{{}, Input::ScreenSize()}.Contains(point))
            continue;
        const Ref<Selectable> selectable = hit->GetComponent<Selectable>();
        if (!selectable || selectable->Interactable())
            return point;
    }
    return std::nullopt;
}

void ScrollIntoView(SceneObject& control) {
    const Ref<ScrollView> view = control.Parent() ? control.Parent()->GetComponentInParent<ScrollView>() : nullptr;
    if (!view || !view->Enabled())
        return;
    const Rect window = view->GetRect().ScreenRect();
    const Vec2 centre = control.GetRect().ScreenRect().Center();
    if (window.Contains(centre))
        return;
    const Rect content = view->Content().ScreenRect();
    // The position is a share of the distance that the content can travel. With a window 100 high,
    // content 500 high from 0 and a centre at 300, it is (300 - 50) / 400 = 0.625. The lower limit
    // of 1 avoids a division by zero where the content just fits.
    const Vec2 position = (centre - window.size * 0.5f - content.min) / glm::max(content.size - window.size, Vec2(1));
    view->SetHorizontalPosition(position.x);
    view->SetVerticalPosition(position.y);
}

void SendMouse(MouseAction action, Vec2 screenPosition) {
    const QPointF at = Service<QtHost>().ToWindow(screenPosition);
    const QEvent::Type type = action == MouseAction::Press  ? QEvent::MouseButtonPress
                              : action == MouseAction::Move ? QEvent::MouseMove
                                                            : QEvent::MouseButtonRelease;
    // Qt wants first the button that caused the event, then those still down after it. A move is
    // therefore always a drag with the left button held.
    Send(QMouseEvent(type, at, at, at, action == MouseAction::Move ? Qt::NoButton : Qt::LeftButton,
                     action == MouseAction::Release ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier));
}

void SendClick(Vec2 screenPosition) {
    SendMouse(MouseAction::Press, screenPosition);
    SendMouse(MouseAction::Release, screenPosition);
}

void SendWheel(Vec2 screenPosition, float notches) {
    const QPointF at = Service<QtHost>().ToWindow(screenPosition);
    // Qt counts 120 units to a notch, so 1.5 notches become 180.
    Send(QWheelEvent(at, at, {}, {0, static_cast<int>(std::lround(notches * 120))}, Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false));
}

void SendKey(Key key, bool held) {
    // Indexed by the number of the `Key`, so the order here must follow that enum. `at` throws for
    // a key beyond the table.
    constexpr std::array qtKeys{Qt::Key_Escape, Qt::Key_Left, Qt::Key_Right, Qt::Key_Space, Qt::Key_W,
                                Qt::Key_S,      Qt::Key_E,    Qt::Key_Q,     Qt::Key_F1,    Qt::Key_Shift,
                                Qt::Key_F,      Qt::Key_L,    Qt::Key_D};
    Send(QKeyEvent(held ? QEvent::KeyPress : QEvent::KeyRelease, qtKeys.at(static_cast<size_t>(key)), Qt::NoModifier));
}

void SendText(std::string_view text) {
    // Sends a press and a release for each UTF-16 unit. The key itself is unknown, and only the
    // text tells the receiver what was typed.
    for (const QChar character : QString::fromUtf8(text.data(), std::ssize(text))) {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            Send(QKeyEvent(type, Qt::Key_unknown, Qt::NoModifier, character));
    }
}

} // namespace Engine::ScriptedInput
