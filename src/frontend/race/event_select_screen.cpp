#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "app/ui/tooltips/tooltip.h"
#include "app/ui/ui_background.h"
#include "app/ui/widgets/pagination_dot_controller.h"
#include "engine/ui/scroll_view.h"
#include "frontend/context/frontend_screen_controller.h"
#include "frontend/race/challenge_interstitial.h"
#include "frontend/race/chapter_grid_data_binding.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "gamedata/missions/mission_manager.h"
#include "progression/careers/chapter_card.h"

namespace Nimbra {
namespace {

using enum ScreenEnums;

constexpr int MainShopSection = 0;
constexpr int FullStockSection = 3;

bool RestrictsToQelvo(const CarFilterCriteria& restriction) {
    return std::ranges::count(restriction.Series, CarSeries::S2) > 0;
}

/// A seasonal product that gives the car, which the main shop features.
bool SeasonalProductGives(int64_t apn) {
    return std::ranges::any_of(Catalogue().Products, [apn](const auto& entry) {
        return entry.second.Seasonal && entry.second.Rewards.Find(apn) != nullptr;
    });
}

void PostButtonClicked(const std::string& text) {
    if (auto* analytics = Analytics())
        analytics->PostButtonClickedEvent(text);
}

} // namespace

class EventSelectScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        UIScreenViewBehaviour::Bind(fields);
        fields.Required("_eventGridViewBehaviour", _eventGridViewBehaviour);
        fields.Optional("_flagCountText", _flagCountText);
        fields.Required("_eventScroller", _eventScroller);
        fields.Optional("_pageDots", _pageDots);
        fields.Optional("InterstitialAnimation", InterstitialAnimation);
        fields.Optional("_tooltipsActive", _tooltipsActive);
        fields.Optional("_missionsTooltip", _missionsTooltip);
        fields.Optional("_classicCupTooltip", _classicCupTooltip);
        fields.Optional("_physicalMixTooltip", _physicalMixTooltip);
        fields.Optional("_dailyTooltip", _dailyTooltip);
    }

    Ref<GridLayoutViewBehaviour> _eventGridViewBehaviour;
    Ref<Text> _flagCountText;
    Ref<ScrollView> _eventScroller;
    Ref<PaginationDotController> _pageDots;
    Ref<ChallengeAcceptScreenViewBehaviour> InterstitialAnimation;
    Ref<tooltipsActive> _tooltipsActive;
    Ref<tooltip> _missionsTooltip;
    Ref<tooltip> _classicCupTooltip;
    Ref<tooltip> _physicalMixTooltip;
    Ref<tooltip> _dailyTooltip;
};

/// The chapters of the chosen career side by side, each with its event cards. An open event leads to its race map;
/// one of a special career whose car the player lacks says so, and may lead to the shop.
class EventSelectScreenController : public ScanningScreenController<EventSelectScreenViewBehaviour> {
protected:
    void OnInitView() override {
        View->_eventGridViewBehaviour->Init();
        _gridData = std::make_unique<ChapterGridDataBinding>(View->_eventGridViewBehaviour);
        _gridData->OnEventSelected.Add(this, &EventSelectScreenController::OnEventSelected);
    }

    /// Each opening shows the chosen career as it is now, from its first chapter on.
    Routine OnInitRoutine(AsyncResult /*result*/) override {
        ShowChosenCareer();
        _gridData->ShowTotals(View->_flagCountText, View->_pageDots);
        View->StartRoutine(SetInitialScrollerPosition());
        PlayEventFinishedOnce(View->InterstitialAnimation, Keys::LAST_RACE_OF_EVENT_WON);
        return {};
    }

    /// The view is kept between visits. Its tips, back at their first step, and the finished event's banner are shut
    /// as in a fresh one, and they open again, if they still may, as the view activates.
    void OnResetView() override {
        for (const Ref<tooltip>& tip :
             {View->_missionsTooltip, View->_classicCupTooltip, View->_physicalMixTooltip, View->_dailyTooltip})
            if (tip)
                tip->Rewind();
        if (View->InterstitialAnimation)
            View->InterstitialAnimation->GetObject().SetActive(false);
    }

    /// The chapter cards are made while the view waits, and filled once, so that the opening finds their templates
    /// and pictures ready. The opening fills them again, as what they show may have changed meanwhile: a card that
    /// shows the same chapter fills its event cards anew, and one that shows another takes a layout of event cards
    /// made ahead, unfilled; after each visit, those taken are made again.
    bool BuildAhead() override {
        if (View->_eventGridViewBehaviour->PrepareCard())
            return true;
        if (!std::exchange(_filledAhead, true)) {
            ShowChosenCareer();
            return true;
        }
        return PrepareLayout();
    }

    bool BuildsAheadAfterEachVisit() const override { return true; }

    void OnActivationStart() override {
        const std::shared_ptr<CareerData>& career = Context()->ChosenDigitalCareer;
        if (!career)
            return;
        if (career->PhysicalMix())
            Activate(View->_physicalMixTooltip);
        else if (career->Daily())
            Activate(View->_dailyTooltip);
        else if (!career->Seasonal())
            Activate(View->_classicCupTooltip);
        if (const Ref<NimbraUIScreenManager> screens = SharedVars().ScreenManager)
            screens->GetBackgroundController()->CustomiseBackground(career->CustomBackground());
    }

    void OnActivationEnd() override {
        ScanningScreenController::OnActivationEnd();
        DataManager::global().Set(Keys::UI_RACE_GARAGE, true);
        const auto& missions = PlayerInventory::MissionManager();
        const bool anyOpen = View->_tooltipsActive && View->_tooltipsActive->AnyActive();
        if (missions && !missions->GetActiveMissions().empty() && !anyOpen)
            Activate(View->_missionsTooltip);
    }

private:
    Careers ChosenCareer() const {
        const std::shared_ptr<CareerData>& career = Context()->ChosenDigitalCareer;
        return career ? career->Career() : Careers::Campaign;
    }

    void ShowChosenCareer() { _gridData->SetCareer(ChosenCareer()); }

    /// Makes one more layout ahead, for a chapter that a shown card would show at the next opening.
    bool PrepareLayout() {
        const std::vector<ChapterData> chapters = PlayerInventory::CareerManager()->GetAllChapters(ChosenCareer());
        for (const Ref<GridLayoutItemBehaviour>& card : View->_eventGridViewBehaviour->GridLayoutItems()) {
            auto* chapter = dynamic_cast<ChapterRepresentationViewBehaviour*>(card.Get());
            if (chapter && card->GridIndex >= 0 && card->GridIndex < std::ssize(chapters) &&
                chapter->PrepareLayout(chapters[static_cast<size_t>(card->GridIndex)]))
                return true;
        }
        return false;
    }

    static void Activate(const Ref<tooltip>& tip) {
        if (tip)
            tip->Activate();
    }

    Routine SetInitialScrollerPosition() {
        co_await NextFrame{};
        const float stored = DataManager::global().Get(Keys::EVENTSELECT_SCROLLERPOS);
        if (stored != 0) {
            View->_eventScroller->SetHorizontalPosition(stored);
            co_return;
        }
        const std::vector<ChapterData>& chapters = _gridData->GridData();
        const auto unfinished = std::ranges::find_if(
            chapters, [](const ChapterData& chapter) { return chapter.FlagCount() != chapter.TotalFlags(); });
        if (unfinished != chapters.end() && View->_pageDots)
            View->_pageDots->MoveScrollerExternal(unfinished->Index());
    }

    void OnEventSelected(EventData event) {
        if (event.Career() != Careers::Campaign) {
            const CarFilterCriteria restriction = event.CarRestrictions();
            const bool qelvo = RestrictsToQelvo(restriction);
            if (!PlayerInventory::DoesPlayerOwnCar(restriction.Apn, true, !qelvo)) {
                View->StartRoutine(CampaignRestrictionPopup(event));
                return;
            }
        }
        DataManager& blackboard = DataManager::global();
        blackboard.Set(Keys::SELECTED_EVENT, event.ID());
        blackboard.Set(Keys::EVENTSELECT_SCROLLERPOS, View->_eventScroller->NormalisedPosition().x);
        TransitionScreen(UIActions::SetScreen, RACE_SELECT);
    }

    struct CarNeededBox {
        std::string title;
        std::string body;
        bool showsRestrictions = false;
        MessageBoxType type = MessageBoxType::Ok;
    };

    static CarNeededBox ChooseBox(const CareerData& chosen, bool qelvo) {
        if ((chosen.PhysicalMix() || chosen.Daily()) && qelvo)
            return {"City_PhysicalCampaign_Title_QelvoCarNeeded", "City_PhysicalCampaign_Body_QelvoCarNeeded", true};
        if (chosen.PhysicalMix())
            return {"City_BundleCampaign_Title_CarNeeded", "City_PhysicalCampaign_Body_UniqueCarNeeded"};
        if (chosen.Daily() || chosen.Seasonal())
            return {"City_BundleCampaign_Title_CarNeeded", "City_BundleCampaign_Body_CarNeeded", false,
                    MessageBoxType::YesNo};
        return {};
    }

    Routine CampaignRestrictionPopup(EventData event) {
        AllowInputOnScreenAndTopBar(false);
        const CarFilterCriteria restriction = event.CarRestrictions();
        const bool qelvo = RestrictsToQelvo(restriction);
        const std::shared_ptr<CareerData> chosen = Context()->ChosenDigitalCareer;
        const CarNeededBox box = chosen ? ChooseBox(*chosen, qelvo) : CarNeededBox{};
        // An event restricted only by series names no car, and its box then shows neither picture nor name.
        const std::optional<CarData> car =
            restriction.Apn != 0 ? std::optional(CarData(restriction.Apn, CarInstanceType::Digital)) : std::nullopt;
        const std::string carName = car ? ToUpper(car->ModelShortName()) : "";

        std::shared_ptr<MessageBoxResult> answer;
        if (box.title.empty()) {
            answer = UIMessageBox::Show(box.type, "", "");
        } else {
            const auto& images = event.RestrictionImages();
            answer = UIMessageBox::Show(box.type, Localise(box.title, carName), Localise(box.body, carName),
                                        car ? car->CarCardImage() : Sprite(),
                                        box.showsRestrictions ? std::vector<Sprite>(images.begin(), images.end())
                                                              : std::vector<Sprite>(),
                                        box.showsRestrictions);
        }
        co_await answer;

        const bool seasonal = chosen && chosen->Seasonal();
        const bool physical = chosen && chosen->PhysicalMix();
        const MessageBoxButton pressed = answer->DidSucceed ? answer->Data : MessageBoxButton::Ok;
        std::string text;
        if (pressed == MessageBoxButton::Yes) {
            const int section = car && SeasonalProductGives(car->APN()) ? MainShopSection : FullStockSection;
            DataManager::global().Set(Keys::SHOP_SELECTED_SECTION, section);
            TransitionScreen(UIActions::SetScreen, SHOP);
            // The shop has no back key of its own to give the top bar back.
            AllowInputOnTopBar(true);
            text = seasonal ? "Need to buy " + EnumName(event.Career()) : "Digital campaign, Need digital: " + carName;
            text += " YES";
        } else if (pressed == MessageBoxButton::No) {
            text = std::string(seasonal ? "Need to buy " : "Digital campaign, Need digital: ") +
                   EnumName(event.Career()) + " NO";
            AllowInputOnScreenAndTopBar(true);
        } else {
            text =
                std::string(physical ? "Physical campaign, Need Qelvo: " : "Digital campaign, Need Qelvo: ") + carName;
            AllowInputOnScreenAndTopBar(true);
        }
        PostButtonClicked(text);
    }

    std::unique_ptr<ChapterGridDataBinding> _gridData;
    bool _filledAhead = false;
};

REGISTER_SCREEN(EventSelectScreenViewBehaviour, EventSelectScreenController);

} // namespace Nimbra
