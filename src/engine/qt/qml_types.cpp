/*
 * Connects QML to the engine: one registration call makes the element types and the `Game`
 * singleton importable, and the singleton's methods turn QML strings and objects into engine
 * calls, logging a fault where a target or file is not found.
 */
#include "engine/qt/qml_types.h"

#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/qt/qml_types_3d.h"
#include "engine/qt/qt_peer.h"

namespace Engine {

void GameElement::SetTime(double seconds) {
    _time = seconds;
    Q_EMIT timeChanged();
}

void GameElement::send(QObject* target, const QString& method, const QString& argument) const {
    if (const Ref<SceneObject> object = SceneObjectOf(target))
        object->SendMessage(method.toStdString(), argument.toStdString());
    else
        Log::Fault("{} was sent to something that is no scene object", method.toStdString());
}

QUrl GameElement::sprite(const QString& path) const {
    const Sprite found = Resources::LoadSprite(path.toStdString());
    // An empty path asks for no picture, so it is not logged as a fault.
    if (!found && !path.isEmpty())
        Log::Fault("There is no picture \"{}\"", path.toStdString());
    return QString::fromStdString(found.url);
}

QUrl GameElement::shader(const QString& name) const {
    // The name "glow" looks for "ui/shaders/glow.frag" with the ending ".qsb", Qt's format for
    // compiled shaders.
    const auto file = Resources::FindFile("ui/shaders/" + name.toStdString() + ".frag", ".qsb");
    if (!file)
        Log::Fault("There is no shader \"{}\"", name.toStdString());
    return file ? QUrl::fromLocalFile(QString::fromStdString(*file)) : QUrl();
}

void BackgroundWorkElement::SetPending(bool pending) {
    // Setting the value it already has neither replaces the work held nor emits the signal.
    if (pending == Pending())
        return;
    if (pending)
        _work.emplace();
    else
        _work.reset();
    Q_EMIT pendingChanged();
}

void RegisterQmlTypes() {
    RegisterQmlTypes3D();
    qmlRegisterType<BehaviourElement>("Engine", 1, 0, "Behaviour");
    qmlRegisterType<SceneElement>("Engine", 1, 0, "Scene");
    qmlRegisterType<BackgroundWorkElement>("Engine", 1, 0, "BackgroundWork");
    // The QML engine makes the singleton when it is first asked for and owns it.
    qmlRegisterSingletonType<GameElement>("Engine", 1, 0, "Game",
                                          [](QQmlEngine*, QJSEngine*) { return new GameElement; });
}

} // namespace Engine
