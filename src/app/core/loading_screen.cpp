/*
 * Builds the loading screen from templates that a named setup lists, and fills them with artwork
 * of the current mix. The controller's init routine settles the setup, then the artwork,
 * instantiates the parts under the view's container, and last subscribes to download updates. From
 * then on `OnDownloadUpdate` switches the progress display and `Update` polls the progress, until
 * `OnDeactivationEnd` ends both. The place in the rotation of setups is global, so one showing
 * continues where the last one stopped.
 */
#include "app/core/application_behaviour.h"
#include "app/core/build_info.h"
#include "app/core/loading_screen_transition_data.h"
#include "app/metastate/nimbra_shared_vars.h"
#include "app/ui/ui_part_behaviour.h"
#include "app/ui/ui_screen_controller.h"
#include "app/ui/widgets/progress_bars.h"
#include "backend/accounts/account_manager.h"
#include "content/cms/cms_utilities.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "gamedata/cars/car_data.h"
#include "gamedata/localisation/localisation_manager.h"
#include "gamedata/mixes/mixes_manager.h"
#include "platform/files.h"

namespace Nimbra {

/// The splash is its template and nothing more.
class SplashScreenViewBehaviour : public UIScreenViewBehaviour {};
using SplashScreenController = UIScreenController<SplashScreenViewBehaviour>;

/// One look of the loading screen: its parts, from back to front.
struct LoadingScreenSetupDefinition : Asset {
    void Bind(Fields& fields) override { fields.Required("Parts", Parts); }

    std::vector<std::shared_ptr<Template>> Parts;
};

/// Names the car in the artwork, and hides when that is no car of the catalogue.
class LoadingCarNamePartBehavior : public UIPartBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Optional("collectionText", _collectionText);
        fields.Optional("modelText", _modelText);
        fields.Optional("collectionImage", _collectionImage);
    }

    // Called by `AddParts` right after the part is instantiated. The number is checked before a
    // `CarData` is built from it, and an unknown one hides the whole object, not just its texts.
    void SetupUIPartData(const UIPartSetupData& data) override {
        if (!CarData::APNExists(data.Apn))
            return GetObject().SetActive(false);
        const CarData car(data.Apn, CarInstanceType::Digital);
        SetText(_collectionText, ToUpper(car.ManufacturerName()));
        SetText(_modelText, ToUpper(car.ModelShortName()));
        SetSprite(_collectionImage, car.MiniCollectionImage());
    }

private:
    Ref<Text> _collectionText;
    Ref<Text> _modelText;
    Ref<Image> _collectionImage;
};

class LoadingScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Required("container", container);
        fields.Optional("buildText", _buildText);
        // The template's value holds from `OnCreated` on, until transition data given to the
        // controller replaces it.
        fields.Optional("showBuildText", _showBuildText);
        fields.Required("progressBarParent", progressBarParent);
        fields.Required("progressBar", progressBar);
        fields.Required("progressMessage", progressMessage);
        fields.Required("Rotation", Rotation);
    }

    void ShowBuildInfoText(bool show) {
        _showBuildText = show;
        Show(_buildText, show);
    }

    Ref<SceneObject> container;
    Ref<SceneObject> progressBarParent;
    Ref<SlicedProgressBar> progressBar;
    Ref<Text> progressMessage;
    // Setup names in the order they are shown. An empty list makes each request for the rotating
    // setup end at "Generic".
    std::vector<std::string> Rotation;

private:
    // The text is composed once here; later calls of `ShowBuildInfoText` only change whether it is
    // seen.
    void OnCreated() override {
        SetText(_buildText, Format("{0}  {1}", Service<Platform::AppInfo>().version, BuildInfo::BuildNumber));
        ShowBuildInfoText(_showBuildText);
    }

    Ref<Text> _buildText;
    bool _showBuildText = false;
};

/// Assembles the loading screen from a named setup, and follows the download of a catalogue patch.
class LoadingScreenController : public UIScreenController<LoadingScreenViewBehaviour> {
private:
    static constexpr const char* LoadingScreenDefinitionsPath = "Definitions/LoadingScreenDefinitions";
    static constexpr const char* FallbackSetup = "Generic";
    static constexpr const char* UpsellSetup = "Upsell";

    /// Shared by every showing, across reloads.
    struct RotationState {
        // Index into the view's `Rotation` of the setup to show next.
        size_t position = 0;
    };

    Routine OnInitRoutine(AsyncResult result) override {
        co_await NextFrame{};
        auto data = GetUITransitionData<LoadingScreenTransitionData>();
        // Without data from the opener the screen takes the rotating setup and the rotating
        // artwork, and the build text stays as the template set it.
        if (data)
            View->ShowBuildInfoText(data->ShowBuildInfoText);
        else
            data = LoadingScreenTransitionData::For();

        // The setup must be final before the artwork is chosen, because "Upsell" takes its picture
        // from another list than the other setups do.
        const std::string setup = ChooseSetup(data->LoadingScreenSetupIdentifier);
        AddParts(setup, ChooseArtwork(setup, data->UseSplashOverKeyArt));
        // The bar is hidden and emptied before the update call below, which may show it again. In
        // the reverse order a download already under way would stay invisible.
        View->progressBarParent->SetActive(false);
        View->progressBar->TargetPercentage = 0;
        if (const auto accounts = ApplicationBehaviour::AccountManager()) {
            // The subscription is keyed by `this`, which is how `OnDeactivationEnd` finds it
            // again.
            accounts->OnDownloadUpdate.Add(this, &LoadingScreenController::OnDownloadUpdate);
            // On a quick connection the download begins behind the splash.
            OnDownloadUpdate(DownloadUpdate::Started);
        }
        // Success does not depend on an account manager or a download; without them the screen
        // just shows no progress.
        result->SetSuccess();
    }

    // Turns the rotation's placeholder into a real setup name, then swaps "Upsell" for "Generic"
    // when the mix has no physical pictures to show. That test comes last, so it also covers an
    // "Upsell" that came out of the rotation.
    std::string ChooseSetup(std::string setup) const {
        if (setup == LoadingScreenTransitionData::RotatingSetup) {
            size_t& position = Global<RotationState>().position;
            // The shared position can lie beyond the end of a shorter list, which gives the
            // fallback for this showing. With three names and position 4, "Generic" is shown and
            // the next position is (4 + 1) % 3 = 2.
            setup = position < View->Rotation.size() ? View->Rotation[position] : FallbackSetup;
            // The position advances only when the rotation is asked for, not for a setup requested
            // by name. The lower bound of 1 keeps an empty list from causing a division by zero.
            position = (position + 1) % std::max<size_t>(View->Rotation.size(), 1);
        }
        const auto mix = CurrentMix();
        return setup == UpsellSetup && (!mix || mix->physicalRotatingImages.empty()) ? FallbackSetup : setup;
    }

    // Callers must test the result, which is null when there is no mixes manager.
    static std::shared_ptr<MixesDefinition> CurrentMix() {
        const Ref<MixesManager> mixes = ApplicationBehaviour::MixesManager();
        return mixes ? mixes->CurrentMix() : nullptr;
    }

    // Expects a setup that has been through `ChooseSetup`. Empty data means that there is no mix
    // or no picture, and the parts are still created with it.
    static UIPartSetupData ChooseArtwork(const std::string& setup, bool useSplash) {
        const auto mix = CurrentMix();
        if (!mix)
            return {};
        // The splash picture carries no `Apn`, so a part gets the field's default in its place.
        if (useSplash)
            return {.MixSprite = mix->GetMixesSprite(MixesAssetID::SplashScreen)};
        const auto id = setup == UpsellSetup ? mix->GetPhysicalRotatingMixesID() : mix->GetDigitalRotatingMixesID();
        if (!id)
            return {};
        // Sprite and car come from the same id, so the name shown belongs to the car in the
        // picture.
        return {.MixSprite = mix->GetMixesSprite(*id), .Apn = mix->GetMixesApn(*id)};
    }

    void AddParts(const std::string& setup, const UIPartSetupData& artwork) const {
        const auto load = [](const std::string& name) {
            return Resources::Load<LoadingScreenSetupDefinition>(Format("{0}/{1}", LoadingScreenDefinitionsPath, name));
        };
        auto definition = load(setup);
        if (!definition) {
            Log::Error("There is no loading screen setup \"{}\"", setup);
            definition = load(FallbackSetup);
        }
        for (const auto& source : definition->Parts) {
            // A part without a `UIPartBehaviour` is still instantiated and stays as its template
            // made it; it just receives no artwork.
            if (const auto part = Instantiate(source, View->container)->GetComponent<UIPartBehaviour>())
                part->SetupUIPartData(artwork);
        }
    }

    void OnDownloadUpdate(DownloadUpdate update) {
        const int size = ApplicationBehaviour::AccountManager()->DownloadSize();
        // Any update other than a start ends the polling first, so that `Update` does not
        // overwrite the final target: 1 for success, 0 for any other outcome. The bar itself is
        // not hidden.
        if (update != DownloadUpdate::Started) {
            _patchDownloadInProgress = false;
            // A size of 0 at the start means that there is nothing to follow, and the bar stays
            // hidden. This makes the unconditional call from the init routine harmless.
            View->progressBar->TargetPercentage = update == DownloadUpdate::Succeeded ? 1 : 0;
        } else if (size != 0) {
            View->progressMessage->SetText(
                Localise(Strings("CMS_DOWNLOADINGDATA"), CmsUtilities::MakeReadibleDownloadSizeString(size)));
            View->progressBarParent->SetActive(true);
            _patchDownloadInProgress = true;
        }
    }

    void Update(float) override {
        if (_patchDownloadInProgress)
            View->progressBar->TargetPercentage = ApplicationBehaviour::AccountManager()->DownloadProgress();
    }

    void OnDeactivationEnd() override {
        _patchDownloadInProgress = false;
        if (const auto accounts = ApplicationBehaviour::AccountManager())
            accounts->OnDownloadUpdate.RemoveAll(this);
    }

    // True from a start with a known size until the next other update or the end of the
    // deactivation.
    bool _patchDownloadInProgress = false;
};

REGISTER_SCREEN(SplashScreenViewBehaviour, SplashScreenController);
REGISTER_SCREEN(LoadingScreenViewBehaviour, LoadingScreenController);
REGISTER_ASSET(LoadingScreenSetupDefinition);
REGISTER_COMPONENT(LoadingCarNamePartBehavior);

} // namespace Nimbra
