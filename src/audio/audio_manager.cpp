/*
 * Runs the game's audio from one surviving component. OnStart requests the global banks; OnUpdate
 * polls those requests and, once they have finished, FinishStartUp creates the mix control sound
 * and the music. After that, OnUpdate moves the track markers first, then the live sounds, then
 * passes on changed volume levels. Section banks come and go through the load and unload methods,
 * which share `loadedSoundbanks` and `_currentAudioBankSection`. Teardown starts from the sound
 * system's event or from OnDestroy, whichever comes first, and runs once.
 */
#include "audio/audio_manager.h"

#include "audio/track/environment_point.h"
#include "engine/core/background_work.h"
#include "engine/sound/sound_system.h"
#include "platform/preferences.h"
#include "race/track/i_race.h"

#include <future>
#include <thread>

namespace Nimbra {
namespace {

using Category = AudioManagerSound::Category;
using MarkerType = AudioManagerSplineBehaviour::Type;

constexpr std::string_view PathToSoundbankAssetsBase = "FMOD/";
// Start-up waits for all of these. Unloading a section does not spare these names, so a section's
// group must not list them.
constexpr std::array GlobalBanks{"Master Bank", "Master Bank.strings", "Celebration", "Engines", "Music", "UI", "Amb"};
constexpr ParameterKey MusicLevelParameterHash{"MusicLevel"};
constexpr ParameterKey SfxLevelParameterHash{"SfxLevel"};

struct Current {
    Ref<AudioManager> manager;
};

/// Zero stands for "never set", so the settings screen stores -1 for muted.
float ReadUserLevel(const std::string& key) {
    const float stored = Service<Platform::Preferences>().GetFloat(key, 1);
    // A stored -1 clamps to 0, 0.4 stays 0.4, and both 0 and a missing key give 1.
    return stored == 0 ? 1 : Math::Clamp01(stored);
}

/// Decodes one bank on a thread of its own.
class BankDecoder {
public:
    // The thread writes through `this`, so a decoder must stay where it was built until the thread
    // ends.
    explicit BankDecoder(Bytes bytes)
        : _result(_promise.get_future()), _thread([this, bytes = std::move(bytes), work = BackgroundWork()] {
              _promise.set_value(SoundBank::Decode(bytes));
          }) {}

    // A wait of zero seconds only polls the future and does not block the frame.
    bool KeepWaiting() const { return _result.wait_for(std::chrono::seconds(0)) != std::future_status::ready; }
    // The future gives its result once, so call this a single time, after KeepWaiting has returned
    // false.
    std::shared_ptr<const SoundBank> Take() { return _result.get(); }

private:
    std::promise<std::shared_ptr<const SoundBank>> _promise;
    std::future<std::shared_ptr<const SoundBank>> _result;
    // Declared last so that the promise exists before the thread starts, and so that destruction
    // joins the thread before the promise goes.
    std::jthread _thread;
};

} // namespace

REGISTER_COMPONENT(AudioManager);

void AudioManager::AudioBankGroup::Bind(Fields& fields) {
    fields.Required("_audioBankSection", _audioBankSection);
    fields.Optional("_soundBanks", _soundBanks);
}

Ref<AudioManager> AudioManager::instance() {
    return Global<Current>().manager;
}

void AudioManager::Bind(Fields& fields) {
    fields.Optional("MusicFmodEvent", MusicFmodEvent);
    fields.Optional("RaceFeedback", RaceFeedback);
    fields.Optional("_enableVO", _enableVO);
    fields.Optional("_audioBankGroups", _audioBankGroups);
}

void AudioManager::OnAwake() {
    // A second manager removes itself and leaves the first one registered.
    if (instance()) {
        SetEnabled(false);
        return Destroy(GetObject());
    }
    Global<Current>().manager = this;
    GetObject().SetParent(nullptr);
}

void AudioManager::OnStart() {
    CarLayerManager.Initialise();
    // Lets the sounds and banks be released while the sound system still exists.
    Service<SoundSystem>().AboutToBeDestroyed.Add(this, &AudioManager::StopAllSoundAndReleaseSoundbanks);
    for (const char* name : GlobalBanks)
        permanentlyLoadedBanksRequest.push_back(LoadSoundbankAsync(name));
    // Only stored here: the mix control sound does not exist until FinishStartUp, which sends both
    // levels.
    MusicLevel = ReadUserLevel("music");
    SfxLevel = ReadUserLevel("sfx");
}

void AudioManager::OnUpdate() {
    const auto& requests = permanentlyLoadedBanksRequest;
    // The check for an empty list matters because all_of is true for an empty range. FinishStartUp
    // clears the list, so it runs once and not in each later frame.
    if (!requests.empty() && std::ranges::all_of(requests, &DataRequest::isDone))
        FinishStartUp();
    if (_currentAudioBankSection == AudioBankSection::Gameplay)
        UpdateTrackMarkers();
    if (ListenerLocation)
        Service<SoundSystem>().listener = ListenerLocation;
    // Updating a sound must not register or release one, as that would change the list under this
    // loop.
    for (const auto& sound : ActiveSounds)
        sound->Update();

    if (MusicLevel != previousMusicLevel)
        SetMusicLevel(MusicLevel);
    // Taken after the setter has clamped the level. If 1.5 is written to MusicLevel, both values
    // end up as 1 and the next frame sends nothing.
    previousMusicLevel = MusicLevel;
    if (SfxLevel != previousSfxLevel)
        SetSfxLevel(SfxLevel);
    previousSfxLevel = SfxLevel;
    audioManagerDiagnostics.Update(Time::Delta());
}

void AudioManager::OnDestroy() {
    // A duplicate that OnAwake rejected also gets here, and must not silence the manager that is
    // in use.
    if (instance() != this)
        return;
    StopAllSoundAndReleaseSoundbanks();
    CarLayerManager.Deinitialise();
}

void AudioManager::FinishStartUp() {
    // Empties the list that OnUpdate tests, which is what ends the start-up phase.
    permanentlyLoadedBanksRequest.clear();
    if (RaceFeedback)
        RaceFeedback->InitialiseEvents();

    // The levels go in before the music starts, so that muted music is never heard.
    audioOptions = AudioManagerSound::Make("event:/AudioOptions", Category::None);
    SetMusicLevel(MusicLevel);
    SetSfxLevel(SfxLevel);
    audioOptions->Play();

    MusicPlayback = SceneObject::Create("Music Playback", GetObject());
    musicBehaviour = MusicPlayback->AddComponent<AudioManagerMusicBehaviour>();
    musicBehaviour->SetFmodEvent(MusicFmodEvent);
    Service<SoundSystem>().skipMuteAll = false;
}

// Sounds stop before their banks are removed. The flag is never reset, so a second call does
// nothing.
void AudioManager::StopAllSoundAndReleaseSoundbanks() {
    if (std::exchange(didStopAllSoundAndReleaseSoundbanks, true))
        return;
    MusicPlayback = nullptr;
    // Works on a copy, because releasing a sound takes it out of ActiveSounds.
    for (auto sounds = ActiveSounds; !sounds.empty(); sounds.pop_back())
        AudioManagerSound::StopLoopSound(sounds.back());
    audioOptions = nullptr;

    // The sound system may already be gone, in which case the banks are simply dropped.
    if (SoundSystem* system = FindService<SoundSystem>()) {
        system->skipMuteAll = true;
        for (const auto& [name, bank] : loadedSoundbanks)
            system->RemoveBank(*bank);
    }
    loadedSoundbanks.clear();
}

// Returns the first group for the section, or null if none is set up. The pointer refers into
// `_audioBankGroups`, so it lasts only while that list is unchanged.
const AudioManager::AudioBankGroup* AudioManager::GetAudioBankGroup(AudioBankSection section) const {
    const auto group = std::ranges::find(_audioBankGroups, section, &AudioBankGroup::_audioBankSection);
    return group == _audioBankGroups.end() ? nullptr : &*group;
}

// A section without a group still becomes the current one. Call UnloadUnrequiredSoundBanks before
// this when changing section, since it compares against the section that is overwritten here.
void AudioManager::LoadAudioBanksForSection(AudioBankSection section) {
    if (const AudioBankGroup* group = GetAudioBankGroup(section)) {
        for (const std::string& name : group->_soundBanks)
            LoadSoundbankAsync(name);
    }
    _currentAudioBankSection = section;
}

// With current banks A and B and next banks B and C, only A is unloaded; B stays, and loading the
// next section then finds it ready. The current section itself is not changed here.
void AudioManager::UnloadUnrequiredSoundBanks(AudioBankSection next) {
    const AudioBankGroup* current = GetAudioBankGroup(_currentAudioBankSection);
    if (!current)
        return;
    const AudioBankGroup* kept = GetAudioBankGroup(next);
    for (const std::string& name : current->_soundBanks) {
        if (!kept || std::ranges::count(kept->_soundBanks, name) == 0)
            UnloadSoundbank(name);
    }
}

void AudioManager::UnloadCurrentAudioBankSection() {
    // Unloading and the log line both read the current section, so it is reset last.
    UnloadUnrequiredSoundBanks(AudioBankSection::Invalid);
    audioManagerDiagnostics.DumpAllToLog("Audio diagnostics for " + EnumName(_currentAudioBankSection) + "section");
    audioManagerDiagnostics.ResetAll();
    _currentAudioBankSection = AudioBankSection::Invalid;
}

// The caller always gets a request: one already done for a loaded bank, one with an error for an
// empty name, or one that the routine completes later.
std::shared_ptr<DataRequest> AudioManager::LoadSoundbankAsync(const std::string& name) {
    const auto request = DataRequest::blank();
    if (name.empty())
        request->SetFatalError("Empty or null soundbank supplied");
    else if (IsSoundbankLoaded(name))
        request->isDone = true;
    else
        StartRoutine(LoadSoundbank(name, request));
    return request;
}

// Both parameters are taken by value because the routine outlives the call that starts it.
Routine AudioManager::LoadSoundbank(std::string name, std::shared_ptr<DataRequest> request) {
    // Keeps the iterator so that this load later removes its own entry, even if the same name is
    // in the set twice.
    const auto loading = loadingSoundbanks.insert(name);
    if (std::optional<Bytes> bytes = Resources::LoadBytes(std::string(PathToSoundbankAssetsBase) + name, ".bank")) {
        BankDecoder decoder(std::move(*bytes));
        co_await NextFrame{};
        // Waiting here lets frames go on during decoding, so Take finds its result ready.
        co_await decoder;
        // A bank is recorded only after it was decoded and the sound system accepted it. After a
        // failure the name still counts as not loaded, so it can be requested again.
        if (const auto bank = decoder.Take(); bank && Service<SoundSystem>().AddBank(bank))
            loadedSoundbanks[name] = bank;
        else
            request->SetFatalError("Failed to load soundbank: " + name);
    } else {
        request->SetFatalError("Failed to load soundbank asset: " + name);
    }

    loadingSoundbanks.erase(loading);
    // Set on failure too, otherwise one bad global bank would hold up FinishStartUp for good.
    request->isDone = true;
    if (request->hasError())
        Log::Error("{}", request->Error());
}

void AudioManager::UnloadSoundbank(const std::string& name) {
    // An unknown name gives an empty node and nothing happens. Otherwise the node keeps the bank
    // alive until the sound system has let go of it.
    if (const auto entry = loadedSoundbanks.extract(name))
        Service<SoundSystem>().RemoveBank(*entry.mapped());
}

// The context is stored even before the music behaviour exists.
void AudioManager::SetMusicContext(AudioManagerMusicBehaviour::Context context) {
    _audioManagerMusicBehaviourContext = context;
    if (musicBehaviour)
        musicBehaviour->SetMusicContextParam();
}

// Starts the first registered music sound, and does nothing if there is none.
void AudioManager::PlayMusic() {
    if (const auto music = std::ranges::find(ActiveSounds, Category::Music, &AudioManagerSound::AudioCategory);
        music != ActiveSounds.end())
        (*music)->Play();
}

void AudioManager::StopMusic() {
    // Looks for a sound that is playing, so that a stopped one earlier in the list does not hide
    // it. The sound stays registered, and PlayMusic can start it again.
    const auto isPlayingMusic = [](const auto& sound) {
        return sound->AudioCategory == Category::Music && sound->IsPlaying();
    };
    if (const auto music = std::ranges::find_if(ActiveSounds, isPlayingMusic); music != ActiveSounds.end())
        (*music)->Stop();
}

void AudioManager::SetMusicLevel(float level) {
    MusicLevel = Math::Clamp01(level);
    if (audioOptions)
        audioOptions->SetParameterValue(MusicLevelParameterHash, MusicLevel);
}

void AudioManager::SetSfxLevel(float level) {
    SfxLevel = Math::Clamp01(level);
    if (audioOptions)
        audioOptions->SetParameterValue(SfxLevelParameterHash, SfxLevel);
}

void AudioManager::RegisterAudioManagerSound(std::shared_ptr<AudioManagerSound> sound) {
    // Keeps each sound in the list once, so that it is updated once per frame.
    if (std::ranges::count(ActiveSounds, sound) == 0)
        ActiveSounds.push_back(std::move(sound));
}

std::shared_ptr<AudioManagerSound> AudioManager::GetCurrentVOSound() const {
    const auto line = std::ranges::find(ActiveSounds, Category::VO, &AudioManagerSound::AudioCategory);
    return line == ActiveSounds.end() ? nullptr : *line;
}

void AudioManager::StopAndReleaseTrackedSounds() {
    // Iterates over a copy because each release shrinks ActiveSounds. The loop variable is a copy
    // as well, since StopLoopSound sets its argument to null.
    for (std::shared_ptr<AudioManagerSound> sound : std::vector(ActiveSounds)) {
        if (sound->ShouldTrack)
            AudioManagerSound::StopLoopSound(sound);
    }
}

// Inserts before the first marker that lies further on, so equal distances keep their order of
// registration. The distance must be set before registering, as the list is not sorted again.
void AudioManager::RegisterAudioManagerSplineBehaviour(MarkerType type, Ref<AudioManagerSplineBehaviour> marker) {
    auto& markers = audioManagerSplineBehaviours[type];
    markers.insert(
        std::ranges::find_if(
            markers, [&](const auto& other) { return other->DistanceAlongSpline > marker->DistanceAlongSpline; }),
        marker);
}

void AudioManager::UnregisterAudioManagerSplineBehaviour(MarkerType type, Ref<AudioManagerSplineBehaviour> marker) {
    std::erase(audioManagerSplineBehaviours[type], marker);
}

void AudioManager::GameplayRestart() {
    for (const auto& marker : audioManagerSplineBehaviours[MarkerType::Sound])
        marker->GameplayRestart();
}

void AudioManager::UpdateTrackMarkers() {
    // Without a race, the range runs from 0 to the largest float.
    const float start = RaceDefinition ? RaceDefinition->GetStartDistance() : 0;
    const float end = RaceDefinition ? RaceDefinition->GetEndDistance() : std::numeric_limits<float>::max();
    const auto withinBounds = [&](MarkerType type) {
        // Filters a copy, which keeps the registered list whole and in order. Both bounds are
        // inclusive: for a race from 100 to 500, markers at 100 and 500 stay and one at 99 is left
        // out.
        auto markers = audioManagerSplineBehaviours[type];
        std::erase_if(markers, [&](const auto& marker) {
            return marker->DistanceAlongSpline < start || marker->DistanceAlongSpline > end;
        });
        return markers;
    };

    AudioManagerSplineAudioFxUpdateBehaviour::UpdateEnvironment(withinBounds(MarkerType::AudioFxUpdate), start, end,
                                                                PlayerCarDistance,
                                                                CurrentAudioManagerCommonFmodParameters);
    for (const MarkerType type : {MarkerType::Sound, MarkerType::FmodParameter}) {
        for (const auto& marker : withinBounds(type))
            marker->ProcessDistances(PlayerCarDistance);
    }
}

// The destinations are independent, so one value can go to several. Before start-up has finished
// there is no mix control sound, and a value meant for it is dropped.
void AudioManager::DispatchCustomFmodParameter(ParameterKey key, float value,
                                               const ParameterDestinations& destinations) {
    if (destinations.SendToPlayerEngine)
        BroadcastPlayerCarSplineFmodParameter(key, value);
    if (destinations.SendToOpponentEngine)
        BroadcastOpponentCarSplineFmodParameter(key, value);
    if (destinations.SendToAudioOptions && audioOptions)
        audioOptions->SetParameterValue(key, value);
    if (destinations.SendToMusic)
        BroadcastMusicSplineFmodParameter(key, value);
}

// Returns null when no race feedback is set up, so callers must check the result.
std::shared_ptr<AudioManagerSound>
AudioManager::TryPlayRaceFeedbackSound(AudioManagerRaceFeedback::RaceFeedbackEvent kind, bool isPlayerCar) {
    return RaceFeedback ? RaceFeedback->PlayRaceFeedbackSound(kind, isPlayerCar) : nullptr;
}

} // namespace Nimbra
