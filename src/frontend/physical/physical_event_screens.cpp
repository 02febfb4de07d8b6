#include "app/core/application_behaviour.h"
#include "app/core/keys.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "app/ui/widgets/pagination_dot_controller.h"
#include "backend/save/general_save.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/view_parts.h"
#include "frontend/context/frontend_screen_controller.h"
#include "frontend/race/challenge_interstitial.h"
#include "frontend/race/chapter_grid_data_binding.h"
#include "gamedata/catalogue/definitions.h"
#include "loopway/challenge_representation_view_behaviour.h"

namespace Nimbra {
namespace {

/// The track-set event that a new player plays first, before choosing cars means anything.
constexpr std::string_view FtueEventId = "P_C1_E1";

bool CanEnterLoopway() {
    const auto contexts = ApplicationBehaviour::NimbraMetaStateManager();
    return contexts && contexts->CanEnterContext(MetaStateContextType::Loopway);
}

} // namespace

class PhysicalEventSelectScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        UIScreenViewBehaviour::Bind(fields);
        fields.Required("_eventGridViewBehaviour", _eventGridViewBehaviour);
        fields.Required("_eventScroller", _eventScroller);
        fields.Optional("_pageDots", _pageDots);
        fields.Optional("FlagCounter", FlagCounter);
        fields.Optional("_interstitialAnimation", _interstitialAnimation);
    }

    Ref<GridLayoutViewBehaviour> _eventGridViewBehaviour;
    Ref<ScrollView> _eventScroller;
    Ref<PaginationDotController> _pageDots;
    Ref<Text> FlagCounter;
    Ref<ChallengeAcceptScreenViewBehaviour> _interstitialAnimation;
};

/// The chapters of the track-set campaign side by side, with the flags won over all of them. It opens where the player
/// left it, or else at the chapter of the event played last.
class PhysicalEventSelectScreenController : public ScanningScreenController<PhysicalEventSelectScreenViewBehaviour> {
protected:
    void OnInitView() override {
        View->_eventGridViewBehaviour->Init();
        _gridData = std::make_unique<ChapterGridDataBinding>(View->_eventGridViewBehaviour);
        _gridData->SetCareer(Careers::Loopway);
        _gridData->OnEventSelected.Add(this, &PhysicalEventSelectScreenController::OnEventSelected);

        _gridData->ShowTotals(View->FlagCounter, View->_pageDots);
        View->StartRoutine(SetInitialScrollerPosition());
        PlayEventFinishedOnce(View->_interstitialAnimation, Keys::LAST_RACE_OF_PHYSICAL_EVENT_WON);
    }

private:
    /// Waits a frame, for the grid to have its layout.
    Routine SetInitialScrollerPosition() {
        co_await NextFrame{};
        const float stored = DataManager::global().Get(Keys::PHYSEVENT_SCROLLERPOS);
        if (stored != 0) {
            View->_eventScroller->SetHorizontalPosition(stored);
            co_return;
        }
        if (View->_pageDots)
            View->_pageDots->OnDotPressed(LastPlayedChapter());
    }

    int LastPlayedChapter() const {
        const std::string& last = ApplicationBehaviour::GeneralSave()->LastPlayedPhysicalEventId();
        if (last.empty())
            return 0;
        for (const ChapterData& chapter : _gridData->GridData()) {
            if (std::ranges::count(chapter.Definition().EventIds, last) > 0)
                return chapter.Index();
        }
        return 0;
    }

    void OnEventSelected(EventData event) {
        DataManager& blackboard = DataManager::global();
        blackboard.Set(Keys::SELECTED_EVENT, event.ID());
        // The event's races are played in turn: each opens once the one before it is won, and a finished event
        // plays its first again. Its first alone would leave the rest, and so every later event, out of reach.
        const std::vector<RaceData>& races = event.Races();
        if (!races.empty()) {
            const auto next = std::ranges::find_if(races, [](const RaceData& race) { return !race.Finished(); });
            blackboard.Set(Keys::SELECTED_RACE, (next != races.end() ? *next : races.front()).ID());
        }
        blackboard.Set(Keys::PHYSEVENT_SCROLLERPOS, View->_eventScroller->NormalisedPosition().x);
        TransitionScreen(UIActions::SetScreen, ScreenEnums::PHYSICAL_EVENT_CHALLENGES);
    }

    std::unique_ptr<ChapterGridDataBinding> _gridData;
};

class EventChallengesScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        UIScreenViewBehaviour::Bind(fields);
        fields.Required("_playButton", _playButton);
        fields.Optional("_challenge1Reward", _challenge1Reward);
        fields.Optional("_challenge2Reward", _challenge2Reward);
        fields.Optional("_challenge3Reward", _challenge3Reward);
        fields.Optional("_raceNameText", _raceNameText);
        fields.Optional("_layoutsToFix", _layoutsToFix);
    }

    std::array<Ref<ChallengeRepresentationViewBehaviour>, 3> Challenges() const {
        return {_challenge1Reward, _challenge2Reward, _challenge3Reward};
    }

    Ref<Button> _playButton;
    Ref<ChallengeRepresentationViewBehaviour> _challenge1Reward;
    Ref<ChallengeRepresentationViewBehaviour> _challenge2Reward;
    Ref<ChallengeRepresentationViewBehaviour> _challenge3Reward;
    Ref<Text> _raceNameText;
    std::vector<Ref<RectTransform>> _layoutsToFix;
};

/// The challenges of the chosen event's first race, and the way onto the track: the cars to race with, the
/// event's tutorials and the portal, then the track-set race itself.
class EventChallengesScreenController : public ScanningScreenController<EventChallengesScreenViewBehaviour> {
public:
    bool IsFtueEvent() const { return _raceData && _raceData->Event().ID() == FtueEventId; }

protected:
    void OnInitView() override {
        View->_playButton->OnClick.Add(this, &EventChallengesScreenController::OnPlayClicked);
        // A build without the track-set race shows the way there shut.
        View->_playButton->SetInteractable(CanEnterLoopway());

        const std::optional<std::string> race = DataManager::global().TryGet(Keys::SELECTED_RACE);
        if (race && Catalogue().CareerRaces.Find(*race))
            _raceData = RaceData(*race);
        if (_raceData) {
            const std::vector<ChallengeData> challenges = _raceData->ChallengeList();
            const auto cards = View->Challenges();
            for (size_t i = 0; i < cards.size(); ++i) {
                if (!cards[i])
                    continue;
                // Every track-set race has three; a shorter list leaves the rest out rather than showing nothing.
                cards[i]->GetObject().SetActive(i < challenges.size());
                if (i < challenges.size())
                    cards[i]->SetData(challenges[i]);
            }
            SetText(View->_raceNameText, _raceData->Event().Name());
        }
        View->StartRoutine(FixLayouts());
    }

private:
    Routine FixLayouts() {
        co_await NextFrame{};
        for (const Ref<RectTransform>& layout : View->_layoutsToFix) {
            if (layout)
                layout->RebuildLayout();
        }
    }

    void OnPlayClicked() {
        if (!_raceData)
            return;
        const bool ftue = IsFtueEvent();
        const ScreenSequence sequence =
            NimbraSequentialsHelper::CreateLoopwayPreGameSequence(_raceData->ID(), SharedVars().ScreenManager, ftue);
        sequence->switchContextFunction = Context()->SwitchAction(&FrontendMetaStateContext::SwitchToLoopway);
        if (ftue) {
            StartSequence(sequence, true);
            return;
        }
        ApplicationBehaviour::GeneralSave()->SetLastPlayedPhysicalEventId(_raceData->Event().ID());
        StartSequence(sequence);
    }

    /// Kept from one set-up to the next, for a return without a race on the blackboard.
    std::optional<RaceData> _raceData;
};

REGISTER_SCREEN(PhysicalEventSelectScreenViewBehaviour, PhysicalEventSelectScreenController);
REGISTER_SCREEN(EventChallengesScreenViewBehaviour, EventChallengesScreenController);

} // namespace Nimbra
