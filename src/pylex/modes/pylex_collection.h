#pragma once

#include "engine/sound/audio_mixer.h"
#include "pylex/modes/pylex_friendly_random_selection.h"
#include "pylex/modes/pylex_garage_hub.h"

namespace Engine {
class Animator;
}

namespace Pylex {

class PylexCarRootReplaceBehaviour;

/// The collection wall's editor data: its bays with their doors, and the sounds of a door opening and closing.
class PylexCollectionBehaviour : public PylexGarageHubBehaviour {
public:
    struct CarBay {
        void Bind(Fields& fields);

        Ref<PylexCarRootReplaceBehaviour> CarRootReplaceBehaviour;
        Ref<Engine::Animator> BayAnimator;
        Ref<SceneObject> ShadowReceiver;
    };

    void Bind(Fields& fields) override;

    const std::vector<CarBay>& CarBayList() const { return _carBayList; }
    const std::shared_ptr<AudioClip>& BayOpenAudioClip() const { return _bayOpenAudioClip; }
    const std::shared_ptr<AudioClip>& BayCloseAudioClip() const { return _bayCloseAudioClip; }
    const Ref<Engine::AudioSource>& GetAudioSource() const { return _audioSource; }

private:
    std::vector<CarBay> _carBayList;
    std::shared_ptr<AudioClip> _bayOpenAudioClip;
    std::shared_ptr<AudioClip> _bayCloseAudioClip;
    Ref<AudioSource> _audioSource;
};

/// The garage's home view: bays open one after another on cars scanned before, stay open a while and close to make
/// room for others. The car in the middle, and the one being loaded for it, never show in a bay.
class PylexCollection : public PylexGarageHub {
public:
    static constexpr int64_t InvalidApn = 0;
    static constexpr float MinTimeToAssignNewCar = 1.0f;
    static constexpr float MaxTimeToAssignNewCar = 2.0f;
    static constexpr float MinTryCloseBayTime = 7.0f;
    static constexpr float MaxTryCloseBayTime = 12.0f;
    static constexpr float MinTimeOpen = 10.0f;
    static constexpr std::string_view HubAnimationOpenStateName = "Anim_HubContainerOpen";
    static constexpr std::string_view HubAnimationCloseStateName = "Anim_HubContainerClose";

    struct CarBay {
        NESTED_NAMED_ENUM(StateType, Closed, Opening, Open, Closing);

        Ref<PylexCarRootReplaceBehaviour> CarRootReplaceBehaviour;
        Ref<Engine::Animator> BayAnimator;
        Ref<SceneObject> CarInstance;
        int ShadowReceiverRenderLayer = 0;
        int64_t Apn = 0;
        int64_t LastAPN = 0;
        float TimeOpen = 0;
        StateType State = StateType::Closed;
    };

    void AddDoNotUseCarAPN(int64_t apn);
    void ClearDoNotUseCarAPNList() { _doNotUseCarAPNList.clear(); }
    bool IsDoNotUseCarAPNList(int64_t apn) const;
    bool IsBayOpen(int index) const;
    const std::vector<CarBay>& CarBays() const { return _carBayList; }
    bool LoadingCar() const { return _loadingCar; }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnUpdate(float dt) override;
    void OnReset() override;
    void OnStartEnteringHub() override;

private:
    void OnCarLoaded(int64_t apn, Ref<SceneObject> car);
    void CloseBay(CarBay& bay, bool playSound);
    static void ResetCarBay(CarBay& bay);
    void DestroyCarBays();
    bool TryChooseCarApnToUseInCarBar(int64_t apnToSkip, int64_t& apn);
    void UpdateListWithUsableAPNs(std::vector<int64_t>& list) const;
    void PlayClip(const std::shared_ptr<AudioClip>& clip) const;

    Ref<PylexCollectionBehaviour> _collectionBehaviour;
    std::vector<CarBay> _carBayList;
    bool _loadingCar = false;
    std::vector<int64_t> _reusableCarRecordApnList;
    float _tryAssignNewCarCountdownTime = 0;
    PylexFriendlyRandomSelection _closeBayRandomSelection;
    int _nextBayIndexToTryAndClose = 0;
    float _tryCloseBayCountdownTime = 0;
    std::vector<int64_t> _doNotUseCarAPNList;
    /// Load answers check it, so that one that comes after `DeInit` is dropped.
    std::shared_ptr<PylexCollection*> _alive;
};

} // namespace Pylex
