#pragma once

#include "app/ui/tooltips/tooltip.h"
#include "app/ui/widgets/text_widgets.h"
#include "carview/widgets/small_widgets.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/view_parts.h"
#include "gamedata/cars/car_data.h"

/// The groups of elements that a car card is made of. They all read the card's own fields, and skip what is absent.
namespace Nimbra::CarCard {

template <class T>
using ByRarity = std::array<T, 4>;
using Images = std::vector<Ref<Image>>;
using Objects = std::vector<Ref<SceneObject>>;

template <class T>
const T& Of(const ByRarity<T>& values, const CarData& car) {
    return values.at(static_cast<size_t>(car.Rarity()));
}

bool IsOwnedOrScanned(const CarData& car);
/// Whether it races in the series of the toys.
bool IsPhysicalLine(const CarData& car);

/// A play button that the card of the car about to race can lock.
class IPlayButton {
public:
    virtual ~IPlayButton() = default;
    virtual void LockPlayButton(bool lock) = 0;
};

/// What the model is: its names, series, brand, collection, paint and history.
struct Identity {
    void Bind(Fields& fields);
    void Show(const CarData& car) const;
    void SetTextColours(Color colour) const;
    void UpdateColoursForRarity(CarRarities rarity) const;

    Ref<Text> _shortNameText, _longNameText;
    Ref<Text> _miniCollectionText, _detailsMiniCollectionText;
    Ref<Text> _seriesText, _brandText;
    Ref<Image> _seriesImage, _brandImage;
    Ref<Image> _collectionImage, _smallFeaturedCollectionImage, _detailsCollectionImage;
    Ref<Text> _seasonText, _colorText, _carReleaseDateText, _originalReleaseDateText;
    Ref<Text> _torvaneDesignerText, _OEMDesignersText;
    Images _carColour1Images, _carColour2Images, _carColour3Images;
    Ref<SceneObject> _physicalTag;
};

/// The car's picture.
struct Thumbnail {
    void Bind(Fields& fields);
    void Show(const CarData& car);
    void MoveTo(const Ref<RectTransform>& anchor);

    Ref<Image> _thumbnailImage;
    Ref<RectTransform> _thumbnailPhysicalAnchor;
    bool _useBlueprintImage = false;
    bool _shouldBlackoutThumbnail = false;
    /// Where the template had it, once it has been moved.
    std::optional<Vec2> home;
};

/// The name, badge and colour of the car's rarity.
struct Rarity {
    void Bind(Fields& fields);
    void Show(const CarData& car, const Ref<Image>& collectionImage) const;

    Ref<Text> _rarityText;
    Ref<Image> _rarityImage;
    Images _imagesToTintByRarity;
    bool _colourByRarity = false;
    bool _colourTextByRarity = false;
    ByRarity<Sprite> sprites;
    /// For toys, and for digital cars of the last rank.
    ByRarity<Sprite> physicalSprites;
    ByRarity<Color> tints{{{105 / 255.f, 200 / 255.f, 246 / 255.f},
                           {0.5764712f, 0.3451923f, 0.7180001f},
                           {250 / 255.f, 223 / 255.f, 71 / 255.f},
                           {0.881f, 0.872f, 1}}};
};

/// How much of the car the player has.
struct Ownership {
    void Bind(Fields& fields);
    void Show(const CarData& car, const Rarity& rarity) const;

    Ref<Image> _stateImage;
    /// Of an owned car; without them, the state image shows the rarity badge.
    std::optional<ByRarity<Sprite>> _stateSprites;
    Sprite _seenSprite, _unseenSprite;
    Ref<Image> _cardGlow;
    /// Its item has a `startingTime`, which puts neighbouring cards out of step.
    Ref<Image> _powerLineEffect;
    /// Its item has a `material`, which takes one of the names below.
    Ref<Image> _collectionGradient;
    ByRarity<std::string> gradientMaterials;
    std::string _collectionUnseenMat;
    Ref<SceneObject> _newOverlay;
    Ref<SceneObject> _lockedSprite;
    Color _lockedCardTint;
    ByRarity<Color> _lockedCollectionTint;
};

/// What draws the eye to a card: its glint, and the signs of a milestone to claim.
struct Highlights {
    void Bind(Fields& fields);
    void Show(const CarData& car, const Rarity& rarity, bool glint) const;
    /// Ends the glint and brings the milestone signs up to date.
    void Acknowledge(const CarData& car, const Rarity& rarity) const;
    /// The badge counts the claims waiting, so that it says how many there are to make.
    void ShowMilestone(const Ref<Image>& glimmer, int claimsWaiting, Color colour) const;

    Ref<Image> _cardGlimmer, _cardGlimmer_Milestone, _cardGlimmer_Milestone_Physical;
    Ref<Animator> _cardAnimator_Milestone;
    Ref<NotificationPip> _notificationPip_Milestone;
};

/// The performance rating, and the blueprints that raise its limit.
struct Performance {
    void Bind(Fields& fields);
    /// Returns whether the rating is no better than that of the selected race's opponent.
    bool Show(const CarData& car);
    bool ShowRating(const CarData& car);
    void ShowPRPlus(const CarData& car) const;

    PanelText _PRText;
    std::vector<Ref<Text>> _PrTextToColor;
    int _prWarningThreshold = 20;
    Color _goodPRColor{143 / 255.f, 232 / 255.f, 8 / 255.f};
    Color _warnPRColor{233 / 255.f, 207 / 255.f, 10 / 255.f};
    Color _badPRColor{233 / 255.f, 0.32f, 8 / 255.f};
    Objects _digitalMaxLevelContent, _prPlusToggleObjects;
    Ref<Image> _prPlusBadgeIcon;
    Sprite _prPlusBadgeQelvoSprite, _prPlusBadgeDigitalSprite;
    Images _colourTintImages;
    Color _colourTintQelvo, _colourTintDigital;
    PanelText _ownedBlueprintText;
    Ref<Text> _blueprintsToRankUp;
};

/// The colour scheme that tells toys from digital cars. Unrelated to the game data's archetypes.
struct CarArchetypes {
    static constexpr Color Rgb(float r, float g, float b) { return {r / 255, g / 255, b / 255}; }

    void Bind(Fields& fields);
    void Show(const CarData& car) const;

    Images affectedImages, affectedImageGradients, affectedImageBorders;
    Color physical = Rgb(250, 168, 25), digital = Rgb(6, 74, 229);
    Color physicalGrad = Rgb(229, 146, 2), digitalGrad = Rgb(14, 70, 197);
    Color physicalBorders = Rgb(255, 179, 47), digitalBorders = Rgb(15, 109, 214);
};

/// The tank, and the countdown of a refuel.
struct Fuel {
    void Bind(Fields& fields);
    void Show(const CarData& car);
    void ShowPips(const CarData& car) const;
    void ShowCountdown(const CarData& car);

    Images _fuelPips, _fuelPipBacks;
    /// Stand in for the pips when there is no more fuel than there are of them.
    Objects _fuelPipsLow;
    Objects _fuelPipSlots;
    ByRarity<Color> pipColours, pipBackColours;
    ByRarity<Sprite> pipSprites;
    Ref<SceneObject> _timerPanel, _fuelTankStatusPanel;
    Ref<Text> _refuelTimer;
    int _refuelMinutesLeft = 0;
    int _refuelSecsLeft = 0;
    Ref<Image> _fuelCanImage;
    Color _hasFuelCanColor, _emptyFuelCanColor;
};

/// Says why a car may not enter the selected event.
struct LockPopup {
    void Bind(Fields& fields);
    /// Closes it, and shows or hides the button that opens it.
    void Offer(bool offered) const;
    /// On the side that has more room.
    void Open() const;
    void Close() const;

    Ref<Button> _altSelectable, _closeAltSelectable;
    Ref<SceneObject> _popup, _leftPointer, _rightPointer;
    Ref<RectTransform> _leftSideAnchor, _rightSideAnchor;
};

/// A toy's progress in a track-set challenge.
struct TrackSetOverlay {
    struct Gauge {
        Ref<SceneObject> container;
        Ref<Slider> bar;
    };

    void Bind(Fields& fields);
    /// Returns whether the text changed.
    bool Show(const Gauge& gauge, std::string text, float share) const;
    void Hide(const Gauge& gauge) const;

    Ref<Text> LapCount;
    Gauge general, energy;
    Ref<SceneObject> LoopwayCommonOverlay, LaunchedContainer, LaunchedBG;
    Ref<RectTransform> CarImageOriginalPosition, CarImageCompletedPosition;
};

} // namespace Nimbra::CarCard
