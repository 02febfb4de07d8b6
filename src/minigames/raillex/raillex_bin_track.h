#pragma once

#include "game.h"

namespace Engine {
class Camera;
class PlayableDirector;
class VirtualCamera;
} // namespace Engine

namespace Nimbra {

/// One track configuration of the guided build: what it is called, what it looks like, the pieces it takes and the
/// 3D template that shows it being built. The picture and the template are named here and loaded by the guide.
class RaillexBinConfigurationDefinition : public Asset {
public:
    struct PieceData {
        void Bind(Fields& fields);

        std::string LocName;
        Sprite Sprite;
        int Count = 0;
    };

    void Bind(Fields& fields) override;

    /// What analytics calls it.
    std::string Name;
    std::string LocName;
    /// The name that the player reads.
    std::string LocSubName;
    /// Resource paths of the picture and of the build template.
    std::string SpritePath;
    std::string BuildTemplatePath;
    std::vector<PieceData> Pieces;

    /// Loaded by the guide for the length of a visit; absent when they did not load.
    Sprite LoadedSprite;
    std::shared_ptr<Template> LoadedBuildTemplate;
};

/// Marks the build scene and holds its main camera, which the end of a build drives.
class RaillexSceneBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    const Ref<Camera>& MainCam() const { return _mainCam; }

private:
    Ref<Camera> _mainCam;
};

/// One step of a guided build: a camera that frames where the step's pieces go and a timeline that shows them
/// going there, again and again while the step is current.
class RaillexTrackStepBehaviour : public Component {
public:
    static constexpr int ActivePriority = 10;

    void Bind(Fields& fields) override;

    /// The step's camera wins the rig and its timeline loops.
    void Activate();
    /// Leaves the step as its timeline ends: its pieces in place.
    void Deactivate();

    const Ref<VirtualCamera>& StepCamera() const { return _stepCamera; }
    const Ref<PlayableDirector>& LoopingAnim() const { return _loopingAnim; }

private:
    Ref<VirtualCamera> _stepCamera;
    Ref<PlayableDirector> _loopingAnim;
};

/// The root of a build template: the track's steps in order and what plays once it is built.
class RaillexTrackBehaviour : public Component {
public:
    void Bind(Fields& fields) override;

    const std::vector<Ref<RaillexTrackStepBehaviour>>& Steps() const { return _steps; }
    const Ref<PlayableDirector>& EndAnimation() const { return _endAnimation; }

private:
    std::vector<Ref<RaillexTrackStepBehaviour>> _steps;
    Ref<PlayableDirector> _endAnimation;
};

} // namespace Nimbra
