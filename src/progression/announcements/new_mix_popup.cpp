/*
 * Runs the pop-up that presents the current mix on two pages. The controller waits a frame, then
 * fills the view: it looks up the mix's picture and text keys, has NewMixCars choose and build the
 * cars, and passes the mix data to the view's UI parts. Paging works through a
 * PaginationDotController: NewMixScrollDetect turns a swipe into a dot press, while the
 * controller's Update polls the highlighted dot and swaps the pages. Neither of the two calls the
 * other.
 */
#include "app/metastate/nimbra_shared_vars.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "app/ui/ui_part_behaviour.h"
#include "app/ui/widgets/pagination_dot_controller.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/view_parts.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "gamedata/localisation/localisation_manager.h"
#include "gamedata/mixes/mixes_manager.h"
#include "progression/announcements/new_mix_cars.h"

namespace Nimbra {

/// The title and subtitle of the mix on a part of the new-mix pop-up.
class NewMixInfoPartBehaviour : public UIPartBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Optional("newMixTitle", newMixTitle);
        fields.Optional("NewMixSubTitle", NewMixSubTitle);
        fields.Optional("mixArt", mixArt);
    }

    // An empty key or a missing sprite leaves the element as it is, so a mix without a subtitle,
    // for example, doesn't blank the text already there.
    void SetupUIPartData(const UIPartSetupData& data) override {
        if (newMixTitle && !data.MixTitleLocKey.empty())
            newMixTitle->SetText(Localise(data.MixTitleLocKey));
        if (NewMixSubTitle && !data.MixSubTitleLocKey.empty())
            NewMixSubTitle->SetText(Localise(data.MixSubTitleLocKey));
        if (mixArt && data.MixSprite)
            mixArt->SetSprite(data.MixSprite);
    }

    Ref<Text> newMixTitle;
    Ref<Text> NewMixSubTitle;
    /// Shows the mix's splash picture.
    Ref<Image> mixArt;
};
REGISTER_COMPONENT(NewMixInfoPartBehaviour);

/// Turns the pop-up's pages by a swipe: a drag that comes to rest on another page takes its dot, and one that moves
/// the pointer more than `threshold` pixels across turns one page that way.
class NewMixScrollDetect : public Component {
public:
    void Bind(Fields& fields) override {
        fields.Required("_dotController", _dotController);
        fields.Optional("threshold", threshold);
    }

    // Remembers the starting dot, which OnEndDrag compares against to tell whether the drag itself
    // has changed the page. Without a ScrollView on the same object no drag handlers are added,
    // and swipes do nothing here.
    void OnStart() override {
        _highlightedDot = _dotController->DotToHighlight();
        _scroll_rect = GetComponent<ScrollView>();
        if (!_scroll_rect)
            return;
        _scroll_rect->OnBeginDrag.Add(this, &NewMixScrollDetect::OnBeginDrag);
        _scroll_rect->OnEndDrag.Add(this, &NewMixScrollDetect::OnEndDrag);
    }

    void OnBeginDrag() { _startPosition = Pointer(); }

    void OnEndDrag() {
        if (!_dotController)
            return;
        // This case comes first so that a drag which has already changed the dot isn't also
        // counted as a swipe, which would turn a second page.
        if (_dotController->DotToHighlight() != _highlightedDot) {
            _highlightedDot = _dotController->DotToHighlight();
            return _dotController->OnDotPressed(_highlightedDot);
        }
        // With the default threshold of 100, a move of -150 goes to the next page and +150 to the
        // previous one, while exactly 100 either way does nothing.
        const float moved = Pointer().x - _startPosition.x;
        if (std::abs(moved) <= static_cast<float>(threshold))
            return;
        // The lower bound of 0 keeps the range valid for std::clamp when there are no dots. With
        // two dots the last page is 1, so a forward swipe there presses dot 1 again.
        const int last = std::max(0, _dotController->DotsContainerSize() - 1);
        _highlightedDot = std::clamp(_highlightedDot + (moved < 0 ? 1 : -1), 0, last);
        _dotController->OnDotPressed(_highlightedDot);
    }

    int threshold = 100;

private:
    static Vec2 Pointer() {
        const auto& touches = Input::Touches();
        return touches.empty() ? Vec2(0) : touches.front().position;
    }

    Ref<PaginationDotController> _dotController;
    Ref<ScrollView> _scroll_rect;
    int _highlightedDot = 0;
    Vec2 _startPosition{0};
};
REGISTER_COMPONENT(NewMixScrollDetect);

// The scene parts that NewMixPopupScreenController fills. ContinueButton is the one field bound as
// required, and the controller uses it without a null test; the templates and containers for the
// cars may be absent, and NewMixCars::Build then leaves out the cards or the names.
class NewMixPopupViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Optional("_baseCarNameContainer", BaseCarNameContainer);
        fields.Optional("_baseCarRepresentation", BaseCarRepresentation);
        fields.Optional("_pageOneInfo", PageOneInfo);
        fields.Optional("_pageTwoInfo", PageTwoInfo);
        fields.Optional("_carListContainer", CarListContainer);
        fields.Optional("_newMixCarGrid", NewMixCarGrid);
        fields.Optional("_pagination", Pagination);
        fields.Required("_continueButton", ContinueButton);
        fields.Optional("_mixSeasonText", MixSeasonText);
        fields.Optional("_uiParts", UiParts);
    }

    std::shared_ptr<Template> BaseCarNameContainer;
    std::shared_ptr<Template> BaseCarRepresentation;
    Ref<SceneObject> PageOneInfo;
    Ref<SceneObject> PageTwoInfo;
    Ref<SceneObject> CarListContainer;
    Ref<SceneObject> NewMixCarGrid;
    Ref<PaginationDotController> Pagination;
    Ref<Button> ContinueButton;
    Ref<Text> MixSeasonText;
    std::vector<Ref<UIPartBehaviour>> UiParts;
};

/// Introduces a new mix: its art and titles, then a grid of its new cars with their names.
class NewMixPopupScreenController
    : public NimbraUIScreenController<NewMixPopupViewBehaviour, FrontendMetaStateContext> {
protected:
    // The view is tested after the wait, just before it is used. The routine reports success even
    // when there is no view to fill.
    Routine OnInitRoutine(AsyncResult result) override {
        co_await NextFrame{};
        if (View)
            Build();
        result->SetSuccess();
    }

    // Compares the highlighted dot with the page last shown, so the pages are switched when the
    // dot changes and not at each update.
    void Update(float) override {
        if (!View || !View->Pagination || View->Pagination->DotToHighlight() == _currentPage)
            return;
        _currentPage = View->Pagination->DotToHighlight();
        ShowPage();
    }

private:
    // Works without a mixes manager or a current mix: the sprite and both keys are then empty,
    // which NewMixInfoPartBehaviour ignores, and the car grid is still built because its cars come
    // from the player's inventory.
    void Build() {
        View->ContinueButton->OnClick.Add(this, &NewMixPopupScreenController::ClosePopup);
        const Ref<MixesManager> mixes = SharedVars().MixesManager;
        const std::shared_ptr<MixesDefinition> mix = mixes ? mixes->CurrentMix() : nullptr;
        _mixesSprite = mix ? SpriteOf(*mix, MixesAssetID::SplashScreen) : Sprite{};
        // Taken from the dots before ShowPage, so that the first page shown agrees with them and
        // Update has nothing to correct.
        _currentPage = View->Pagination ? View->Pagination->DotToHighlight() : 0;
        ShowPage();

        const std::vector<CarData> cars = NewMixCars::Choose(&CarData::IsCarNew);
        SetText(View->MixSeasonText, Localise(Strings("NewMixPopUp_NewSeason")));
        NewMixCars::Build(cars, View->BaseCarRepresentation, View->NewMixCarGrid, View->BaseCarNameContainer,
                          View->CarListContainer);
        const UIPartSetupData setup{.MixSprite = _mixesSprite,
                                    .MixTitleLocKey = mix ? TextOf(*mix, MixesAssetID::NewMixTitle) : "",
                                    .MixSubTitleLocKey = mix ? TextOf(*mix, MixesAssetID::NewMixSubTitle) : ""};
        for (const Ref<UIPartBehaviour>& part : View->UiParts) {
            if (part)
                part->SetupUIPartData(setup);
        }
    }

    // Any page index other than 0 or 1 hides both parts.
    void ShowPage() {
        Show(View->PageOneInfo, _currentPage == 0);
        Show(View->PageTwoInfo, _currentPage == 1);
    }

    void ClosePopup() { TransitionScreenNoFlow(UIActions::PopModal, ScreenEnums::NEWMIXPOPUP); }

    /// A mix that lacks an entry shows nothing there.
    static Sprite SpriteOf(const MixesDefinition& mix, MixesAssetID id) {
        const auto found = std::ranges::find(mix.mixData, id, &MixData::assetId);
        return found == mix.mixData.end() ? Sprite{} : found->Sprite;
    }
    // The text is a localisation key, which the receiving part translates; the first entry with
    // the id is used.
    static std::string TextOf(const MixesDefinition& mix, MixesAssetID id) {
        const auto found = std::ranges::find(mix.mixData, id, &MixData::assetId);
        return found == mix.mixData.end() ? "" : found->text;
    }

    int _currentPage = 0;
    Sprite _mixesSprite;
};

REGISTER_SCREEN(NewMixPopupViewBehaviour, NewMixPopupScreenController);

} // namespace Nimbra
