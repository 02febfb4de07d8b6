/*
 * Lists the pieces of the chosen configuration and measures how long the player spends on them.
 * The controller takes the selection from the context and the view turns it into rows made from a
 * template. Continue reports the time, builds the track and hands off to the build steps; Back
 * reports the time and returns. Both reports take their time from a counter in the context, which
 * Update advances.
 */
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "gamedata/localisation/loc_ui_text.h"
#include "minigames/raillex/raillex_bin_screen_controller.h"

namespace Nimbra {

/// One row of the pieces a configuration takes: the piece's picture, its name and how many.
class RaillexBinPieceScrollItem : public Component {
public:
    void Bind(Fields& fields) override {
        fields.Optional("_locName", _locName);
        fields.Optional("_count", _count);
        fields.Optional("_image", _image);
    }

    /// Without a picture the image stays as authored.
    void SetData(const std::string& nameLocKey, int count, const Sprite& sprite) const {
        // The name and count are optional widgets; a count of 3 reads "x3".
        if (_locName)
            _locName->SetKey(nameLocKey);
        SetText(_count, fmt::format("x{}", count));
        if (sprite && _image) {
            _image->GetObject().SetActive(true);
            _image->SetSprite(sprite);
        }
    }

private:
    Ref<LocUIText> _locName;
    Ref<Text> _count;
    Ref<Image> _image;
};

REGISTER_COMPONENT(RaillexBinPieceScrollItem);

class RaillexBinPiecesYouNeedScreenViewBehaviour : public RaillexBinScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        RaillexBinScreenViewBehaviour::Bind(fields);
        fields.Required("_itemTemplate", _itemTemplate);
        fields.Required("_itemContainer", _itemContainer);
        fields.Optional("_title", _title);
        fields.Required("_continueButton", _continueButton);
    }

    /// A row for each piece that the configuration takes any of, in its order.
    void SetData(const RaillexBinConfigurationDefinition& definition) const {
        if (_title)
            _title->SetKey(definition.LocSubName);
        // Counts of 4, 0 and 2 give two rows, "x4" and "x2". Rows are added and none removed, so a
        // second call on the same view would list the pieces twice.
        for (const RaillexBinConfigurationDefinition::PieceData& piece : definition.Pieces) {
            if (piece.Count == 0)
                continue;
            const Ref<SceneObject> row = Instantiate(_itemTemplate, _itemContainer);
            // Activating the copy lets the template itself be kept inactive.
            row->SetActive(true);
            if (const Ref<RaillexBinPieceScrollItem> item = row->GetComponent<RaillexBinPieceScrollItem>())
                item->SetData(piece.LocName, piece.Count, piece.Sprite);
        }
    }

    const Ref<Button>& ContinueButton() const { return _continueButton; }

private:
    std::shared_ptr<Template> _itemTemplate;
    Ref<SceneObject> _itemContainer;
    Ref<LocUIText> _title;
    Ref<Button> _continueButton;
};

/// The pieces that the chosen configuration takes. The time spent here is part of what the build reports.
class RaillexBinPiecesYouNeedScreenController
    : public RaillexBinScreenController<RaillexBinPiecesYouNeedScreenViewBehaviour> {
    using Self = RaillexBinPiecesYouNeedScreenController;

protected:
    Routine OnInitRoutine(AsyncResult result) override {
        co_await NextFrame{};
        result->SetSuccess();
    }

    void OnInitView() override {
        // Without a selection the list simply stays empty.
        if (const auto& selected = Context()->SelectedConfigurationDefinition)
            View->SetData(*selected);
        View->ContinueButton()->OnClick.Add(this, &Self::OnContinue);
    }

    void OnActivationStart() override {
        SetBackFunction([this] { OnBackButton(); });
        AllowInputOnScreenAndTopBar(true);
    }

    void OnDeactivationEnd() override { SetBackFunction({}); }

    // The total lives in the context and is zeroed when a configuration is chosen, not here. If
    // the screen is shown again for the same choice, 8 seconds followed by 5 are reported as 13.
    void Update(float deltaTime) override { Context()->EventPiecesYouNeedTime += deltaTime; }

private:
    void Post(const char* status) const {
        Context()->PostEvent("RaillexBin", SelectedName(), "PiecesRequired", status, Context()->EventPiecesYouNeedTime);
    }

    void OnContinue() {
        Post("Continue");
        // The track stands before the screen starts to leave.
        Context()->SetTrack(Context()->SelectedConfigurationDefinition);
        // SetTrack finishes within its call, so the track and its zeroed step counters exist
        // before the closing animation begins.
        HandOff(&Self::ToBuild);
    }

    void OnBackButton() {
        Post("Back");
        HandOff(&Self::BackOut);
    }

    void ToBuild() { TransitionScreen(UIActions::SetScreen, ScreenEnums::RAILLEX_BIN_BUILD_STEPS); }
    // Wraps the inherited call because HandOff deduces the controller type it casts to from the
    // member pointer, which must therefore belong to this class.
    void BackOut() { BackOutScreen(); }
};

REGISTER_SCREEN(RaillexBinPiecesYouNeedScreenViewBehaviour, RaillexBinPiecesYouNeedScreenController);

} // namespace Nimbra
