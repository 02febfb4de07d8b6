/*
 * Maintains the tree of scene objects and keeps their peers in step with it. A parent's child
 * list, or the world's root list, owns each object. Construction has two stages: the first links
 * an object into the tree, the second lifts the construction flag from the whole subtree and lets
 * its components wake. Moves within the tree go through `Detach` and `Siblings`, after which the
 * peer is placed or stacked to match. Changes of activity settle the state of the tree first and
 * call component hooks afterwards.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Predicate>
Ref<SceneObject> FindActive(Predicate matches) {
    // Searches root by root, parents before children, and returns the first match. Inactive
    // branches are left out.
    for (const Ref<SceneObject>& root : AllRootObjects()) {
        for (const Ref<SceneObject>& object : root->Subtree(false)) {
            if (matches(*object))
                return object;
        }
    }
    return {};
}

void SetMembership(std::vector<const Component*>& members, const Component& component, bool isMember) {
    // Removing first keeps a component in the list at most once, so hiding twice is undone by
    // showing once.
    std::erase(members, &component);
    if (isMember)
        members.push_back(&component);
}

/// A scale of zero has no inverse; the axis collapses instead of becoming infinite.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    return {scale.x == 0 ? 0 : value.x / scale.x, scale.y == 0 ? 0 : value.y / scale.y,
            scale.z == 0 ? 0 : value.z / scale.z};
}

} // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = BeginConstruction(std::move(name), parent.Get(), nullptr, false);
    object.FinishConstruction(nullptr);
    return object;
}

SceneObject& SceneObject::BeginConstruction(std::string name, SceneObject* parent, std::unique_ptr<Peer> peer,
                                            bool isTemplateRoot) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject& object = *owned;
    object._underConstruction = true;
    object._parent = parent;
    object._scene = Global<World>().SceneForNewRoots();
    object._activeInHierarchy = !parent || parent->_activeInHierarchy;
    object._peer = std::move(peer);
    // `Siblings` depends on `_parent`, which must be set by now. The list takes ownership, and the
    // reference stays valid because only the pointer moves.
    object.Siblings().push_back(std::move(owned));
    if (object._peer && (isTemplateRoot || !object.PeerFollowsParent()))
        object.PlacePeer();
    return object;
}

void SceneObject::FinishConstruction(std::shared_ptr<Template> source) {
    _source = std::move(source);
    // The flags of the whole subtree are cleared before any component is refreshed: `Refresh`
    // ignores objects under construction, and a waking component should find its relatives
    // complete.
    for (const Ref<SceneObject>& object : Subtree())
        object->_underConstruction = false;
    RefreshActivation();
}

SceneObject::~SceneObject() {
    EndLifetime();
    // The children are destroyed here, while this object's other members still exist.
    _children.clear();
}

Ref<SceneObject> SceneObject::Find(std::string_view name) {
    return FindActive([&](const SceneObject& object) { return object._name == name; });
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    return FindActive([&](const SceneObject& object) { return object._tag == tag; });
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    _layer = layer;
    if (_peer)
        _peer->SetLayer(layer);
}

void SceneObject::SetActive(bool active) {
    const bool changed = std::exchange(_activeSelf, active) != active;
    if (changed)
        RefreshActivation();
    // Needed even if nothing changed in the hierarchy: under an inactive parent
    // `UpdateActiveState` returns early, yet a peer that follows its parent's shows `_activeSelf`,
    // which may have changed.
    ShowPeer();
}

void SceneObject::UpdateActiveState() {
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    // The children depend on this value and their own switch, so if it is unchanged, the branch
    // below needs no visit.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    // A peer that follows its parent's takes its visibility from `_activeSelf`, so an ancestor's
    // change alone does not alter it.
    if (_peer && (!_activeSelf || !PeerFollowsParent()))
        ShowPeer();
    for (const auto& child : _children)
        child->UpdateActiveState();
}

void SceneObject::RefreshActivation() {
    // The activity of the whole branch is settled before the first hook runs, so no hook sees it
    // half updated.
    UpdateActiveState();
    for (const Ref<SceneObject>& object : Subtree()) {
        // Counted by index, with the size read each time, because a hook may attach a component
        // and so reallocate the list.
        for (size_t i = 0; i < object->_components.size(); ++i)
            object->_components[i]->Refresh();
    }
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : Global<World>().Roots();
}

// Hands ownership to the caller and leaves `_parent` as it was. The caller must put the object
// into a list again, or it is destroyed with the returned pointer.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
    // `IsWithin` counts the object itself, so making it its own parent is refused too. The check
    // comes before any change.
    if (parent && parent->IsWithin(*this))
        throw std::invalid_argument("\"" + _name + "\" cannot be placed inside itself");
    if (parent.Get() == _parent)
        return;

    const bool isItem = _peer && _peer->Kind() == PeerKind::Item;
    // The pose and screen position depend on the old parent, so they are read before the object is
    // detached.
    const Pose world = WorldPose();
    const Vec2 onScreen = isItem && keepWorldPose ? GetRect().ScreenPosition() : Vec2(0);
    // The last assignment comes from the topmost ancestor, so the object takes the scene of the
    // root it leaves: under B under A, it ends with A's.
    for (const SceneObject* ancestor = _parent; ancestor; ancestor = ancestor->_parent)
        _scene = ancestor->_scene;

    std::unique_ptr<SceneObject> self = Detach();
    _parent = parent.Get();
    Siblings().push_back(std::move(self));
    // Comes before the pose is restored, as the setters below write positions relative to the new
    // parent.
    PlacePeer();

    if (keepWorldPose && isItem) {
        GetRect().SetScreenPosition(onScreen);
    } else if (keepWorldPose) {
        SetPosition(world.position);
        SetRotation(world.rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
        SetLocalScale(_parent ? Unscale(world.scale, _parent->WorldPose().scale) : world.scale);
    }
    RefreshActivation();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : _children)
        children.emplace_back(*child);
    return children;
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? _children[static_cast<size_t>(index)].get() : nullptr;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    // Without a slash, `substr` yields the whole path, the last step. "Panel/Button" looks for
    // "Panel" here and for "Button" within it.
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name == path.substr(0, slash))
            return slash == path.npos ? Ref<SceneObject>(*child) : child->FindChild(path.substr(slash + 1));
    }
    return {};
}

std::vector<Ref<SceneObject>> SceneObject::Subtree(bool includeInactive) {
    std::vector<Ref<SceneObject>> objects;
    Collect(objects, includeInactive);
    return objects;
}

void SceneObject::Collect(std::vector<Ref<SceneObject>>& objects, bool includeInactive) {
    // Stopping here loses no active object, since nothing below an inactive one is active.
    if (!includeInactive && !_activeInHierarchy)
        return;
    objects.emplace_back(this);
    for (const auto& child : _children)
        child->Collect(objects, includeInactive);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::unique_ptr<SceneObject> self = Detach();
    auto& siblings = Siblings();
    // The index counts the siblings without this object: moving A to 2 in A, B, C inserts it
    // behind B and C. An index of 99 is clamped to the same place.
    const auto place =
        siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), std::move(self));
    if (!_peer)
        return;

    const auto isAlike = [this](const auto& other) { return other->_peer && other->_peer->Kind() == _peer->Kind(); };
    // Peers are stacked only among siblings of the same kind. The next such sibling is tried
    // first, then the nearest before; the reversed iterator starts just ahead of `place`. With
    // neither, the stacking is left alone.
    if (const auto next = std::find_if(std::next(place), siblings.end(), isAlike); next != siblings.end())
        _peer->StackBefore(*(*next)->_peer);
    else if (const auto last = std::find_if(std::reverse_iterator(place), siblings.rend(), isAlike);
             last != siblings.rend())
        _peer->StackAfter(*(*last)->_peer);
}

Vec3 SceneObject::LocalPosition() const {
    return _peer ? _peer->Position() : _pose.position;
}
Quat SceneObject::LocalRotation() const {
    return _peer ? _peer->Rotation() : _pose.rotation;
}
Vec3 SceneObject::LocalScale() const {
    return _peer ? _peer->Scale() : _pose.scale;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    // Kept even when there is no peer yet, as `EnsurePeer` hands the stored pose to one that is
    // created later.
    _pose.position = position;
    if (_peer)
        _peer->SetPosition(position);
}

void SceneObject::SetLocalRotation(Quat rotation) {
    _pose.rotation = rotation;
    if (_peer)
        _peer->SetRotation(rotation);
}

void SceneObject::SetLocalScale(Vec3 scale) {
    _pose.scale = scale;
    if (_peer)
        _peer->SetScale(scale);
}

Pose SceneObject::WorldPose() const {
    if (!_parent)
        return {LocalPosition(), LocalRotation(), LocalScale()};
    const Pose parent = _parent->WorldPose();
    // Scale applies first, then rotation, then the offset: with an unrotated parent at 10 scaled
    // by 2, a local 3 lands at 16.
    return {parent.position + parent.rotation * (parent.scale * LocalPosition()), parent.rotation * LocalRotation(),
            parent.scale * LocalScale()};
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    const Pose pose = WorldPose();
    return pose.position + pose.rotation * (pose.scale * local);
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Pose pose = WorldPose();
    // Undoes `TransformPoint` in reverse order: from 16, with the object at 10 and scaled by 2, it
    // returns 3.
    return Unscale(glm::inverse(pose.rotation) * (world - pose.position), pose.scale);
}

RectTransform& SceneObject::GetRect() {
    EnsurePeer(PeerKind::Item);
    return *GetOrAddComponent<RectTransform>();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, std::unique_ptr<Element> element) {
    // Attaching sets the link to the object but wakes nothing; that is left to a later `Refresh`.
    component->_object = this;
    component->_element = std::move(element);
    return *_components.emplace_back(std::move(component));
}

std::vector<Component*> SceneObject::Components() const {
    std::vector<Component*> components;
    for (const auto& component : _components)
        components.push_back(component.get());
    return components;
}

void SceneObject::SendMessage(std::string_view method, const std::string& argument) {
    // Walks a copy of the list, so a handler may attach components without disturbing the loop;
    // those do not get this message.
    for (Component* component : Components()) {
        if (component->_awake)
            Log::Guarded(typeid(*component), [&] { component->OnMessage(method, argument); });
    }
}

void SceneObject::KeepAcrossScenes() {
    // Must come first: `SetParent` takes over the old root's scene and would overwrite a `_scene`
    // cleared earlier.
    SetParent(nullptr, true);
    _scene.clear();
}

void SceneObject::SetHiddenBy(const Component& component, bool hidden) {
    SetMembership(_hiddenBy, component, hidden);
    ShowPeer();
}

void SceneObject::SetInputBlockedBy(const Component& component, bool blocked) {
    SetMembership(_inputBlockedBy, component, blocked);
    if (_peer)
        _peer->SetInputEnabled(_inputBlockedBy.empty());
}

void SceneObject::EnsurePeer(PeerKind kind) {
    // An existing peer is kept, whatever kind is asked for.
    if (_peer)
        return;
    _peer = Service<Host>().CreatePeer(kind);
    _peer->SetPosition(_pose.position);
    _peer->SetRotation(_pose.rotation);
    _peer->SetScale(_pose.scale);
    PlacePeer();
    ShowPeer();
    // The index stays the same; the call is made to stack the new peer among those of its
    // siblings.
    SetSiblingIndex(SiblingIndex());
}

void SceneObject::PlacePeer() {
    if (!_peer)
        return;
    // A parent without a peer gets one of this kind, and its own parent in turn, up to the root. A
    // parent with the other kind keeps it, and this peer then goes to the root of its kind.
    if (_parent)
        _parent->EnsurePeer(_peer->Kind());
    _peer->SetParent(PeerFollowsParent() ? _parent->_peer.get() : nullptr);
    if (!PeerFollowsParent() || !_underConstruction)
        ShowPeer();
}

bool SceneObject::PeerFollowsParent() const {
    return _parent && _parent->_peer && _parent->_peer->Kind() == _peer->Kind();
}

void SceneObject::ShowPeer() {
    // A peer outside its parent's peer does not follow it, so the activity of the whole hierarchy
    // decides there. One hiding component is enough to hide either sort.
    if (_peer)
        _peer->SetVisible((PeerFollowsParent() ? _activeSelf : _activeInHierarchy) && _hiddenBy.empty());
}

Ref<SceneObject> Instantiate(const std::shared_ptr<Template>& source, Ref<SceneObject> parent) {
    if (!source)
        ThrowAbsentReference(typeid(Template*));
    const std::vector<Ref<SceneObject>> roots = source->Build(parent.Get());
    // All roots are built before the first is finished, so components that wake in one can already
    // find the others. Only the first root is returned.
    for (const Ref<SceneObject>& root : roots)
        root->FinishConstruction(source);
    return roots.empty() ? nullptr : roots.front();
}

Ref<SceneObject> Instantiate(const SceneObject& original, Ref<SceneObject> parent) {
    // Builds afresh from the template, so changes made to the original since then are not carried
    // over.
    return Instantiate(original.Source(), parent);
}

void Destroy(Ref<SceneObject> object) {
    Global<World>().QueueDestruction(object);
}
void Destroy(Ref<Component> component) {
    Global<World>().QueueDestruction(component);
}

std::vector<Ref<SceneObject>> AllRootObjects() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : Global<World>().Roots())
        roots.emplace_back(*root);
    return roots;
}

} // namespace Engine
