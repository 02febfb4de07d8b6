/*
 * Declares the race card and the screen part that feeds it the selected race. The card keeps only
 * references, colours and settings bound from its layout, not the race itself; the part fills the
 * card through SetData and uses the three getters to swap normal details for prologue ones.
 */
#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "app/ui/ui_part_behaviour.h"
#include "gamedata/careers/race_data.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Nimbra {

// Forward declarations are enough for the Ref members; code that calls into these types includes
// their headers.
class AudioManagerButtonAudioBehaviour;
class RestrictionIcons;
class RewardRepresentationCollection;
class RewardRepresentationViewBehaviour;

// Picks the race state in which the card's button uses its alternate sound. Unlocked means
// raceable and not yet finished.
NAMED_ENUM(ButtonStates, DontSet, Finished, Unlocked, Locked);

/// The card of one race: its track, event and number, the rival's rating against the player's, its restriction and
/// what a win pays. The race map, its side bar and the race result show it.
class RaceRepresentationViewBehaviour : public RepresentationViewBehaviour<RaceData> {
public:
    void Bind(Fields& fields) override;
    void SetData(RaceData race) override;

    // Handed out because the card does not choose between normal and prologue details itself; its
    // callers do. May be null.
    Ref<RewardRepresentationCollection> RewardViews() const { return _rewardViews; }
    Ref<SceneObject> RaceDetails() const { return _raceDetails; }
    Ref<SceneObject> PrologueRaceDetails() const { return _prologueRaceDetails; }

private:
    void ShowRatings(const RaceData& race);
    void ShowRewards(const RaceData& race);
    Routine FixLayoutGroups();

    Color _goodPRColor{0.5607843f, 0.909804f, 0.03137255f, 1};
    Color _warnPRColor{0.9137256f, 0.8117648f, 0.03921569f, 1};
    Color _badPRColor{0.9137256f, 0.32f, 0.03137255f, 1};
    // How far the player's rating may fall below the recommended one and still get the warning
    // colour; the limit itself is included.
    int _prWarningThreshold = 20;
    Ref<Text> _nameText;
    Ref<Text> _raceNum;
    Ref<Text> _eventNameText;
    Ref<Text> _chapterAndEventText;
    Ref<Image> _eventFeaturedImage;
    Sprite _eventDefaultImageSprite;
    Ref<RestrictionIcons> _eventRestrictionIons;
    Sprite _eventRestrictionDefaultImageSprite;
    Ref<Text> _recommendedPRText;
    Ref<Text> _yourPRText;
    Ref<Text> _restrictionText;
    Ref<SceneObject> _glimmer;
    Ref<RewardRepresentationCollection> _rewardViews;
    Ref<SceneObject> _raceDetails;
    Ref<SceneObject> _prologueRaceDetails;
    std::vector<Ref<SceneObject>> _activeWhenFinished;
    std::vector<Ref<SceneObject>> _activeWhenUnlocked;
    std::vector<Ref<SceneObject>> _activeWhenLocked;
    std::vector<Ref<RectTransform>> _rectsToRebuild;
    Ref<AudioManagerButtonAudioBehaviour> _audioManagerButtonAudioBehaviour;
    ButtonStates _setAudioAltWhen = ButtonStates::Locked;
    // When set, a white localised label goes before each rating number.
    bool _addPRStrings = false;
    Ref<RewardRepresentationViewBehaviour> _currencyRewardObject;
    Ref<RewardRepresentationViewBehaviour> _blueprintRewardObject;
    Ref<RewardRepresentationViewBehaviour> _prPlusRewardObject;
};

/// Shows the selected race on a loading or result screen.
class RaceInfoPartBehaviour : public UIPartBehaviour {
public:
    void Bind(Fields& fields) override;
    void SetupUIPartData(const UIPartSetupData& data) override;

private:
    Ref<RaceRepresentationViewBehaviour> RaceRepresentation;
    Ref<Image> BackgroundImage;
    // Both ids are refreshed from the blackboard on each SetupUIPartData.
    std::string eventId;
    std::string raceId;
};

} // namespace Nimbra
