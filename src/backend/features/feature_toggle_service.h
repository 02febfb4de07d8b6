#pragma once

#include "backend/shared_enums.h"
#include "game.h"

#include <set>

namespace Nimbra {

/// Something that the catalogue can switch. An implementation is also an `Object`, and pre-registers when constructed.
class ITogglableFeature {
public:
    virtual ~ITogglableFeature() = default;

    virtual Features FeatureId() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual bool CanEnable() const { return true; }
    virtual bool CanDisable() const { return true; }
    virtual void EnableFeature() = 0;
    virtual void DisableFeature() = 0;
    /// The features that must be on before this one can be.
    virtual std::vector<Features> GetDependencyFeatures() const { return {}; }
};

/// Switches the registered features as the catalogue wants them, in an order that respects their dependencies.
class FeatureToggleService {
public:
    /// The features that are wanted.
    using FeaturesetConfig = std::set<Features>;

    static FeatureToggleService& Instance();
    /// Queues a feature for the first `Init`. Of several objects for one feature the first counts.
    static void PreRegister(Ref<ITogglableFeature> feature);
    /// Forgets every feature, but not the overrides.
    static void DeInit();
    /// Forces a state from the next application on, whatever the catalogue says.
    static void SetFeatureOverride(Features feature, bool enabled);
    static void ClearOverrideFeatures();

    void Init();
    /// Applies the live catalogue again, provided that the last application succeeded.
    void Refresh();
    bool IsInitialised() const { return _initialised; }

    bool HasFeature(Features feature) const;
    bool IsFeatureEnabled(Features feature) const;

    template <class T>
    Ref<T> GetFeatureIfEnabled(Features feature) const {
        return IsFeatureEnabled(feature) ? _registeredFeatures.at(feature).template As<T>() : nullptr;
    }

private:
    void ProcessRegistration();
    static FeaturesetConfig GetFeaturesetConfig();
    bool ApplyFeaturesetConfig(const FeaturesetConfig& wanted);
    bool CanEnableFeature(const ITogglableFeature& feature) const;

    OrderedMap<Features, Ref<ITogglableFeature>> _registeredFeatures;
    bool _registrationComplete = false;
    bool _initialised = false;
};

/// A feature that is no more than its flag.
template <Features Id>
class FeatureFlag : public Object, public ITogglableFeature {
public:
    FeatureFlag() { FeatureToggleService::PreRegister(this); }

    Features FeatureId() const override { return Id; }
    bool IsEnabled() const override { return _enabled; }
    void EnableFeature() override { _enabled = true; }
    void DisableFeature() override { _enabled = false; }

private:
    bool _enabled = false;
};

using RacewayToggleClass = FeatureFlag<Features::RacewayMenu>;
using DailyPhysicalToggleClass = FeatureFlag<Features::DailyPhysical>;
using BundleIAPToggleClass = FeatureFlag<Features::BundleIAP>;
using AgileModeToggleClass = FeatureFlag<Features::AgileMode>;

} // namespace Nimbra
