/*
 * Fills the card of a race from its RaceData and lets a screen part put the selected race on such
 * a card. SetData writes the texts and pictures, switches objects by the state of the race, then
 * hands over to ShowRatings and ShowRewards and starts a layout pass for the next frame.
 * RaceInfoPartBehaviour takes the race id from the shared DataManager, looks the race up in the
 * career manager and passes it to SetData. The player's rating also comes from the DataManager, so
 * the raced car has to be stored there before the card is filled.
 */
#include "frontend/race/race_card.h"

#include "app/core/application_behaviour.h"
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/widgets/restriction_icons.h"
#include "audio/ui_audio.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "progression/rewards/reward_representation_collection.h"
#include "progression/rewards/reward_representation_view_behaviour.h"

namespace Nimbra {
namespace {

// The reward Type that ShowRewards sends to _prPlusRewardObject instead of the currency object.
constexpr int64_t PRPlusKey = 6;

// Falls back to the raw track id when the catalogue has no such track, so the card still names
// something.
std::string TrackName(const RaceData& race) {
    const VastwayRaceDefinition* track = Catalogue().Tracks.Find(race.Track());
    return track ? Localise(track->TrackStringID) : race.Track();
}

} // namespace

REGISTER_COMPONENT(RaceRepresentationViewBehaviour);
REGISTER_COMPONENT(RaceInfoPartBehaviour);

// The base fields are bound first. The quoted names are the lookup keys, so changing a string
// changes which field is found, whatever the C++ member is called. All of them are optional, which
// is why the code below tests references or goes through the Show and SetText helpers.
void RaceRepresentationViewBehaviour::Bind(Fields& fields) {
    GridLayoutItemBehaviour::Bind(fields);
    fields.Optional("_goodPRColor", _goodPRColor);
    fields.Optional("_warnPRColor", _warnPRColor);
    fields.Optional("_badPRColor", _badPRColor);
    fields.Optional("_prWarningThreshold", _prWarningThreshold);
    fields.Optional("_nameText", _nameText);
    fields.Optional("_raceNum", _raceNum);
    fields.Optional("_eventNameText", _eventNameText);
    fields.Optional("_chapterAndEventText", _chapterAndEventText);
    fields.Optional("_eventFeaturedImage", _eventFeaturedImage);
    fields.Optional("_eventDefaultImageSprite", _eventDefaultImageSprite);
    fields.Optional("_eventRestrictionIons", _eventRestrictionIons);
    fields.Optional("_eventRestrictionDefaultImageSprite", _eventRestrictionDefaultImageSprite);
    fields.Optional("_recommendedPRText", _recommendedPRText);
    fields.Optional("_yourPRText", _yourPRText);
    fields.Optional("_restrictionText", _restrictionText);
    fields.Optional("_glimmer", _glimmer);
    fields.Optional("_rewardViews", _rewardViews);
    fields.Optional("_raceDetails", _raceDetails);
    fields.Optional("_prologueRaceDetails", _prologueRaceDetails);
    fields.Optional("_activeWhenFinished", _activeWhenFinished);
    fields.Optional("_activeWhenUnlocked", _activeWhenUnlocked);
    fields.Optional("_activeWhenLocked", _activeWhenLocked);
    fields.Optional("_rectsToRebuild", _rectsToRebuild);
    fields.Optional("_audioManagerButtonAudioBehaviour", _audioManagerButtonAudioBehaviour);
    fields.Optional("_setAudioAltWhen", _setAudioAltWhen);
    fields.Optional("_addPRStrings", _addPRStrings);
    fields.Optional("_currencyRewardObject", _currencyRewardObject);
    fields.Optional("_blueprintRewardObject", _blueprintRewardObject);
    fields.Optional("_prPlusRewardObject", _prPlusRewardObject);
}

// Can be called again for another race: each call writes the texts and states afresh. It leaves
// _rewardViews, _raceDetails and _prologueRaceDetails alone, so callers may switch those before or
// after it.
void RaceRepresentationViewBehaviour::SetData(RaceData race) {
    RepresentationViewBehaviour::SetData(race);
    const EventData event = race.Event();
    SetText(_nameText, Localise(Strings("GENUI_TRACK"), TrackName(race)));
    SetText(_raceNum, race.Name());
    SetText(_eventNameText, event.Name());
    // Both indices count from zero: chapter index 0 and event index 2 read "1-3".
    SetText(_chapterAndEventText, Format("{0}-{1}", event.Chapter().Index() + 1, event.Index() + 1));

    if (_eventFeaturedImage) {
        const Sprite& feature = event.FeatureImage();
        _eventFeaturedImage->SetSprite(feature ? feature : _eventDefaultImageSprite);
    }
    if (_eventRestrictionIons) {
        std::array<Sprite, 2> images = event.RestrictionImages();
        // The default stands in for the whole pair, so a second image is dropped too when the
        // first is empty. Without a default the pair goes on as it came.
        if (_eventRestrictionDefaultImageSprite && !images[0])
            images = {_eventRestrictionDefaultImageSprite, Sprite()};
        _eventRestrictionIons->SetRestrictions({images.begin(), images.end()});
    }
    ShowRatings(race);
    SetText(_restrictionText, event.EventRestrictionString());

    const bool finished = race.Finished();
    const bool canRace = race.CanRace();
    // Finished takes precedence over raceable: a finished race that can be run again is not open.
    // Locked depends on CanRace alone, so a race that is finished and cannot be run turns on both
    // the locked and the finished objects.
    const bool open = canRace && !finished;
    ShowAll(_activeWhenUnlocked, open);
    // The glimmer is touched only on cards that list unlocked objects; elsewhere it keeps the
    // state the layout gave it.
    if (!_activeWhenUnlocked.empty())
        Show(_glimmer, open);
    ShowAll(_activeWhenLocked, !canRace);
    ShowAll(_activeWhenFinished, finished);

    if (_audioManagerButtonAudioBehaviour) {
        bool alt = false;
        switch (_setAudioAltWhen) {
        case ButtonStates::Locked:
            alt = !canRace;
            break;
        case ButtonStates::Unlocked:
            alt = open;
            break;
        case ButtonStates::Finished:
            alt = finished;
            break;
        // With DontSet alt stays false, and that false is still written to the button below.
        case ButtonStates::DontSet:
            break;
        }
        _audioManagerButtonAudioBehaviour->_Alt = alt;
    }
    ShowRewards(race);
    StartRoutine(FixLayoutGroups());
}

/// An equal rating is a warning here: the rival has the edge of a tie on the road.
void RaceRepresentationViewBehaviour::ShowRatings(const RaceData& race) {
    const int recommended = race.RecommendedPR();
    const std::optional<CarInstanceData> raced = DataManager::global().TryGet(Keys::RACE_PLAYER_CAR);
    // Without a raced car on the blackboard the player's rating counts as 0.
    const int yours = raced ? CarData(*raced).CurrentPR() : 0;
    // With a recommended 500 and a threshold of 20, a rating of 501 is good, 480 to 500 is a
    // warning and 479 is bad.
    const Color colour = yours > recommended                         ? _goodPRColor
                         : yours < recommended - _prWarningThreshold ? _badPRColor
                                                                     : _warnPRColor;
    // Both ratings get the same colour, that of the comparison. The colour tag keeps the label
    // white, so only the number takes it.
    const auto write = [&](const Ref<Text>& text, int value, Strings label) {
        if (!text)
            return;
        std::string shown = std::to_string(value);
        if (_addPRStrings)
            shown = "<color=#ffffffff>" + Localise(label) + "</color> " + shown;
        text->SetText(shown);
        text->SetColor(colour);
    };
    write(_recommendedPRText, recommended, Strings("GENUI_RaceSelect_Recommended"));
    write(_yourPRText, yours, Strings("GENUI_RaceSelect_YourPR"));
}

/// A win pays first-time rewards once, then the repeat rewards; a finished race without repeat rewards shows what it
/// paid, marked as claimed.
void RaceRepresentationViewBehaviour::ShowRewards(const RaceData& race) {
    // Everything is hidden before the early returns below, so a card that is filled again does not
    // keep the rewards of the race before.
    for (const auto& object : {_currencyRewardObject, _blueprintRewardObject, _prPlusRewardObject})
        Show(object, false);
    if (!_currencyRewardObject || !_blueprintRewardObject || !race.Challenges().contains(CareerRaceChallenges::Win))
        return;

    // GetRewards may hold no list at all or an empty one, and both count as nothing to pay.
    ChallengeData::Rewards rewards = race.GetRewards(CareerRaceChallenges::Win);
    bool claimed = false;
    // An unfinished race with nothing to pay skips this and shows no rewards; only a finished one
    // falls back to the first-time list.
    if (race.Finished() && (!rewards || rewards->empty())) {
        rewards = race.GetFirstTimeRewards(CareerRaceChallenges::Win);
        claimed = true;
    }
    if (!rewards)
        return;

    const CarFilterCriteria restriction = race.Event().CarRestrictions();
    for (const RewardData& reward : *rewards) {
        // Currency is the fallback for whatever matches no other object, including a PRPlusKey
        // reward on a card without _prPlusRewardObject.
        Ref<RewardRepresentationViewBehaviour> target = _currencyRewardObject;
        if (reward.IsBlueprint())
            target = _blueprintRewardObject;
        else if (reward.Type == PRPlusKey && _prPlusRewardObject)
            target = _prPlusRewardObject;
        target->SetData(reward);
        // The card states what a win pays; counting blueprints up is for the rewards screen.
        target->StopAnimations();
        // The target is never null here, because the currency and blueprint objects were tested
        // above, so a missing _prPlusRewardObject cannot match.
        if (target == _prPlusRewardObject) {
            // Only the first series of the restriction is compared: S2 in second place gives
            // false. The empty test has to come before front().
            const bool qelvo = !restriction.Series.empty() && restriction.Series.front() == CarSeries::S2;
            target->SetPrPlus(restriction.Apn, qelvo);
        }
        target->ShowRewardAsClaimed(claimed);
        target->GetObject().SetActive(true);
    }
}

// Waits a frame so that the rebuild measures the texts and objects as SetData left them. The rects
// are rebuilt in list order and empty entries are skipped.
Routine RaceRepresentationViewBehaviour::FixLayoutGroups() {
    co_await NextFrame{};
    for (const Ref<RectTransform>& rect : _rectsToRebuild) {
        if (rect)
            rect->RebuildLayout();
    }
}

void RaceInfoPartBehaviour::Bind(Fields& fields) {
    fields.Optional("RaceRepresentation", RaceRepresentation);
    fields.Optional("BackgroundImage", BackgroundImage);
    fields.Optional("eventId", eventId);
    fields.Optional("raceId", raceId);
}

void RaceInfoPartBehaviour::SetupUIPartData(const UIPartSetupData& data) {
    SetSprite(BackgroundImage, data.MixSprite);
    DataManager& blackboard = DataManager::global();
    // Ids bound from the fields are replaced here in any case, with an empty string when the
    // blackboard has none.
    eventId = blackboard.TryGet(Keys::SELECTED_EVENT).value_or("");
    raceId = blackboard.TryGet(Keys::SELECTED_RACE).value_or("");
    // Both ids must be present, although only raceId is used for the lookup. The background has
    // been set by then, and the card stays as it was.
    if (eventId.empty() || raceId.empty() || !RaceRepresentation)
        return;

    const RaceData race = PlayerInventory::CareerManager()->GetRaceData(raceId);
    const Ref<FTUEManager> ftue = ApplicationBehaviour::FTUEManager();
    // The swap goes one way: nothing here turns the normal details back on. It holds through the
    // SetData below, which does not touch these objects.
    if (RaceRepresentation->RewardViews() && ftue && ftue->IsPrologueRacePending_Home()) {
        RaceRepresentation->RewardViews()->GetObject().SetActive(false);
        Show(RaceRepresentation->RaceDetails(), false);
        Show(RaceRepresentation->PrologueRaceDetails(), true);
    }
    RaceRepresentation->SetData(race);
}

} // namespace Nimbra
