#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "gamedata/showdowns/showdown_data.h"

namespace Engine {
class Animator;
class Camera;
class PlayableDirector;
class Timeline;
} // namespace Engine

namespace Nimbra {

class Garage;

/// The showroom's second set: the two prize cars of the showdown, nose to nose under the teams' colours and mascots.
/// Its camera looks along -z, so the left team stands at the greater x.
///
/// A screen that shows it calls `ActivationStart`, `SetupData`, `SetWinningPosition` and `SetCarYPosition`, and
/// `DeactivationStart`, then `HideScene` (or `DeactivationEnd`) when it goes. The prize cars are the garage's
/// showdown cars, which the showdown manager loads; cars that arrive while the set is shown take their places then.
class Showdown3DShowroomContainer : public Component {
public:
    using TeamCard = RepresentationViewBehaviour<ShowdownTeamData>;

    void Bind(Fields& fields) override;
    void OnUpdate() override;

    void Init();
    void DeInit();
    void ActivationStart();
    void ActivationEnd() {}
    void DeactivationStart();
    void DeactivationEnd() { HideScene(); }
    void HideScene();

    /// Team A on the left, team B on the right, with the cars that the showdown manager's garage shows.
    void SetupData(const ShowdownData& showdown);
    /// The part of `SetupData` that binds and places the garage's showdown cars.
    void SetupCars(const Garage& garage);
    /// Slides the camera towards the leading team, given the left team's share of the points.
    void SetWinningPosition(float leftShare);
    /// Stands the cars at this height of the screen, from 0 at its bottom to 1.
    void SetCarYPosition(float floor);

    Ref<SceneObject> Showdown3DSceneParent() const { return _showdown3DSceneParent; }
    Ref<Camera> ShowdownCamera() const { return _showdownCamera; }

private:
    void OnPlayableDirectorFinished(PlayableDirector& director);
    static Ref<Garage> ShowdownGarage();
    void PlaceNoseToNose(const Garage& garage);
    void PlaceSmoke(const Garage& garage);

    Ref<SceneObject> _showdown3DSceneParent;
    Ref<Camera> _showdownCamera;
    Ref<Camera> _mainCamera;
    Ref<Animator> _screenAnimator;
    Ref<PlayableDirector> _playableDirector;
    std::shared_ptr<Timeline> _carEntryPlayable;
    std::shared_ptr<Timeline> _carLoopPlayable;
    Ref<TeamCard> _leftTeamRepresentation;
    Ref<TeamCard> _rightTeamRepresentation;
    Ref<PlayableDirector> _carDirector;
    /// Half the camera's sideways travel on a square screen.
    float _cameraTruckBounds = 1.45f;
    Ref<SceneObject> _leftMascotAnchor;
    Ref<SceneObject> _rightMascotAnchor;
    Ref<SceneObject> _leftCarLocator;
    Ref<SceneObject> _rightCarLocator;
    Ref<SceneObject> _leftCarSmoke;
    Ref<SceneObject> _rightCarSmoke;
    /// How far each nose reaches past the meeting point; negative for a gap.
    float _noseGapAdjuster = 0;

    float _mascotZDepth = 0;
    float _carZDepth = 0;
    float _smokeZDepth = 0;
    Vec3 _startingLeftCarPos{0};
    Vec3 _startingRightCarPos{0};
    /// The cars that the set was last laid out for.
    Ref<SceneObject> _placedLeftCar;
    Ref<SceneObject> _placedRightCar;
    bool _hasShowdown = false;
};

} // namespace Nimbra
