/*
 * Joins the framework's AR session to the scene: it switches the session, keeps an ARPlane object
 * for each reported id, casts rays, holds reference points and moves the camera's object with the
 * phone. Plane reports and light estimates come in through events that the managers join in
 * OnAwake and leave in OnDestroy, while the camera's pose is asked for in each late update.
 */
#include "ar/session/ar_session.h"

#include "engine/cameras/camera.h"
#include "engine/data/resources.h"
#include "engine/scene/layers.h"

namespace Nimbra {

REGISTER_COMPONENT(ARSession);
REGISTER_COMPONENT(ARPlaneManager);
REGISTER_COMPONENT(ARRaycastManager);
REGISTER_COMPONENT(ARReferencePointManager);
REGISTER_COMPONENT(ARCameraManager);

Platform::ARFramework& ARSession::Framework() {
    return Service<Platform::ARFramework>();
}

void ARSession::OnAwake() {
    // The scene's session starts switched off; whoever runs it switches it on.
    SetEnabled(false);
}

void ARSession::OnEnable() {
    Framework().SetSessionEnabled(true);
}

void ARSession::OnDisable() {
    Framework().SetSessionEnabled(false);
}

void ARSession::Reset() {
    Framework().Reset();
}

void ARPlaneManager::OnAwake() {
    ARSession::Framework().PlanesChanged.Add(this, &ARPlaneManager::OnPlanesChanged);
}

void ARPlaneManager::OnDestroy() {
    ARSession::Framework().PlanesChanged.Remove(this, &ARPlaneManager::OnPlanesChanged);
}

std::vector<Ref<ARPlane>> ARPlaneManager::Trackables() const {
    std::vector<Ref<ARPlane>> planes;
    for (const auto& [id, plane] : _planes) {
        // Leaves out planes whose objects have gone, which lets Raycast use each one without a
        // test.
        if (plane)
            planes.push_back(plane);
    }
    return planes;
}

Ref<ARPlane> ARPlaneManager::GetPlane(Platform::TrackableId id) const {
    const auto found = _planes.find(id);
    return found == _planes.end() ? nullptr : found->second;
}

Ref<ARPlane> ARPlaneManager::Track(const Platform::ARPlaneReport& report) {
    // The lookup adds an empty entry for a new id, so a new plane and one whose object has gone
    // are both made here. An update for an unknown id thus creates its plane, listed as updated.
    Ref<ARPlane>& plane = _planes[report.id];
    if (!plane) {
        const Ref<SceneObject> object =
            SceneObject::Create(fmt::format("ARPlane {:x}-{:x}", report.id.subId1, report.id.subId2), &GetObject());
        plane = object->AddComponent<ARPlane>();
    }
    plane->Apply(report);
    return plane;
}

// The map is brought up to date before planesChanged fires, so a listener's GetPlane no longer
// finds a removed plane; the objects in changes.removed are destroyed after the listeners have
// run.
void ARPlaneManager::OnPlanesChanged(const Platform::ARPlanesChanged& report) {
    Changes changes;
    for (const Platform::ARPlaneReport& added : report.added)
        changes.added.push_back(Track(added));
    for (const Platform::ARPlaneReport& updated : report.updated)
        changes.updated.push_back(Track(updated));
    for (const Platform::ARPlaneReport& removed : report.removed) {
        const auto found = _planes.find(removed.id);
        if (found == _planes.end())
            continue;
        if (found->second)
            changes.removed.push_back(found->second);
        _planes.erase(found);
    }
    planesChanged(changes);
    for (const Ref<ARPlane>& plane : changes.removed) {
        // Tested again, as a listener may have destroyed the plane itself.
        if (plane)
            Destroy(Ref<SceneObject>(&plane->GetObject()));
    }
}

// Keeps the closest hit while it goes through the planes; a hit at exactly maxDistance still
// counts, and on a tie the first in id order stays. The mask holds one bit for each layer: layer 5
// is the value 32.
std::optional<ARPlane::Hit> ARPlaneManager::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) const {
    std::optional<ARPlane::Hit> nearest;
    for (const Ref<ARPlane>& plane : Trackables()) {
        if (!plane->GetObject().ActiveInHierarchy() || !(layerMask & (1u << plane->GetObject().Layer())))
            continue;
        const std::optional<ARPlane::Hit> hit = plane->Intersect(ray);
        if (hit && hit->distance <= maxDistance && (!nearest || hit->distance < nearest->distance))
            nearest = hit;
    }
    return nearest;
}

std::vector<ARRaycastManager::Hit> ARRaycastManager::Raycast(Vec2 screenPoint) const {
    std::vector<Hit> hits;
    for (const Platform::ARRaycastHit& hit : ARSession::Framework().Raycast(screenPoint))
        hits.push_back({hit.trackableId, hit.pose});
    return hits;
}

Ref<SceneObject> ARReferencePointManager::AttachReferencePoint(Ref<ARPlane> plane, const Pose& pose) {
    if (!plane)
        return nullptr;
    // The framework is asked first, so that a refusal leaves no object behind.
    const std::optional<Platform::TrackableId> id = ARSession::Framework().AddReferencePoint(plane->trackableId, pose);
    if (!id)
        return nullptr;
    // A root of its own, so that what hangs from it outlives a plane that the session drops.
    const Ref<SceneObject> point = Instantiate(Resources::Load<Template>("ar/ARNode"));
    point->SetName(fmt::format("ARReferencePoint {:x}", id->subId2));
    point->SetPosition(pose.position);
    point->SetRotation(pose.rotation);
    _points[&*point] = *id;
    return point;
}

// Null, or an object that is not in _points, gives false and is left alone; so does a second call
// for the same point, as its entry is gone.
bool ARReferencePointManager::RemoveReferencePoint(Ref<SceneObject> point) {
    if (!point)
        return false;
    const auto found = _points.find(&*point);
    if (found == _points.end())
        return false;
    // The id is read from the entry, so this must come before the erase.
    ARSession::Framework().RemoveReferencePoint(found->second);
    _points.erase(found);
    Destroy(point);
    return true;
}

void ARCameraManager::OnAwake() {
    _camera = GetComponent<Camera>();
    ARSession::Framework().FrameReceived.Add(this, &ARCameraManager::OnFrame);
}

void ARCameraManager::OnDestroy() {
    ARSession::Framework().FrameReceived.Remove(this, &ARCameraManager::OnFrame);
}

// The pose follows even without a camera component; just the field of view needs one.
void ARCameraManager::OnLateUpdate() {
    const Pose pose = ARSession::Framework().CameraPose();
    GetObject().SetPosition(pose.position);
    GetObject().SetRotation(pose.rotation);
    if (_camera)
        _camera->fieldOfView = ARSession::Framework().CameraFieldOfView();
}

} // namespace Nimbra
