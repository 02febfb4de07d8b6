#pragma once

#include <string>

/// What callers fill in themselves before they post it.
namespace Nimbra {

enum class Currencies;

namespace ReviewKitEvent {
enum class ResponseValue { None, Accept, Decline };
}

struct CarScannedEvent {
    /// The car's instance id.
    std::string qelvo;
    std::string scantype;
    std::string carproductid;
    bool carisphysical = false;
    /// The fuel that the car lacks.
    int fuelboost = 0;
    std::string gamemode;
    std::string eventid;
    std::string challengeid;
    std::string challengedesc;
    int rpm = 0;
    float mph = 0;
    std::string tracksetup;
};

struct CarLapEvent {
    std::string challengeid;
    std::string challengedesc;
    int rpm = 0;
    float mph = 0;
    float laptime = 0;
    bool finishlineused = false;
};

struct TrackChangeEvent {
    std::string tracksetup;
    std::string expectedtracksetup;
    /// 1 when the built circuit is finished, 0 when it is not, -1 when that was not decided.
    int circuitcompleted = -1;
    bool isloop = false;
    std::string context;
    std::string piecetype;
    std::string trackorientation;
    std::string correctpiece;
    std::string gamemode;
    std::string eventid;
    std::string challengeid;
    std::string challengedesc;
    int launchdistance = 0;
    std::string adjacentpiece;
    int circuitsize = 0;
    std::string uniqueraceid;
};

/// What is reported of an agile challenge.
struct AgileChallengeEvent {
    std::string ChallengeType;
    std::string UniqueId;
    int TargetCount = 0;
    /// Both are 0 or less for a challenge without one.
    float TargetBarrier = 0;
    float TargetSkillBarrier = 0;
    int RewardAmount = 0;
    Currencies RewardType{};
};

} // namespace Nimbra
