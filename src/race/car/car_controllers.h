#pragma once

#include "race/car/ai_definition.h"

namespace Gameplay {

class Car;

/// A car's driver.
class ICarInput {
public:
    virtual ~ICarInput() = default;

    /// Releases the car at its start speed.
    virtual void StartCar() = 0;
    void TogglePauseCar() { pauseCar = !pauseCar; }
    virtual void Update(float /*dt*/) {}
    /// -1 for left, 0, or 1 for right.
    virtual float Steering() = 0;
    /// Asking uses the request up.
    virtual bool Boost() = 0;

    bool pauseCar = false;
};

/// Drives by the player's fingers.
class PlayerCarController : public ICarInput {
public:
    explicit PlayerCarController(Car& car) : carParentEntity(car) {}

    bool PlayerRacing() const;
    void StartCar() override;
    float Steering() override;
    bool Boost() override;

private:
    Car& carParentEntity;
};

/// The computer's driver: it keeps within a band of its lane, whose width it redraws now and then, and boosts at
/// random.
class AICarController : public ICarInput {
public:
    AICarController(Car& car, std::shared_ptr<const AIDefinition> definition, float playerRating,
                    float challengerRating);

    void StartCar() override;
    float Steering() override;
    bool Boost() override;
    void CentreSteeringOffsetTarget() { steeringOffsetTarget = 0.5f; }

private:
    bool IsSlow() const;

    Car& carParentEntity;
    std::shared_ptr<const AIDefinition> aiDefinition;
    /// Half the band, as a share of half the lane.
    float steeringOffsetTarget = 0.5f;
    float differencePR;
};

} // namespace Gameplay
