#pragma once

#include "engine/scene/component.h"

namespace Engine {

class RectTransform;

/// A node of the scene graph: a name, a pose, children and components. The world owns it; hold it by `Ref`.
class SceneObject final : public Object {
public:
    /// A new empty object, under a parent or as a root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    /// The first active object with this name or tag, in any scene.
    static Ref<SceneObject> Find(std::string_view name);
    static Ref<SceneObject> FindWithTag(std::string_view tag);

    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Ref<SceneObject> Parent() const { return _parent; }
    /// Keeps the local pose unless told to keep the world pose.
    void SetParent(Ref<SceneObject> parent, bool keepWorldPose = false);
    std::vector<Ref<SceneObject>> Children() const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<SceneObject> Child(int index) const;
    /// A direct child by name, or a deeper one by a path of names joined by "/".
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// This object and all below it, depth first.
    std::vector<Ref<SceneObject>> Subtree(bool includeInactive = true);
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const;
    void SetLocalRotation(Quat rotation);
    Vec3 LocalScale() const;
    void SetLocalScale(Vec3 scale);
    /// World poses are for 3D objects; a `RectTransform` speaks in screen positions.
    Pose WorldPose() const;
    Vec3 Position() const { return WorldPose().position; }
    void SetPosition(Vec3 position);
    Quat Rotation() const { return WorldPose().rotation; }
    void SetRotation(Quat rotation);
    Vec3 Forward() const { return Rotation() * Math::Forward; }
    Vec3 Up() const { return Rotation() * Math::Up; }
    Vec3 Right() const { return Rotation() * Math::Right; }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// The object's rectangle. Asking for it makes an empty object a UI element.
    RectTransform& GetRect();

    template <class T>
    Ref<T> AddComponent() {
        Component& component = Attach(MakeComponent<T>());
        const Ref<T> result = static_cast<T*>(&component);
        component.Refresh();
        return result;
    }

    std::vector<Component*> Components() const;

    /// `T` may be a base class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (dynamic_cast<T*>(component.get()))
                return Ref<Component>(*component).As<T>();
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    /// Searches this object too.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject>& object : Subtree(includeInactive)) {
            for (const auto& component : object->_components) {
                if (dynamic_cast<T*>(component.get()))
                    found.push_back(Ref<Component>(*component).As<T>());
            }
        }
        return found;
    }

    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) {
        const std::vector<Ref<T>> found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    /// Searches this object too.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    /// Hands the message to every woken component of this object.
    void SendMessage(std::string_view method, const std::string& argument = {});

    /// A root that no scene load or unload destroys.
    void KeepAcrossScenes();
    /// The template that this object is the root of, if any.
    const std::shared_ptr<Template>& Source() const { return _source; }

    /// The item or node that shows this object; null for an empty object.
    Peer* GetPeer() const { return _peer.get(); }
    /// Hides the visual, or takes its input away, for as long as any component asks for it.
    void SetHiddenBy(const Component& component, bool hidden);
    void SetInputBlockedBy(const Component& component, bool blocked);

    /// For template builders: an object whose components stay asleep until `FinishConstruction`.
    static SceneObject& BeginConstruction(std::string name, SceneObject* parent, std::unique_ptr<Peer> peer,
                                          bool isTemplateRoot);
    Component& Attach(std::unique_ptr<Component> component, std::unique_ptr<Element> element = {});
    bool IsUnderConstruction() const { return _underConstruction; }
    void FinishConstruction(std::shared_ptr<Template> source);

private:
    friend class World;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void EnsurePeer(PeerKind kind);
    void PlacePeer();
    bool PeerFollowsParent() const;
    void ShowPeer();
    void UpdateActiveState();
    void RefreshActivation();
    void Collect(std::vector<Ref<SceneObject>>& objects, bool includeInactive);

    std::string _name;
    std::string _tag;
    /// Of a root: the scene that it belongs to; empty when it outlives them all.
    std::string _scene;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _underConstruction = false;
    /// Stands in for the peer's pose while there is no peer.
    Pose _pose;
    std::vector<const Component*> _hiddenBy;
    std::vector<const Component*> _inputBlockedBy;
    std::shared_ptr<Template> _source;
    std::unique_ptr<Peer> _peer;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
};

/// Makes and wakes a template's objects. Throws `LoadError`, naming the file, when it does not fit the code.
Ref<SceneObject> Instantiate(const std::shared_ptr<Template>& source, Ref<SceneObject> parent = {});
/// Another instance, as authored, of the template that `original` is the root of.
Ref<SceneObject> Instantiate(const SceneObject& original, Ref<SceneObject> parent = {});

/// Both take effect at the end of the frame, and ignore an absent target.
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<Component> component);

std::vector<Ref<SceneObject>> AllRootObjects();

/// Every active component of a type, in any scene.
template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : AllRootObjects()) {
        for (const Ref<T>& component : root->GetComponentsInChildren<T>())
            found.push_back(component);
    }
    return found;
}

template <class T>
Ref<T> FindComponent() {
    const std::vector<Ref<T>> found = FindComponents<T>();
    return found.empty() ? nullptr : found.front();
}

template <class T>
Ref<T> Component::GetComponent() const {
    return _object->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return _object->GetComponentInChildren<T>(includeInactive);
}

template <class T>
Ref<T> Component::GetComponentInParent() const {
    return _object->GetComponentInParent<T>();
}

} // namespace Engine
