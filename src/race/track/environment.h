#pragma once

#include "race/track/i_track.h"

namespace Engine {
class Material;
class PostProcessProfile;
} // namespace Engine

namespace Gameplay {

/// The scenery round a track, which a race thins out once as it loads.
class IEnvironment {
public:
    virtual ~IEnvironment() = default;

    /// Destroys the dressing of stretches that the race does not pass.
    virtual void RemoveObjectsForTrackRange(const ITrack& track, const IRace& race) = 0;
    /// Level 0 keeps least, and level 3 everything.
    virtual void RemoveObjectsForQualityLevel(int level) = 0;
};

class ILighting {
public:
    virtual ~ILighting() = default;

    virtual std::shared_ptr<Engine::PostProcessProfile> PostProcessProfile() const = 0;
};

/// The component of an environment scene.
class EnvironmentBehaviour : public Component, public IEnvironment {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    struct ObjectTrackDistanceRange {
        void Bind(Fields& fields);

        Ref<SceneObject> _objectToRemove;
        float _trackDistanceStart = 0;
        float _trackDistanceEnd = 0;
    };

    static void DestoryObjects(const Objects& objects);

    void Bind(Fields& fields) override;
    void RemoveObjectsForTrackRange(const ITrack& track, const IRace& race) override;
    void RemoveObjectsForQualityLevel(int level) override;

    std::vector<ObjectTrackDistanceRange> _objectTrackRanges;
    Objects _objecstToRemoveAtLevelOne;
    Objects _objecstToRemoveAtLevelTwoOrLess;
    Objects _objecstToRemoveAtLevelThreeOrLess;
};

/// The component of a lighting scenario's scene.
class LightingBehaviour : public Component, public ILighting {
public:
    void Bind(Fields& fields) override;
    std::shared_ptr<Engine::PostProcessProfile> PostProcessProfile() const override { return _postProcessingProfile; }
    bool IsNeutral() const { return _isNeutral; }

private:
    std::shared_ptr<Engine::PostProcessProfile> _postProcessingProfile;
    bool _isNeutral = false;
};

/// Scrolls the pictures of materials.
class MaterialAnimatorBehaviour : public Component {
public:
    struct Animator {
        void Bind(Fields& fields);

        std::shared_ptr<Material> _material;
        /// Picture widths a second.
        float _scrollSpeedU = 0;
        float _scrollSpeedV = 0;
    };

    void Bind(Fields& fields) override { fields.Required("_animators", _animators); }
    void OnUpdate() override;

    std::vector<Animator> _animators;
};

} // namespace Gameplay
