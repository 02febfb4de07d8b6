#pragma once

#include "engine/scene/scene_object.h"

class QObject;
class QQuickItem;

namespace Engine {

/// Owns the root of the QML objects that one instantiation made. They last until the last of their peers goes.
using Document = std::shared_ptr<QObject>;

std::optional<PeerKind> PeerKindOf(const QObject& object);
std::unique_ptr<Peer> MakePeer(QObject& itemOrNode, Document document);
std::unique_ptr<Element> MakeElement(QObject& object);

/// The item that takes the items placed under this object.
QQuickItem* ContainerFor(SceneObject* parent);

void LinkSceneObject(SceneObject& object);
/// Absent for an item or node that has no scene object of its own.
Ref<SceneObject> SceneObjectOf(const QObject* object);
QObject* QtObjectOf(const Element* element);
/// How many peers have gone, with the objects that they showed, since the game started.
size_t PeersGone();

} // namespace Engine
