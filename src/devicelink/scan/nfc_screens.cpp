#include "app/core/application_behaviour.h"
#include "app/ui/tooltips/tooltip.h"
#include "backend/accounts/account_settings.h"
#include "devicelink/scan/nfc_manager.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "frontend/context/frontend_screen_controller.h"

namespace Nimbra {

/// For a phone without an NFC reader: a car can still be scanned on a portal, and this says where to get one.
class PesterPowerNoNFCScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override { fields.Required("HowToBuyButton", HowToBuyButton); }

    Ref<Button> HowToBuyButton;
};

class PesterPowerNoNFCController : public FrontendScreenController<PesterPowerNoNFCScreenViewBehaviour> {
protected:
    void OnInitView() override { View->HowToBuyButton->OnClick.Add(this, &PesterPowerNoNFCController::OnWhereToBuy); }

    void OnActivationEnd() override {
        if (const auto context = Context())
            context->EnableScanning(this);
    }

    void OnDeactivationStart() override {
        if (const auto context = Context())
            context->DisableScanning();
    }

private:
    void OnWhereToBuy() {
        if (const auto app = ApplicationBehaviour::Instance())
            app->OpenURL(Service<AccountSettings>().findToyUrl, true);
    }
};

REGISTER_SCREEN(PesterPowerNoNFCScreenViewBehaviour, PesterPowerNoNFCController);

/// Shows the NFC tooltip after so many presses of the buttons that count down to it, on a phone with a reader. The
/// presses that count take the player off the screen, so the tooltip waits for the screen to come back, and for no
/// other tooltip to be showing there, so that the two never cover each other.
class Tooltip_ShowNFC : public Component {
public:
    void Bind(Fields& fields) override {
        fields.Required("_buttonCount", _buttonCount);
        fields.Required("_nfcScanTooltip", _nfcScanTooltip);
        fields.Optional("_countingButtons", _countingButtons);
    }

    void OnStart() override {
        for (const Ref<Button>& button : _countingButtons)
            button->OnClick.Add(this, &Tooltip_ShowNFC::ShowNfcToolTip);
    }

    void OnEnable() override { _dueNow = std::exchange(_dueOnReturn, false); }

    /// One that did not get its turn has it on the next return.
    void OnDisable() override { _dueOnReturn = std::exchange(_dueNow, false) || _dueOnReturn; }

    void OnUpdate() override {
        if (_dueNow && !tooltip::AnyTooltipsActive()) {
            _dueNow = false;
            _nfcScanTooltip->SetActive(true);
        }
    }

    void ShowNfcToolTip() {
        --_buttonCount;
        if (NfcManager::NFCAvailable() && _buttonCount == 0)
            _dueOnReturn = true;
    }

private:
    int _buttonCount = 0;
    Ref<SceneObject> _nfcScanTooltip;
    std::vector<Ref<Button>> _countingButtons;
    /// The count ran out as the player left: the tooltip shows once the screen is back.
    bool _dueOnReturn = false;
    bool _dueNow = false;
};

REGISTER_COMPONENT(Tooltip_ShowNFC);

/// A diagnostic text that shows the records of a tag in its own format.
class NfcRecordLabel : public Component {
public:
    void OnAwake() override {
        _text = GetComponent<Text>();
        if (_text)
            _format = _text->GetText();
    }

    void HandleRecordFound(const std::string& identifier, const std::string& payload, const std::string& type,
                           const std::string& typeNameFormat) {
        SetText(_text, Format(_format, identifier, payload, type, typeNameFormat));
    }

private:
    Ref<Text> _text;
    std::string _format;
};

REGISTER_COMPONENT(NfcRecordLabel);

} // namespace Nimbra
