/*
 * Makes a scene component a togglable feature whose whole state is one text. Waking queues it with
 * FeatureToggleService, whose Init then calls EnableFeature or DisableFeature, and IsEnabled reads
 * the state back from the text.
 */
#include "backend/features/feature_toggle_service.h"

namespace Nimbra {

/// Shows how a component in a scene can be a feature.
class FeatureToggleExampleScript : public Component, public ITogglableFeature {
public:
    void Bind(Fields& fields) override { fields.Optional("ShowDebugText", _showDebugText); }
    void OnAwake() override { FeatureToggleService::PreRegister(this); }

    Features FeatureId() const override { return Features::FirmwareUpdates; }
    bool IsEnabled() const override { return _message == "Enabled"; }
    void EnableFeature() override { SetMessage("Enabled"); }
    void DisableFeature() override { SetMessage("Disabled"); }

private:
    void SetMessage(std::string message) {
        _message = std::move(message);
        if (_showDebugText)
            Log::Info("Example feature: {}", _message);
    }

    // Neither of the two states, so the feature counts as off until EnableFeature has run.
    std::string _message = "undefined";
    bool _showDebugText = false;
};

REGISTER_COMPONENT(FeatureToggleExampleScript);

} // namespace Nimbra
