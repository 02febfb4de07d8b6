/*
 * Links the settings view to the save data, the game and the web pages it can open. The view turns
 * button clicks into events, and the controller subscribes to them when the screen opens. A
 * changed language or mute setting is written to the save data, applied through the game and then
 * shown in the view. Opening a web page silences the audio and disables the main buttons until the
 * app reports that the page has closed. When the screen has gone, the controller compares the
 * settings with those it found on entry and reports a difference to analytics.
 */
#include "pylex/ui/pylex_settings_screen.h"

#include "app/core/application_behaviour.h"
#include "backend/accounts/account_settings.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "pylex/analytics/pylex_analytics_manager.h"
#include "pylex/audio/pylex_audio.h"
#include "pylex/audio/pylex_localisation_manager.h"
#include "pylex/core/pylex_game.h"
#include "pylex/core/pylex_save_game.h"
#include "pylex/core/pylex_sub_scene.h"
#include "pylex/ui/pylex_hardware_back_button.h"

namespace Pylex {

// The methods below use most of these references without a null test, so one that is made optional
// needs a test wherever it is used.
void PylexSettingsScreenViewBehaviour::Bind(Fields& fields) {
    fields.Required("_exitButton", _exitButton);
    fields.Required("_languageRootObject", _languageRootObject);
    fields.Required("_languageButton", _languageButton);
    fields.Required("_audioRootObject", _audioRootObject);
    fields.Required("_audioButton", _audioButton);
    fields.Required("_licenseRootObject", _licenseRootObject);
    fields.Required("_licenseButton", _licenseButton);
    fields.Required("_languageMenuRoot", _languageMenuRoot);
    fields.Required("_languageItemTemplate", _languageItemTemplate);
    fields.Required("_languageItemParent", _languageItemParent);
    fields.Required("_languageText", _languageText);
    fields.Required("_audioOnObject", _audioOnObject);
    fields.Required("_audioOffObject", _audioOffObject);
    fields.Required("_privacyObject", _privacyObject);
    fields.Required("_privacyButton", _privacyButton);
    fields.Required("_portalLessOnObject", _portalLessOnObject);
    fields.Required("_portalLessOffObject", _portalLessOffObject);
    fields.Required("_connectButton", _connectButton);
    fields.Required("_ratingSealButton", _ratingSealButton);
    fields.Required("_ratingSealPortalLessButton", _ratingSealPortalLessButton);
}
REGISTER_SCREEN(PylexSettingsScreenViewBehaviour, PylexSettingsScreenController);

void PylexSettingsScreenViewBehaviour::OnCreated() {
    _languageItemList.clear();
    const auto bind = [this](const Ref<Button>& button, Event<>& event) {
        // The handler outlives this call. It refers to the view's own event, not to the lambda's
        // parameter, so it stays valid as long as the view does.
        button->OnClick.Add(this, [&event] { event(); });
    };
    bind(_exitButton, OnExitButtonPressed);
    bind(_languageButton, OnLanguageButtonPressed);
    bind(_audioButton, OnAudioButtonPressed);
    bind(_licenseButton, OnLicenseButtonPressed);
    bind(_privacyButton, OnPrivacyButtonPressed);
    bind(_connectButton, OnConnectButtonPressed);
    bind(_ratingSealButton, OnRatingSealButtonPressed);
    // Both rating seal buttons raise the same event, so the controller handles them with one
    // method.
    bind(_ratingSealPortalLessButton, OnRatingSealButtonPressed);
}

// When visible, exactly one of the two portal-less objects is on, chosen by the experience's
// setting; when hidden, both are off. The language button's root is left to ShowLanguageMenu and
// HideLanguageMenu.
void PylexSettingsScreenViewBehaviour::SetMainButtonsVisible(bool visible) {
    _audioRootObject->SetActive(visible);
    _licenseRootObject->SetActive(visible);
    _privacyObject->SetActive(visible);
    _portalLessOnObject->SetActive(visible && _portalLessExperience);
    _portalLessOffObject->SetActive(visible && !_portalLessExperience);
}

void PylexSettingsScreenViewBehaviour::ShowLanguageMenu() {
    _languageRootObject->SetActive(false);
    SetMainButtonsVisible(false);
    _languageMenuRoot->SetActive(true);
    _isLanguageMenuShowing = true;
}

void PylexSettingsScreenViewBehaviour::HideLanguageMenu() {
    _languageRootObject->SetActive(true);
    SetMainButtonsVisible(true);
    _languageMenuRoot->SetActive(false);
    _isLanguageMenuShowing = false;
}

// Can be called again: the old items are destroyed before new ones are made from the template.
void PylexSettingsScreenViewBehaviour::PopulateLanguageItems(const std::vector<std::string>& tags) {
    for (const Ref<SceneObject>& item : _languageItemList)
        if (item)
            Destroy(item);
    _languageItemList.clear();
    for (size_t i = 0; i < tags.size(); ++i) {
        const Ref<SceneObject> item = Instantiate(_languageItemTemplate, _languageItemParent);
        item->SetName(fmt::format("language_{}", tags[i]));
        // Captured by value, because each handler needs its own position. The controller uses it
        // as an index into the supported language list, so the tags passed in must be in the order
        // of that list.
        const int index = static_cast<int>(i);
        item->GetComponentInChildren<Button>(true)->OnClick.Add(this, [this, index] { OnLanguageItemSelected(index); });
        // The raw tag is set first and stays as the text of an item that has no localising
        // component. Otherwise the tag serves as the string key for the language's name.
        if (const Ref<Text> text = item->GetComponentInChildren<Text>(true))
            text->SetText(tags[i]);
        if (const auto localised = item->GetComponentInChildren<PylexLocaliseTextBehaviour>(true)) {
            localised->SetLocalisationKey(tags[i]);
            localised->SetTextFromLocalisationManager();
        }
        item->SetActive(true);
        _languageItemList.push_back(item);
    }
}

void PylexSettingsScreenViewBehaviour::SetSelectedLanguage(const std::string& text) {
    _languageText->SetText(text);
}

void PylexSettingsScreenViewBehaviour::SetAudioMuted(bool muted) {
    _audioOnObject->SetActive(!muted);
    _audioOffObject->SetActive(muted);
}

// The language items are not in this list, so SetButtonsInteractable leaves them as they are.
std::vector<Ref<Button>> PylexSettingsScreenViewBehaviour::AllButtons() const {
    return {_exitButton,    _languageButton, _audioButton,      _licenseButton,
            _privacyButton, _connectButton,  _ratingSealButton, _ratingSealPortalLessButton};
}

void PylexSettingsScreenViewBehaviour::SetButtonsInteractable(bool interactable) {
    for (const Ref<Button>& button : AllButtons())
        button->SetInteractable(interactable);
}

void PylexSettingsScreenController::OnInitView() {
    const auto sharedVars = GetSharedUIVars<PylexSharedUIVars>();
    _game = sharedVars->Game();
    _hardwareBackButton = sharedVars->HardwareBackButton();
    _transitionData = GetUITransitionData<TransitionData>();
    PylexSettingsScreenViewBehaviour& view = *View;
    // Has to come before HideLanguageMenu, which shows the main buttons and picks the portal-less
    // object by this setting.
    view.SetPortalLessExperience(_game->PortalLessExperience());
    view.HideLanguageMenu();
    view.PopulateLanguageItems(_transitionData->_localisationManager->SupportedLanguageList());
    using Self = PylexSettingsScreenController;
    view.OnExitButtonPressed.Add(this, &Self::ExitButtonPressed);
    view.OnLanguageButtonPressed.Add(this, &Self::LanguageButtonPressed);
    view.OnAudioButtonPressed.Add(this, &Self::AudioButtonPressed);
    view.OnLicenseButtonPressed.Add(this, &Self::LicenseButtonPressed);
    view.OnPrivacyButtonPressed.Add(this, &Self::PrivacyButtonPressed);
    view.OnConnectButtonPressed.Add(this, &Self::ReconnectButtonPressed);
    view.OnRatingSealButtonPressed.Add(this, &Self::RatingSealButtonPressed);
    view.OnLanguageItemSelected.Add(this, &Self::LanguageItemButtonPressed);
    const PylexSaveGame::Data& save = _transitionData->_saveGame->SaveData();
    // The entry values are copied before anything can change them; OnDeactivationEnd compares
    // against them.
    _ietfLanguageCodeOnEnterScreen = save.SettingIETFLanguage;
    _muteAudioOnEnterScreen = save.SettingAudioMuted;
    // Setting the saved values again changes nothing in the save data, but it applies them and
    // brings the view's label and audio icon into line.
    SetLanguageState(save.SettingIETFLanguage);
    SetAudioState(save.SettingAudioMuted);
    _webViewOpen = false;
    // Paired with the Remove in OnDeactivationEnd.
    if (const auto app = ApplicationBehaviour::Instance())
        app->OnWebViewClosed.Add(this, &Self::OnModalClosed);
}

// Changes the save data in memory only; a caller acting on a player's choice must also call
// SaveSoon. The settings are applied before the strings are looked up, so the label is built after
// the change of language.
void PylexSettingsScreenController::SetLanguageState(const std::string& tag) {
    _transitionData->_saveGame->SaveData().SettingIETFLanguage = tag;
    _game->ApplySaveGameSettings();
    const PylexLocalisationManager& strings = *_transitionData->_localisationManager;
    std::string format;
    std::string name;
    strings.TryGetLocalisedString("SETTINGS_SCREEN_SELECTED_LANGUAGE", format);
    strings.TryGetLocalisedString(tag, name);
    View->SetSelectedLanguage(Format(format, name));
}

// Like SetLanguageState, leaves the call to SaveSoon to the caller.
void PylexSettingsScreenController::SetAudioState(bool muted) {
    _transitionData->_saveGame->SaveData().SettingAudioMuted = muted;
    _game->ApplySaveGameSettings();
    View->SetAudioMuted(muted);
}

// Works in two steps: with the language menu open, the first press only closes the menu and the
// next one leaves the screen. The hardware back button comes through here too.
void PylexSettingsScreenController::ExitButtonPressed() {
    if (View->IsLanguageMenuShowing()) {
        View->HideLanguageMenu();
        return;
    }
    // Disabled before the request, so that a second click on the button does not ask again.
    View->SetButtonsInteractable(false);
    _game->RequestDimissSettings();
}

void PylexSettingsScreenController::LanguageButtonPressed() {
    View->ShowLanguageMenu();
}

void PylexSettingsScreenController::LanguageItemButtonPressed(int index) {
    const auto& tags = _transitionData->_localisationManager->SupportedLanguageList();
    // With three languages, indices 0 to 2 pass; anything else is ignored and the menu stays open.
    if (index < 0 || index >= static_cast<int>(tags.size()))
        return;
    SetLanguageState(tags[static_cast<size_t>(index)]);
    _transitionData->_saveGame->SaveSoon();
    View->HideLanguageMenu();
}

void PylexSettingsScreenController::AudioButtonPressed() {
    // The new value is the opposite of the saved one, not of what the view shows, so the save data
    // remains the one source of the setting.
    SetAudioState(!_transitionData->_saveGame->SaveData().SettingAudioMuted);
    _transitionData->_saveGame->SaveSoon();
}

void PylexSettingsScreenController::LicenseButtonPressed() {
    TryOpenURL(LicenseAgreementURLName, Service<AccountSettings>().licenceUrl);
}

void PylexSettingsScreenController::PrivacyButtonPressed() {
    TryOpenURL(LicenseAgreementURLName, Service<AccountSettings>().privacyUrl);
}

void PylexSettingsScreenController::RatingSealButtonPressed() {
    TryOpenURL(LicenseAgreementURLName, Service<AccountSettings>().ratingSealUrl);
}

// Unlike the exit button, this does not stop at an open language menu but asks at once to leave
// and connect.
void PylexSettingsScreenController::ReconnectButtonPressed() {
    View->SetButtonsInteractable(false);
    _game->RequestDimissSettingsAndConnect();
}

// Lets one page be open at a time: a second request returns false and changes nothing, so it posts
// no analytics event either. OnModalClosed undoes the silence, the flag and the disabled buttons.
bool PylexSettingsScreenController::TryOpenURL(std::string_view name, const std::string& address) {
    if (_webViewOpen)
        return false;
    _transitionData->_audio->SetVolume(0);
    // Set before OpenURL, because a close reported from within that call would otherwise be
    // overwritten, and later pages would be refused.
    _webViewOpen = true;
    View->SetButtonsInteractable(false);
    _transitionData->_analyticsManager->PostWebLinkEvent(std::string(name), address);
    if (const auto app = ApplicationBehaviour::Instance())
        app->OpenURL(address, true);
    return true;
}

// Called for a web view closing as reported by the app, without checking that this screen opened
// it. The volume goes to a fixed 1, not to a remembered level.
void PylexSettingsScreenController::OnModalClosed() {
    _transitionData->_audio->SetVolume(1);
    _webViewOpen = false;
    View->SetButtonsInteractable(true);
}

void PylexSettingsScreenController::Update(float /*dt*/) {
    if (_hardwareBackButton->ConsumeEventIfAvailable())
        ExitButtonPressed();
}

void PylexSettingsScreenController::OnDeactivationEnd() {
    // Restores the volume even if the screen goes away before a page's closing has been reported.
    _transitionData->_audio->SetVolume(1);
    const PylexSaveGame::Data& save = _transitionData->_saveGame->SaveData();
    // Only the net change counts: muting and unmuting again, or going from one language to another
    // and back, posts nothing. Tags that differ only in case, such as "en-GB" and "en-gb", are
    // equal.
    if (!EqualsIgnoreCase(save.SettingIETFLanguage, _ietfLanguageCodeOnEnterScreen) ||
        save.SettingAudioMuted != _muteAudioOnEnterScreen)
        _transitionData->_analyticsManager->PostSettingsUpdatedEvent(
            _ietfLanguageCodeOnEnterScreen, save.SettingIETFLanguage, _muteAudioOnEnterScreen, save.SettingAudioMuted);
    // Without this the app's event would keep a handler for a controller whose screen has gone.
    if (const auto app = ApplicationBehaviour::Instance())
        app->OnWebViewClosed.Remove(this, &PylexSettingsScreenController::OnModalClosed);
}

} // namespace Pylex
