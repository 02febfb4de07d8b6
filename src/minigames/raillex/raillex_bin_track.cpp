/*
 * Loads the data of a guided track build and switches its steps on and off. The Bind methods copy
 * named fields into the configuration, the scene marker, the steps and the template root. At run
 * time a step is driven through Activate and Deactivate, which set its camera's priority and its
 * looping timeline together.
 */
#include "minigames/raillex/raillex_bin_track.h"

#include "engine/animation/timeline.h"
#include "engine/cameras/camera.h"
#include "engine/cameras/virtual_camera.h"

namespace Nimbra {

void RaillexBinConfigurationDefinition::PieceData::Bind(Fields& fields) {
    fields.Required("LocName", LocName);
    fields.Optional("Sprite", Sprite);
    fields.Required("Count", Count);
}

void RaillexBinConfigurationDefinition::Bind(Fields& fields) {
    fields.Required("Name", Name);
    fields.Optional("LocName", LocName);
    fields.Required("LocSubName", LocSubName);
    fields.Optional("Sprite", SpritePath);
    fields.Required("BuildTemplate", BuildTemplatePath);
    fields.Required("Pieces", Pieces);
}

REGISTER_ASSET(RaillexBinConfigurationDefinition);

void RaillexSceneBehaviour::Bind(Fields& fields) {
    fields.Required("_mainCam", _mainCam);
}

REGISTER_COMPONENT(RaillexSceneBehaviour);

void RaillexTrackStepBehaviour::Bind(Fields& fields) {
    fields.Required("_stepCamera", _stepCamera);
    fields.Required("_loopingAnim", _loopingAnim);
}

void RaillexTrackStepBehaviour::Activate() {
    _stepCamera->priority = ActivePriority;
    _loopingAnim->wrapMode = PlayableDirector::WrapMode::Loop;
    _loopingAnim->Play();
}

// Jumps to the end of the timeline instead of stopping where the loop happens to be. Evaluate
// applies the pose for the new time and has to come before Stop, or the pieces would be left
// partway.
void RaillexTrackStepBehaviour::Deactivate() {
    _stepCamera->priority = 0;
    _loopingAnim->wrapMode = PlayableDirector::WrapMode::None;
    _loopingAnim->time = _loopingAnim->Duration();
    _loopingAnim->Evaluate();
    _loopingAnim->Stop();
}

REGISTER_COMPONENT(RaillexTrackStepBehaviour);

void RaillexTrackBehaviour::Bind(Fields& fields) {
    fields.Required("_steps", _steps);
    fields.Required("_endAnimation", _endAnimation);
    // Checked after _steps is read, so a bound template has a first step.
    if (_steps.empty())
        throw LoadError("a build needs at least one step");
}

REGISTER_COMPONENT(RaillexTrackBehaviour);

} // namespace Nimbra
