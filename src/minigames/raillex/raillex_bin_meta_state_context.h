#pragma once

#include "app/metastate/nimbra_meta_state_context.h"
#include "app/ui/screen_enums.h"

#include <array>

namespace Nimbra {

class RaillexBinConfigurationDefinition;
class RaillexSceneBehaviour;
class RaillexTrackBehaviour;
class NimbraUIScreenManager;

/// The guided track build: the player picks one of the designed configurations, sees the pieces it takes and follows
/// its build step by step in 3D, then races on it. The context holds the loaded configurations, the track being
/// built and what one visit reports to analytics, and it always leaves to the front end.
class RaillexBinMetaStateContext : public NimbraMetaStateContext {
public:
    static constexpr std::string_view SceneName = "MetaState_RaillexBuildModeScene";
    /// The timeline stream of an end animation that drives the main camera.
    static constexpr std::string_view CameraTrackName = "_Camera_Track";
    static constexpr std::array<std::string_view, 4> _definitionNames = {
        "RaillexBinConfigurationDefinitionA", "RaillexBinConfigurationDefinitionB",
        "RaillexBinConfigurationDefinitionC", "RaillexBinConfigurationDefinitionD"};

    Routine EnterContextRoutine(AsyncResult result) override;
    Routine ExitContextRoutine(AsyncResult result) override;

    /// Builds the configuration's track in the world in place of the one there, and zeroes the step counters.
    void SetTrack(const std::shared_ptr<RaillexBinConfigurationDefinition>& definition);
    /// Sends one construction record of this visit. Seconds are rounded half to even.
    void PostEvent(const std::string& productChoice, const std::string& configurationChoice, const std::string& stage,
                   const std::string& status, float timePreparing, const std::vector<float>* timeBuilding = nullptr,
                   const std::vector<int>* buildStepViews = nullptr) const;
    void RenewRaillexID();

    void SwitchBackToFrontend();
    void SwitchToFrontendRaceway();
    void SwitchToRacemode(const Ref<NimbraUIScreenManager>& screenManager);
    void SwitchToSpeeder(const Ref<NimbraUIScreenManager>& screenManager);

    /// The configurations that loaded, in name order, each with its picture and build template.
    const std::vector<std::shared_ptr<RaillexBinConfigurationDefinition>>& Definitions() const { return _definitions; }
    const std::string& RaillexID() const { return _eventRaillexID; }

    /// Where backing out of the first screen leads; the entering screen sets it.
    ScreenEnums ScreenToBackOut = ScreenEnums::RACEWAY_MENU;
    Ref<RaillexSceneBehaviour> SceneBehaviour;
    Ref<RaillexTrackBehaviour> TrackBehaviour;
    /// Raised while `SetTrack` builds.
    bool TrackLoading = false;
    /// Seconds on the pieces screen since the configuration was chosen.
    float EventPiecesYouNeedTime = 0;
    /// Seconds on each build step, and how often each became the current one.
    std::vector<float> EventBuildStepTimes;
    std::vector<int> EventBuildStepViews;
    std::shared_ptr<RaillexBinConfigurationDefinition> SelectedConfigurationDefinition;

private:
    void SwitchToFrontendWith(std::shared_ptr<UITransitionData> dataForReturn, bool returning,
                              std::optional<ScreenEnums> screenForReturn);

    std::vector<std::shared_ptr<RaillexBinConfigurationDefinition>> _definitions;
    std::string _eventRaillexID;
};

} // namespace Nimbra
