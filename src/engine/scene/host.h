#pragma once

#include "engine/core/strings.h"
#include "engine/data/asset.h"
#include "engine/data/value.h"

#include <functional>

namespace Engine {

/// An authored element, seen through its named properties. Setting or reading one that it lacks is a fault.
class Element {
public:
    virtual ~Element() = default;

    virtual bool Has(const char* property) const = 0;
    virtual Value Get(const char* property) const = 0;
    virtual void Set(const char* property, const Value& value) = 0;
    /// Calls the handler on each emission of the named signal ("clicked", "valueChanged") while the owner exists.
    virtual void Connect(const char* signal, const Object& owner, std::function<void()> handler) = 0;
};

struct Pose {
    Vec3 position{0};
    Quat rotation;
    Vec3 scale{1};
};

enum class PeerKind { Item, Node };

/// The visual counterpart of a scene object: a 2D item or a 3D node. It holds the object's geometry, and speaks in
/// the game's axes. An item's position is that of its top left corner, from its parent's.
class Peer : public virtual Element {
public:
    virtual PeerKind Kind() const = 0;
    /// Null puts it at the root of its kind.
    virtual void SetParent(Peer* parent) = 0;
    virtual void StackBefore(Peer& sibling) = 0;
    virtual void StackAfter(Peer& sibling) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetInputEnabled(bool enabled) = 0;
    virtual void SetLayer(int layer) = 0;

    virtual Vec3 Position() const = 0;
    virtual void SetPosition(Vec3 position) = 0;
    virtual Quat Rotation() const = 0;
    virtual void SetRotation(Quat rotation) = 0;
    virtual Vec3 Scale() const = 0;
    virtual void SetScale(Vec3 scale) = 0;

    // The rest is for items only.
    virtual Vec2 Size() const = 0;
    virtual void SetSize(Vec2 size) = 0;
    virtual Vec2 ParentSize() const = 0;
    /// Between window pixels and a point measured from the item's top left corner.
    virtual Vec2 ToScreen(Vec2 point) const = 0;
    virtual Vec2 FromScreen(Vec2 point) const = 0;
    virtual void RebuildLayout() = 0;
};

/// What the engine needs of the toolkit that draws it. A service.
class Host {
public:
    virtual ~Host() = default;

    /// Throws `LoadError`.
    virtual std::shared_ptr<Template> LoadTemplate(const std::string& url) = 0;
    virtual std::unique_ptr<Peer> CreatePeer(PeerKind kind) = 0;

    /// Delivers pending input and whatever else the toolkit has queued.
    virtual void PumpEvents() = 0;
    virtual void Draw() = 0;

    /// In pixels. Screen positions run from the lower left corner.
    virtual Vec2 ScreenSize() const = 0;
    /// The topmost object that would take a press there.
    virtual Ref<SceneObject> HitTest(Vec2 screenPosition) const = 0;
    /// A picture's own size in pixels, read from its file; none when the URL leads to no picture.
    virtual std::optional<Vec2> PictureSize(const std::string& url) const = 0;
    /// A PNG picture of a visible item and its children; empty when nothing can be drawn.
    virtual Bytes CapturePng(Peer& item, int width, int height) = 0;
    /// A PNG picture of the 3D scene as the screen shows it, without the interface over it.
    virtual Bytes CaptureScenePng() = 0;
    virtual void Minimise() = 0;
    /// After the next drawing, lets go of what the drawing still keeps for objects that have gone, as after a scene
    /// was unloaded.
    virtual void ReleaseUnusedDrawingResources() = 0;
};

} // namespace Engine
