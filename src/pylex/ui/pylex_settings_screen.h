#pragma once

#include "app/ui/ui_screen_controller.h"
#include "app/ui/ui_screen_view_behaviour.h"
#include "pylex/pylex.h"

namespace Engine {
class Button;
class Text;
class Template;
} // namespace Engine

namespace Pylex {

class PylexAnalyticsManager;
class PylexAudio;
class PylexGame;
class PylexHardwareBackButton;
class PylexLocalisationManager;
class PylexSaveGame;

/// The settings' view: language, sound, the three pages, the connect button and the exit, in a layout with the
/// portal and one without.
class PylexSettingsScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override;

    void SetPortalLessExperience(bool portalLess) { _portalLessExperience = portalLess; }
    void SetMainButtonsVisible(bool visible);
    void ShowLanguageMenu();
    void HideLanguageMenu();
    bool IsLanguageMenuShowing() const { return _isLanguageMenuShowing; }
    void PopulateLanguageItems(const std::vector<std::string>& tags);
    void SetSelectedLanguage(const std::string& text);
    void SetAudioMuted(bool muted);
    void SetButtonsInteractable(bool interactable);

    Event<> OnExitButtonPressed;
    Event<> OnLanguageButtonPressed;
    Event<> OnAudioButtonPressed;
    Event<> OnLicenseButtonPressed;
    Event<> OnPrivacyButtonPressed;
    Event<> OnConnectButtonPressed;
    Event<> OnRatingSealButtonPressed;
    Event<int> OnLanguageItemSelected;

protected:
    void OnCreated() override;

private:
    std::vector<Ref<Button>> AllButtons() const;

    Ref<Button> _exitButton;
    Ref<SceneObject> _languageRootObject;
    Ref<Button> _languageButton;
    Ref<SceneObject> _audioRootObject;
    Ref<Button> _audioButton;
    Ref<SceneObject> _licenseRootObject;
    Ref<Button> _licenseButton;
    Ref<SceneObject> _languageMenuRoot;
    /// Copied once for each language into `_languageItemParent`.
    std::shared_ptr<Template> _languageItemTemplate;
    Ref<SceneObject> _languageItemParent;
    Ref<Text> _languageText;
    Ref<SceneObject> _audioOnObject;
    Ref<SceneObject> _audioOffObject;
    Ref<SceneObject> _privacyObject;
    Ref<Button> _privacyButton;
    Ref<SceneObject> _portalLessOnObject;
    Ref<SceneObject> _portalLessOffObject;
    Ref<Button> _connectButton;
    Ref<Button> _ratingSealButton;
    Ref<Button> _ratingSealPortalLessButton;
    bool _isLanguageMenuShowing = false;
    std::vector<Ref<SceneObject>> _languageItemList;
    bool _portalLessExperience = false;
};

/// Language from the experience's own tables, sound on or off, the licence, privacy and rating pages in the app's web
/// view, a new portal connection, and the exit; a change of language or sound is reported when the screen closes.
class PylexSettingsScreenController : public UIScreenController<PylexSettingsScreenViewBehaviour> {
public:
    static constexpr std::string_view LicenseAgreementURLName = "LicenseAgreement";

    struct TransitionData : UITransitionData {
        TransitionData(PylexLocalisationManager* localisationManager, PylexAnalyticsManager* analyticsManager,
                       PylexSaveGame* saveGame, PylexAudio* audio)
            : _localisationManager(localisationManager),
              _analyticsManager(analyticsManager),
              _saveGame(saveGame),
              _audio(audio) {}

        PylexLocalisationManager* _localisationManager;
        PylexAnalyticsManager* _analyticsManager;
        PylexSaveGame* _saveGame;
        PylexAudio* _audio;
    };

    void Update(float dt) override;
    /// False while a page opened from here shows.
    bool TryOpenURL(std::string_view name, const std::string& address);

protected:
    void OnInitView() override;
    void OnDeactivationEnd() override;

private:
    void ExitButtonPressed();
    void LanguageButtonPressed();
    void AudioButtonPressed();
    void LicenseButtonPressed();
    void PrivacyButtonPressed();
    void ReconnectButtonPressed();
    void RatingSealButtonPressed();
    void LanguageItemButtonPressed(int index);
    void SetLanguageState(const std::string& tag);
    void SetAudioState(bool muted);
    void OnModalClosed();

    PylexGame* _game = nullptr;
    PylexHardwareBackButton* _hardwareBackButton = nullptr;
    std::shared_ptr<TransitionData> _transitionData;
    bool _webViewOpen = false;
    std::string _ietfLanguageCodeOnEnterScreen;
    bool _muteAudioOnEnterScreen = false;
};

} // namespace Pylex
