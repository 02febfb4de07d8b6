#pragma once

#include "minigames/slingshot/game_mode.h"
#include "minigames/slingshot/trigger_reporter.h"

#include <set>

namespace Nimbra {

/// Scores each step of height that the car of the run climbs above the measuring point.
class GameModeHighJump : public GameMode {
public:
    void Bind(Fields& fields) override;
    std::string GetGameModeTitle() const override { return "High Jump"; }

protected:
    void StartGameMode() override;
    void StartRun(SlingshotCar& car) override;
    void EndRun(SlingshotCar& car) override;

private:
    Routine MeasureRoutine(Ref<SlingshotCar> car);
    void Measure(const SlingshotCar& car);

    int _height = 5;
    int _score = 100;
    int _nextHeight = 0;
    RoutineHandle _measuring;
};

/// Scores each step of distance, along the ground, that the car of the run flies from the measuring point.
class GameModeLongJump : public GameMode {
public:
    void Bind(Fields& fields) override;
    std::string GetGameModeTitle() const override { return "Long Jump"; }

protected:
    void StartGameMode() override;
    void StartRun(SlingshotCar& car) override;
    void EndRun(SlingshotCar& car) override;

private:
    Routine MeasureRoutine(Ref<SlingshotCar> car);
    void Measure(const SlingshotCar& car);

    int _distance = 10;
    int _score = 100;
    int _nextDistance = 0;
    RoutineHandle _measuring;
};

/// A line of rings ahead of a root; each one that the car of the run flies through scores a point, once a run.
class GameModeRings : public GameMode {
public:
    void Bind(Fields& fields) override;
    std::string GetGameModeTitle() const override { return "Rings"; }
    size_t RingCount() const { return _rings.size(); }

protected:
    void StartGameMode() override;
    void StartRun(SlingshotCar& car) override;
    void EndRun(SlingshotCar& car) override;

private:
    void RingEntered(TriggerReporter& ring, Collider& other);

    std::shared_ptr<Template> _ringPrefab;
    int _numRings = 5;
    Ref<SceneObject> _rootPosition;
    float _ringSpacing = 5;
    Quat _ringRotation{1, 0, 0, 0};
    std::set<const TriggerReporter*> _completedRings;
    std::vector<Ref<SceneObject>> _rings;
};

/// A volume that gives the first launched car to enter it a push, partly random, taking off some of its speed.
class SlingshotTrigger : public Component, public PhysicsListener {
public:
    struct TriggerForce {
        void Bind(Fields& fields);
        Vec3 _force{0};
        float _minX = 0, _maxX = 0, _minY = 0, _maxY = 0, _minZ = 0, _maxZ = 0;
        int _minDragPercent = 0, _maxDragPercent = 0;
    };

    void Bind(Fields& fields) override { fields.Optional("_applyAForce", _applyAForce); }
    void OnAwake() override;
    void OnTriggerEnter(Collider& other) override;
    void ResetTrigger() { _triggered = false; }
    bool Triggered() const { return _triggered; }

    TriggerForce _applyAForce;

private:
    bool _triggered = false;
};

} // namespace Nimbra
