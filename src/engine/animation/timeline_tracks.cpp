/*
 * Defines tracks for poses, activation and camera cuts, which work out what to apply from the time
 * alone, so the playhead may jump either way. `Build` pairs a track with its object in a small
 * player, which passes evaluations on to `Apply` and the end of the play to `Release`.
 */
#include "engine/animation/timeline.h"
#include "engine/cameras/virtual_camera.h"

namespace Engine {
namespace {

/// A track without state of its own, which does nothing while its object is absent.
class StatelessTrack : public TimelineTrack {
public:
    std::unique_ptr<TrackPlayer> Build(Ref<SceneObject> bound) const override {
        return std::make_unique<Player>(this, bound);
    }

protected:
    virtual void Apply(SceneObject& object, float time) const = 0;
    // Does nothing unless overridden, so a pose or an activation stays as last applied.
    virtual void Release(SceneObject&) const {}

private:
    struct Player : TrackPlayer {
        Player(Ref<const StatelessTrack> track, Ref<SceneObject> bound) : track(track), bound(bound) {}

        void Evaluate(float time) override {
            // Checked at each call, because the object may go away while the player lives.
            if (bound)
                track->Apply(*bound, time);
        }

        void Stop() override {
            if (bound)
                track->Release(*bound);
        }

        Ref<const StatelessTrack> track;
        Ref<SceneObject> bound;
    };
};

class PoseTrack : public StatelessTrack {
    void Bind(Fields& fields) override {
        TimelineTrack::Bind(fields);
        fields.Optional("position", _position);
        fields.Optional("rotation", _rotation);
        fields.Optional("scale", _scale);
    }

    void Apply(SceneObject& object, float time) const override {
        // A curve that was not authored leaves its part of the pose untouched.
        if (_position)
            object.SetLocalPosition(_position->Evaluate(time));
        if (_rotation)
            object.SetLocalRotation(Math::Euler(_rotation->Evaluate(time)));
        if (_scale)
            object.SetLocalScale(_scale->Evaluate(time));
    }

    std::optional<Spline> _position;
    std::optional<Spline> _rotation;
    std::optional<Spline> _scale;
};
REGISTER_ASSET(PoseTrack);

class ActivationTrack : public StatelessTrack {
    void Bind(Fields& fields) override {
        TimelineTrack::Bind(fields);
        fields.Required("clips", _clips);
    }

    bool SwitchesActivation() const override { return true; }

    void Apply(SceneObject& object, float time) const override {
        // A clip with start 1 and duration 2 keeps the object on from 1 up to, but not including,
        // 3. Outside the clips, or with an empty list, it is off.
        object.SetActive(std::ranges::any_of(_clips, [&](const TimelineClip& clip) { return clip.Contains(time); }));
    }

    std::vector<TimelineClip> _clips;
};
REGISTER_ASSET(ActivationTrack);

class CameraTrack : public StatelessTrack {
    struct Cut {
        void Bind(Fields& fields) {
            fields.Optional("start", start);
            fields.Optional("camera", camera);
            fields.Optional("blend", blend);
        }

        float start = 0;
        Ref<VirtualCamera> camera;
        float blend = 0;
    };

    void Bind(Fields& fields) override {
        TimelineTrack::Bind(fields);
        fields.Required("cuts", _cuts);
    }

    void Apply(SceneObject& object, float time) const override {
        // The last listed cut that has started wins, so cuts belong in order of their start: with
        // starts 0 and 5, time 6 picks the second. Before the first one, the brain gets a null
        // camera and no blend.
        Cut current;
        for (const Cut& cut : _cuts) {
            if (cut.start <= time)
                current = cut;
        }
        if (const Ref<CameraBrain> brain = object.GetComponent<CameraBrain>())
            brain->Override(current.camera, current.blend);
    }

    // Passes a null camera, so that the last cut does not outlast its player.
    void Release(SceneObject& object) const override {
        if (const Ref<CameraBrain> brain = object.GetComponent<CameraBrain>())
            brain->Override(nullptr);
    }

    std::vector<Cut> _cuts;
};
REGISTER_ASSET(CameraTrack);

} // namespace
} // namespace Engine
