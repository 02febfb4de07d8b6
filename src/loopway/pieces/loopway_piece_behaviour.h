#pragma once

#include "engine/math/curve.h"
#include "loopway/loopway_piece.h"

namespace Engine {
class Animator;
class BoxCollider;
class Material;
class PlayableDirector;
} // namespace Engine

namespace Loopway {

/// Marks one end of a piece; its pose is the end's.
class LoopwayPieceConnectorBehaviour : public Component {};

/// A 3D track piece: it sits in the built track's line like a record, and the manager joins a new piece to the
/// connector of its neighbour. The life hooks let variants animate a piece in and out.
class LoopwayPieceBehaviour : public Component, public ILoopwayPiece {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    LoopwayIDs ID() const override { return _id; }
    void SetID(LoopwayIDs id) override { _id = id; }
    LoopwayOrientation Orientation() const override { return _orientation; }
    void SetOrientation(LoopwayOrientation orientation) { _orientation = orientation; }
    LoopwayStreamType StreamType() const override { return _streamType; }
    void SetStreamType(LoopwayStreamType stream) override { _streamType = stream; }
    ILoopwayPiece* Before() const override { return _before; }
    void SetBefore(ILoopwayPiece* piece) override { _before = piece; }
    ILoopwayPiece* After() const override { return _after; }
    void SetAfter(ILoopwayPiece* piece) override { _after = piece; }

    /// Right after the piece is made from its template.
    virtual void OnInstantiate() {}
    /// A frame after it joined the built track; on the portal, when the booster is plugged in.
    virtual void OnActivate() {}
    /// When it leaves the built track; on the portal, when the booster is unplugged.
    virtual void OnDeactivate() {}
    /// Polled after `OnDeactivate`: the piece is destroyed once it is true.
    virtual bool ReadyToDelete() const { return true; }

    /// Scales the piece by the curve over time, from one frame in.
    void StartTransition(const Curve& curve);
    /// Every slot of every mesh under the piece.
    void SetOverrideMaterials(const std::shared_ptr<Material>& material);
    /// False, and unchangeable, without a dressing container.
    bool IsDressingVisible() const;
    void SetIsDressingVisible(bool visible);
    bool Active() const;
    void SetActive(bool active);
    bool IsPortal() const { return _id == LoopwayIDs::Portal; }

    Vec3 GetConnectorPosition(LoopwayConnectorType end) const;
    Quat GetConnectorRotation(LoopwayConnectorType end) const;
    Vec3 GetConnectorLocalPosition(LoopwayConnectorType end) const;
    Quat GetConnectorLocalRotation(LoopwayConnectorType end) const;
    /// The footprint's two extreme corners at full size, for framing; none while the piece is all but unscaled.
    std::vector<Vec3> AreaCorners() const;

    bool TransitionCompleted = true;
    /// Whether it was cancelled, and whether it ended.
    Event<bool, bool> OnTransitionComplete;
    /// Scenery variants; free play puts a random one on each new piece.
    std::vector<std::shared_ptr<Template>> FreePlayEnvs;
    Curve PieceScaleAnim;

private:
    Ref<SceneObject> ConnectorObject(LoopwayConnectorType end) const;

    Ref<LoopwayPieceConnectorBehaviour> _aConnector;
    Ref<LoopwayPieceConnectorBehaviour> _bConnector;
    Ref<BoxCollider> _colliderArea;
    Ref<SceneObject> _dressingContainer;
    /// Seconds of the game clock.
    float _transitionStartTime = 0;
    bool _hasTransitionCurve = false;
    LoopwayIDs _id = LoopwayIDs::None;
    LoopwayOrientation _orientation = LoopwayOrientation::Any;
    LoopwayStreamType _streamType = LoopwayStreamType::BehindPortal;
    ILoopwayPiece* _before = nullptr;
    ILoopwayPiece* _after = nullptr;
};

/// The portal of the campaign and free play: its envelope closes while no booster is plugged in.
class PortalTrackPieceBehaviour : public LoopwayPieceBehaviour {
public:
    void Bind(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;

    Ref<Animator> BoosterInstallAnimator;
    Ref<SceneObject> PortalEnvelope;
};

/// The agile mode's portal, which flashes as a car passes.
class AgilePortalLoopwayPieceBehaviour : public LoopwayPieceBehaviour {
public:
    void Bind(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void PlayCarPassedVFX();

private:
    Ref<Animator> _boosterInstallAnimator;
    Ref<PlayableDirector> _pluginPortal;
    Ref<PlayableDirector> _unplugPortal;
    Ref<PlayableDirector> _carPassed;
};

/// A piece of the agile mode, which lights its open end.
class AgileLoopwayPieceBehaviour : public LoopwayPieceBehaviour {
public:
    void Bind(Fields& fields) override;
    void OnActivate() override;
    void OnDeactivate() override;
    bool ReadyToDelete() const override;

private:
    Ref<PlayableDirector> _deactivate;
    Ref<PlayableDirector> _connected_A;
    Ref<PlayableDirector> _connected_B;
    Ref<SceneObject> _circuit_A;
    Ref<SceneObject> _circuit_B;
};

/// A piece of the older look, which grows in and shrinks out.
class LegacyLoopwayPieceBehaviour : public LoopwayPieceBehaviour {
public:
    void Bind(Fields& fields) override;
    void OnInstantiate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    bool ReadyToDelete() const override;

private:
    Ref<PlayableDirector> _deactivate;
    Ref<PlayableDirector> _activate;
    Ref<SceneObject> _trackPieceModel;
};

/// The templates of the piece kinds, and the looks of the build guidance.
class LoopwayDatabase : public Asset {
public:
    struct LoopwayPiece {
        void Bind(Fields& fields);

        LoopwayIDs ID = LoopwayIDs::None;
        std::shared_ptr<Template> LoopwayBehaviour;
    };

    void Bind(Fields& fields) override;
    /// The first row's template of that kind; null without one.
    std::shared_ptr<Template> GetLoopwayPieceFromID(LoopwayIDs kind) const;
    std::shared_ptr<Template> GetLoopwayPortal() const { return GetLoopwayPieceFromID(LoopwayIDs::Portal); }

    std::vector<LoopwayPiece> LoopwayPieces;
    std::shared_ptr<Material> ExamplePieceMaterial;
    std::shared_ptr<Material> nextPieceMaterial;
    std::shared_ptr<Material> WrongPieceMaterial;
};

/// A designed track of a track-set race.
class LoopwayConfiguration : public Asset {
public:
    void Bind(Fields& fields) override;
    /// The pieces as the array takes them: the portal somewhere in the sequence.
    std::vector<ILoopwayPiece*> PiecePointers() const;

    /// One sequence holding the `Portal`: after it ahead, before it behind.
    std::vector<std::shared_ptr<LoopwayPieceConfiguration>> TrackPieces;
    std::shared_ptr<Template> StadiumPrefab;
    /// The camera animator's state of that name plays when the track is complete.
    std::string TrackCompleteCameraAnimation;
    /// The state that the preview car's animator plays; empty for none.
    std::string PreviewCarAnimator;
    Vec3 PortalOffset{0};
    bool IsLooped = false;
    /// Every drive-by of a first-time point-to-point track is a lap at once.
    bool IsFTUE = false;
    float TrackLength = 0;
    /// Seconds.
    float TrackTimeLimit = 2.5f;
};

/// Makes a wrongly placed piece slide along itself and snap back, once a second.
class WrongTrackPiece : public Component {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;
    void StartIsWrong();
    void StopIsWrong();
    bool IsActive() const { return _isActive; }

private:
    Ref<LoopwayPieceBehaviour> _pieceBehaviour;
    int _direction = 1;
    Vec3 _posStart{0};
    float _moveTimer = 1;
    float _moveTimerCurrent = 0;
    /// World units a second.
    float _moveSpeed = 2;
    bool _isActive = false;
};

/// A cursor over placed pieces, starting at the portal.
class LoopwayNavigator {
public:
    explicit LoopwayNavigator(ILoopwayPiece* portal) : _portal(portal) { ReturnToPortal(); }

    void ReturnToPortal();
    void SaveLocation();
    void LoadLocation();
    ILoopwayPiece* CurrentPiece() const { return _currentPiece; }
    LoopwayConnectorType CurrentForwardConnectorType() const { return _currentForwardConnectorType; }
    LoopwayConnectorType CurrentBackwardConnectorType() const { return _currentBackwardConnectorType; }

private:
    ILoopwayPiece* _portal;
    ILoopwayPiece* _currentPiece = nullptr;
    LoopwayConnectorType _currentForwardConnectorType = LoopwayConnectorType::A;
    LoopwayConnectorType _currentBackwardConnectorType = LoopwayConnectorType::B;
    ILoopwayPiece* _savedPiece = nullptr;
    LoopwayConnectorType _savedForwardConnectorType = LoopwayConnectorType::A;
    LoopwayConnectorType _savedBackwardConnectorType = LoopwayConnectorType::B;
};

} // namespace Loopway
