/*
 * Declares the two halves of the boot flow: a view that wraps the screen's widgets in setters and
 * press events, and a controller that holds the panels and the state they share. Panels talk to
 * both: they push texts, progress and button states into the view, listen to its events, and tell
 * the controller about choices that outlast one panel, such as playing without a portal, allowing
 * firmware updates or leaving for the garage. The managers come in through TransitionData, and the
 * panel ids declared here are the names by which one step asks for another.
 */
#pragma once

#include "app/ui/ui_screen_controller.h"
#include "app/ui/ui_screen_view_behaviour.h"
#include "pylex/ui/pylex_screen_panel.h"

namespace Engine {
// Forward declarations are enough for types held through Ref, shared_ptr or raw pointers. A source
// file that calls into one of them has to include that type's own header.
class AudioClip;
class AudioMixer;
class Button;
class Image;
class RectTransform;
class Text;
} // namespace Engine

namespace Nimbra {
class DynamicAssetManager;
}

namespace Pylex {

class PylexAnalyticsManager;
class PylexAudioBlend;
class PylexBootupFlowPanel;
class PylexBootupFlowConnectedPanel;
class PylexBootupFlowFTUESlate;
class PylexBootupFlowSetVolume;
class PylexBootupFlowScreenController;
class PylexCarLoader;
class PylexGame;
class PylexHardwareBackButton;
class PylexLocalisationManager;
class PylexLocaliseTextBehaviour;
class PylexPortalOTAManager;
class PylexPortalState;
class PylexSaveGame;
class PylexUIFillBarBehaviour;
class PylexVOManager;

/// The boot-flow screen's view: the records of its fourteen panels, their buttons, bars and texts, the first-time
/// slates and the flow's music.
class PylexBootupFlowScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    // The slate and the button go through the same static helpers further down, so one set of
    // names serves both animators. The names are matched as text: a rename in an animator has to
    // be repeated here.
    static constexpr std::string_view FTUEActiveAnimatorParameter = "Active";
    static constexpr std::string_view FTUEActivatingAnimatorState = "Activating";
    static constexpr std::string_view FTUEDeactivatingAnimatorState = "Deactivating";

    // The slate panel looks a record up by Id, shows Sprite turned by SpriteRotation, sets the
    // caption and plays VOId. SpriteRotation starts at 0, the picture as drawn.
    struct FTUESlateData {
        void Bind(Fields& fields);

        std::string Id;
        Sprite Sprite;
        float SpriteRotation = 0;
        std::string VOId;
        /// The caption under the picture, which says what the voice-over says.
        std::string CaptionLocId;
    };

    void Bind(Fields& fields) override;

    // Panels pass instant as true when they set a button up in OnStart, and as false when they
    // switch it off after a press or on the way out.
    void SetNeedsUpdateUpdateButtonInteractable(bool interactable, bool instant);
    void SetUpdateFailedRetryButtonInteractable(bool interactable, bool instant);
    void SetVolumeContinueButtonInteractable(bool interactable, bool instant);
    void SetCheckGameDataContinueButtonInteractable(bool interactable, bool instant);
    void SetStartGameDataContinueButtonInteractable(bool interactable, bool instant);
    void SetFailedGameDataContinueButtonInteractable(bool interactable, bool instant);
    void SetSkipConnectPortalButtonInteractable(bool interactable, bool instant);
    void SetSkipUpdatePortalButtonInteractable(bool interactable, bool instant);
    void SetSkipScanButtonInteractable(bool interactable, bool instant);
    void SetSkipCheckGameDataButtonInteractable(bool interactable, bool instant);
    void SetSkipStartGameDataButtonInteractable(bool interactable, bool instant);
    void SetFTUEButtonInteractable(bool interactable);

    /// Degrees about the screen's normal.
    void SetCheckingGameDataSpinnerRotation(float degrees);
    // Takes a fraction, not a percentage: half a download is 0.5. The downloading panel sends 0 on
    // start and the content manager's progress after that.
    void SetDownloadingProgress(float fraction);
    void SetUpdateProgress(float fraction);
    // Expects finished text, already localised and formatted by the panel, because the label
    // carries a value filled in at run time. SetFTUEButtonText and SetFTUECaption take a
    // localisation key instead.
    void SetNeedsUpdateContinueButtonText(const std::string& text);
    void SetStartGameDataContinueButtonText(const std::string& text);
    void SetFTUESprite(const Sprite& sprite, float rotation);
    void SetFTUEButtonText(const std::string& key);
    void SetFTUECaption(const std::string& key);

    static void SetAnimatorState(Animator& animator, bool active, bool instant);
    // Slate and button are animated apart because they keep different times: the slate is up while
    // its voice-over plays, and the button appears only after it.
    void SetFTUESlateState(bool active, bool instant);
    void SetFTUEButtonState(bool active, bool instant);
    static bool IsAnimatorAtTheEndOfDeactivating(const Animator& animator);
    // Polled by the slate panel before it swaps in the next picture, so that the change happens
    // while the slate is hidden.
    bool IsFTUESlateAtEndOfDeactivating() const;
    bool IsFTUEButtonAtEndOfDeactivating() const;

    // Returns whether the id was found and hands the record back through out, so the caller works
    // on its own copy.
    bool TryGetFTUESlateData(std::string_view id, FTUESlateData& out) const;
    bool TryGetScreenPanelData(std::string_view id, PylexScreenPanelData& out) const;
    // The reference points into the view. Copy the shared_ptr to keep the clip beyond the view's
    // life.
    const std::shared_ptr<AudioClip>& MusicAudioClip() const { return _musicAudioClip; }

    // Panels subscribe with their own pointer in OnStart and must remove it in OnStartFinishing,
    // or the event would go on calling a panel that has left the screen.
    Event<> OnNeedsUpdateUpdateButtonPressed;
    Event<> OnUpdateFailedRetryButtonPressed;
    Event<> OnVolumeContinueButtonPressed;
    Event<> OnCheckGameDataContinueButtonPressed;
    Event<> OnStartGameDataContinueButtonPressed;
    Event<> OnFailedGameDataContinueButtonPressed;
    Event<> OnSkipConnectPortalButtonPressed;
    Event<> OnSkipUpdatePortalButtonPressed;
    Event<> OnSkipScanButtonPressed;
    Event<> OnSkipCheckGameDataButtonPressed;
    Event<> OnSkipStartGameDataButtonPressed;
    // Raised for every slate, not just the last. The slate panel decides from its current index
    // whether the press means next or done.
    Event<> OnFTUEDoneButtonPressed;

protected:
    void OnCreated() override;

private:
    std::vector<PylexScreenPanelData> _screenPanelDataList;
    Ref<Text> _needsUpdateContinueButtonText;
    Ref<Button> _needsUpdateUpdateButton;
    Ref<PylexUIFillBarBehaviour> _updateInProgresFillBarBehaviour;
    Ref<Button> _updateFailedRetryButton;
    Ref<Button> _volumeContinueButton;
    Ref<Button> _checkGameDataContinueButton;
    Ref<Text> _startGameDataText;
    Ref<Text> _startGameDataContinueButtonText;
    Ref<Button> _startGameDataContinueButton;
    Ref<Button> _failedGameDataContinueButton;
    Ref<PylexUIFillBarBehaviour> _downloadingGameDataFillBarBehaviour;
    Ref<RectTransform> _checkingGameDataSpinnerRectTransform;
    Ref<Button> _skipConnectPortalButton;
    Ref<Button> _skipUpdatePortalButton;
    Ref<Button> _skipScanButton;
    Ref<Button> _skipCheckGameDataButton;
    Ref<Button> _skipStartGameDataButton;
    std::shared_ptr<AudioClip> _musicAudioClip;
    std::vector<FTUESlateData> _ftueSlateData;
    Ref<Image> _ftueImage;
    Ref<Button> _ftueButton;
    Ref<PylexLocaliseTextBehaviour> _ftueLocaliseTextBehaviour;
    Ref<PylexLocaliseTextBehaviour> _ftueCaptionLocaliseTextBehaviour;
    Ref<Animator> _ftueButtonAnimator;
    Ref<Animator> _ftueSlateAnimator;
};

/// Guides the player through what must happen before play: the phone's volume, the portal's connection and
/// firmware, the game's content, the first-time slates and a first car. It runs one of four flows through its
/// panels and asks the host to close it once the flow has ended and the cars' shaders are ready.
class PylexBootupFlowScreenController : public UIScreenController<PylexBootupFlowScreenViewBehaviour> {
public:
    NESTED_NAMED_ENUM(Flow, FullBootup, ConnectPortal, CarWashFTUE, WheelChangeFTUE);

    // Panels request one another by these strings, so the text itself is the identity. A changed
    // value must also change wherever the id is written as data.
    static constexpr std::string_view PanelIdConnect = "CONNECT";
    static constexpr std::string_view PanelIdConnected = "CONNECTED";
    static constexpr std::string_view PanelIdNeedsUpdate = "NEEDS_UPDATE";
    static constexpr std::string_view PanelIdUpdating = "UPDATING";
    static constexpr std::string_view PanelIdUpdateSuccessful = "UPDATE_SUCESSFUL";
    static constexpr std::string_view PanelIdUpdateFailed = "UPDATE_FAILED";
    static constexpr std::string_view PanelIdScanCar = "SCAN_CAR";
    static constexpr std::string_view PanelIdSetVolume = "SET_VOLUME";
    static constexpr std::string_view PanelIdFTUESlate = "FTUE_SLATE";
    static constexpr std::string_view PanelIdCheckGameData = "CHECK_GAME_DATA";
    static constexpr std::string_view PanelIdCheckingGameData = "CHECKING_GAME_DATA";
    static constexpr std::string_view PanelIdStartGameData = "START_GAME_DATA";
    static constexpr std::string_view PanelIdDownloadingGameData = "DOWNLOADING_GAME_DATA";
    static constexpr std::string_view PanelIdFailedGameData = "FAILED_GAME_DATA";

    /// What the host hands the screen.
    struct TransitionData : UITransitionData {
        // The managers are raw pointers: this struct takes no share in their lifetime, and whoever
        // creates it must keep them alive while the screen uses them. Only the mixer is shared.
        // The pointer members have no defaults, so the constructor is what guarantees that they
        // are set.
        TransitionData(Flow flow, PylexPortalOTAManager* portalOTAManager, PylexPortalState* portalState,
                       PylexAnalyticsManager* analyticsManager, PylexVOManager* voManager, PylexSaveGame* saveGame,
                       PylexLocalisationManager* localisationManager, PylexCarLoader* carLoader,
                       DynamicAssetManager* dynamicAssetManager, std::shared_ptr<AudioMixer> musicAudioMixer,
                       std::string musicAudioMixerGroup)
            : Flow(flow),
              PortalOTAManager(portalOTAManager),
              PortalState(portalState),
              AnalyticsManager(analyticsManager),
              VOManager(voManager),
              SaveGame(saveGame),
              LocalisationManager(localisationManager),
              CarLoader(carLoader),
              DynamicAssetManager(dynamicAssetManager),
              MusicAudioMixer(std::move(musicAudioMixer)),
              MusicAudioMixerGroup(std::move(musicAudioMixerGroup)) {}

        PylexBootupFlowScreenController::Flow Flow;
        PylexPortalOTAManager* PortalOTAManager;
        PylexPortalState* PortalState;
        PylexAnalyticsManager* AnalyticsManager;
        PylexVOManager* VOManager;
        PylexSaveGame* SaveGame;
        PylexLocalisationManager* LocalisationManager;
        PylexCarLoader* CarLoader;
        Nimbra::DynamicAssetManager* DynamicAssetManager;
        std::shared_ptr<AudioMixer> MusicAudioMixer;
        std::string MusicAudioMixerGroup;
    };

    // Constructor and destructor are defined out of line because _musicAudioBlend is a unique_ptr
    // to a type that is only forward-declared here, and destroying it needs the full type.
    PylexBootupFlowScreenController();
    ~PylexBootupFlowScreenController() override;

    // The content panels ask for this id when the data is complete and also when the player skips,
    // so both ways lead to the same next step.
    std::string GetFTUEOrScanCarPanelId() const;
    // Asked by CONNECTED once its wait for release information has run out and it is not set to
    // leave for the garage.
    std::string GetNextPanelAfterConnected() const;
    // The way out for panels that have no next panel: skips in CONNECT, NEEDS_UPDATE and SCAN_CAR,
    // a scanned car, and slates without an exit id.
    void RequestBackToGarage();
    // CONNECT clears this on every start, so an earlier skip does not outlive a new attempt to
    // connect.
    void SetPortalLessExperience(bool enabled);
    // Switched on when CONNECT starts, and off when the player skips the portal or its update, or
    // when CONNECTED stops waiting.
    void SetOTAEnabled(bool enabled);
    void SetIntroCarApn(int64_t apn);
    // Counterpart of StopMusic. The updating and downloading panels stop the music on start and
    // call this when they finish.
    void StartMusicIfRequired();
    void StopMusic();

    void Update(float dt) override;
    Flow GetFlow() const { return _flow; }
    const PylexScreenPanelManager& ScreenPanelManager() const { return _screenPanelManager; }
    bool RequestedBackToGarage() const { return _requestedBackToGarage; }

protected:
    void OnInitView() override;
    void OnDeactivationStart() override;
    void OnDeactivationEnd() override;

private:
    // Being a template, it can only be used where its body is visible.
    template <class Panel>
    std::shared_ptr<Panel> CreatePanel(std::string_view id);

    Flow _flow = Flow::FullBootup;
    // This pointer and _hardwareBackButton are not part of TransitionData, so they have to be
    // obtained in some other way than the managers below.
    PylexGame* _game = nullptr;
    PylexHardwareBackButton* _hardwareBackButton = nullptr;
    PylexPortalOTAManager* _portalOTAManager = nullptr;
    PylexPortalState* _portalState = nullptr;
    PylexAnalyticsManager* _analyticsManager = nullptr;
    PylexVOManager* _voManager = nullptr;
    PylexSaveGame* _saveGame = nullptr;
    PylexLocalisationManager* _localisationManager = nullptr;
    PylexCarLoader* _carLoader = nullptr;
    DynamicAssetManager* _dynamicAssetManager = nullptr;
    PylexScreenPanelManager _screenPanelManager;
    std::vector<std::shared_ptr<PylexBootupFlowPanel>> _panels;
    // These three are kept by their concrete type because their exits depend on settings of their
    // own: an exit id, a back-to-garage flag, and a slate list with an optional exit id.
    std::shared_ptr<PylexBootupFlowSetVolume> _setVolumePanel;
    std::shared_ptr<PylexBootupFlowConnectedPanel> _connectedPanel;
    std::shared_ptr<PylexBootupFlowFTUESlate> _ftueSlatePanel;
    std::unique_ptr<PylexAudioBlend> _musicAudioBlend;
    bool _requestedBackToGarage = false;
    bool _noPanelAccepted = false;
    bool _exiting = false;
    bool _screenRequiresMusic = false;
};

} // namespace Pylex
