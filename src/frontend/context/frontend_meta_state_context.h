#pragma once

#include "backend/features/feature_toggle_service.h"
#include "frontend/context/frontend_transition_data.h"

namespace Nimbra {

class AnnouncementsManager;
class CareerData;
class CarRevealAnimator;
class CarScanService;
class FrontendScanFunctions;
class Garage;
class NimbraPortalDisconnectListener;
class Showdown3DShowroomContainer;
class TargetedMissionsManager;

/// The play context of the menus: it keeps the showroom and car scanning, chooses the screen that the player comes
/// back to, and leads into every other context.
class FrontendMetaStateContext : public NimbraMetaStateContext {
public:
    FrontendMetaStateContext();
    ~FrontendMetaStateContext() override;

    /// Absent while another context is current.
    static Ref<FrontendMetaStateContext> Current();

    Routine EnterContextRoutine(AsyncResult result) override;
    Routine ExitContextRoutine(AsyncResult result) override;
    void Update(float dt) override;
    void LateTick(float dt) override;

    // Made anew on each entry.
    const std::shared_ptr<Nimbra::FrontendScanFunctions>& FrontendScanFunctions() const {
        return _frontendScanFunctions;
    }
    const std::shared_ptr<Nimbra::CarScanService>& CarScanService() const { return _carScanService; }
    // These exist from entry to exit, the showdown showroom only if the scene has one.
    const std::shared_ptr<Nimbra::Garage>& Garage() const { return _garage; }
    const std::shared_ptr<Nimbra::CarRevealAnimator>& CarRevealAnimator() const { return _carRevealAnimator; }
    const Ref<Nimbra::Showdown3DShowroomContainer>& Showdown3DShowroomContainer() const {
        return _showdown3DShowroomContainer;
    }
    // Kept from the first entry on.
    const std::shared_ptr<Nimbra::AnnouncementsManager>& AnnouncementsManager() const { return _announcementsManager; }
    const std::shared_ptr<Nimbra::TargetedMissionsManager>& TargetedMissionsManager() const {
        return _targetedMissionsManager;
    }

    /// Shorthands for the scan functions. The flow of a scanned car leads back to the screen, if one is given.
    void EnableScanning(Ref<IUIScreenController> screen);
    void DisableScanning();

    void CheckForNewAnnouncements();
    void StartListeningToPortalDisconnect();
    void StopListeningForPortalDisconnect();

    void SwitchToGameplay();
    /// Does nothing for a player without a digital car.
    void SwitchToPrologueGameplay();
    void SwitchToLoopway();
    void SwitchToPortalArcade(MiniGames game);
    void SwitchToSlingshot() { SwitchToPortalArcade(MiniGames::Slingshot); }
    void SwitchToHoops() { SwitchToPortalArcade(MiniGames::Hoops); }
    void SwitchToReactor() { SwitchToPortalArcade(MiniGames::Reactor); }
    void SwitchToSpeedTrap() { SwitchContext(MetaStateContextType::SpeedTrap); }
    void SwitchToFreePlay() { SwitchContext(MetaStateContextType::FreePlay); }
    void SwitchToAgileMode() { SwitchContext(MetaStateContextType::AgileMode); }
    void SwitchToRaillexLapMode() { SwitchContext(MetaStateContextType::RaillexLapMode); }
    void SwitchToRaillexBuildMode() { SwitchContext(MetaStateContextType::RaillexBin); }
    /// With the showroom's car.
    void SwitchToAR();

    /// One of the switches above, as the end action of a screen sequence.
    std::function<void()> SwitchAction(void (FrontendMetaStateContext::*operation)());

    /// The player is choosing or preparing the car for a race.
    bool InOrBeyondPreRaceGarage = false;
    /// The digital campaign whose events are listed; null when the catalogue has none.
    std::shared_ptr<CareerData> ChosenDigitalCareer;

private:
    struct FirstScreen {
        UIScreenIdentifier screen = ScreenEnums::HOME;
        std::shared_ptr<UITransitionData> data;
    };

    void StartScanServices();
    Routine StartManagers();
    void ChooseDigitalCareer();
    void OpenShowroom();
    void OpenShowdownShowroom();
    void CloseShowroom();
    std::string CurrentTopScreenId() const;
    static void PrepareBlackboard();
    void ShowdownAssetLoadEvent();

    void ReturningToFrontend(FrontendTransitionData& transition);
    FirstScreen ChooseFirstScreen(FrontendTransitionData& transition);
    ScreenEnums ReturnFromGameplay();
    FirstScreen ReturnToScreenLeft();
    FirstScreen ReturnFromGuidedBuild(std::shared_ptr<UITransitionData> data);

    std::shared_ptr<Nimbra::AnnouncementsManager> _announcementsManager;
    std::shared_ptr<Nimbra::TargetedMissionsManager> _targetedMissionsManager;
    std::shared_ptr<Nimbra::Garage> _garage;
    std::shared_ptr<Nimbra::CarRevealAnimator> _carRevealAnimator;
    std::shared_ptr<Nimbra::CarScanService> _carScanService;
    std::shared_ptr<Nimbra::FrontendScanFunctions> _frontendScanFunctions;
    std::unique_ptr<NimbraPortalDisconnectListener> _portalDisconnectListener;
    Ref<Nimbra::Showdown3DShowroomContainer> _showdown3DShowroomContainer;
    /// Routines of the routine host outlive a reload of the game, so this one is stopped with the context.
    RoutineHandle _showroomCarLoad;

    RacewayToggleClass _racewayToggleClass;
    BundleIAPToggleClass _bundleIAPToggleClass;
    DailyPhysicalToggleClass _dailyPhysicalToggleClass;
};

} // namespace Nimbra
