/*
 * Queues spoken lines by id and sounds them one after another through two blended sources.
 * TryPlayVO only checks an id and queues it; Update starts the front line once nothing sounds or
 * fades out. Init must run first and empties the clip table, so the language definition is set
 * afterwards. PylexVOList picks an id at random for the manager, and PylexPlayVOAfterTime drives
 * such a list from a timer.
 */
#include "pylex/audio/pylex_vo_manager.h"

namespace Pylex {

REGISTER_ASSET(PylexVOLanguageDefinition);

void PylexVOManager::Init(Ref<SceneObject> root, std::shared_ptr<AudioMixer> mixer, const std::string& mixerGroup) {
    _keyToLocalisedAudioClipLookup.clear();
    _audioBlend.Init("VOManager", root, MaxAudioSourcesToBlend, std::move(mixer), mixerGroup, 2);
    _nextActiveBlendIndex = _lastActiveBlendIndex = 0;
    _voIdQueuedEvents.clear();
    inited = true;
}

void PylexVOManager::DeInit() {
    inited = false;
    _voIdQueuedEvents.clear();
    _audioBlend.DeInit();
    _keyToLocalisedAudioClipLookup.clear();
    _soundBank.Unload();
}

void PylexVOManager::Update(float dt) {
    if (!inited)
        return;
    _audioBlend.Update(dt);
    if (_voIdQueuedEvents.empty() || _audioBlend.IsPlayingOrFadingOut())
        return;
    // Moved out before pop_front destroys the element. The clip is looked up again because the
    // table may have changed since the id was queued; a line that the new table lacks is dropped.
    const std::string id = std::move(_voIdQueuedEvents.front());
    _voIdQueuedEvents.pop_front();
    std::shared_ptr<AudioClip> clip;
    if (TryGetVOAudioClip(id, clip))
        Play(clip);
}

bool PylexVOManager::TryPlayVO(const std::string& id, bool interruptPlaying, bool clearQueue) {
    std::shared_ptr<AudioClip> clip;
    // Checked before anything is stopped, so that an unknown id leaves the sounding line and the
    // queue as they were.
    if (!inited || !TryGetVOAudioClip(id, clip))
        return false;
    // This empties the queue as well, so clearQueue matters only without an interruption. The new
    // line waits in the queue until the interrupted one has faded out.
    if (interruptPlaying)
        StopAndClearQueue();
    if (clearQueue)
        _voIdQueuedEvents.clear();
    _voIdQueuedEvents.push_back(id);
    return true;
}

void PylexVOManager::PlayVO(const std::string& id, bool interruptPlaying, bool clearQueue) {
    if (inited)
        TryPlayVO(id, interruptPlaying, clearQueue);
}

void PylexVOManager::StopVOIfPlaying(const std::string& id) {
    std::shared_ptr<AudioClip> clip;
    if (inited && TryGetVOAudioClip(id, clip))
        _audioBlend.StopIfPlaying(clip);
}

void PylexVOManager::StopAndClearQueue() {
    if (!inited)
        return;
    _audioBlend.Stop();
    _voIdQueuedEvents.clear();
}

bool PylexVOManager::TryGetVOAudioClip(std::string_view id, std::shared_ptr<AudioClip>& out) const {
    const auto found = _keyToLocalisedAudioClipLookup.find(id);
    out = found != _keyToLocalisedAudioClipLookup.end() ? found->second : nullptr;
    return out != nullptr;
}

bool PylexVOManager::TryLoadAndSetLanguageDefinition(const std::string& resourceName) {
    if (!inited)
        return false;
    const auto definition = Resources::Load<PylexVOLanguageDefinition>(resourceName);
    if (!definition)
        return false;
    SetVOLanguageDefintion(*definition);
    return true;
}

void PylexVOManager::SetVOLanguageDefintion(const PylexVOLanguageDefinition& definition) {
    _keyToLocalisedAudioClipLookup.clear();
    for (const auto& line : definition._voDataList)
        _keyToLocalisedAudioClipLookup[line.ID] = line.Clip;
}

bool PylexVOManager::TryLoadSoundBank(const std::string& name) {
    return _soundBank.TryLoad(name);
}

void PylexVOManager::Play(std::shared_ptr<AudioClip> clip) {
    _audioBlend.Stop();
    _audioBlend.TryPlay(_nextActiveBlendIndex, std::move(clip), false, false);
    _lastActiveBlendIndex = _nextActiveBlendIndex;
    // Alternates 0, 1, 0, so that the next line uses the other source; this relies on there being
    // exactly two.
    _nextActiveBlendIndex = 1 - _nextActiveBlendIndex;
}

void PylexVOList::Init(std::vector<std::string> ids, bool playOnlyOnce, PylexVOManager* manager) {
    _voIdList = std::move(ids);
    _playOnlyOnce = playOnlyOnce;
    _voManager = manager;
    _playCount = 0;
    // The last valid index: 2 for three ids, -1 for none. The cast comes before the subtraction so
    // that an empty list does not wrap to a huge number.
    _randomSelection.Init(static_cast<int>(_voIdList.size()) - 1);
}

std::unique_ptr<PylexVOList> PylexVOList::CreateVOList(std::vector<std::string> ids, PylexVOManager* manager) {
    auto list = std::make_unique<PylexVOList>();
    list->Init(std::move(ids), false, manager);
    return list;
}

void PylexVOList::DestroyVOList(std::unique_ptr<PylexVOList>& list) {
    if (list)
        list->DeInit();
    list.reset();
}

void PylexVOList::DeInit() {
    _randomSelection.DeInit();
    _voIdList.clear();
    _voManager = nullptr;
}

void PylexVOList::PlayNext(bool interruptPlaying, bool clearQueue) {
    if (!PlayedOnce())
        TryPlayAtIndex(_randomSelection.SelectNext(), interruptPlaying, clearQueue);
}

void PylexVOList::PlayNextIfNoQueue() {
    // Only a sounding line holds this back; one that waits in the queue or fades out does not.
    if (!PlayedOnce() && !(_voManager && _voManager->IsPlaying()))
        PlayNext(false, false);
}

bool PylexVOList::TryPlayAtIndex(int index, bool interruptPlaying, bool clearQueue) {
    if (index < 0 || std::cmp_greater_equal(index, _voIdList.size()))
        return false;
    if (_voManager && _voManager->inited)
        _voManager->TryPlayVO(_voIdList[static_cast<size_t>(index)], interruptPlaying, clearQueue);
    // Counted for a valid index even if the manager is absent or refuses the id, so a play-once
    // list is then spent.
    ++_playCount;
    return true;
}

void PylexVOList::StopAnyInList() {
    if (!_voManager)
        return;
    for (const std::string& id : _voIdList)
        _voManager->StopVOIfPlaying(id);
}

void PylexPlayVOAfterTime::Init(std::vector<std::string> ids, float timeUntilPlay, bool repeat, bool playOnlyIfNoQueue,
                                PylexVOManager* manager) {
    _voList.Init(std::move(ids), false, manager);
    _timer = 0;
    _timeUntilPlay = timeUntilPlay;
    _repeat = repeat;
    _playOnlyIfNoQueue = playOnlyIfNoQueue;
    _active = true;
}

void PylexPlayVOAfterTime::Update(float dt) {
    if (!_active)
        return;
    _timer += dt;
    if (_timer < _timeUntilPlay)
        return;
    if (_playOnlyIfNoQueue)
        _voList.PlayNextIfNoQueue();
    else
        _voList.PlayNext(true, true);
    // The overshoot is dropped: with a delay of 1 and steps of 0.4 it fires at 1.2 and restarts
    // from 0. A line that PlayNextIfNoQueue held back also counts as fired.
    if (_repeat)
        _timer = 0;
    else
        _active = false;
}

void PylexPlayVOAfterTime::StopAnyInListAndReset() {
    _voList.StopAnyInListAndReset();
    _timer = 0;
    _active = true;
}

} // namespace Pylex
