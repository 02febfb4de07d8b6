// Components that only templates use.

#include "app/core/activation_callbacks.h"
#include "app/ui/ui_part_behaviour.h"
#include "engine/input/input.h"

namespace Nimbra {
namespace {

/// Switches its object on and off with another.
class ObjectActiveSetter : public Component {
public:
    void Bind(Fields& fields) override { fields.Required("_activationCallbacks", _activationCallbacks); }

    void OnAwake() override {
        _activationCallbacks->OnEnabled.Add(this, [this](Ref<SceneObject>) { GetObject().SetActive(true); });
        _activationCallbacks->OnDisabled.Add(this, [this](Ref<SceneObject>) { GetObject().SetActive(false); });
    }

private:
    Ref<ActivationCallbacks> _activationCallbacks;
};

/// Goes away at the next touch, wherever that lands.
class ContextPopup : public Component {
public:
    void OnEnable() override { _armed = false; }

    void OnUpdate() override {
        if (Input::Touches().empty())
            _armed = true;
        else if (_armed)
            GetObject().SetActive(false);
    }

private:
    /// The touch that opened it lingers for a frame or two, and must not close it.
    bool _armed = false;
};

/// A part whose content is all in its template.
class UpsellTextPartBehaviour : public UIPartBehaviour {
public:
    void SetupUIPartData(const UIPartSetupData&) override {}
};

} // namespace

REGISTER_COMPONENT(ObjectActiveSetter);
REGISTER_COMPONENT(ContextPopup);
REGISTER_COMPONENT(UpsellTextPartBehaviour);

} // namespace Nimbra
