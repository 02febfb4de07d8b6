#pragma once

#include "engine/rendering/post_processing.h"
#include "game.h"

namespace Nimbra {

/// Adds animated offsets to the values that its camera's profile started with. The template binds the offsets to the
/// camera's animator, in a property of this behaviour's element:
/// `property var offsets: ({ _bloomIntensityOffset: 4 * animator.phase("BoostPostFx") })`.
class PostProcessAnimationBehaviour : public Component {
public:
    void Bind(Fields& fields) override { fields.Optional("_lensDistortionTexture", _lensDistortionTexture); }
    void OnAwake() override;
    void OnUpdate() override;

    void StorePostProcessBaseValues() { StorePostProcessBaseValues(_postProcessVolume); }
    void StorePostProcessBaseValues(Ref<PostProcessVolume> volume);

private:
    template <class Block, class Owner, class T>
    void Drive(const char* offsetName, T Owner::* parameter);

    Ref<PostProcessVolume> _postProcessVolume;
    std::shared_ptr<PostProcessProfile> _profile;
    /// Each writes one parameter's base value plus its offset, if that is among the given ones.
    std::vector<std::function<void(const Value& offsets)>> _drivers;
    Sprite _lensDistortionTexture;
};

} // namespace Nimbra
