/*
 * Registers the race asset and maps its authored fields to members. The track scene and the two
 * distances are the required fields; the rest may be left out.
 */
#include "race/track/race_definition.h"

#include "engine/cameras/virtual_camera.h"

namespace Gameplay {

REGISTER_ASSET(RaceDefinition);

void RaceDefinition::Bind(Fields& fields) {
    fields.Required("trackSceneName", trackSceneName);
    // Fields from here to the blend settings may be absent, so callers have to expect empty names
    // and null templates from the getters.
    fields.Optional("environmentSceneName", environmentSceneName);
    fields.Optional("audioSceneName", audioSceneName);
    fields.Optional("animationSceneName", animationSceneName);
    fields.Optional("finishLineAudioEventName", finishLineAudioEventName);
    fields.Optional("startCameraTemplate", startCameraTemplate);
    fields.Optional("startDressingTemplate", startDressingTemplate);
    fields.Optional("endCameraTemplate", endCameraTemplate);
    fields.Optional("endDressingTemplate", endDressingTemplate);
    fields.Optional("finishLineTemplate", finishLineTemplate);
    fields.Optional("cameraBlendSettings", cameraBlendSettings);
    fields.Required("startDistance", startDistance);
    fields.Required("endDistance", endDistance);
    fields.Optional("rampEndDelta", rampEndDelta);
    fields.Optional("_raceTriggers", _raceTriggers);
    // The flag and the value are read independently, and nothing here checks that a race which
    // sets one also gives the other.
    fields.Optional("overrideTimeDilationMax", overrideTimeDilationMax);
    fields.Optional("timeDilationMax", timeDilationMax);
}

} // namespace Gameplay
