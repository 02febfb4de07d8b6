#pragma once

#include "pylex/pylex.h"

namespace Engine {
class Animator;
}

namespace Pylex {

/// A view of the registered states of an animator's layers: whether each plays and how far it is, as of the last
/// update, play or cross-fade.
class PylexAnimatorController {
public:
    struct AnimationStateData {
        std::string ShortName;
        int32_t StateShortNameHash = 0;
        bool Playing = false;
        /// 1 at the end of the state's first pass, and growing from there.
        float NormalisedTime = 0;
    };

    struct AnimationLayerData {
        int32_t LayerIndex = 0;
        bool CrossFading = false;
        std::vector<AnimationStateData> AnimationStateDataList;
    };

    /// The animator's name hash of a state.
    static int32_t StateNameHash(std::string_view shortName);

    void Init(Ref<Animator> animator, int layerCount);
    void DeInit();
    void Reset();
    void Update(float dt);

    bool TryRegisterAnimationState(std::string_view shortName, int layer);
    bool IsValidLayerIndex(int layer) const;
    bool TryGetRegisteredAnimationState(std::string_view shortName, int layer, AnimationStateData& out) const;
    bool TryPlayAnimationState(std::string_view shortName, int layer);
    /// The engine's animators switch states at once, so a cross-fade enters the new state straight away.
    bool TryCrossFadeToAnimationState(std::string_view shortName, float fadeSeconds, int layer);
    bool TrySetAnimatorIntParameter(const std::string& name, int value);
    bool TryGetAnimationStateNormalisedTime(std::string_view shortName, int layer, float& time) const;
    float GetAnimationStateNormalisedTime(std::string_view shortName, int layer) const;
    bool TryIsAnimationStatePlaying(std::string_view shortName, int layer, bool& playing) const;
    bool IsAnimationStatePlaying(std::string_view shortName, int layer) const;
    bool IsAnimationStateAtEnd(std::string_view shortName, int layer) const;
    bool IsCrossFading(int layer) const;
    const Ref<Animator>& GetAnimator() const { return _animator; }

private:
    void UpdateShadowState();
    const AnimationStateData* Find(std::string_view shortName, int layer) const;

    Ref<Animator> _animator;
    std::vector<AnimationLayerData> _animationLayerDataList;
    bool _inited = false;
};

} // namespace Pylex
