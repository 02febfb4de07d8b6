#include "sandbox/phone/ar_room.h"

#include "engine/data/resources.h"
#include "engine/input/input.h"
#include "engine/runtime.h"

namespace Sandbox {
namespace {

using Platform::ARSessionState;

/// Points of the picture, in viewport units, whose rays look for surfaces each frame.
constexpr std::array<Vec2, 9> LookPoints{{{0.5f, 0.5f},
                                          {0.2f, 0.25f},
                                          {0.5f, 0.25f},
                                          {0.8f, 0.25f},
                                          {0.2f, 0.5f},
                                          {0.8f, 0.5f},
                                          {0.2f, 0.75f},
                                          {0.5f, 0.75f},
                                          {0.8f, 0.75f}}};
/// A plane starts as this square around what was seen of it, in metres.
constexpr float FirstExtent = 0.3f;
constexpr float WalkSpeed = 1.2f;
constexpr float LookDegreesPerPixel = 0.15f;
constexpr float WheelStep = 0.25f;
/// Pixels that a notch of the wheel spreads or closes the pinching fingers by.
constexpr float PinchPixelsPerNotch = 24;
constexpr float PinchStartSpread = 160;

Quat Facing(float yaw, float pitch) {
    return Math::AngleAxis(yaw, Math::Up) * Math::AngleAxis(pitch, Math::Right);
}

/// A wall's own y points into the room, out of its face; its x runs along the room's x and its z up.
Quat SurfaceRotation(const ARRoom::Surface& surface) {
    return surface.vertical ? Math::AngleAxis(-90, Math::Right) : Quat(1, 0, 0, 0);
}

/// Where a ray meets the surface's rectangle, in the surface's own two axes; none for a miss.
std::optional<std::pair<float, Vec2>> Hit(const ARRoom::Surface& surface, const Ray& ray) {
    const Vec3 normal = surface.vertical ? Vec3(0, 0, -1) : Vec3(0, 1, 0);
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < 1e-5f)
        return std::nullopt;
    const float distance = glm::dot(surface.centre - ray.origin, normal) / facing;
    if (distance <= 0)
        return std::nullopt;
    const Vec3 point = ray.PointAt(distance) - surface.centre;
    const Vec2 local = surface.vertical ? Vec2(point.x, point.y) : Vec2(point.x, point.z);
    if (std::abs(local.x) > surface.size.x / 2 || std::abs(local.y) > surface.size.y / 2)
        return std::nullopt;
    return std::pair{distance, local};
}

Vec3 WorldOf(const ARRoom::Surface& surface, Vec2 local) {
    return surface.centre + (surface.vertical ? Vec3(local.x, local.y, 0) : Vec3(local.x, 0, local.y));
}

} // namespace

const std::vector<ARRoom::Surface>& ARRoom::Surfaces() {
    static const std::vector<Surface> surfaces{
        {"Floor", {0, 0, 0.5f}, {4, 5}},
        {"Table", {0.2f, 0.74f, 0.75f}, {1.3f, 0.8f}},
        {"Sofa", {-0.8f, 0.45f, 2.45f}, {1.9f, 0.55f}},
        {"Shelf", {1.45f, 1.2f, 2.8f}, {0.8f, 0.35f}},
        {"Wall", {0, 1.25f, 3}, {4, 2.5f}, true},
    };
    return surfaces;
}

const std::vector<ARRoom::Lamp>& ARRoom::Lamps() {
    static const std::vector<Lamp> lamps{{{-1.7f, 1.55f, 2.6f}, 2700, 0.8f}, {{1.8f, 1.7f, 0.1f}, 6500, 1.0f}};
    return lamps;
}

ARRoom::ARRoom(Runtime& runtime) {
    runtime.FrameStarted.Add(this, [this] { Frame(); });
}

ARRoom::~ARRoom() {
    if (_room)
        Destroy(_room);
}

std::shared_ptr<Platform::ARRequest> ARRoom::CheckAvailability() {
    auto request = std::make_shared<Platform::ARRequest>();
    if (_state >= ARSessionState::Ready) {
        _pending.push_back({request, 1, false});
        return request;
    }
    SetState(ARSessionState::CheckingAvailability);
    _pending.push_back({request, requestFrames, false});
    return request;
}

std::shared_ptr<Platform::ARRequest> ARRoom::Install() {
    auto request = std::make_shared<Platform::ARRequest>();
    if (_state == ARSessionState::NeedsInstall)
        SetState(ARSessionState::Installing);
    _pending.push_back({request, requestFrames, true});
    return request;
}

void ARRoom::FinishRequest(const Pending& pending) {
    pending.request->done = true;
    if (pending.install) {
        if (_state != ARSessionState::Installing)
            return;
        _installed = !installFails;
        SetState(_installed ? ARSessionState::Ready : ARSessionState::NeedsInstall);
        return;
    }
    if (_state != ARSessionState::CheckingAvailability)
        return;
    if (!supported)
        SetState(ARSessionState::Unsupported);
    else if (needsInstall && !_installed)
        SetState(ARSessionState::NeedsInstall);
    else
        SetState(_enabled ? ARSessionState::SessionInitializing : ARSessionState::Ready);
}

void ARRoom::SetSessionEnabled(bool enabled) {
    _enabled = enabled;
    ShowRoom(enabled);
    if (enabled && _state == ARSessionState::Ready) {
        _initialising = 0;
        SetState(ARSessionState::SessionInitializing);
    } else if (!enabled && _state >= ARSessionState::Ready) {
        SetState(ARSessionState::Ready);
    }
}

void ARRoom::Reset() {
    for (const Found& found : _found)
        _removed.push_back(ReportOf(found));
    _found.clear();
    _looking.clear();
    _referencePoints.clear();
    if (_state == ARSessionState::SessionTracking) {
        _initialising = 0;
        SetState(ARSessionState::SessionInitializing);
    }
}

void ARRoom::LoseTracking(float seconds) {
    _lostFor = seconds;
    if (_state == ARSessionState::SessionTracking)
        SetState(ARSessionState::SessionInitializing);
}

void ARRoom::SetState(ARSessionState state) {
    if (std::exchange(_state, state) != state)
        StateChanged(state);
}

void ARRoom::PlaceCamera(Vec3 position, float yaw, float pitch) {
    _cameraPosition = position;
    _yaw = yaw;
    _pitch = Math::Clamp(pitch, -80.f, 80.f);
}

Pose ARRoom::CameraPose() const {
    return {_cameraPosition, Facing(_yaw, _pitch)};
}

void ARRoom::Frame() {
    const float dt = Time::Delta();
    for (const Pending& pending : std::exchange(_pending, {})) {
        if (pending.framesLeft > 1)
            _pending.push_back({pending.request, pending.framesLeft - 1, pending.install});
        else
            FinishRequest(pending);
    }
    if (!_enabled)
        return;
    MoveCamera(dt);
    MakePinch();

    if (_state == ARSessionState::SessionInitializing && !stallsInitialising) {
        _lostFor -= dt;
        _initialising += dt;
        if (_initialising >= InitialisingSeconds && _lostFor <= 0)
            SetState(ARSessionState::SessionTracking);
    }
    if (_state != ARSessionState::SessionTracking) {
        ReportPlanes();
        return;
    }
    Look(dt);
    ReportPlanes();
    FrameReceived(EstimateLight());
}

void ARRoom::MoveCamera(float dt) {
    // The phone turns the way the mouse goes: right looks right and up looks up (a positive pitch looks down).
    const Vec2 drag = Input::RightDrag();
    PlaceCamera(_cameraPosition, _yaw + drag.x * LookDegreesPerPixel, _pitch - drag.y * LookDegreesPerPixel);
    const Quat heading = Math::AngleAxis(_yaw, Math::Up);
    Vec3 walk{0};
    if (!Input::KeyHeld(Key::Shift))
        walk.z += Input::Wheel() * WheelStep;
    const float step = WalkSpeed * dt;
    walk.z += (Input::KeyHeld(Key::W) ? step : 0) - (Input::KeyHeld(Key::S) ? step : 0);
    walk.x += (Input::KeyHeld(Key::E) ? step : 0) - (Input::KeyHeld(Key::Q) ? step : 0);
    Vec3 position = _cameraPosition + heading * walk;
    // The phone stays in the room, above the floor and below the ceiling.
    position = glm::clamp(position, Vec3(-1.9f, 0.15f, -1.9f), Vec3(1.9f, 2.3f, 2.85f));
    _cameraPosition = position;
}

void ARRoom::MakePinch() {
    auto& feed = Global<InputFeed>();
    const Vec2 centre = Input::ScreenSize() * 0.5f;
    const bool shift = Input::KeyHeld(Key::Shift);
    const float notches = shift ? Input::Wheel() : 0;
    const auto fingers = [&](float spread) {
        return std::pair{centre - Vec2(spread / 2, 0), centre + Vec2(spread / 2, 0)};
    };
    if (notches != 0 && !_pinching) {
        _pinching = true;
        _pinchSpread = PinchStartSpread;
        const auto [left, right] = fingers(_pinchSpread);
        feed.PressFinger(1, left);
        feed.PressFinger(2, right);
    } else if (notches != 0) {
        _pinchSpread = std::max(20.f, _pinchSpread + notches * PinchPixelsPerNotch);
        const auto [left, right] = fingers(_pinchSpread);
        feed.MoveFinger(1, left);
        feed.MoveFinger(2, right);
    } else if (_pinching && !shift) {
        _pinching = false;
        const auto [left, right] = fingers(_pinchSpread);
        feed.ReleaseFinger(1, left);
        feed.ReleaseFinger(2, right);
    }
    // With Shift, a drag of the mouse's finger brings a second one that mirrors it about the centre.
    const std::vector<Touch>& touches = Input::Touches();
    const auto mouse = std::ranges::find(touches, 0, &Touch::fingerId);
    const bool mirrored = std::ranges::find(touches, 3, &Touch::fingerId) != touches.end();
    if (shift && mouse != touches.end() && mouse->phase != TouchPhase::Ended) {
        const Vec2 mirror = centre * 2.f - mouse->position;
        if (mirrored)
            feed.MoveFinger(3, mirror);
        else
            feed.PressFinger(3, mirror);
    } else if (mirrored) {
        feed.ReleaseFinger(3, centre);
    }
}

Ray ARRoom::RayThrough(Vec2 viewport) const {
    const Pose camera = CameraPose();
    const Vec2 screen = Input::ScreenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 16.f / 9;
    const float halfHeight = std::tan(FieldOfView * Math::Deg2Rad / 2);
    const Vec3 local{(viewport.x * 2 - 1) * halfHeight * aspect, (viewport.y * 2 - 1) * halfHeight, 1};
    return {camera.position, Math::Normalized(camera.rotation * local)};
}

/// What the camera sees of each surface, the nearest along each ray, is found or grows.
void ARRoom::Look(float dt) {
    std::map<size_t, std::vector<Vec2>> seen;
    for (const Vec2& point : LookPoints) {
        const Ray ray = RayThrough(point);
        std::optional<std::pair<float, Vec2>> nearest;
        size_t which = 0;
        for (size_t i = 0; i < Surfaces().size(); ++i) {
            const auto hit = Hit(Surfaces()[i], ray);
            if (hit && (!nearest || hit->first < nearest->first)) {
                nearest = hit;
                which = i;
            }
        }
        if (nearest)
            seen[which].push_back(nearest->second);
    }
    for (const auto& [index, points] : seen) {
        const Surface& surface = Surfaces()[index];
        const Vec2 half = surface.size * 0.5f;
        const auto found = std::ranges::find(_found, index, &Found::surface);
        if (found == _found.end()) {
            if ((_looking[index] += dt) < SecondsToFind)
                continue;
            Found plane{index, NextId(), points.front(), points.front()};
            for (const Vec2& point : points) {
                plane.min = glm::min(plane.min, point);
                plane.max = glm::max(plane.max, point);
            }
            plane.min = glm::max(plane.min - FirstExtent / 2, -half);
            plane.max = glm::min(plane.max + FirstExtent / 2, half);
            _found.push_back(plane);
            continue;
        }
        const Vec2 before = found->max - found->min;
        for (const Vec2& point : points) {
            found->min = glm::min(found->min, point);
            found->max = glm::max(found->max, point);
        }
        found->min = glm::max(found->min - GrowthSpeed * dt, -half);
        found->max = glm::min(found->max + GrowthSpeed * dt, half);
        found->changed = found->changed || found->max - found->min != before;
    }
}

/// New planes are added at once; every known plane is reported updated a few times a second, grown or not.
void ARRoom::ReportPlanes() {
    Platform::ARPlanesChanged changes;
    changes.removed = std::exchange(_removed, {});
    _sinceUpdate += Time::Delta();
    const bool updateAll = _sinceUpdate >= UpdateInterval && _state == ARSessionState::SessionTracking;
    if (updateAll)
        _sinceUpdate = 0;
    for (Found& found : _found) {
        if (!found.reported) {
            found.reported = true;
            changes.added.push_back(ReportOf(found));
        } else if (updateAll) {
            changes.updated.push_back(ReportOf(found));
        }
        found.changed = false;
    }
    if (!changes.added.empty() || !changes.updated.empty() || !changes.removed.empty())
        PlanesChanged(changes);
}

Platform::ARPlaneReport ARRoom::ReportOf(const Found& found) const {
    const Surface& surface = Surfaces()[found.surface];
    const Vec2 size = found.max - found.min;
    const Vec2 half = size * 0.5f;
    return {found.id,
            surface.vertical ? Platform::PlaneAlignment::Vertical : Platform::PlaneAlignment::HorizontalUp,
            {WorldOf(surface, (found.min + found.max) * 0.5f), SurfaceRotation(surface)},
            size,
            {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
}

std::vector<Platform::ARPlaneReport> ARRoom::Planes() const {
    std::vector<Platform::ARPlaneReport> planes;
    for (const Found& found : _found)
        planes.push_back(ReportOf(found));
    return planes;
}

std::vector<Platform::ARRaycastHit> ARRoom::Raycast(Vec2 screenPoint) const {
    std::vector<Platform::ARRaycastHit> hits;
    if (_state != ARSessionState::SessionTracking)
        return hits;
    const Ray ray = RayThrough(screenPoint / Input::ScreenSize());
    for (const Found& found : _found) {
        const Surface& surface = Surfaces()[found.surface];
        const auto hit = Hit(surface, ray);
        if (!hit || glm::any(glm::lessThan(hit->second, found.min)) ||
            glm::any(glm::greaterThan(hit->second, found.max)))
            continue;
        hits.push_back({found.id, {ray.PointAt(hit->first), SurfaceRotation(surface)}, hit->first});
    }
    std::ranges::sort(hits, {}, &Platform::ARRaycastHit::distance);
    return hits;
}

std::optional<Platform::TrackableId> ARRoom::AddReferencePoint(Platform::TrackableId plane, const Pose&) {
    if (std::ranges::find(_found, plane, &Found::id) == _found.end())
        return std::nullopt;
    _referencePoints.push_back(NextId());
    return _referencePoints.back();
}

bool ARRoom::RemoveReferencePoint(Platform::TrackableId id) {
    return std::erase(_referencePoints, id) > 0;
}

/// Each lamp counts by how squarely the camera looks towards it and how near it is.
Platform::ARLightEstimate ARRoom::EstimateLight() const {
    const Pose camera = CameraPose();
    const Vec3 forward = camera.rotation * Math::Forward;
    float weights = 0, kelvin = 0, brightness = 0;
    for (const Lamp& lamp : Lamps()) {
        const Vec3 towards = lamp.position - camera.position;
        const float facing = std::max(0.f, glm::dot(forward, Math::Normalized(towards))) + 0.15f;
        const float weight = facing * facing / std::max(0.5f, glm::length(towards));
        weights += weight;
        kelvin += weight * lamp.kelvin;
        brightness += weight * lamp.brightness;
    }
    const float temperature = kelvin / weights;
    const float warmth = Math::InverseLerp(6500, 2700, temperature);
    return {brightness / weights, temperature,
            Color(1, Math::Lerp(0.96f, 0.85f, warmth), Math::Lerp(1, 0.7f, warmth), 1)};
}

void ARRoom::ShowRoom(bool shown) {
    if (shown && !_room) {
        if (const auto room = Resources::Load<Template>("ui/phone/ARRoom"))
            _room = Instantiate(room);
    }
    if (_room)
        _room->SetActive(shown);
}

} // namespace Sandbox
