#pragma once

#include "game.h"

namespace Engine {
class Animator;
}

namespace Nimbra {

/// The motion of one state: poses of objects at times. Keys are [seconds, x, y, z, yaw degrees, uniform scale], in
/// the space of the target's parent; a missing scale keeps the target's own.
struct ARAnimationClip {
    struct Track {
        void Bind(Fields& fields);

        /// A path of names below the animated object; empty for the object itself.
        std::string target;
        /// Whether the yaw turns the target; otherwise its rotation stays as it is.
        bool turns = true;
        std::vector<std::vector<float>> keys;
    };

    void Bind(Fields& fields);

    std::string name;
    float length = 0;
    std::vector<Track> tracks;
};

/// What an animator is handed at run time: its states, and the clips that move objects while they play, named like
/// their states. Authored as `{ "type": "ARAnimatorController", "layers": [...], "clips": [...] }`.
class ARAnimatorController : public Asset {
public:
    void Bind(Fields& fields) override;

    /// Gives the animator these states.
    void ApplyTo(Animator& animator) const;
    /// The length of the last clip of that name, or 0.
    float ClipLength(std::string_view name) const;
    float LongestClipLength() const;
    const ARAnimationClip* Clip(std::string_view name) const;

    Value layers;
    std::vector<ARAnimationClip> clips;
};

/// Moves its object, and objects below it, by the clip of its animator's current state on layer 0. Between clips the
/// objects rest where the last one left them.
class ARClipPlayer : public Component {
public:
    void OnAwake() override;
    void OnLateUpdate() override;

    std::shared_ptr<const ARAnimatorController> controller;

private:
    Ref<Animator> _animator;
};

} // namespace Nimbra
