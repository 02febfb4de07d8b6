#pragma once

#include "app/ui/screen_enums.h"
#include "game.h"

namespace Nimbra {

/// What every portal game names: its display name, its scenes and its in-game screen.
class PortalArcadeGameDefinition : public Asset {
public:
    void Bind(Fields& fields) override;

    std::string NameLocKey;
    std::vector<std::string> Scenes;
    std::string ActiveScene;
    ScreenEnums GameplayScreen = ScreenEnums::SLINGSHOT;
    /// Carried for the content tools; nothing reads it.
    ScreenEnums ReturnToFrontendScreen = ScreenEnums::HOME;
};

/// One playspace of the slingshot marathon, with its targets.
class SlingshotChallengeDefinition : public Asset {
public:
    void Bind(Fields& fields) override;

    std::string PlayspacePrefabPath;
    int RewardScore = 0;
    int BoxesRequired = 0;
    int HoopsRequired = 0;
    int SpeedIncreasePercent = 0;
    int SpeedMinimum = 0;
    int DistanceIncreasePercent = 0;
    int DistanceMinHeight = 0;
    int HeightIncreasePercent = 0;
    int HeightMinimum = 0;
};

class SlingshotChallengeCollectionDefinition : public Asset {
public:
    void Bind(Fields& fields) override;

    float StartingTime = 0;
    float TimeAdditionPerChallenge = 0;
    std::vector<std::shared_ptr<SlingshotChallengeDefinition>> Challenges;
};

class PortalArcadeSlingshotGameDefinition : public PortalArcadeGameDefinition {
public:
    void Bind(Fields& fields) override;

    bool WaitForLaunchBetweenChallenges = true;
    std::shared_ptr<SlingshotChallengeCollectionDefinition> ChallengeCollection;
};

class PortalArcadeHoopsGameDefinition : public PortalArcadeGameDefinition {
public:
    void Bind(Fields& fields) override;

    std::string PlayspacePrefabPath;
    float InitialTime = 60;
};

class PortalArcadeReactorGameDefinition : public PortalArcadeGameDefinition {};

} // namespace Nimbra
