/*
 * Collects features and switches them to match the catalogue and the overrides. PreRegister fills
 * a global queue, which the first Init moves into _registeredFeatures. Init and Refresh then work
 * out the wanted set and apply it, switching off before switching on. _initialised records whether
 * that went through, and Init can be repeated until it does.
 */
#include "backend/features/feature_toggle_service.h"

#include "gamedata/catalogue/definitions.h"

namespace Nimbra {
namespace {

// The queue and the overrides sit beside the service and not in it, because DeInit replaces the
// instance and the overrides have to outlast that.
struct Toggles {
    FeatureToggleService instance;
    std::vector<Ref<ITogglableFeature>> preRegistrationList;
    OrderedMap<Features, bool> overrideFeatures;
};

/// Offers the features to `trySwitch`, last first, pass after pass. False once a pass switches none of those left.
bool SwitchAll(std::vector<Ref<ITogglableFeature>> pending, const std::function<bool(ITogglableFeature&)>& trySwitch) {
    std::ranges::reverse(pending);
    while (!pending.empty()) {
        // A null reference is dropped as if it were switched. With A and B in the list, B is tried
        // first: if B needs A, it is refused, A goes on, and the second pass takes B. Two features
        // that need each other end the loop with false.
        if (std::erase_if(pending, [&](const auto& feature) { return !feature || trySwitch(*feature); }) == 0)
            return false;
    }
    return true;
}

} // namespace

FeatureToggleService& FeatureToggleService::Instance() {
    return Global<Toggles>().instance;
}

void FeatureToggleService::PreRegister(Ref<ITogglableFeature> feature) {
    Global<Toggles>().preRegistrationList.push_back(std::move(feature));
}

void FeatureToggleService::DeInit() {
    Global<Toggles>().preRegistrationList.clear();
    Instance() = {};
}

void FeatureToggleService::SetFeatureOverride(Features feature, bool enabled) {
    Global<Toggles>().overrideFeatures[feature] = enabled;
}

void FeatureToggleService::ClearOverrideFeatures() {
    Global<Toggles>().overrideFeatures.clear();
}

void FeatureToggleService::Init() {
    if (_initialised)
        return;
    ProcessRegistration();
    _initialised = ApplyFeaturesetConfig(GetFeaturesetConfig());
}

void FeatureToggleService::Refresh() {
    // The flag is down while the features are being switched, and stays down if that fails.
    // Refresh then does nothing until an Init succeeds.
    if (std::exchange(_initialised, false))
        _initialised = ApplyFeaturesetConfig(GetFeaturesetConfig());
}

bool FeatureToggleService::HasFeature(Features feature) const {
    const auto* registered = _registeredFeatures.Find(feature);
    return registered && *registered;
}

bool FeatureToggleService::IsFeatureEnabled(Features feature) const {
    return HasFeature(feature) && _registeredFeatures.at(feature)->IsEnabled();
}

void FeatureToggleService::ProcessRegistration() {
    // The queue is emptied even when registration is complete, so latecomers are dropped and not
    // kept for a later call.
    for (const auto& feature : std::exchange(Global<Toggles>().preRegistrationList, {})) {
        if (feature && !_registrationComplete && !HasFeature(feature->FeatureId()))
            _registeredFeatures[feature->FeatureId()] = feature;
    }
    _registrationComplete = true;
}

FeatureToggleService::FeaturesetConfig FeatureToggleService::GetFeaturesetConfig() {
    FeaturesetConfig wanted;
    for (const auto& [feature, definition] : Catalogue().Features) {
        if (definition.Enabled && definition.Ready)
            wanted.insert(feature);
    }
    return wanted;
}

bool FeatureToggleService::ApplyFeaturesetConfig(const FeaturesetConfig& wanted) {
    std::vector<Ref<ITogglableFeature>> toEnable, toDisable;
    for (const auto& [id, feature] : _registeredFeatures) {
        // An override wins in both directions, but only for a registered feature.
        const bool* forced = Global<Toggles>().overrideFeatures.Find(id);
        ((forced ? *forced : wanted.contains(id)) ? toEnable : toDisable).push_back(feature);
    }

    const auto tryDisable = [](ITogglableFeature& feature) {
        const bool can = feature.CanDisable();
        if (can)
            feature.DisableFeature();
        return can;
    };
    const auto tryEnable = [this](ITogglableFeature& feature) {
        const bool can = CanEnableFeature(feature);
        if (can)
            feature.EnableFeature();
        return can;
    };
    // If a feature refuses to go off, none is switched on, and the application counts as failed.
    // Features already in the wanted state are switched again, so both calls must bear repetition.
    return SwitchAll(toDisable, tryDisable) && SwitchAll(toEnable, tryEnable);
}

bool FeatureToggleService::CanEnableFeature(const ITogglableFeature& feature) const {
    const auto isEnabled = [this](Features dependency) { return IsFeatureEnabled(dependency); };
    // A dependency that was never registered counts as off and so blocks the feature.
    return std::ranges::all_of(feature.GetDependencyFeatures(), isEnabled) && feature.CanEnable();
}

} // namespace Nimbra
