/*
 * Connects the settings widgets to the language, audio, account and store services. OnInitView
 * fills the language list and attaches the click handlers, while OnInitRoutine shows the values
 * that may have changed since. Login, logout and the purchase check run as routines started on the
 * view, because they wait for other services over several frames. Login and the web pages share
 * the _webViewOpen flag, so one cannot start on top of the other.
 */
#include "app/core/application_behaviour.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "app/metastate/nimbra_shared_vars.h"
#include "app/ui/message_box/ui_message_box.h"
#include "audio/audio_manager.h"
#include "backend/accounts/account_manager.h"
#include "backend/accounts/account_settings.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "frontend/context/frontend_screen_controller.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "gamedata/store/store_manager.h"
#include "platform/preferences.h"

namespace Nimbra {

// The controller uses the four mute buttons without a null check, which relies on their being
// Required here; a field bound as Optional may be null.
class SettingsScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Optional("BackButton", BackButton);
        fields.Required("MusicButton", MusicButton);
        fields.Required("SFXButton", SFXButton);
        fields.Optional("CreditsButton", CreditsButton);
        fields.Optional("LanguageDropdown", LanguageDropdown);
        fields.Optional("PrivacyPolicyButton", PrivacyPolicyButton);
        fields.Optional("TermsOfUseButton", TermsOfUseButton);
        fields.Optional("EULAButton", EULAButton);
        fields.Optional("HelpButton", HelpButton);
        fields.Optional("LoginButton", LoginButton);
        fields.Optional("LogoutButton", LogoutButton);
        fields.Optional("OptionsButton", OptionsButton);
        fields.Optional("OpenVideoButton", OpenVideoButton);
        fields.Optional("DisplayName", DisplayName);
        fields.Optional("DisplayNameString", DisplayNameString);
        fields.Optional("PlayerID", PlayerID);
        fields.Optional("DisplayNameGroup", DisplayNameGroup);
        fields.Required("MusicMuted", MusicMuted);
        fields.Required("MusicUnMuted", MusicUnMuted);
        fields.Required("SFXMuted", SFXMuted);
        fields.Required("SFXUnMuted", SFXUnMuted);
        fields.Optional("RectsToRebuild", RectsToRebuild);
        fields.Optional("ValidatePurchasesButton", ValidatePurchasesButton);
        fields.Optional("ValidatePurchasesNote", ValidatePurchasesNote);
    }

    Ref<Button> BackButton;
    Ref<SceneObject> MusicButton;
    Ref<SceneObject> SFXButton;
    Ref<Button> CreditsButton;
    Ref<Dropdown> LanguageDropdown;
    Ref<Button> PrivacyPolicyButton;
    Ref<Button> TermsOfUseButton;
    Ref<Button> EULAButton;
    Ref<Button> HelpButton;
    Ref<Button> LoginButton;
    Ref<Button> LogoutButton;
    Ref<Button> OptionsButton;
    Ref<Button> OpenVideoButton;
    Ref<SceneObject> DisplayName;
    Ref<Text> DisplayNameString;
    Ref<Text> PlayerID;
    Ref<SceneObject> DisplayNameGroup;
    Ref<Button> MusicMuted;
    Ref<Button> MusicUnMuted;
    Ref<Button> SFXMuted;
    Ref<Button> SFXUnMuted;
    std::vector<Ref<RectTransform>> RectsToRebuild;
    Ref<Button> ValidatePurchasesButton;
    /// Says why the button is dimmed: no purchase waits for the store's word.
    Ref<Text> ValidatePurchasesNote;
};

/// Language, sound, the player's account, the legal and help pages, and the way to the credits.
class SettingsScreenController : public FrontendScreenController<SettingsScreenViewBehaviour> {
    /// A volume, as the audio service reads it at start-up: -1 is muted, and an absent key is not.
    struct Volume {
        std::string key;
        // Member pointers let music and effects share SetMuted and ShowVolume, so that the two
        // differ only in the values given by Music() and Sfx().
        void (AudioManager::*setLevel)(float);
        // Visible while the sound is off; pressing it turns the sound on. The other button works
        // the opposite way.
        Ref<Button> SettingsScreenViewBehaviour::* muted;
        Ref<Button> SettingsScreenViewBehaviour::* unmuted;
    };

    // A marker for the preferences only. The audio manager itself is given a level of 0.
    static constexpr float Muted = -1;

    void OnInitView() override {
        audioManager = SharedVars().AudioManager;
        FillLanguages();
        WireButtons();
    }

    /// The view is kept between visits, and each opening shows the language, the account, the purchases to verify
    /// and the volumes as they are now.
    Routine OnInitRoutine(AsyncResult /*result*/) override {
        ShowCurrentLanguage();
        SetupAccountArea();
        ShowValidateButton();
        // An exact comparison is enough, because SetMuted writes precisely -1 or 1.
        for (const Volume& volume : {Music(), Sfx()})
            ShowVolume(volume, Service<Platform::Preferences>().GetFloat(volume.key) == Muted);
        return {};
    }

    /// The list of languages is folded away, as in a fresh view.
    void OnResetView() override {
        if (View->LanguageDropdown)
            View->LanguageDropdown->Close();
    }

    Volume Music() const {
        return {musicKey, &AudioManager::SetMusicLevel, &SettingsScreenViewBehaviour::MusicMuted,
                &SettingsScreenViewBehaviour::MusicUnMuted};
    }
    Volume Sfx() const {
        return {sfxKey, &AudioManager::SetSfxLevel, &SettingsScreenViewBehaviour::SFXMuted,
                &SettingsScreenViewBehaviour::SFXUnMuted};
    }

    void FillLanguages() {
        const Ref<Dropdown>& dropdown = View->LanguageDropdown;
        if (!dropdown)
            return;
        std::vector<Dropdown::Option> options;
        // Options follow the order of the catalogue's map, and ShowCurrentLanguage counts through
        // the same map to find an index. Sorting or filtering one of them alone would select the
        // wrong entry.
        for (const auto& language : Catalogue().LanguagesMetadata | std::views::values)
            options.push_back({language.NativeName});
        dropdown->SetOptions(std::move(options));
        dropdown->OnValueChanged.Add(this, &SettingsScreenController::OnLanguageChanged);
    }

    void ShowCurrentLanguage() {
        const Ref<Dropdown>& dropdown = View->LanguageDropdown;
        if (!dropdown)
            return;
        const std::string& chosen = LocalisationManager::Instance().CurrentLanguage();
        // No language chosen yet counts as English.
        const std::string shown = chosen.empty() ? std::string(LocalisationManager::englishIsoCode) : chosen;
        // A code missing from the catalogue falls back to the first entry. If the keys ran de, en,
        // fr, then en would give index 1.
        int current = 0, index = 0;
        for (const std::string& code : Catalogue().LanguagesMetadata | std::views::keys) {
            if (code == shown)
                current = index;
            ++index;
        }
        // Set silently, since a notification would run OnLanguageChanged and set the language
        // again merely for showing it.
        dropdown->SetValueWithoutNotify(current);
    }

    // Finds the code through the displayed name, and the first match wins, so native names have to
    // differ from one another. An index outside the list is ignored.
    void OnLanguageChanged(int index) {
        const std::vector<Dropdown::Option>& options = View->LanguageDropdown->Options();
        if (index < 0 || index >= static_cast<int>(options.size()))
            return;
        for (const auto& [code, language] : Catalogue().LanguagesMetadata) {
            if (language.NativeName == options[static_cast<size_t>(index)].text)
                return LocalisationManager::Instance().SetCurrentLanguage(code);
        }
    }

    // Called once, from OnInitView; a second call would attach the handlers again.
    void WireButtons() {
        if (View->CreditsButton)
            View->CreditsButton->OnClick.Add(this,
                                             [this] { TransitionScreen(UIActions::SetScreen, ScreenEnums::CREDITS); });
        OpenOnClick(View->PrivacyPolicyButton, &AccountSettings::privacyUrl);
        OpenOnClick(View->TermsOfUseButton, &AccountSettings::termsUrl);
        OpenOnClick(View->EULAButton, &AccountSettings::licenceUrl);
        OpenOnClick(View->HelpButton, &AccountSettings::supportUrl);
        OpenOnClick(View->OpenVideoButton, &AccountSettings::videoUrl);
        if (View->LoginButton)
            View->LoginButton->OnClick.Add(this, [this] { View->StartRoutine(Login()); });
        if (View->LogoutButton)
            View->LogoutButton->OnClick.Add(this, [this] { View->StartRoutine(Logout()); });
        if (View->OptionsButton)
            View->OptionsButton->OnClick.Add(this, [this] { View->StartRoutine(AccountOptions()); });
        if (View->ValidatePurchasesButton)
            View->ValidatePurchasesButton->OnClick.Add(this, [this] { View->StartRoutine(ValidatePurchases()); });
        // The handlers copy the volume, because the loop's list is gone by the time a button is
        // pressed.
        for (const Volume& volume : {Music(), Sfx()}) {
            (*View.*volume.unmuted)->OnClick.Add(this, [this, volume] { SetMuted(volume, true); });
            (*View.*volume.muted)->OnClick.Add(this, [this, volume] { SetMuted(volume, false); });
        }
    }

    // Takes a pointer to the settings field, not its text, so the address is looked up at the
    // moment of the click.
    void OpenOnClick(const Ref<Button>& button, std::string AccountSettings::* page) {
        if (button)
            button->OnClick.Add(this, [this, page] { OpenPage(Service<AccountSettings>().*page); });
    }

    /// Only one page of this screen is open at a time.
    void OpenPage(const std::string& address) {
        // Login holds the same flag, so no page opens while a login is running.
        if (_webViewOpen)
            return;
        // Cleared by OnWebViewClosed, or by the next activation of the screen.
        _webViewOpen = true;
        ApplicationBehaviour::Instance()->OpenURL(address, true);
    }

    void SetMuted(const Volume& volume, bool muted) {
        // Without an audio manager nothing is stored or redrawn, so the buttons keep showing the
        // state that really applies.
        if (!audioManager)
            return;
        ((*audioManager).*volume.setLevel)(muted ? 0 : 1);
        // Muting music, for example, sends level 0 to the audio manager, stores -1 under the music
        // key and brings up the MusicMuted button.
        Service<Platform::Preferences>().SetFloat(volume.key, muted ? Muted : 1);
        ShowVolume(volume, muted);
    }

    void ShowVolume(const Volume& volume, bool muted) {
        (*View.*volume.muted)->GetObject().SetActive(muted);
        (*View.*volume.unmuted)->GetObject().SetActive(!muted);
    }

    // Safe to repeat: it runs at each opening, after login or logout, and when a web page closes.
    // With no account manager or no account it returns early and leaves the widgets as they are.
    void SetupAccountArea() {
        const Ref<AccountManager> accounts = ApplicationBehaviour::AccountManager();
        const Accounts kind = accounts ? accounts->Account() : Accounts::None;
        if (kind == Accounts::None)
            return;
        const bool registered = kind == Accounts::Registered;
        // Any account that is not registered is offered the login; a registered one gets the
        // options, which lead to logout and deletion.
        Show(View->LoginButton, !registered);
        Show(View->OptionsButton, registered);
        for (const Ref<SceneObject>& shown : {View->DisplayName, View->DisplayNameGroup})
            Show(shown, true);
        Show(View->DisplayNameString, true);
        SetText(View->DisplayNameString, accounts->DisplayName());
        Show(View->PlayerID, true);
        SetText(View->PlayerID, accounts->PlayerId());
        // The name and ID may have changed length, so the surrounding layouts need measuring
        // again.
        View->StartRoutine(RebuildLayouts());
    }

    Routine RebuildLayouts() {
        // Waits a frame for the new texts to take effect before the layouts are rebuilt.
        co_await NextFrame{};
        for (const Ref<RectTransform>& rect : View->RectsToRebuild)
            if (rect)
                rect->RebuildLayout();
    }

    void OnActivationStart() override {
        // Drops a flag left over from an earlier visit, which would otherwise block both the pages
        // and the login.
        _webViewOpen = false;
        ApplicationBehaviour::Instance()->OnWebViewClosed.Add(this, &SettingsScreenController::OnWebViewClosed);
    }

    void OnActivationEnd() override { Context()->EnableScanning(this); }

    void OnDeactivationEnd() override {
        // Pairs with the Add in OnActivationStart; without it, each visit would leave one more
        // handler behind.
        if (const auto app = ApplicationBehaviour::Instance())
            app->OnWebViewClosed.RemoveAll(this);
        Context()->DisableScanning();
    }

    // The player may have changed the account on the page, for instance by deleting it, so the
    // account area is drawn again.
    void OnWebViewClosed() {
        AllowInputOnScreenAndTopBar(true);
        _webViewOpen = false;
        SetupAccountArea();
    }

    // Takes the web view flag, stops scanning and blocks input before waiting. All three have to
    // be undone at the end, whatever the outcome, or the screen would stay locked.
    Routine Login() {
        if (_webViewOpen)
            co_return;
        _webViewOpen = true;
        Context()->DisableScanning();
        AllowInputOnScreenAndTopBar(false);
        const Ref<AccountManager> accounts = ApplicationBehaviour::AccountManager();
        co_await accounts->Login();
        // The account manager can still have a request running when its Login returns, so this
        // checks every frame until none is active.
        while (accounts && accounts->ActiveRequest() != AccountRequests::None)
            co_await NextFrame{};
        // A login that did not lead to a registered account leaves the area as it was.
        if (accounts && accounts->Account() == Accounts::Registered)
            SetupAccountArea();
        _webViewOpen = false;
        AllowInputOnScreenAndTopBar(true);
        Context()->EnableScanning(this);
    }

    // Asks nothing itself. The logout button starts it directly, while AccountOptions asks for
    // confirmation first.
    Routine Logout() {
        co_await ApplicationBehaviour::AccountManager()->Logout();
        SetupAccountArea();
    }

    // Both logout and deletion need a second box to be confirmed with Ok; any other answer ends
    // the routine without a change.
    Routine AccountOptions() {
        const auto choice = UIMessageBox::Show(MessageBoxType::LogoutDeleteAccountCancel,
                                               Localise(Strings("Logout_Vorlan_Login_Options")), "");
        co_await choice;
        if (choice->Data == MessageBoxButton::DeleteAccount) {
            const auto sure = UIMessageBox::Show(MessageBoxType::OkCancel, Strings("Logout_Delete_Vorlan_Account"),
                                                 Strings("Logout_Delete_Message"));
            co_await sure;
            // Deletion is left to the web page; this routine does not alter the account itself.
            if (sure->Data == MessageBoxButton::Ok)
                OpenPage(Service<AccountSettings>().deleteAccountUrl);
        } else if (choice->Data == MessageBoxButton::Logout) {
            const auto sure = UIMessageBox::Show(MessageBoxType::OkCancel, "", "Are you sure you want to logout?");
            co_await sure;
            if (sure->Data == MessageBoxButton::Ok)
                co_await Logout();
        }
    }

    void ShowValidateButton() const {
        const Ref<StoreManager> store = ApplicationBehaviour::StoreManager();
        const bool canValidate = store && store->CanValidatePurchases();
        // The button and the note are opposites: the note appears exactly when nothing can be
        // validated.
        SetInteractable(View->ValidatePurchasesButton, canValidate);
        Show(View->ValidatePurchasesNote, !canValidate);
        // An inactive store counts as open here, so the note then says that nothing is pending
        // instead of that the store is closed.
        const bool storeOpen = store && (store->IsAvailable() || store->IsInactive());
        if (View->ValidatePurchasesNote)
            View->ValidatePurchasesNote->SetText(
                Localise(Strings(storeOpen ? "SETTINGS_Validate_NothingPending" : "SETTINGS_Validate_StoreClosed")));
    }

    /// The wait box stays up for a little while at least, so that it can be read.
    Routine ValidatePurchases() {
        constexpr double ShortestWait = 2;
        const Ref<StoreManager> store = ApplicationBehaviour::StoreManager();
        if (!store)
            co_return;
        UIMessageBox::Show(MessageBoxType::Wait, Strings("SETTINGS_Validate_Title"),
                           Strings("SETTINGS_Validate_Body1"));
        const double started = Time::Unscaled();
        // Shared with the store, which reports its result through this object; shared ownership
        // keeps it alive while the routine is suspended.
        const auto operation = std::make_shared<StoreManager::ExternalOperation>();
        co_await store->ValidatePurchases(operation);
        // Counted from the opening of the box: a check of 0.5 s is followed by 1.5 s more, and one
        // of 3 s by no extra wait.
        while (Time::Unscaled() - started < ShortestWait)
            co_await NextFrame{};
        UIMessageBox::Hide();

        // Success without rewards passes silently, and so does a failure that lacks a title or a
        // body.
        if (operation->Success && !operation->Rewards.empty()) {
            auto& pending = PlayerInventory::PendingNotifications();
            // Appended, so rewards already waiting to be shown are kept.
            pending.Rewards.insert(pending.Rewards.end(), operation->Rewards.begin(), operation->Rewards.end());
            StartSequence(
                NimbraSequentialsHelper::CreateRewardsSequence(MetaStateContextType::None, SharedVars().CarFactory));
        } else if (!operation->Success && !operation->ErrorTitle.empty() && !operation->ErrorBody.empty()) {
            // Another box may still be in the way, so the error waits for its turn instead of
            // being lost.
            while (!UIMessageBox::CanShowMessageBox())
                co_await NextFrame{};
            co_await UIMessageBox::Show(MessageBoxType::Ok, operation->ErrorTitle, operation->ErrorBody);
        }
        // The check may have settled the pending purchases, so the button and note are worked out
        // afresh.
        ShowValidateButton();
    }

    Ref<AudioManager> audioManager;
    bool _webViewOpen = false;
    // These keys also have to match what the audio service reads at start-up; renaming one would
    // orphan the player's saved choice.
    const std::string musicKey = "music";
    const std::string sfxKey = "sfx";
};

REGISTER_SCREEN(SettingsScreenViewBehaviour, SettingsScreenController);

} // namespace Nimbra
