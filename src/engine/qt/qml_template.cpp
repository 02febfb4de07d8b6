/*
 * Builds scene objects and their components from QML. Build first has Create make the document,
 * with root items parented and inactive items hidden before bindings run. SceneBuilder then walks
 * the visual tree, adding objects and attaching behaviours as it goes, and binds the behaviours'
 * fields only when the whole tree stands. A LoadError during the walk or the binding destroys the
 * roots made so far and is thrown on with the file's path in front.
 */
#include "engine/qt/qml_template.h"

#include "engine/qt/qml_types.h"
#include "engine/qt/qt_peer.h"
#include "engine/qt/value_conversion.h"
#include "engine/scene/layers.h"
#include "engine/ui/rect_transform.h"

#include <QFileInfo>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>

namespace Engine {
namespace {

// Goes by the file in which the object was written: a kit control placed in a screen has the
// screen's context, while the parts that the control is made of have the kit's. An object without
// a context counts as a part.
bool IsInsideKitControl(const QObject& object) {
    const QQmlContext* context = qmlContext(&object);
    if (!context)
        return true;
    const QString path = context->baseUrl().path();
    return path.contains("/ui/Kit/") || path.contains("/ui/Kit3D/");
}

// Prefers objectName, then the QML id, then the fallback.
std::string NameOf(const QObject& object, const std::string& fallback) {
    QString name = object.objectName();
    if (const QQmlContext* context = qmlContext(&object); name.isEmpty() && context)
        name = context->nameForObject(&object);
    return name.isEmpty() ? fallback : name.toStdString();
}

// Cuts the class name at the first underscore and drops the toolkit's prefixes:
// "PauseMenu_QMLTYPE_12" gives "PauseMenu" and "QQuickText" gives "Text". "QQuick3D" has to go
// before "QQuick", or "QQuick3DModel" would end as "3DModel".
std::string TypeNameOf(const QObject& object) {
    return QString(object.metaObject()->className())
        .section('_', 0, 0)
        .remove("QQuick3D")
        .remove("QQuick")
        .toStdString();
}

/// Gives the items and nodes of one freshly created QML document their scene objects and components.
class SceneBuilder {
public:
    explicit SceneBuilder(Document document) : _document(std::move(document)) {}

    SceneObject& AddObject(QObject& visual, SceneObject* parent, std::string name, bool isRoot) {
        SceneObject& object =
            SceneObject::BeginConstruction(std::move(name), parent, MakePeer(visual, _document), isRoot);
        LinkSceneObject(object);
        // Recorded before the steps below, which can throw, so that Build can destroy a half-built
        // root.
        if (isRoot)
            roots.emplace_back(object);
        // Attached ahead of Scan, because a behaviour of type "RectTransform" binds to this one
        // instead of making its own.
        if (PeerKindOf(visual) == PeerKind::Item)
            object.Attach(MakeComponent<RectTransform>());

        // The false asks for the attached object without creating it, so this is null where the
        // author wrote no scene settings; the object is then active, unsealed and without a layer
        // name.
        const auto* authored =
            qobject_cast<SceneAttachment*>(qmlAttachedPropertiesObject<SceneElement>(&visual, false));
        ApplyLayer(object, authored ? authored->layer.toStdString() : "", isRoot);
        if (authored)
            object.SetTag(authored->tag.toStdString());
        const bool sealed = authored && authored->sealed;
        if (sealed)
            RefuseBehavioursBelow(visual, false);
        // A sealed object still gets the behaviours written directly on it; only the walk into its
        // children is left out.
        Scan(visual, object, !sealed);
        if (authored && !authored->active)
            object.SetActive(false);
        return object;
    }

    // Runs after every root is added, so all objects and components of the document exist before
    // the first Bind. Disabling comes after binding, so a disabled behaviour has its fields too.
    void BindBehaviours() const {
        for (const BehaviourElement* behaviour : _behaviours) {
            Component& component = *behaviour->component;
            try {
                const Value record = FromVariant(behaviour->fields);
                Fields fields(record);
                component.Bind(fields);
                fields.CheckAllUsed();
            } catch (const LoadError& error) {
                throw LoadError(fmt::format("{} on {}: {}", behaviour->type.toStdString(), component.GetObject().Name(),
                                            error.what()));
            }
            if (!behaviour->enabled)
                component.SetEnabled(false);
        }
    }

    std::vector<Ref<SceneObject>> roots;

private:
    /// Without a layer of its own, an object takes that of its parent in the same file.
    static void ApplyLayer(SceneObject& object, const std::string& name, bool isRoot) {
        // A parent's layer is already set here, since AddObject applies it before scanning the
        // children. If a root's name resolves to layer 5, an unmarked child also gets 5; an
        // unnamed root gets 0, whatever the layer of the parent given to Build.
        const std::optional<int> layer = !name.empty() ? Layers::FromName(name) : isRoot ? 0 : object.Parent()->Layer();
        if (!layer)
            throw LoadError(fmt::format("unknown layer \"{}\"", name));
        if (*layer != 0)
            object.SetLayer(*layer);
    }

    void Scan(QObject& visual, SceneObject& owner, bool descend) {
        std::vector<QObject*> children;
        // Items are taken from the visual tree and nodes from the QObject children. The loop below
        // passes over items, so none is added twice.
        if (const auto* item = qobject_cast<QQuickItem*>(&visual))
            std::ranges::copy(item->childItems(), std::back_inserter(children));
        for (QObject* child : visual.children()) {
            if (auto* behaviour = qobject_cast<BehaviourElement*>(child))
                AddBehaviour(*behaviour, owner);
            else if (PeerKindOf(*child) == PeerKind::Node)
                children.push_back(child);
        }
        // A 3D view's own behaviours are attached by now, but its contents get no scene objects.
        if (!descend || visual.inherits("QQuick3DViewport"))
            return;

        for (QObject* child : children) {
            // The repeater's delegates are its siblings in the visual tree, so they are met in
            // this same loop.
            if (child->inherits("QQuickRepeater"))
                continue;
            const auto* authored =
                qobject_cast<SceneAttachment*>(qmlAttachedPropertiesObject<SceneElement>(child, false));
            // A control's inner part gets no scene object. Its behaviours go to the nearest object
            // above, and so do authored items found deeper: a label that a screen puts inside a
            // kit panel becomes a child of the panel's object, however many inner items lie
            // between.
            if (!IsInsideKitControl(*child))
                AddObject(*child, &owner, NameOf(*child, TypeNameOf(*child)), false);
            else if (!authored || !authored->sealed)
                Scan(*child, owner, true);
            else
                RefuseBehavioursBelow(*child, true);
        }
    }

    /// Nothing below a sealed object becomes a scene object, so a behaviour written there would never be attached: that
    /// is an authoring error, not a silent drop. Those that the kit's controls carry inside themselves are looks of the
    /// control, which sealing leaves out on purpose; so are the sealed object's own, when it is a control's inside.
    static void RefuseBehavioursBelow(const QObject& sealed, bool ownToo) {
        for (const BehaviourElement* behaviour : sealed.findChildren<BehaviourElement*>()) {
            // A behaviour whose condition is false is passed over, as AddBehaviour would not
            // attach it either.
            if (!behaviour->when || IsInsideKitControl(*behaviour) || (!ownToo && behaviour->parent() == &sealed))
                continue;
            const QObject* host = behaviour->parent();
            throw LoadError(fmt::format("behaviour \"{}\" on \"{}\" lies below \"{}\", which is sealed, so it would "
                                        "never be attached",
                                        behaviour->type.toStdString(), NameOf(*host, TypeNameOf(*host)),
                                        NameOf(sealed, TypeNameOf(sealed))));
        }
    }

    // The condition is read once, during the build. When it is false, the behaviours nested in
    // this one are left out as well.
    void AddBehaviour(BehaviourElement& behaviour, SceneObject& owner) {
        if (!behaviour.when)
            return;
        if (behaviour.type == "RectTransform")
            behaviour.component = owner.GetRect();
        else if (auto component = MakeComponentByName(behaviour.type.toStdString()))
            behaviour.component = owner.Attach(std::move(component), MakeElement(behaviour));
        else
            throw LoadError(fmt::format("unknown behaviour type \"{}\"", behaviour.type.toStdString()));
        // Listed before its nested behaviours, which go on the same owner, so the outer one is
        // bound first.
        _behaviours.push_back(&behaviour);
        for (BehaviourElement* nested : behaviour.behaviours)
            AddBehaviour(*nested, owner);
    }

    Document _document;
    std::vector<BehaviourElement*> _behaviours;
};

// Holds either a component that it loaded and owns, or one that belongs to someone else and may be
// deleted before the template.
class QmlTemplate final : public Template {
public:
    QmlTemplate(QQmlComponent& component, std::unique_ptr<QQmlComponent> owned)
        : _component(&component), _owned(std::move(owned)), _file(component.url().path().toStdString()) {
        name = _owned ? QFileInfo(component.url().path()).completeBaseName().toStdString() : NameOf(component, "Copy");
    }

    std::vector<Ref<SceneObject>> Build(SceneObject* parent) override {
        const Document document = Create(parent);
        SceneBuilder builder(document);
        try {
            if (const auto* scene = qobject_cast<SceneElement*>(document.get())) {
                for (QObject* root : scene->objects) {
                    if (PeerKindOf(*root))
                        builder.AddObject(*root, parent, NameOf(*root, TypeNameOf(*root)), true);
                }
            } else if (PeerKindOf(*document)) {
                // The QML id is not used here: a root without an objectName takes the template's
                // name, such as "PauseMenu" for PauseMenu.qml.
                const QString given = document->objectName();
                builder.AddObject(*document, parent, given.isEmpty() ? name : given.toStdString(), true);
            } else {
                throw LoadError("the root is no item, node or scene");
            }
            builder.BindBehaviours();
        } catch (const LoadError& error) {
            for (const Ref<SceneObject>& root : builder.roots)
                Destroy(root);
            throw LoadError(_file + ": " + error.what());
        }
        return builder.roots;
    }

private:
    /// Root items get their parent before their bindings first run, so that those may use it.
    Document Create(SceneObject* parent) const {
        // The QPointer turns null when a wrapped component is deleted; the name and path in this
        // message were copied at construction.
        if (!_component)
            throw LoadError(_file + ": the owner of the template \"" + name + "\" is gone");
        // A component declared inside a document is created in that document's context, so its
        // bindings can use the ids around it. One loaded from a URL has no such context and takes
        // the engine's root context.
        QQmlContext* context = _component->creationContext();
        Document document(_component->beginCreate(context ? context : _component->engine()->rootContext()));
        if (!document)
            throw LoadError(_component->errorString().trimmed().toStdString());

        // Keeps the QML garbage collector from deleting the document while C++ holds it.
        QQmlEngine::setObjectOwnership(document.get(), QQmlEngine::CppOwnership);
        const auto* scene = qobject_cast<SceneElement*>(document.get());
        for (QObject* root : scene ? scene->objects : QList{document.get()}) {
            if (auto* item = qobject_cast<QQuickItem*>(root)) {
                item->setParentItem(ContainerFor(parent));
                HideInactive(*item);
            }
        }
        // Bindings first run here, so the parenting and hiding above must stay ahead of it.
        _component->completeCreate();
        return document;
    }

    /// Items that start inactive are hidden before bindings first run too, so that nothing on them that waits to be
    /// shown, such as a picture, is made meanwhile.
    static void HideInactive(QQuickItem& root) {
        QList<QQuickItem*> items = root.findChildren<QQuickItem*>();
        // findChildren does not return the root itself.
        items.prepend(&root);
        for (QQuickItem* item : items) {
            const auto* authored =
                qobject_cast<SceneAttachment*>(qmlAttachedPropertiesObject<SceneElement>(item, false));
            if (authored && !authored->active)
                item->setVisible(false);
        }
    }

    QPointer<QQmlComponent> _component;
    std::unique_ptr<QQmlComponent> _owned;
    std::string _file;
};

} // namespace

std::shared_ptr<Template> LoadQmlTemplate(QQmlEngine& engine, const QUrl& url) {
    // Nothing here waits for a load to finish: a component that is not ready at once counts as
    // failed.
    auto component = std::make_unique<QQmlComponent>(&engine, url, QQmlComponent::PreferSynchronous);
    if (!component->isReady())
        throw LoadError(component->errorString().trimmed().toStdString());
    // Moving the pointer hands over ownership but leaves the component where it is, so this
    // reference stays valid.
    QQmlComponent& loaded = *component;
    return std::make_shared<QmlTemplate>(loaded, std::move(component));
}

std::shared_ptr<Template> WrapComponent(QQmlComponent& component) {
    // The null owner leaves the component's lifetime to the caller, and makes the template take
    // its name from the component rather than the file.
    return std::make_shared<QmlTemplate>(component, nullptr);
}

} // namespace Engine
