#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

#include <map>

namespace Engine {

/// What a track does during one play of its timeline.
class TrackPlayer {
public:
    virtual ~TrackPlayer() = default;
    virtual void Evaluate(float time) = 0;
    virtual void Stop() {}
};

/// Base of a timeline's tracks; the kinds are listed in the kit's `Director`. "name" is what code binds an object by,
/// and "target" is the object until it does.
class TimelineTrack : public Asset {
public:
    void Bind(Fields& fields) override;
    /// The bound object may be absent.
    virtual std::unique_ptr<TrackPlayer> Build(Ref<SceneObject> bound) const = 0;
    /// Whether the track switches its object on and off.
    virtual bool SwitchesActivation() const { return false; }

    std::string streamName;
    Ref<SceneObject> target;
};

/// When one of a track's clips runs, in seconds.
struct TimelineClip {
    void Bind(Fields& fields);
    bool Contains(float time) const { return time >= start && time < start + duration; }

    float start = 0;
    float duration = 0;
};

/// A sequence, authored as `{ "type": "Timeline", "duration": 4, "tracks": [...] }`.
class Timeline : public Asset {
public:
    void Bind(Fields& fields) override;

    float duration = 0;
    std::vector<std::shared_ptr<TimelineTrack>> tracks;
};

/// Plays timelines on the game clock: the component of the kit's `Director`. Deactivating it stops it.
class PlayableDirector : public Component {
public:
    /// At the end it stops, starts again, or plays on at its last frame.
    NESTED_NAMED_ENUM(WrapMode, None, Loop, Hold);

    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<Timeline>& GetTimeline() const { return _timeline; }
    /// Rewinds, without raising `Stopped`.
    void SetTimeline(std::shared_ptr<Timeline> timeline);
    /// Binds every track of this name, in whichever timeline is played, from the next evaluation on.
    void SetBinding(const std::string& streamName, Ref<SceneObject> object);

    /// Plays on from `time`; does nothing without a timeline or while inactive.
    void Play();
    void Play(std::shared_ptr<Timeline> timeline, WrapMode wrap);
    /// Leaves everything as last evaluated, rewinds and, when it was playing, raises `Stopped` before it returns.
    void Stop();
    /// Applies the tracks at `time`.
    void Evaluate();
    /// Holds the playhead where it is; the director still counts as playing.
    void Pause() { _paused = true; }
    void Resume() { _paused = false; }
    bool IsPaused() const { return _paused; }
    /// Looks the tracks' objects up again at the next evaluation, after the objects they move were replaced.
    void Rebind() { ReleasePlayers(); }
    /// The object that the track drives: its binding, or else its own target.
    Ref<SceneObject> BoundObject(const TimelineTrack& track) const;
    bool IsPlaying() const { return _playing; }
    bool PlaysOnAwake() const { return _playOnAwake; }
    float Duration() const { return _timeline ? _timeline->duration : 0; }

    Event<PlayableDirector&> Stopped;
    float time = 0;
    WrapMode wrapMode = WrapMode::None;

private:
    void Advance();
    void ReleasePlayers();

    std::shared_ptr<Timeline> _timeline;
    std::map<std::string, Ref<SceneObject>> _bindings;
    /// Shared, because a track may stop the director that is evaluating it.
    std::vector<std::shared_ptr<TrackPlayer>> _players;
    bool _playOnAwake = false;
    bool _playing = false;
    bool _paused = false;
};

/// A director with named clips, which code can also sample at times of its own: the kit's `Clips`.
/// The first clip is the one that `Play` plays.
class Animation : public PlayableDirector {
public:
    void Bind(Fields& fields) override;

    /// 0 for an unknown clip.
    float ClipLength(const std::string& clip) const;
    void Sample(const std::string& clip, float seconds);

private:
    std::map<std::string, std::shared_ptr<Timeline>> _clips;
};

} // namespace Engine
