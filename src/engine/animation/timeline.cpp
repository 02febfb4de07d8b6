/*
 * Plays timelines by turning each track into a player and applying all the players at one
 * playhead, `time`. `Evaluate` builds the players when there are none and keeps them until
 * `ReleasePlayers` stops them, so a change of timeline or binding only has to release them.
 * `Advance` moves the playhead with the game clock, while `Sample` sets it directly; both end in
 * `Evaluate`.
 */
#include "engine/animation/timeline.h"

#include "engine/core/services.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

struct NamedClip {
    void Bind(Fields& fields) {
        fields.Required("name", name);
        // The timeline reads from the same record, so its fields stand beside the clip's name.
        timeline->Bind(fields);
    }

    std::string name;
    std::shared_ptr<Timeline> timeline = std::make_shared<Timeline>();
};

} // namespace

REGISTER_ASSET(Timeline);
REGISTER_COMPONENT(PlayableDirector);
REGISTER_COMPONENT(Animation);

void TimelineTrack::Bind(Fields& fields) {
    fields.Optional("name", streamName);
    fields.Optional("target", target);
}

void TimelineClip::Bind(Fields& fields) {
    fields.Optional("start", start);
    fields.Required("duration", duration);
}

void Timeline::Bind(Fields& fields) {
    fields.Required("duration", duration);
    fields.Optional("tracks", tracks);
}

void PlayableDirector::Bind(Fields& fields) {
    fields.Optional("timeline", _timeline);
    fields.Optional("wrapMode", wrapMode);
    fields.Optional("playOnAwake", _playOnAwake);
}

void PlayableDirector::OnAwake() {
    Service<Runtime>().Animating.Add(this, &PlayableDirector::Advance);
}

void PlayableDirector::OnEnable() {
    if (_playOnAwake)
        Play();
}

void PlayableDirector::OnDisable() {
    Stop();
}

void PlayableDirector::SetTimeline(std::shared_ptr<Timeline> timeline) {
    ReleasePlayers();
    _timeline = std::move(timeline);
    // Playback carries on from 0 in the new timeline; with a null one it ends here.
    _playing = _playing && _timeline;
    time = 0;
}

void PlayableDirector::SetBinding(const std::string& streamName, Ref<SceneObject> object) {
    _bindings[streamName] = object;
    ReleasePlayers();
}

void PlayableDirector::Play() {
    if (!_timeline || !IsActiveAndEnabled())
        return;
    _playing = true;
    _paused = false;
    Publish("playing", true);
    Publish("time", time);
}

void PlayableDirector::Play(std::shared_ptr<Timeline> timeline, WrapMode wrap) {
    SetTimeline(std::move(timeline));
    wrapMode = wrap;
    Play();
}

void PlayableDirector::Stop() {
    // Needed even when not playing, since `Evaluate` builds players without `Play`.
    ReleasePlayers();
    time = 0;
    _paused = false;
    // The flag falls before the event is raised, so a handler may call `Play` again, and a nested
    // `Stop` raises nothing.
    if (std::exchange(_playing, false)) {
        Publish("playing", false);
        Stopped(*this);
    }
}

void PlayableDirector::ReleasePlayers() {
    for (const auto& player : std::exchange(_players, {}))
        player->Stop();
}

Ref<SceneObject> PlayableDirector::BoundObject(const TimelineTrack& track) const {
    const auto bound = _bindings.find(track.streamName);
    return bound == _bindings.end() ? track.target : bound->second;
}

void PlayableDirector::Evaluate() {
    if (!_timeline)
        return;
    if (_players.empty()) {
        for (const auto& track : _timeline->tracks)
            _players.push_back(track->Build(BoundObject(*track)));
    }
    Publish("time", time);
    // A track may stop the director here, which empties `_players`: the size is read anew each
    // round, and the copied pointer keeps the running player alive.
    for (size_t i = 0; i < _players.size(); ++i)
        std::shared_ptr(_players[i])->Evaluate(time);
}

void PlayableDirector::Advance() {
    if (!_playing || _paused)
        return;
    time += Time::Delta();
    const bool atEnd = time >= Duration();
    // With a duration of 4 and a step to 4.5, Loop goes on at 0.5, while None and Hold evaluate at
    // 4.
    if (atEnd)
        time = wrapMode == WrapMode::Loop && Duration() > 0 ? Math::Repeat(time, Duration()) : Duration();
    Evaluate();
    if (atEnd && wrapMode == WrapMode::None)
        Stop();
}

void Animation::Bind(Fields& fields) {
    PlayableDirector::Bind(fields);
    std::vector<NamedClip> clips;
    fields.Required("clips", clips);
    for (const NamedClip& clip : clips)
        _clips[clip.name] = clip.timeline;
    if (!clips.empty())
        SetTimeline(clips[0].timeline);
}

float Animation::ClipLength(const std::string& clip) const {
    return _clips.contains(clip) ? _clips.at(clip)->duration : 0;
}

void Animation::Sample(const std::string& clip, float seconds) {
    const auto found = _clips.find(clip);
    if (found == _clips.end())
        return;
    // Setting a timeline releases the players, so repeated samples of one clip reuse them.
    if (found->second != GetTimeline())
        SetTimeline(found->second);
    time = seconds;
    Evaluate();
}

} // namespace Engine
