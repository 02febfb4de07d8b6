#pragma once

#include "app/ui/ui_screen_controller.h"
#include "app/ui/ui_screen_view_behaviour.h"
#include "pylex/pylex.h"

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Nimbra {
class DynamicAssetManager;
}

namespace Pylex {

class PylexAudioListBehaviour;
class PylexGame;
class PylexLocalisationManager;
class PylexUIFillBarBehaviour;

/// The splash's view: a progress section that stays hidden while the experience starts.
class PylexSplashScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override;
    void SetProgressVisible(bool visible);
    void SetFillBar(float fraction);
    void SetFillBarState(bool visible, bool instant);

private:
    Ref<SceneObject> _progressRoot;
    Ref<Text> _text;
    Ref<PylexUIFillBarBehaviour> _fillBarBehaviour;
};

/// Covers the start-up of the experience.
class PylexSplashScreenController : public UIScreenController<PylexSplashScreenViewBehaviour> {
public:
    struct TransitionData : UITransitionData {
        TransitionData(DynamicAssetManager* dynamicAssetManager, PylexLocalisationManager* localisationManager)
            : DynamicAssetManager(dynamicAssetManager), LocalisationManager(localisationManager) {}

        Nimbra::DynamicAssetManager* DynamicAssetManager;
        PylexLocalisationManager* LocalisationManager;
    };

protected:
    void OnInitView() override;

private:
    DynamicAssetManager* _dynamicAssetManager = nullptr;
    PylexLocalisationManager* _localisationManager = nullptr;
};

/// The overlay that covers a switch from one game mode to the next: it animates in once when a switch begins and out
/// once when it is over.
class PylexForegroundScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    static constexpr std::string_view ActivatingStateId = "Activating";
    static constexpr std::string_view DeactivatingStateId = "Deactivating";

    void Bind(Fields& fields) override;
    void PlayActivatingAnimation();
    void PlayDeactivatingAnimation();
    bool Transitioning() const { return _transitioning; }

private:
    Ref<Animator> _transitionAnimator;
    Ref<PylexAudioListBehaviour> _transitionAudioListBehaviour;
    Ref<Text> _buildInformationText;
    bool _transitioning = false;
};

class PylexForegroundScreenController : public UIScreenController<PylexForegroundScreenViewBehaviour> {
public:
    void Update(float dt) override;

protected:
    void OnInitView() override;

private:
    PylexGame* _game = nullptr;
};

/// A screen that shows nothing.
class PylexBlankScreenViewBehaviour : public UIScreenViewBehaviour {};

class PylexBlankScreenController : public UIScreenController<PylexBlankScreenViewBehaviour> {};

} // namespace Pylex
