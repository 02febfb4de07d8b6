/*
 * Binds the scene's sub-scene fields and switches a sub-scene's objects, camera and
 * post-processing on and off together. Init takes the behaviour that the other methods read the
 * camera and effects from, so it has to come before SetActive, and DeInit lets go of it again.
 */
#include "pylex/core/pylex_sub_scene.h"

#include "app/core/util.h"
#include "carview/effects/camera_effects_manager.h"
#include "engine/rendering/post_processing.h"
#include "engine/scene/layers.h"
#include "engine/sound/audio_mixer.h"
#include "pylex/audio/pylex_localisation_manager.h"
#include "pylex/ui/pylex_message_box.h"

namespace Pylex {

void PylexSubSceneBehaviour::Bind(Fields& fields) {
    fields.Required("_camera", _camera);
    fields.Optional("_postProcessLayer", _postProcessLayer);
    fields.Optional("_postProcessVolume", _postProcessVolume);
    fields.Optional("_renderlayerName", _renderlayerName);
}
REGISTER_COMPONENT(PylexSubSceneBehaviour);

void PylexSubScene::Init(Ref<PylexSubSceneBehaviour> behaviour, bool controlSetActiveOnRoot) {
    _behaviour = behaviour;
    _rootObject = &behaviour->GetObject();
    _controlSetActiveOnRoot = controlSetActiveOnRoot;
    if (!behaviour->RenderLayerName().empty()) {
        _renderLayer = Layers::FromName(behaviour->RenderLayerName()).value_or(-1);
        // The layer becomes a bit: layer 8 gives 256. An unknown name gives -1, which the & 31
        // turns into a shift by 31, so the shift stays in range; the mask is then stored but not
        // applied.
        _renderLayerMask = static_cast<int32_t>(1u << (static_cast<uint32_t>(_renderLayer) & 31u));
        // Moving the objects and narrowing the camera belong together: the camera then draws this
        // layer alone. Layer 0 and an unknown name leave both as the scene set them.
        if (_renderLayer > 0) {
            Util::SetObjectAndChildrensLayer(*_rootObject, _renderLayer);
            if (const Ref<Camera> camera = behaviour->Camera())
                camera->cullingMask = static_cast<uint32_t>(_renderLayerMask);
        }
    }
    if (const auto registry = CameraEffectsManager::Instance())
        registry->RegisterSceneCamera(behaviour->Camera());
}

void PylexSubScene::DeInit() {
    // The camera is reached through the behaviour, so it is unregistered before the references are
    // cleared. The check on _behaviour lets DeInit run twice or without Init.
    if (const auto registry = CameraEffectsManager::Instance(); registry && _behaviour)
        registry->UnregisterSceneCamera(_behaviour->Camera());
    _renderLayer = _renderLayerMask = 0;
    _behaviour = {};
    _rootObject = {};
}

void PylexSubScene::SetActive(bool active) {
    if (_controlSetActiveOnRoot && _rootObject)
        _rootObject->SetActive(active);
    const auto registry = CameraEffectsManager::Instance();
    if (active) {
        SetPostProcessingEnabled(true);
        if (registry)
            registry->SetActiveCamera(_behaviour->Camera());
    } else {
        // The active camera is cleared only if it is still this one. When another sub-scene was
        // activated first, its camera stays in place.
        if (registry && registry->ActiveCamera().Get() == _behaviour->Camera().Get())
            registry->SetActiveCamera({});
        SetPostProcessingEnabled(false);
    }
}

void PylexSubScene::SetPostProcessingEnabled(bool enabled) {
    // The layer and the volume are optional fields, so each is tested on its own and a sub-scene
    // may have just one of them.
    if (const auto layer = _behaviour->PostProcessLayer())
        layer->SetEnabled(enabled);
    if (const auto volume = _behaviour->PostProcessVolume())
        volume->SetEnabled(enabled);
}

// All of these are required, unlike the effects and layer name of a sub-scene.
void PylexGameBehaviour::Bind(Fields& fields) {
    fields.Required("_garageSubScene", _garageSubScene);
    fields.Required("_raceSubScene", _raceSubScene);
    fields.Required("_dinoSubScene", _dinoSubScene);
    fields.Required("_messageBoxBehaviour", _messageBoxBehaviour);
    fields.Required("_messageBoxContainerBehaviour", _messageBoxContainerBehaviour);
    fields.Required("_audioMixer", _audioMixer);
    fields.Required("_voAudioSource", _voAudioSource);
    fields.Required("_musicAudioMixerGroup", _musicAudioMixerGroup);
    fields.Required("_unrecognisedShortScanVOIdList", _unrecognisedShortScanVOIdList);
    fields.Required("_promptNewCarScanVOIdList", _promptNewCarScanVOIdList);
    fields.Required("_localisationDataDefinitionList", _localisationDataDefinitionList);
}
REGISTER_COMPONENT(PylexGameBehaviour);

} // namespace Pylex
