/*
 * Shows the garage car on one screen and saves a picture of its stat card to the photo album. The
 * controller asks the view to fill itself before the screen first shows, at each activation and at
 * every inventory change, and the view reads the car afresh each time. When a refresh finds no
 * car, the screen backs out. Opening the details panel borrows the back action until the panel
 * closes. Saving runs as a separate coroutine that can outlast the screen, so it holds its own
 * references and tests them after its waits.
 */
#include "app/analytics/event_dispatch.h"
#include "app/core/keys.h"
#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "app/metastate/nimbra_shared_vars.h"
#include "app/native/permissions.h"
#include "app/native/photo_album.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/widgets/ui_milestones_script.h"
#include "carview/effects/screen_flash.h"
#include "engine/ui/controls.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/baseball_card.h"
#include "frontend/cards/car_card.h"
#include "frontend/cards/car_level_badge.h"
#include "frontend/context/controller_helper.h"
#include "frontend/context/frontend_screen_controller.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "platform/device.h"
#include "progression/cardetail/metadata_milestone_card.h"
#include "progression/driverlevel/driver_level_badge.h"

namespace Nimbra {

/// The tints of a rarity on the feature card.
struct RarityColour {
    // The rarity is the key that PopulateFeatureCard searches by and the main tint colours every
    // background layer, so an entry needs both; the other two tints each colour a single image.
    void Bind(Fields& fields) {
        fields.Required("Rarity", Rarity);
        fields.Required("RarityCol", RarityCol);
        fields.Optional("RarityMiniseries", RarityMiniseries);
        fields.Optional("RarityCircuitColour", RarityCircuitColour);
    }

    // The lookup takes the first entry with a matching rarity, so a second entry for the same
    // rarity has no effect.
    CarRarities Rarity{};
    Color RarityCol;
    Color RarityMiniseries;
    Color RarityCircuitColour;
};

// Holds the widgets and fills them from the car; what a press does is left to the controller,
// which reaches the widgets through the public fields.
class MetadataScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    // The required fields are the ones the controller uses without a null check. Moving one of
    // them to Optional means adding checks in OnInitView, OnShowDetails and OnCloseDetails.
    void Bind(Fields& fields) override {
        fields.Optional("carCard", carCard);
        fields.Optional("featureCard", featureCard);
        fields.Optional("carDetails", carDetails);
        fields.Optional("carLevel", carLevel);
        fields.Optional("_carLevelBadge", _carLevelBadge);
        fields.Optional("_featureCardBackgroundLayers", _featureCardBackgroundLayers);
        fields.Optional("_featureCardCollectionImage", _featureCardCollectionImage);
        fields.Optional("_featureCardCircuitImage", _featureCardCircuitImage);
        fields.Optional("_Colours", _Colours);
        fields.Optional("_newMixPanel", _newMixPanel);
        fields.Optional("totalRaces", figures.totalRaces);
        fields.Optional("racesWon", figures.racesWon);
        fields.Optional("totalRacesNext", figures.totalRacesNext);
        fields.Optional("racesWonNext", figures.racesWonNext);
        fields.Optional("topMph", figures.topMph);
        fields.Optional("speedSlider", figures.speedSlider);
        fields.Optional("_milometerBehaviour", _milometerBehaviour);
        fields.Optional("timeOnTrack", timeOnTrack);
        fields.Optional("bestOpponent", bestOpponent);
        fields.Required("_carDetailsPanel", _carDetailsPanel);
        fields.Required("_carDetailsButton", _carDetailsButton);
        fields.Required("_carDetailsPanelCloseButton", _carDetailsPanelCloseButton);
        fields.Optional("_carDetailsPanelCloseButtonOverlay", _carDetailsPanelCloseButtonOverlay);
        fields.Required("_baseballCardSharebutton", _baseballCardSharebutton);
        fields.Required("_screenFlash", _screenFlash);
        fields.Optional("_driverLevel", _driverLevel);
        fields.Optional("milestoneGroup", milestoneGroup);
        fields.Optional("_milestoneBars", _milestoneBars);
    }

    /// Shows the garage car; absent when the player has no car.
    std::optional<CarData> PopulateScreenElements() {
        // Read once per call, so that the cards, figures and milestones below all describe the
        // same car. The result is handed back so that the caller can tell an empty garage from a
        // filled screen; with no car the widgets are left as they were.
        const std::optional<CarData> car = ControllerHelper::ShowroomCar();
        if (car) {
            PopulateFeatureCard(*car);
            figures.Show(CarFigures::Of(car->Instance()));
            if (_milometerBehaviour)
                _milometerBehaviour->SetDigits(CarFigures::Of(car->Instance()).miles);
            PopulateMilestones(car->Instance());
            // The bars show what they hold when they first show, with the panel.
            if (_milestoneBars)
                _milestoneBars->SetValues(car->Instance());
        }
        return car;
    }

    Ref<CarRepresentationViewBehaviour> carCard;
    Ref<CarRepresentationViewBehaviour> featureCard;
    Ref<CarRepresentationViewBehaviour> carDetails;
    Ref<Text> carLevel;
    Ref<CarLevelBadgeSetter> _carLevelBadge;
    std::vector<Ref<Image>> _featureCardBackgroundLayers;
    Ref<Image> _featureCardCollectionImage;
    Ref<Image> _featureCardCircuitImage;
    // One entry per rarity, searched in order; a rarity without an entry leaves the feature card's
    // tints alone.
    std::vector<RarityColour> _Colours;
    Ref<SceneObject> _newMixPanel;
    CarFigureViews figures;
    Ref<MilometerBehaviour> _milometerBehaviour;
    Ref<Text> timeOnTrack;
    Ref<Text> bestOpponent;
    Ref<SceneObject> _carDetailsPanel;
    Ref<Button> _carDetailsButton;
    Ref<Button> _carDetailsPanelCloseButton;
    Ref<Button> _carDetailsPanelCloseButtonOverlay;
    Ref<Button> _baseballCardSharebutton;
    Ref<ScreenFlash> _screenFlash;
    Ref<DriverLevelViewBehaviour> _driverLevel;
    /// Rows of milestone cards.
    Ref<SceneObject> milestoneGroup;
    /// The car's milestone bars.
    Ref<UIMilestonesScript> _milestoneBars;

private:
    /// One card for each milestone, in the order of their ids; cards beyond the milestones keep what they showed.
    void PopulateMilestones(const CarInstanceData& car) const {
        // The group is optional, and a layout without it simply shows no milestone cards.
        if (!milestoneGroup)
            return;
        // Looks exactly two levels down, rows and then their children, so the cards come out row
        // by row in layout order. A card nested any deeper is not filled.
        std::vector<Ref<MetaDataMilestoneCard>> cards;
        for (const Ref<SceneObject>& row : milestoneGroup->Children())
            for (const Ref<SceneObject>& child : row->Children())
                if (const Ref<MetaDataMilestoneCard> card = child->GetComponent<MetaDataMilestoneCard>())
                    cards.push_back(card);
        std::vector<std::string> ids;
        // A milestone that the catalogue does not know is skipped before the cards are dealt out,
        // so it leaves no gap between them.
        for (const auto& [id, milestone] : car.Milestones)
            if (Catalogue().CarMilestones.contains(id))
                ids.push_back(id);
        // The order is that of strings, not of numbers: an id ending in "10" comes before one that
        // ends in "2" when the rest is the same.
        std::ranges::sort(ids);
        // With five ids and three cards the first three ids are shown; with two ids and three
        // cards the third card is not touched.
        for (size_t i = 0; i < std::min(ids.size(), cards.size()); ++i)
            cards[i]->SetData(MilestoneData(car.Milestones.at(ids[i])));
    }

    void PopulateFeatureCard(const CarData& car) {
        // Whether the inventory holds this very instance; the level badge is told so along with
        // the car.
        const bool found = PlayerInventory::TryGetCarInstanceById(car.InstanceID()).has_value();
        for (const Ref<CarRepresentationViewBehaviour>& card : {carCard, carDetails})
            if (card)
                card->SetData(car);
        // Tinted after SetData, so that the rarity's colours are applied on top of whatever
        // filling the card has set.
        if (featureCard) {
            featureCard->SetData(car);
            featureCard->UpdateUIColoursForRarity(car.Rarity());
        }
        SetText(carLevel, Format("{0} / {1}", car.ProgressLevel(), Constants::MaxCarProgressLevel));
        if (_carLevelBadge)
            _carLevelBadge->SetCarLevelBadge(car.Instance(), found);

        // No match gives the end iterator, which must not be read. The test below therefore guards
        // the two single images as well as the layers, and all of them keep their earlier colours
        // when the rarity has no entry or there are no layers.
        const auto colours = std::ranges::find(_Colours, car.Rarity(), &RarityColour::Rarity);
        if (!_featureCardBackgroundLayers.empty() && colours != _Colours.end()) {
            for (const Ref<Image>& layer : _featureCardBackgroundLayers)
                layer->SetColor(colours->RarityCol);
            SetColor(_featureCardCollectionImage, colours->RarityMiniseries);
            SetColor(_featureCardCircuitImage, colours->RarityCircuitColour);
        }
        Show(_newMixPanel, ShowsNewMix(car));
    }

public:
    /// A car of a new mix that the player has yet to get.
    static bool ShowsNewMix(const CarData& car) {
        using enum CarData::CarState;
        // Being new is not enough: a new car that is owned, has blueprints or has been scanned
        // gives false, and any other state gives true.
        const CarData::CarState state = car.State();
        return car.IsCarNew() && state != Owned && state != HaveBlueprints && state != Scanned;
    }
};

/// Everything about the garage car: its cards, level, figures and odometer, with a details panel and the saving of
/// its stat card to the photo album.
class MetadataScreenController : public FrontendScreenController<MetadataScreenViewBehaviour> {
    /// From this Android version on, the album needs no permission.
    static constexpr int AlbumNeedsNoPermissionAbove = 28;

    void OnInitView() override {
        // Handlers are added once, at initialisation, and not at each activation, which would make
        // one press run them several times.
        View->_carDetailsButton->OnClick.Add(this, &MetadataScreenController::OnShowDetails);
        View->_carDetailsPanelCloseButton->OnClick.Add(this, &MetadataScreenController::OnCloseDetails);
        if (View->_carDetailsPanelCloseButtonOverlay)
            View->_carDetailsPanelCloseButtonOverlay->OnClick.Add(this, &MetadataScreenController::OnCloseDetails);
        View->_baseballCardSharebutton->OnClick.Add(this, &MetadataScreenController::OnShare);
        View->_carDetailsPanel->SetActive(false);
        if (View->_driverLevel)
            View->_driverLevel->Initialize();
        // The top bar shows no balance here: what a milestone's claim pays is shown as it lands.
        if (View->milestoneGroup) {
            // Searches the whole group, unlike the two-level walk that fills the cards. The
            // callback holds a reference to the screen and tests it when called, because a card
            // may finish a claim after the screen has gone.
            for (const Ref<MetaDataMilestoneCard>& card :
                 View->milestoneGroup->GetComponentsInChildren<MetaDataMilestoneCard>(true))
                card->ShowWhatAClaimPaysAtOnce([screen = Ref<MetadataScreenController>(this)] {
                    if (screen)
                        screen->ShowWhatWasPaid();
                });
        }
    }

    void ShowWhatWasPaid() {
        // Once the screen has begun to leave, no reward sequence is started from it; the
        // notifications are not consumed here and stay pending.
        if (!m_deactivated && PlayerInventory::PendingNotifications().RewardNotificationsToShow())
            StartSequence(
                NimbraSequentialsHelper::CreateRewardsSequence(MetaStateContextType::None, SharedVars().CarFactory));
    }

    /// Filled before it first shows, so that it fades in whole: with the plate behind the car's name, which takes the
    /// name's size a frame after the card fills, and with the car's picture.
    Routine OnInitRoutine(AsyncResult) override {
        // Without a car there is nothing to get ready, so the wait is skipped. Backing out is left
        // to Populate, which runs at activation.
        if (View->PopulateScreenElements())
            co_await RoutineRunner::StartRoutine(ReadyOutOfSight());
    }

    void OnActivationStart() override {
        // Subscribed for the time the screen is active, with OnDeactivationEnd as the counterpart.
        // The refresh that follows picks up whatever changed while the screen was not listening.
        PlayerInventory::OnInventoryChanged().Add(this, &MetadataScreenController::Populate);
        m_deactivated = false;
        Populate();
    }

    // Set at the start of leaving, while the inventory subscription stays until the end, so the
    // widgets still follow changes as the screen goes but no rewards are launched.
    void OnDeactivationStart() override { m_deactivated = true; }

    void OnDeactivationEnd() override {
        PlayerInventory::OnInventoryChanged().RemoveAll(this);
        // The screen may be left with the details panel open, and its back action must not stay
        // behind.
        SetBackFunction({});
    }

    void OnDeInitView() override {
        // Repeated here so that no inventory change can reach a view that is being taken down,
        // whether or not a deactivation came first.
        PlayerInventory::OnInventoryChanged().RemoveAll(this);
        if (View->_driverLevel)
            View->_driverLevel->DeInitialize();
    }

    void Populate() {
        // This also runs on inventory changes, so losing the car while the screen is open closes
        // the screen too.
        if (!View->PopulateScreenElements())
            BackOutScreen();
    }

    void OnShowDetails() {
        View->_carDetailsPanel->SetActive(true);
        // The button is disabled while the panel is open, and the back action closes the panel
        // instead of leaving the screen. OnCloseDetails has to undo all three steps.
        View->_carDetailsButton->SetInteractable(false);
        SetBackFunction([this] { OnCloseDetails(); });
    }

    void OnCloseDetails() {
        View->_carDetailsPanel->SetActive(false);
        View->_carDetailsButton->SetInteractable(true);
        SetBackFunction({});
    }

    // The routine is static and gets its own references, so it does not depend on this object
    // living until it ends.
    void OnShare() { RoutineRunner::StartRoutine(DoShareScreen(this, View->_screenFlash)); }

    /// Runs on to its end when the screen is left meanwhile, and then touches neither the screen nor its flash.
    static Routine DoShareScreen(Ref<MetadataScreenController> screen, Ref<ScreenFlash> flash) {
        // A flash in use means an earlier save is still showing, so a second press is dropped
        // rather than queued.
        if (!flash || flash->InUse())
            co_return;
        // The comparison includes the constant: level 28 still asks for permission, and level 29
        // goes straight on to the flash.
        if (Service<Platform::Device>().Info().apiLevel <= AlbumNeedsNoPermissionAbove) {
            const auto permission = Permissions::Request(Permission::WRITE_PHOTO_ALBUM,
                                                         Localise(Strings("PHOTOALBUM_PermissionDescriptionAndroid")));
            co_await permission;
            // Posted before the answer is tested, so that a refusal is recorded as well as a
            // grant.
            if (auto* analytics = Analytics())
                analytics->PostPermissionsEvent(*permission, "Save Baseball Card");
            if (!permission->Succeeded())
                co_return;
        }
        // The permission prompt can stay up for any length of time, and the flash may have gone
        // with its screen meanwhile.
        if (!flash)
            co_return;
        flash->Flash();
        // Lets a frame pass with the flash started before the card is made.
        co_await NextFrame{};

        // Fetched after the waits, so the card shows the car that is in the garage now. A missing
        // car yields an empty picture, so the one test below covers both a missing car and a
        // failed drawing, and past it `car` is known to hold a value.
        const std::optional<CarData> car = ControllerHelper::ShowroomCar();
        const Bytes picture = car ? BaseballCard::CreateCard(CardTemplate, *car) : Bytes();
        if (picture.empty()) {
            if (flash)
                flash->Abort();
            co_return;
        }
        // The flash gets the picture before the save begins, so showing it does not wait for the
        // album.
        if (flash)
            flash->SetScreenShot(picture);
        const auto save = PhotoAlbum::SavePNG(picture, car->ModelName(), "-");
        co_await *save;

        // There are three outcomes: saved, refused for lack of permission, which offers the
        // settings, and any other failure, which only shows a message.
        const bool saved = save->result == PhotoAlbum::Result::OK;
        if (save->result == PhotoAlbum::Result::NO_PERMISSION) {
            const auto box = UIMessageBox::Show(MessageBoxType::CancelOpenSettings, Strings("ERROR_PermissionRequired"),
                                                Strings("PHOTOALBUM_PermissionDescription"));
            co_await box;
            // Opening the settings does not retry the save; the player has to press the button
            // again.
            if (box->Data == MessageBoxButton::OpenSettings)
                co_await Permissions::Instance().DoOpenAppPermissionSettings();
        } else if (!saved) {
            UIMessageBox::Show(MessageBoxType::Ok, Strings("PHOTOALBUM_SaveFailed"),
                               Strings("PHOTOALBUM_UnableToSave"));
        }
        // Reached by all three outcomes, with `saved` telling them apart. The early exits above
        // post no such event.
        if (auto* analytics = Analytics())
            analytics->PostBasecardEvent(car->ProductID(), car->Instance().Type == CarInstanceType::Physical, saved,
                                         car->InstanceID());
        if (!saved && flash)
            flash->Abort();
        // Keeps the routine alive until the flash is done, or until the screen starts to leave.
        // Each turn tests both references again, since either may be gone after a frame.
        while (screen && !screen->m_deactivated && flash && flash->InUse())
            co_await NextFrame{};
    }

    static constexpr std::string_view CardTemplate = "UI/ViewPrefabs/BaseballCard";

    // Shared by the reward display, which it blocks, and by the save routine, whose last wait it
    // ends. OnActivationStart clears it, so a screen that is shown again works as before.
    bool m_deactivated = false;
};

REGISTER_SCREEN(MetadataScreenViewBehaviour, MetadataScreenController);

} // namespace Nimbra
