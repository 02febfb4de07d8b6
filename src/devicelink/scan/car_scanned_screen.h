#pragma once

#include "app/metastate/nimbra_ui_sequential_screen_controller.h"
#include "app/ui/ui_screen_view_behaviour.h"
#include "app/ui/ui_screen_view_state_machine.h"
#include "devicelink/scan/scanned_car_data.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Nimbra {

class CarData;
class FrontendMetaStateContext;

/// The panel that shows the car while the server is asked about it.
class CarScannedLoadingAnimatedElement : public UIAnimatedElement {};

/// A notice with the car's name.
class CarScannedMessageBoxAnimatedElement : public UIAnimatedElement {
public:
    void Bind(Fields& fields) override;

    Ref<Text> CarName;
};

class CarScannedScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override;

    /// The result is done once the panel is shown.
    AsyncResult ShowLoadingScreen();
    AsyncResult HideLoadingElement();
    AsyncResult ShowMessageBox(const std::string& carName);

    Ref<Image> CarImage;
    Ref<Text> CarName;
    Ref<Text> CarBrand;
    Ref<CarScannedLoadingAnimatedElement> LoadingElement;
    Ref<CarScannedMessageBoxAnimatedElement> MessageBoxElement;

private:
    Routine ActivateAnimatedElement(Ref<UIAnimatedElement> element, AsyncResult result);
    Routine DeactivateAnimatedElement(Ref<UIAnimatedElement> element, AsyncResult result);

    Ref<UIAnimatedElement> _activeElement;
};

/// Registers a scanned car with the server and hands the confirmed car to the ceremony; on any failure it says so and
/// leads back. Scanning counts as busy while it shows.
class CarScannedScreenController
    : public NimbraUISequentialScreenController<CarScannedScreenViewBehaviour, FrontendMetaStateContext> {
public:
    struct TransitionData : UITransitionData {
        Nimbra::ScannedCarData ScannedCarData;
    };

    void OnActivationStart() override;
    void OnDeactivationStart() override;
    void OnDeactivationEnd() override;

private:
    Routine GetScannedCarRoutine();
    /// `heldBefore`: the player held the car before this scan.
    Routine TransitionToCeremony(CarData car, bool heldBefore);
    void ShowCar(const Nimbra::ScannedCarData& scanned, bool modelKnown);
    void SetBusy(bool busy) const;

    RoutineHandle _scanRoutine;
    bool _blocksBackKey = false;
};

} // namespace Nimbra
