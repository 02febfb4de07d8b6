#pragma once

// moc cannot parse the standard library's concepts.
#ifndef Q_MOC_RUN
#include "engine/core/background_work.h"
#include "engine/scene/scene_object.h"
#endif

#include <QQmlEngine>
#include <QQmlListProperty>
#include <QUrl>
#include <QVariant>

namespace Engine {

/// `Behaviour`: attaches a component to the object that it is declared in. Behaviours declared inside it attach to
/// the same object, after it, so that one file can hand a control a set of components that refer to each other.
class BehaviourElement : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString type MEMBER type NOTIFY changed)
    Q_PROPERTY(QVariant fields MEMBER fields NOTIFY changed)
    Q_PROPERTY(bool enabled MEMBER enabled NOTIFY changed)
    Q_PROPERTY(bool when MEMBER when NOTIFY changed)
    Q_PROPERTY(QQmlListProperty<Engine::BehaviourElement> behaviours READ Behaviours)
    Q_CLASSINFO("DefaultProperty", "behaviours")

public:
    using QObject::QObject;

    QQmlListProperty<BehaviourElement> Behaviours() { return {this, &behaviours}; }

    QList<BehaviourElement*> behaviours;
    QString type;
    QVariant fields;
    bool enabled = true;
    bool when = true;
    Ref<Component> component;

Q_SIGNALS:
    void changed();
};

/// `Scene.active` and its kin: what an item or node says about its scene object. Read once, on loading.
class SceneAttachment : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active MEMBER active)
    Q_PROPERTY(bool sealed MEMBER sealed)
    Q_PROPERTY(QString tag MEMBER tag)
    Q_PROPERTY(QString layer MEMBER layer)

public:
    using QObject::QObject;

    bool active = true;
    bool sealed = false;
    QString tag;
    QString layer;
};

/// `Scene`: the root of a file with several root objects.
class SceneElement : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<QObject> objects READ Objects)
    Q_CLASSINFO("DefaultProperty", "objects")
    QML_ATTACHED(SceneAttachment)

public:
    using QObject::QObject;

    static SceneAttachment* qmlAttachedProperties(QObject* object) { return new SceneAttachment(object); }
    QQmlListProperty<QObject> Objects() { return {this, &objects}; }

    QList<QObject*> objects;
};

/// `Game`: what templates may ask of the engine.
class GameElement : public QObject {
    Q_OBJECT
    Q_PROPERTY(double time MEMBER _time NOTIFY timeChanged)
    /// How far in from the left and the right edge a panel of the desktop stands over the window, in the layout's
    /// units; 0 for none. Screens keep what must stay readable clear of it.
    Q_PROPERTY(double coverLeft MEMBER _coverLeft NOTIFY coverChanged)
    Q_PROPERTY(double coverRight MEMBER _coverRight NOTIFY coverChanged)
    /// How far down from the top that panel reaches; 0 for none.
    Q_PROPERTY(double coverBottom MEMBER _coverBottom NOTIFY coverChanged)

public:
    using QObject::QObject;

    void SetTime(double seconds);
    Q_INVOKABLE void send(QObject* target, const QString& method, const QString& argument = {}) const;
    Q_INVOKABLE QUrl sprite(const QString& path) const;
    /// Of a fragment shader in ui/shaders.
    Q_INVOKABLE QUrl shader(const QString& name) const;

Q_SIGNALS:
    void timeChanged();
    void coverChanged();

private:
    double _time = 0;
    double _coverLeft = 0;
    double _coverRight = 0;
    double _coverBottom = 0;
};

/// `BackgroundWork`: holds a `BackgroundWork` while `pending`, for what Qt does on a thread of its own, such as drawing
/// a picture.
class BackgroundWorkElement : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool pending READ Pending WRITE SetPending NOTIFY pendingChanged)

public:
    using QObject::QObject;

    bool Pending() const { return _work.has_value(); }
    void SetPending(bool pending);

Q_SIGNALS:
    void pendingChanged();

private:
    std::optional<BackgroundWork> _work;
};

/// Lets a plain function listen to a signal that is known only by name.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    SignalRelay(QObject* parent, std::function<void()> handler) : QObject(parent), _handler(std::move(handler)) {}

public Q_SLOTS:
    void Relay() { _handler(); }

private:
    std::function<void()> _handler;
};

/// Makes these available as `import Engine`.
void RegisterQmlTypes();

} // namespace Engine
