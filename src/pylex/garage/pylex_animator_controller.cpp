/*
 * Keeps a copy of what an animator is doing, so that callers can ask about named states without
 * touching the animator. Init sets up the layers and must come before states are registered, as
 * registering needs a valid layer. UpdateShadowState then refreshes the copy on Update, on Reset
 * and after a successful play, and the queries read what it last wrote.
 */
#include "pylex/garage/pylex_animator_controller.h"

#include "engine/animation/animator.h"

namespace Pylex {

// 32-bit FNV-1a over the name's bytes, reinterpreted as signed: "a" gives 0xE40C292C, which is
// -468965076. Case counts here, unlike in Find, so "Idle" and "idle" hash differently.
int32_t PylexAnimatorController::StateNameHash(std::string_view shortName) {
    uint32_t hash = 2166136261u;
    for (const char c : shortName)
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return static_cast<int32_t>(hash);
}

// Drops earlier registrations, so states have to be registered again after each call. A layerCount
// of zero or less leaves no valid layer, and every lookup then fails.
void PylexAnimatorController::Init(Ref<Animator> animator, int layerCount) {
    _animator = animator;
    _animationLayerDataList.clear();
    for (int layer = 0; layer < layerCount; ++layer)
        _animationLayerDataList.push_back({layer, false, {}});
    _inited = true;
}

void PylexAnimatorController::DeInit() {
    _inited = false;
    _animator = {};
    _animationLayerDataList.clear();
}

// Registrations survive; only the animator's progress and the copy of it start over.
void PylexAnimatorController::Reset() {
    if (!_inited)
        return;
    // Switching the animator off and on again returns it to its initial states.
    if (_animator && _animator->Enabled()) {
        _animator->SetEnabled(false);
        _animator->SetEnabled(true);
    }
    // Without this refresh, queries would report the times from before the reset until the next
    // Update.
    UpdateShadowState();
}

void PylexAnimatorController::Update(float) {
    if (_inited)
        UpdateShadowState();
}

bool PylexAnimatorController::IsValidLayerIndex(int layer) const {
    return _inited && layer >= 0 && layer < static_cast<int>(_animationLayerDataList.size());
}

// A name that differs only in case counts as a duplicate and is refused. The new entry reads as
// not playing, at time 0, until the next refresh.
bool PylexAnimatorController::TryRegisterAnimationState(std::string_view shortName, int layer) {
    if (!IsValidLayerIndex(layer) || Find(shortName, layer))
        return false;
    _animationLayerDataList[layer].AnimationStateDataList.push_back(
        {std::string(shortName), StateNameHash(shortName), false, 0});
    return true;
}

// The pointer leads into the layer's vector, so it must not be kept across a registration, Init or
// DeInit.
const PylexAnimatorController::AnimationStateData* PylexAnimatorController::Find(std::string_view shortName,
                                                                                 int layer) const {
    if (!IsValidLayerIndex(layer))
        return nullptr;
    for (const AnimationStateData& state : _animationLayerDataList[layer].AnimationStateDataList) {
        if (EqualsIgnoreCase(state.ShortName, shortName))
            return &state;
    }
    return nullptr;
}

bool PylexAnimatorController::TryGetRegisteredAnimationState(std::string_view shortName, int layer,
                                                             AnimationStateData& out) const {
    const AnimationStateData* state = Find(shortName, layer);
    // A failed lookup still overwrites out, with a default entry.
    out = state ? *state : AnimationStateData{};
    return state != nullptr;
}

bool PylexAnimatorController::TryPlayAnimationState(std::string_view shortName, int layer) {
    const AnimationStateData* state = Find(shortName, layer);
    if (!_animator || !state)
        return false;
    // Init takes its layer count from the caller, so a registered layer may not exist in the
    // animator.
    if (layer >= _animator->LayerCount() || !_animator->HasState(state->ShortName))
        return false;
    // Plays the registered spelling, not the caller's, since Find ignores case.
    _animator->Play(state->ShortName, layer, 0.f);
    // Lets a query made right after the call already see the new state.
    UpdateShadowState();
    return true;
}

bool PylexAnimatorController::TryCrossFadeToAnimationState(std::string_view shortName, float, int layer) {
    return TryPlayAnimationState(shortName, layer);
}

bool PylexAnimatorController::TrySetAnimatorIntParameter(const std::string& name, int value) {
    if (!_inited || !_animator)
        return false;
    _animator->SetInteger(name, value);
    return true;
}

// Time 0 may mean unregistered, not playing or just begun; the return value singles out the first.
bool PylexAnimatorController::TryGetAnimationStateNormalisedTime(std::string_view shortName, int layer,
                                                                 float& time) const {
    const AnimationStateData* state = Find(shortName, layer);
    time = state ? state->NormalisedTime : 0;
    return state != nullptr;
}

float PylexAnimatorController::GetAnimationStateNormalisedTime(std::string_view shortName, int layer) const {
    float time = 0;
    TryGetAnimationStateNormalisedTime(shortName, layer, time);
    return time;
}

bool PylexAnimatorController::TryIsAnimationStatePlaying(std::string_view shortName, int layer, bool& playing) const {
    const AnimationStateData* state = Find(shortName, layer);
    playing = state && state->Playing;
    return state != nullptr;
}

bool PylexAnimatorController::IsAnimationStatePlaying(std::string_view shortName, int layer) const {
    const AnimationStateData* state = Find(shortName, layer);
    return state && state->Playing;
}

// Stays true past the first pass, at 1.3 for instance, but turns false once another state takes
// over, because the refresh sets the time back to 0.
bool PylexAnimatorController::IsAnimationStateAtEnd(std::string_view shortName, int layer) const {
    const AnimationStateData* state = Find(shortName, layer);
    return state && state->NormalisedTime >= 1;
}

bool PylexAnimatorController::IsCrossFading(int layer) const {
    return IsValidLayerIndex(layer) && _animationLayerDataList[layer].CrossFading;
}

// While the animator is missing or inactive, the last values stand.
void PylexAnimatorController::UpdateShadowState() {
    if (!_animator || !_animator->IsActiveAndEnabled())
        return;
    for (AnimationLayerData& layer : _animationLayerDataList) {
        // States on a layer the animator lacks are marked as not playing, at time 0.
        const bool exists = layer.LayerIndex < _animator->LayerCount();
        const Animator::StateInfo current = exists ? _animator->CurrentState(layer.LayerIndex) : Animator::StateInfo{};
        const int32_t currentHash = exists ? StateNameHash(current.name) : 0;
        layer.CrossFading = false;
        for (AnimationStateData& state : layer.AnimationStateDataList) {
            state.Playing = exists && state.StateShortNameHash == currentHash;
            state.NormalisedTime = state.Playing ? current.normalisedTime : 0;
        }
    }
}

} // namespace Pylex
