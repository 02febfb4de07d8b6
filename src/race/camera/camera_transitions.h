#pragma once

#include "game.h"

namespace Gameplay {

/// The kinds of race camera.
NAMED_ENUM(eCamera, START, STANDARD, LOOP, BANK, FINISH_LINE, MEGABANK, JUMP, LOOK_AHEAD, NONE = 99);

/// A place on a track that marks a change from one kind of camera to another. Distances are metres.
struct CoreCarCameraTransition {
    void Bind(Fields& fields) {
        fields.Optional("name", name);
        fields.Required("transitionTrackDistance", transitionTrackDistance);
        fields.Optional("transitionBlendDistance", transitionBlendDistance);
        fields.Optional("cam1Index", cam1Index);
        fields.Optional("cam2Index", cam2Index);
        fields.Required("cam1", cam1);
        fields.Required("cam2", cam2);
    }

    std::string name;
    float transitionTrackDistance = 0;
    float transitionBlendDistance = 0;
    int cam1Index = 0;
    int cam2Index = 0;
    eCamera cam1 = eCamera::START;
    eCamera cam2 = eCamera::START;
};

struct TrackCameraTransitions {
    void Bind(Fields& fields) { fields.Optional("cameraTransitions", cameraTransitions); }

    std::vector<CoreCarCameraTransition> cameraTransitions;
};

} // namespace Gameplay
