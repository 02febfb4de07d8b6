#pragma once

#include "engine/rendering/post_processing.h"
#include "game.h"

namespace Nimbra {

/// One number of a profile's block that can be turned up and down. Without the block it stays 0.
class AdjustablePostEffect {
public:
    template <class Block, class Owner>
    AdjustablePostEffect(std::string name, const Ref<PostProcessVolume>& volume, std::type_identity<Block>,
                         float Owner::* parameter, float min, float max, int effectIndex)
        : effectIndex(effectIndex), min(min), max(max), _name(std::move(name)) {
        if (const Ref<Block> block = volume && volume->profile ? volume->profile->Find<Block>() : nullptr) {
            _block = block;
            _parameter = &((*block).*parameter);
            value = defaultValue = *_parameter;
            enabled = block->enabled;
        }
    }

    static AdjustablePostEffect BloomEffect(const Ref<PostProcessVolume>& volume);
    static AdjustablePostEffect ChromaEffect(const Ref<PostProcessVolume>& volume);
    static AdjustablePostEffect ColorGradingEffect(const Ref<PostProcessVolume>& volume);

    const std::string& Name() const { return _name; }
    void SetValue(float newValue);
    void SetEnabled(bool isEnabled);
    float GetDefaultValue() const { return defaultValue; }

    float value = 0;
    float defaultValue = 0;
    bool enabled = false;
    /// Its row in the developer's overlay.
    int effectIndex;
    float min;
    float max;

private:
    std::string _name;
    Ref<PostEffect> _block;
    /// Inside the block, and only good while that is.
    float* _parameter = nullptr;
};

/// Lets the race reach the bloom of the camera that woke last with this component.
class PostProcessCameraFX : public Component {
public:
    NESTED_NAMED_ENUM(eType, NONE = 0, COLOUR = 1, VIGNETTE = 2, BLOOM = 3, CHROMA = 4, SOMETHING_ELSE = 99);

    void OnAwake() override;

    /// Only the bloom can be set; every other type is ignored and reads as 0.
    static void SetPostFxValue(eType type, float value);
    static float GetDefaultPostFxValue(eType type);
};

/// A developer's overlay of sliders and switches for the effects of the camera on its object.
class PostProcessStackDebugFX : public Component {
public:
    void OnStart() override;
    void OnDestroy() override;

private:
    void AddRow(AdjustablePostEffect effect);

    std::vector<Ref<SceneObject>> _rows;
};

} // namespace Nimbra
