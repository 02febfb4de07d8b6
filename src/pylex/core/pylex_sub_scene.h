/*
 * Connects the objects placed in the scene with the code that runs the experience.
 * PylexGameBehaviour hands out the three sub-scene behaviours along with message box, audio and
 * language data; a PylexSubScene is then initialised with one such behaviour and switched by
 * SetActive. PylexSharedUIVars carries the game and back button pointers to the screens.
 */
#pragma once

#include "app/metastate/meta_state_records.h"
#include "pylex/audio/pylex_vo_manager.h"

namespace Engine {
class AudioMixer;
class AudioSource;
class Camera;
class PostProcessLayer;
class PostProcessVolume;
} // namespace Engine

namespace Pylex {

class PylexGame;
class PylexHardwareBackButton;
class PylexLocalisationDataDefinition;
class PylexMessageBoxBehaviour;
class PylexMessageBoxContainerBehaviour;

/// Names the camera, post-processing and render layer of one of the scene's three sub-scenes. The scene has no
/// lights of its own to list: its sky lights it.
class PylexSubSceneBehaviour : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<Camera> Camera() const { return _camera; }
    Ref<PostProcessLayer> PostProcessLayer() const { return _postProcessLayer; }
    Ref<PostProcessVolume> PostProcessVolume() const { return _postProcessVolume; }
    const std::string& RenderLayerName() const { return _renderlayerName; }

private:
    // Qualified with Engine, because inside this class the plain name Camera means the accessor
    // above. The same holds for the two post-processing members.
    Ref<Engine::Camera> _camera;
    Ref<Engine::PostProcessLayer> _postProcessLayer;
    Ref<Engine::PostProcessVolume> _postProcessVolume;
    // When empty, Init changes neither the objects' layers nor the camera's culling mask.
    std::string _renderlayerName;
};

/// One sub-scene at run time: it shows its objects through its camera while its game mode runs.
class PylexSubScene {
public:
    // With controlSetActiveOnRoot false, SetActive leaves the root object's own active flag alone
    // and switches only the camera and post-processing.
    void Init(Ref<PylexSubSceneBehaviour> behaviour, bool controlSetActiveOnRoot);
    void DeInit();
    // Needs a behaviour from Init, as both directions read the camera through it.
    void SetActive(bool active);
    void SetPostProcessingEnabled(bool enabled);

    // Null before Init and after DeInit.
    Ref<SceneObject> RootObject() const { return _rootObject; }
    int32_t RenderLayer() const { return _renderLayer; }
    int32_t RenderLayerMask() const { return _renderLayerMask; }
    Ref<PylexSubSceneBehaviour> Behaviour() const { return _behaviour; }

private:
    Ref<PylexSubSceneBehaviour> _behaviour;
    Ref<SceneObject> _rootObject;
    bool _controlSetActiveOnRoot = true;
    // 0 when no layer was named or after DeInit, and -1 when the name is not a known layer. Only a
    // value above 0 was applied to the objects.
    int32_t _renderLayer = 0;
    // The single bit for _renderLayer, kept signed; layer 31 therefore reads as a negative number.
    int32_t _renderLayerMask = 0;
};

/// What the experience's scene provides, for the host to find.
class PylexGameBehaviour : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<PylexSubSceneBehaviour> GarageSubScene() const { return _garageSubScene; }
    Ref<PylexSubSceneBehaviour> RaceSubScene() const { return _raceSubScene; }
    Ref<PylexSubSceneBehaviour> DinoSubScene() const { return _dinoSubScene; }
    Ref<PylexMessageBoxBehaviour> MessageBoxBehaviour() const { return _messageBoxBehaviour; }
    Ref<PylexMessageBoxContainerBehaviour> MessageBoxContainerBehaviour() const {
        return _messageBoxContainerBehaviour;
    }
    // Returns a reference to the member, so copy the pointer to keep the mixer alive beyond this
    // component.
    const std::shared_ptr<AudioMixer>& AudioMixer() const { return _audioMixer; }
    Ref<AudioSource> VOAudioSource() const { return _voAudioSource; }
    const std::string& MusicAudioMixerGroup() const { return _musicAudioMixerGroup; }
    const std::vector<std::string>& UnrecognisedShortScanVOIdList() const {
        // Unwraps the list from its PylexVOIdList; the reference is valid only as long as this
        // component.
        return _unrecognisedShortScanVOIdList.IdList;
    }
    const std::vector<std::string>& PromptNewCarScanVOIdList() const { return _promptNewCarScanVOIdList.IdList; }
    const std::vector<std::shared_ptr<PylexLocalisationDataDefinition>>& LocalisationDataDefinitionList() const {
        return _localisationDataDefinitionList;
    }

private:
    Ref<PylexSubSceneBehaviour> _garageSubScene;
    Ref<PylexSubSceneBehaviour> _raceSubScene;
    Ref<PylexSubSceneBehaviour> _dinoSubScene;
    Ref<PylexMessageBoxBehaviour> _messageBoxBehaviour;
    Ref<PylexMessageBoxContainerBehaviour> _messageBoxContainerBehaviour;
    // Needs the Engine qualifier because the AudioMixer accessor hides the type's name here, while
    // AudioSource below has no accessor of that name.
    std::shared_ptr<Engine::AudioMixer> _audioMixer;
    Ref<AudioSource> _voAudioSource;
    std::string _musicAudioMixerGroup;
    PylexVOIdList _unrecognisedShortScanVOIdList;
    PylexVOIdList _promptNewCarScanVOIdList;
    std::vector<std::shared_ptr<PylexLocalisationDataDefinition>> _localisationDataDefinitionList;
};

/// The services that every screen of the experience receives.
struct PylexSharedUIVars : SharedUIVars {
    // Stores plain pointers without taking ownership, so both objects must outlive the screens
    // that use them. Until it is called, both getters return null.
    void Init(PylexGame* game, PylexHardwareBackButton* hardwareBackButton) {
        _game = game;
        _hardwareBackButton = hardwareBackButton;
    }
    PylexGame* Game() const { return _game; }
    PylexHardwareBackButton* HardwareBackButton() const { return _hardwareBackButton; }

    PylexGame* _game = nullptr;
    PylexHardwareBackButton* _hardwareBackButton = nullptr;
};

} // namespace Pylex
