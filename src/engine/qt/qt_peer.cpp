#include "engine/qt/qt_peer.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/qt/qml_types.h"
#include "engine/qt/qt_host.h"
#include "engine/qt/value_conversion.h"

#include <QPointer>
#include <QQmlProperty>
#include <QQuaternion>
#include <QQuick3DObject>
#include <QQuickItem>

#include "engine/qt/renderer_private.h"

namespace Engine {
namespace {

struct Links {
    std::unordered_map<const QObject*, Ref<SceneObject>> objects;
    size_t peersGone = 0;
};

class QtElement : public virtual Element {
public:
    explicit QtElement(QObject& object) : _object(&object) {}

    QObject* Target() const { return _object; }

    bool Has(const char* property) const override {
        return _object && _object->metaObject()->indexOfProperty(property) >= 0;
    }

    Value Get(const char* name) const override {
        const QQmlProperty property = Find(name);
        return property.isValid() ? FromVariant(property.read()) : Value();
    }

    /// Writing through `QQmlProperty` also ends the authored binding, which would otherwise win the property back.
    void Set(const char* name, const Value& value) override {
        const QQmlProperty property = Find(name);
        if (property.isValid() && !property.write(ToVariant(value, property.propertyMetaType())))
            Log::Fault("{} cannot take that value for \"{}\"", Describe(), name);
    }

    void Connect(const char* signal, const Object& owner, std::function<void()> handler) override {
        const QMetaObject& type = *_object->metaObject();
        int index = type.methodCount() - 1;
        while (index >= 0 &&
               (type.method(index).methodType() != QMetaMethod::Signal || type.method(index).name() != signal))
            --index;
        if (index < 0)
            return Log::Fault("{} has no signal \"{}\"", Describe(), signal);

        const auto* relay =
            new SignalRelay(_object, [lifetime = owner.GetLifetime(), &ownerType = typeid(owner), handler] {
                if (lifetime.IsAlive())
                    Log::Guarded(ownerType, handler);
            });
        const QMetaObject& relayType = SignalRelay::staticMetaObject;
        QObject::connect(_object, type.method(index), relay, relayType.method(relayType.indexOfSlot("Relay()")));
    }

private:
    QQmlProperty Find(const char* name) const {
        const QQmlProperty property(_object, QString::fromLatin1(name));
        if (_object && !property.isValid())
            Log::Fault("{} has no property \"{}\"", Describe(), name);
        return property;
    }

    std::string Describe() const {
        const Ref<SceneObject> object = SceneObjectOf(_object);
        return fmt::format("{} ({})", object ? object->Path() : "An element", _object->metaObject()->className());
    }

    QPointer<QObject> _object;
};

class QtPeer : public Peer, public QtElement {
public:
    QtPeer(QObject& object, Document document) : QtElement(object), _key(&object), _document(std::move(document)) {}
    ~QtPeer() override {
        Global<Links>().objects.erase(_key);
        ++Global<Links>().peersGone;
    }

    /// The engine's 3D side follows this dynamic property.
    void SetLayer(int layer) override { Live().setProperty("sceneLayer", layer); }

protected:
    /// QML can delete an object behind our back, as a `Repeater` does with its delegates.
    QObject& Live() const {
        if (!Target())
            throw AbsentReference("Use of a scene object whose visual is gone");
        return *Target();
    }

private:
    const QObject* _key;
    Document _document;
};

class ItemPeer final : public QtPeer {
public:
    using QtPeer::QtPeer;

    PeerKind Kind() const override { return PeerKind::Item; }

    void SetParent(Peer* parent) override { Item().setParentItem(ContainerFor(parent)); }

    /// A kit control with a frame of its own names the item that takes its children.
    static QQuickItem* ContainerFor(Peer* parent) {
        if (!parent)
            return &Service<QtHost>().UiRoot();
        QQuickItem& item = ItemOf(*parent);
        auto* container = item.property("container").value<QQuickItem*>();
        return container ? container : &item;
    }

    void StackBefore(Peer& sibling) override {
        if (ItemOf(sibling).parentItem() == Item().parentItem())
            Item().stackBefore(&ItemOf(sibling));
    }

    void StackAfter(Peer& sibling) override {
        if (ItemOf(sibling).parentItem() == Item().parentItem())
            Item().stackAfter(&ItemOf(sibling));
    }

    void SetVisible(bool visible) override {
        if (Target())
            Item().setVisible(visible);
    }

    void SetInputEnabled(bool enabled) override { Item().setEnabled(enabled); }
    Vec3 Position() const override { return {Item().x(), -Item().y(), 0}; }
    void SetPosition(Vec3 position) override { Item().setPosition({position.x, -position.y}); }
    Quat Rotation() const override { return Math::AngleAxis(static_cast<float>(-Item().rotation()), Math::Forward); }
    void SetRotation(Quat rotation) override {
        Item().setRotation(-Math::DeltaAngle(0, Math::EulerAngles(rotation).z));
    }
    Vec3 Scale() const override { return Vec3(static_cast<float>(Item().scale())); }
    void SetScale(Vec3 scale) override { Item().setScale(scale.x); }
    Vec2 Size() const override { return {Item().width(), Item().height()}; }

    /// An unchanged side is left alone, so that it goes on following the item's content.
    void SetSize(Vec2 size) override {
        const Vec2 change = glm::abs(size - Size());
        if (change.x > 1e-2f)
            Item().setWidth(size.x);
        if (change.y > 1e-2f)
            Item().setHeight(size.y);
    }

    Vec2 ParentSize() const override {
        const QQuickItem* parent = Item().parentItem();
        return parent ? Vec2(parent->width(), parent->height()) : Vec2(0);
    }

    Vec2 ToScreen(Vec2 point) const override {
        return Service<QtHost>().FromWindow(Item().mapToScene({point.x, -point.y}));
    }

    Vec2 FromScreen(Vec2 point) const override {
        const QPointF local = Item().mapFromScene(Service<QtHost>().ToWindow(point));
        return {local.x(), -local.y()};
    }

    void RebuildLayout() override {
        Polish(Item());
        for (QQuickItem* ancestor = Item().parentItem(); ancestor; ancestor = ancestor->parentItem())
            ancestor->ensurePolished();
    }

private:
    static QQuickItem& ItemOf(const Peer& peer) { return static_cast<const ItemPeer&>(peer).Item(); }
    QQuickItem& Item() const { return static_cast<QQuickItem&>(Live()); }

    static void Polish(QQuickItem& item) {
        for (QQuickItem* child : item.childItems())
            Polish(*child);
        item.ensurePolished();
    }
};

/// The renderer keeps a node of its own for each node that it has drawn, made or changed as the next frame is drawn,
/// from the most recently changed node to the earliest. A drawn node that moves under a parent that has never been
/// drawn comes before that parent, finds no render-side parent to move to, and stays under its old one for good: the
/// car that a race puts under a new carrier stays where the carrier was first, whatever the carrier does after.
/// Nothing is drawn between a race's loading of its cars and their moving while the screen's views are held, but a
/// view that keeps drawing (a mirror's) shows the cars in between. So the new parents are put first, farthest first.
void SyncNewParentsFirst(QQuick3DObject& node) {
    if (!QQuick3DObjectPrivate::get(&node)->spatialNode)
        return;
    for (QQuick3DObject* parent = node.parentItem(); parent; parent = parent->parentItem()) {
        QQuick3DObjectPrivate& state = *QQuick3DObjectPrivate::get(parent);
        if (state.spatialNode || !state.sceneManager)
            return;
        state.removeFromDirtyList();
        state.addToDirtyList();
    }
}

/// Qt's z points towards the viewer, so it mirrors ours: positions change the sign of z, rotations those of x and y.
class NodePeer final : public QtPeer {
public:
    using QtPeer::QtPeer;

    PeerKind Kind() const override { return PeerKind::Node; }

    void SetParent(Peer* parent) override {
        Node().setParentItem(parent ? &static_cast<NodePeer*>(parent)->Node() : &Service<QtHost>().WorldRoot());
        SyncNewParentsFirst(Node());
    }

    void StackBefore(Peer&) override {}
    void StackAfter(Peer&) override {}
    void SetInputEnabled(bool) override {}

    void SetVisible(bool visible) override {
        if (Target())
            Node().setProperty("visible", visible);
    }

    Vec3 Position() const override { return ReadVector(Properties().position) * Vec3(1, 1, -1); }
    void SetPosition(Vec3 p) override { Properties().position.write(&Node(), QVector3D(p.x, p.y, -p.z)); }
    Vec3 Scale() const override { return ReadVector(Properties().scale); }
    void SetScale(Vec3 s) override { Properties().scale.write(&Node(), QVector3D(s.x, s.y, s.z)); }
    void SetRotation(Quat q) override { Properties().rotation.write(&Node(), QQuaternion(q.w, -q.x, -q.y, q.z)); }

    Quat Rotation() const override {
        const auto q = Properties().rotation.read(&Node()).value<QQuaternion>();
        return {q.scalar(), -q.x(), -q.y(), q.z()};
    }

    Vec2 Size() const override { return {}; }
    void SetSize(Vec2) override {}
    Vec2 ParentSize() const override { return {}; }
    Vec2 ToScreen(Vec2 point) const override { return point; }
    Vec2 FromScreen(Vec2 point) const override { return point; }
    void RebuildLayout() override {}

private:
    struct PoseProperties {
        QMetaProperty position, rotation, scale;
    };

    /// The node class has no public header, and looking properties up by name for every car part is too slow.
    const PoseProperties& Properties() const {
        static const PoseProperties properties = [this] {
            const QMetaObject* type = Node().metaObject();
            while (qstrcmp(type->className(), "QQuick3DNode") != 0)
                type = type->superClass();
            const auto named = [type](const char* name) { return type->property(type->indexOfProperty(name)); };
            return PoseProperties{named("position"), named("rotation"), named("scale")};
        }();
        return properties;
    }

    Vec3 ReadVector(const QMetaProperty& property) const {
        const auto v = property.read(&Node()).value<QVector3D>();
        return {v.x(), v.y(), v.z()};
    }

    QQuick3DObject& Node() const { return static_cast<QQuick3DObject&>(Live()); }
};

} // namespace

std::optional<PeerKind> PeerKindOf(const QObject& object) {
    if (qobject_cast<const QQuickItem*>(&object))
        return PeerKind::Item;
    return object.inherits("QQuick3DNode") ? std::optional(PeerKind::Node) : std::nullopt;
}

std::unique_ptr<Peer> MakePeer(QObject& itemOrNode, Document document) {
    if (PeerKindOf(itemOrNode) == PeerKind::Item)
        return std::make_unique<ItemPeer>(itemOrNode, std::move(document));
    return std::make_unique<NodePeer>(itemOrNode, std::move(document));
}

std::unique_ptr<Element> MakeElement(QObject& object) {
    return std::make_unique<QtElement>(object);
}

QQuickItem* ContainerFor(SceneObject* parent) {
    Peer* peer = parent ? parent->GetPeer() : nullptr;
    return ItemPeer::ContainerFor(peer && peer->Kind() == PeerKind::Item ? peer : nullptr);
}

void LinkSceneObject(SceneObject& object) {
    Global<Links>().objects[QtObjectOf(object.GetPeer())] = object;
}

size_t PeersGone() {
    return Global<Links>().peersGone;
}

Ref<SceneObject> SceneObjectOf(const QObject* object) {
    const auto& objects = Global<Links>().objects;
    const auto found = objects.find(object);
    return found == objects.end() ? nullptr : found->second;
}

QObject* QtObjectOf(const Element* element) {
    const auto* qtElement = dynamic_cast<const QtElement*>(element);
    return qtElement ? qtElement->Target() : nullptr;
}

} // namespace Engine
