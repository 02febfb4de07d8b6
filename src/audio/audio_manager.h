/*
 * Declares the single audio manager that the rest of the game reaches through `instance()`.
 * Callers choose a bank section, register sounds and track markers, and write public fields such
 * as the levels, the listener and the car's distance, which OnUpdate reads in each frame. Sounds
 * register themselves when created and unregister when released; in between, the manager shares
 * their ownership. Banks load over several frames, so callers follow a load through its request or
 * through IsLoadingSoundbanks.
 */
#pragma once

#include "app/core/data_request.h"
#include "audio/common_parameters.h"
#include "audio/diagnostics.h"
#include "audio/engine/car_layer_manager.h"
#include "audio/music_behaviour.h"
#include "audio/race_feedback.h"
#include "audio/track/spline_behaviour.h"

#include <set>

namespace Engine {
struct SoundBank;
}

namespace Gameplay {
class IRace;
class ITrack;
} // namespace Gameplay

namespace Nimbra {

/// The audio service: it owns the sound banks, the live sounds, the player's volume levels and the music context.
class AudioManager : public Component {
public:
    NESTED_NAMED_ENUM(AudioBankSection, Invalid, Frontend, Gameplay, Loopway, Slingshot, SpeedTrap, FreePlay, AR,
                      Raillex, AgileMode);

    // Ties a section to the names of its banks. A name may appear in several groups, and then its
    // bank stays loaded when moving between those sections.
    struct AudioBankGroup {
        void Bind(Fields& fields);

        AudioBankSection _audioBankSection = AudioBankSection::Invalid;
        std::vector<std::string> _soundBanks;
    };

    using VOSoundGroup = Nimbra::VOSoundGroup;
    using ParameterChannel = Event<ParameterKey, float>;

    /// Absent before the template "AudioManager" is instantiated.
    static Ref<AudioManager> instance();

    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Starts loading the section's banks, without waiting, and makes it the current section.
    void LoadAudioBanksForSection(AudioBankSection section);
    /// Unloads the current section's banks that the next one does not need.
    void UnloadUnrequiredSoundBanks(AudioBankSection next);
    // Also writes the audio diagnostics to the log and resets them, and leaves no section current.
    void UnloadCurrentAudioBankSection();
    // The request completes on failure as well, so check it for an error and not only for being
    // done.
    std::shared_ptr<DataRequest> LoadSoundbankAsync(const std::string& name);
    void UnloadSoundbank(const std::string& name);
    // Stays false while the bank is still being read or decoded.
    bool IsSoundbankLoaded(const std::string& name) const { return loadedSoundbanks.contains(name); }
    /// While a bank is being read, the sounds of its events cannot be made yet.
    bool IsLoadingSoundbanks() const { return !loadingSoundbanks.empty(); }
    const AudioBankGroup* GetAudioBankGroup(AudioBankSection section) const;

    AudioManagerMusicBehaviour::Context MusicContext() const { return _audioManagerMusicBehaviourContext; }
    void SetMusicContext(AudioManagerMusicBehaviour::Context context);
    void PlayMusic();
    void StopMusic();
    void SetMusicLevel(float level);
    void SetSfxLevel(float level);
    bool VOEnabled() const { return _enableVO; }

    // The manager becomes a co-owner, so a registered sound lives on after its creator drops it,
    // until it is released.
    void RegisterAudioManagerSound(std::shared_ptr<AudioManagerSound> sound);
    void UnregisterAudioManagerSound(const std::shared_ptr<AudioManagerSound>& sound) {
        std::erase(ActiveSounds, sound);
    }
    // This is the live list. Copy it before stopping or releasing sounds in a loop.
    const std::vector<std::shared_ptr<AudioManagerSound>>& GetActiveSounds() const { return ActiveSounds; }
    std::shared_ptr<AudioManagerSound> GetCurrentVOSound() const;
    void StopAndReleaseTrackedSounds();

    void RegisterAudioManagerSplineBehaviour(AudioManagerSplineBehaviour::Type type,
                                             Ref<AudioManagerSplineBehaviour> marker);
    void UnregisterAudioManagerSplineBehaviour(AudioManagerSplineBehaviour::Type type,
                                               Ref<AudioManagerSplineBehaviour> marker);
    void GameplayRestart();
    void DispatchCustomFmodParameter(ParameterKey key, float value, const ParameterDestinations& destinations);
    std::shared_ptr<AudioManagerSound> TryPlayRaceFeedbackSound(AudioManagerRaceFeedback::RaceFeedbackEvent kind,
                                                                bool isPlayerCar);

    /// 0 to 1. A change reaches the mix in the next frame.
    float MusicLevel = 1;
    // A value written directly is clamped to 0 to 1 when OnUpdate notices the change.
    float SfxLevel = 1;
    // Compared with the markers' DistanceAlongSpline, so it must be measured along the same
    // spline.
    float PlayerCarDistance = 0;
    // While this is empty, the sound system keeps the listener it had.
    Ref<SceneObject> ListenerLocation;
    /// Both are absent outside races.
    Ref<Gameplay::ITrack> Track;
    Ref<Gameplay::IRace> RaceDefinition;
    // Applied to a sound when it starts and in each frame while it plays, provided that its event
    // has parameters.
    AudioManagerCommonFmodParameters CurrentAudioManagerCommonFmodParameters;
    AudioManagerCarLayerManager CarLayerManager;
    // DispatchCustomFmodParameter raises this and the next two, according to the destinations it
    // is given.
    ParameterChannel BroadcastPlayerCarSplineFmodParameter;
    ParameterChannel BroadcastOpponentCarSplineFmodParameter;
    ParameterChannel BroadcastMusicSplineFmodParameter;

private:
    Routine LoadSoundbank(std::string name, std::shared_ptr<DataRequest> request);
    void FinishStartUp();
    void UpdateTrackMarkers();
    void StopAllSoundAndReleaseSoundbanks();

    std::string MusicFmodEvent;
    Ref<AudioManagerRaceFeedback> RaceFeedback;
    bool _enableVO = true;
    std::vector<AudioBankGroup> _audioBankGroups;

    AudioBankSection _currentAudioBankSection = AudioBankSection::Invalid;
    // Filled in OnStart and cleared by FinishStartUp; not empty means that start-up is still going
    // on.
    std::vector<std::shared_ptr<DataRequest>> permanentlyLoadedBanksRequest;
    // Holds the banks that the sound system has accepted, and keeps them alive until they are
    // unloaded.
    std::map<std::string, std::shared_ptr<const SoundBank>> loadedSoundbanks;
    // A multiset, because a name can be requested again while its first load is still running;
    // each load removes one entry.
    std::multiset<std::string> loadingSoundbanks;
    // In order of registration. Searches by category take the first match, so this order decides
    // which sound they find.
    std::vector<std::shared_ptr<AudioManagerSound>> ActiveSounds;
    // The sound whose parameters carry the music and effects levels to the mix. Null until
    // FinishStartUp, and again after teardown.
    std::shared_ptr<AudioManagerSound> audioOptions;
    Ref<SceneObject> MusicPlayback;
    Ref<AudioManagerMusicBehaviour> musicBehaviour;
    AudioManagerMusicBehaviour::Context _audioManagerMusicBehaviourContext =
        AudioManagerMusicBehaviour::Context::Frontend;
    float previousMusicLevel = 0;
    float previousSfxLevel = 1;
    /// Each list is sorted by distance along the track.
    std::map<AudioManagerSplineBehaviour::Type, std::vector<Ref<AudioManagerSplineBehaviour>>>
        audioManagerSplineBehaviours;
    bool didStopAllSoundAndReleaseSoundbanks = false;
    AudioManagerDiagnostics audioManagerDiagnostics;
};

} // namespace Nimbra
