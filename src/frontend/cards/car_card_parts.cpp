/*
 * Fills the elements of a car card with a car's data, one struct for each group of elements. The
 * Bind methods look the elements and settings up by field name, and the other methods write into
 * them, so Bind has to come first. What a card shows turns mainly on the car's state, on its
 * rarity, which picks an entry from the four-value tables, and on whether its series is the toy
 * line. Ownership and Highlights borrow sprites or tints from Rarity, which must therefore be
 * bound before either is shown. Little is remembered between calls: the thumbnail keeps its home
 * position and the fuel part the time left, while the rest lives in the elements themselves.
 */
#include "frontend/cards/car_card_parts.h"

#include "app/core/keys.h"
#include "engine/input/input.h"
#include "gamedata/careers/event_data.h"
#include "gamedata/careers/race_data.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra::CarCard {
namespace {

using enum CarData::CarState;

constexpr const char* GreyscaleMaterial = "UI/Default_GS";
constexpr float PowerLineBrightness = 1.7f;
/// From this share of the screen's width on, a pop-up opens to the left.
constexpr float PopupFlipsAt = 0.55f;

// Pairs names and values by index. Of later indexes the same arrays with the numeric value of the
// car's rarity, so each list of names must run in the order of that enum: uncommon, rare,
// legendary, classified.
template <class T>
void BindByRarity(Fields& fields, ByRarity<T>& values, const ByRarity<const char*>& names) {
    for (size_t i = 0; i < values.size(); ++i)
        fields.Optional(names[i], values[i]);
}

// Seen does not count as unrevealed. Together with IsOwnedOrScanned this splits the states into
// three groups, and Ownership::Show picks the state image by them.
bool IsUnrevealed(const CarData& car) {
    return car.State() == NoBlueprints || car.State() == Unseen;
}

void Enable(const Ref<Component>& component, bool enabled) {
    if (component)
        component->SetEnabled(enabled);
}

// The property is checked before it is set, so a graphic whose item lacks it is left alone. This
// lets one call serve templates with and without a material, a shadow or a start time.
void SetLook(const Ref<Graphic>& graphic, const char* property, const Value& value) {
    if (Peer* item = graphic ? graphic->GetObject().GetPeer() : nullptr; item && item->Has(property))
        item->Set(property, value);
}

std::string NamesOrDash(const std::vector<std::string>& names) {
    return names.empty() ? "-" : Join(names, ", ");
}

/// The rating to beat, when a race against another car is selected.
std::optional<int> SelectedOpponentRating() {
    const std::string raceId = DataManager::global().Get(Keys::SELECTED_RACE);
    if (raceId.empty())
        return std::nullopt;
    const RaceData race(raceId);
    // Loopway events and races whose opponent data starts with 0 have nobody to beat. They give
    // nullopt, just as an unselected race does, and the rating is then shown without a verdict.
    const bool contested = race.Event().Career() != Careers::Loopway && race.OpponentData().first != 0;
    // The figure to beat is the race's recommended PR; the opponent data only decides whether
    // there is one.
    return contested ? std::optional(race.RecommendedPR()) : std::nullopt;
}

} // namespace

bool IsOwnedOrScanned(const CarData& car) {
    return car.State() == Owned || car.State() == Scanned;
}

// Tests the series, not CarData::IsPhysical, and the two are used side by side here: artwork,
// colour scheme and thumbnail position follow the series, while the physical tag, the blueprint
// count and the PR plus badge follow IsPhysical. The comparison is exact, so a change of case in
// the series name would turn it off.
bool IsPhysicalLine(const CarData& car) {
    return car.SeriesName() == "qelvo";
}

// The strings are the keys by which the card's fields are found. Changing one breaks the link to
// the templates even if the member of the same name is changed with it.
void Identity::Bind(Fields& fields) {
    fields.Optional("_shortNameText", _shortNameText);
    fields.Optional("_longNameText", _longNameText);
    fields.Optional("_miniCollectionText", _miniCollectionText);
    fields.Optional("_detailsMiniCollectionText", _detailsMiniCollectionText);
    fields.Optional("_seriesText", _seriesText);
    fields.Optional("_seriesImage", _seriesImage);
    fields.Optional("_brandText", _brandText);
    fields.Optional("_brandImage", _brandImage);
    fields.Optional("_collectionImage", _collectionImage);
    fields.Optional("_smallFeaturedCollectionImage", _smallFeaturedCollectionImage);
    fields.Optional("_detailsCollectionImage", _detailsCollectionImage);
    fields.Optional("_seasonText", _seasonText);
    fields.Optional("_colorText", _colorText);
    fields.Optional("_carReleaseDateText", _carReleaseDateText);
    fields.Optional("_originalReleaseDateText", _originalReleaseDateText);
    fields.Optional("_torvaneDesignerText", _torvaneDesignerText);
    fields.Optional("_OEMDesignersText", _OEMDesignersText);
    fields.Optional("_carColour1Images", _carColour1Images);
    fields.Optional("_carColour2Images", _carColour2Images);
    fields.Optional("_carColour3Images", _carColour3Images);
    fields.Optional("_physicalTag", _physicalTag);
}

void Identity::Show(const CarData& car) const {
    SetText(_shortNameText, car.ModelShortName());
    SetText(_longNameText, car.ModelName());
    SetText(_miniCollectionText, car.MiniCollectionName());
    SetText(_detailsMiniCollectionText, car.MiniCollectionName());
    SetText(_brandText, car.ManufacturerName());
    SetText(_seriesText, car.SeriesName());
    // The Engine:: prefix is needed because the member function Show hides the free one inside
    // this struct. The text and the image are opposites: a toy's series appears as a picture, that
    // of other cars as text.
    Engine::Show(_seriesText, !IsPhysicalLine(car));
    Engine::Show(_seriesImage, IsPhysicalLine(car));
    Engine::Show(_physicalTag, car.IsPhysical());

    if (_collectionImage) {
        for (const Ref<Image>& image : {_collectionImage, _detailsCollectionImage, _smallFeaturedCollectionImage})
            SetSprite(image, car.MiniCollectionImage());
    }
    if (_brandImage) {
        // The parent is switched rather than the image, so whatever else sits under it disappears
        // along with a missing brand picture.
        Engine::Show(_brandImage->GetObject().Parent(), static_cast<bool>(car.BrandImage()));
        _brandImage->SetSprite(car.BrandImage());
    }
    SetColorAll(_carColour1Images, car.CarColour1());
    SetColorAll(_carColour2Images, car.CarColour2());
    SetColorAll(_carColour3Images, car.CarColour3());

    SetText(_seasonText, car.SeasonText());
    SetText(_colorText, Localise(car.ColorText()));
    // The date pattern is itself a localised string, so the order of day and month can follow the
    // language. The original release below has a fixed pattern that gives the year alone.
    SetText(_carReleaseDateText, FormatDate(car.CarReleaseDate(), Localise(Strings("CARD_ShortDatePattern"))));
    SetText(_originalReleaseDateText, FormatDate(car.OriginalReleaseDate(), "yyyy"));
    SetText(_torvaneDesignerText, NamesOrDash(car.TorvaneDesigners()));
    SetText(_OEMDesignersText, NamesOrDash(car.OEMDesigners()));
}

void Identity::SetTextColours(Color colour) const {
    SetColorAll(std::array{_shortNameText, _longNameText, _brandText, _miniCollectionText, _detailsMiniCollectionText},
                colour);
}

// Blackens some of the same texts that SetTextColours paints, so it has to run after that call for
// the black to last. For other rarities it returns at once and does not bring earlier colours
// back.
void Identity::UpdateColoursForRarity(CarRarities rarity) const {
    if (rarity != CarRarities::Classified)
        return;
    // The list's type is spelled out because it mixes texts and images, from which a bare braced
    // list could not deduce a common element type.
    for (const Ref<Graphic>& graphic :
         std::initializer_list<Ref<Graphic>>{_shortNameText, _detailsMiniCollectionText, _detailsCollectionImage,
                                             _smallFeaturedCollectionImage, _brandText}) {
        SetColor(graphic, {0, 0, 0});
        SetLook(graphic, "shadowed", false);
    }
}

void Thumbnail::Bind(Fields& fields) {
    fields.Optional("_thumbnailImage", _thumbnailImage);
    fields.Optional("_thumbnailPhysicalAnchor", _thumbnailPhysicalAnchor);
    fields.Optional("_useBlueprintImage", _useBlueprintImage);
    fields.Optional("_shouldBlackoutThumbnail", _shouldBlackoutThumbnail);
}

void Thumbnail::Show(const CarData& car) {
    if (!_thumbnailImage)
        return;
    Engine::Show(_thumbnailImage, true);
    _thumbnailImage->SetSprite(_useBlueprintImage ? car.BlueprintImage() : car.CarCardImage());
    SetLook(_thumbnailImage, "material", _shouldBlackoutThumbnail && IsUnrevealed(car) ? GreyscaleMaterial : "");
    // Goes back to the template's position before the test for toys. Without this, a card that
    // showed a toy and now shows another car would leave the picture at the toy's anchor.
    if (home)
        _thumbnailImage->GetRect().SetAnchoredPosition(*home);
    if (IsPhysicalLine(car))
        MoveTo(_thumbnailPhysicalAnchor);
}

void Thumbnail::MoveTo(const Ref<RectTransform>& anchor) {
    if (!_thumbnailImage || !anchor)
        return;
    // Recorded on the first move only. A second move would otherwise store the first anchor as
    // home, and Show could no longer return the picture to where the template had it.
    if (!home)
        home = _thumbnailImage->GetRect().AnchoredPosition();
    _thumbnailImage->GetRect().SetAnchoredPosition(anchor->AnchoredPosition());
}

void Rarity::Bind(Fields& fields) {
    fields.Optional("_rarityText", _rarityText);
    fields.Optional("_rarityImage", _rarityImage);
    fields.Optional("_imagesToTintByRarity", _imagesToTintByRarity);
    fields.Optional("_colourByRarity", _colourByRarity);
    fields.Optional("_colourTextByRarity", _colourTextByRarity);
    BindByRarity(fields, sprites, {"_uncommonSprite", "_rareSprite", "_legendarySprite", "_classifiedSprite"});
    BindByRarity(fields, physicalSprites,
                 {"_uncommonSpritePhys", "_rareSpritePhys", "_legendarySpritePhys", "_classifiedSpritePhys"});
    BindByRarity(fields, tints,
                 {"_uncommonMiniCollectionTint", "_rareMiniCollectionTint", "_legendaryMiniCollectionTint",
                  "_classifiedMiniCollectionTint"});
}

void Rarity::Show(const CarData& car, const Ref<Image>& collectionImage) const {
    // Follows the order of the rarity enum like the field names, though the second entry is called
    // epic here and rare there.
    static constexpr ByRarity<Strings> Names{Strings("STORE_UncommonCar"), Strings("STORE_EpicCar"),
                                             Strings("STORE_LegendaryCar"), Strings("STORE_ClassifiedCar")};
    SetText(_rarityText, Localise(Of(Names, car)));
    if (_rarityImage) {
        const bool special = car.Rank() >= CarSeriesDefinition::MaxRank || IsPhysicalLine(car);
        _rarityImage->SetSprite(Of(special ? physicalSprites : sprites, car));
        // Part of the badge's block, so a template without a rarity image leaves the collection
        // image untinted.
        SetColor(collectionImage, Of(tints, car));
    }
    SetColorAll(_imagesToTintByRarity, Of(tints, car));
}

void Ownership::Bind(Fields& fields) {
    fields.Optional("_stateImage", _stateImage);
    fields.Optional("_stateSprites", _stateSprites);
    fields.Optional("_seenSprite", _seenSprite);
    fields.Optional("_unseenSprite", _unseenSprite);
    fields.Optional("_cardGlow", _cardGlow);
    fields.Optional("_powerLineEffect", _powerLineEffect);
    fields.Optional("_collectionGradient", _collectionGradient);
    fields.Optional("_collectionUnseenMat", _collectionUnseenMat);
    fields.Optional("_newOverlay", _newOverlay);
    fields.Optional("_lockedSprite", _lockedSprite);
    fields.Optional("_lockedCardTint", _lockedCardTint);
    fields.Optional("_lockedCollectionTint", _lockedCollectionTint);
    BindByRarity(
        fields, gradientMaterials,
        {"_collectionUncommonMat", "_collectionRareMat", "_collectionLegendaryMat", "_collectionClassifiedMat"});
}

void Ownership::Show(const CarData& car, const Rarity& rarity) const {
    const bool owned = IsOwnedOrScanned(car);
    // Three cases: an owned or scanned car gets the sprite of its rarity, an unrevealed one the
    // unseen sprite, and any remaining state the seen sprite.
    SetSprite(_stateImage, owned               ? Of(_stateSprites.value_or(rarity.sprites), car)
                           : IsUnrevealed(car) ? _unseenSprite
                                               : _seenSprite);
    SetLook(_collectionGradient, "material", owned ? Of(gradientMaterials, car) : _collectionUnseenMat);
    Engine::Show(_cardGlow, owned);
    // The state is tested as well as the flag, so a car that is already owned or scanned does not
    // get the overlay even while it still counts as new.
    Engine::Show(_newOverlay, car.IsCarNew() && (IsUnrevealed(car) || car.State() == Seen));

    if (!_powerLineEffect)
        return;
    Engine::Show(_powerLineEffect, car.State() == Scanned);
    // Drawn afresh on each call, so showing the card again also moves the effect to another point
    // in its run.
    SetLook(_powerLineEffect, "startingTime", Random::Range(0.1f, 100.f));
    if (rarity._colourByRarity) {
        // Clamped because the factor pushes bright channels past 1. The default uncommon tint of
        // about 0.41, 0.78 and 0.96 becomes 0.70, 1 and 1. Alpha is passed on unchanged.
        const auto brighten = [](float channel) { return Math::Clamp01(channel * PowerLineBrightness); };
        const Color tint = Of(rarity.tints, car);
        _powerLineEffect->SetColor({brighten(tint.r), brighten(tint.g), brighten(tint.b), tint.a});
    }
}

void Highlights::Bind(Fields& fields) {
    fields.Optional("_cardGlimmer", _cardGlimmer);
    fields.Optional("_cardGlimmer_Milestone", _cardGlimmer_Milestone);
    fields.Optional("_cardGlimmer_Milestone_Physical", _cardGlimmer_Milestone_Physical);
    fields.Optional("_cardAnimator_Milestone", _cardAnimator_Milestone);
    fields.Optional("_notificationPip_Milestone", _notificationPip_Milestone);
}

void Highlights::Show(const CarData& car, const Rarity& rarity, bool glint) const {
    Engine::Show(_cardGlimmer, glint && IsOwnedOrScanned(car));
    if (rarity._colourByRarity)
        SetColor(_cardGlimmer, Of(rarity.tints, car));

    const bool toy = IsPhysicalLine(car);
    // Hides the glimmer of the other line, which ShowMilestone below does not touch. It could
    // otherwise stay lit when the card goes from a toy to a digital car or back.
    Engine::Show(toy ? _cardGlimmer_Milestone : _cardGlimmer_Milestone_Physical, false);
    ShowMilestone(toy ? _cardGlimmer_Milestone_Physical : _cardGlimmer_Milestone,
                  glint ? car.MilestoneClaimsWaiting() : 0, Of(rarity.tints, car));
}

void Highlights::Acknowledge(const CarData& car, const Rarity& rarity) const {
    Engine::Show(_cardGlimmer, false);
    ShowMilestone(_cardGlimmer_Milestone, car.MilestoneClaimsWaiting(), Of(rarity.tints, car));
}

void Highlights::ShowMilestone(const Ref<Image>& glimmer, int claimsWaiting, Color colour) const {
    const bool claimable = claimsWaiting > 0;
    Engine::Show(glimmer, claimable);
    SetColor(glimmer, colour);
    // Has to come before the test of IsActiveAndEnabled below: with no claims the animator is
    // disabled by then, and the animation is not started.
    Enable(_cardAnimator_Milestone, claimable);
    // The badge takes precedence. The animation is started by name only on templates that have no
    // badge.
    if (_notificationPip_Milestone)
        _notificationPip_Milestone->SetAmount(claimsWaiting);
    else if (_cardAnimator_Milestone && _cardAnimator_Milestone->IsActiveAndEnabled())
        _cardAnimator_Milestone->Play("Animation_FeaturedCar_Full_Attract");
}

void Performance::Bind(Fields& fields) {
    fields.Optional("_PRText", _PRText);
    fields.Optional("_PrTextToColor", _PrTextToColor);
    fields.Optional("_prWarningThreshold", _prWarningThreshold);
    fields.Optional("_goodPRColor", _goodPRColor);
    fields.Optional("_warnPRColor", _warnPRColor);
    fields.Optional("_badPRColor", _badPRColor);
    fields.Optional("_digitalMaxLevelContent", _digitalMaxLevelContent);
    fields.Optional("_prPlusToggleObjects", _prPlusToggleObjects);
    fields.Optional("_prPlusBadgeIcon", _prPlusBadgeIcon);
    fields.Optional("_prPlusBadgeQelvoSprite", _prPlusBadgeQelvoSprite);
    fields.Optional("_prPlusBadgeDigitalSprite", _prPlusBadgeDigitalSprite);
    fields.Optional("_colourTintImages", _colourTintImages);
    fields.Optional("_colourTintQelvo", _colourTintQelvo);
    fields.Optional("_colourTintDigital", _colourTintDigital);
    fields.Optional("_ownedBlueprintText", _ownedBlueprintText);
    fields.Optional("_blueprintsToRankUp", _blueprintsToRankUp);
}

// The return value depends on the rating text: a template without one, or a car that is not an
// instance, gives false without any comparison. The blueprint figures are filled in before that
// and do not depend on it.
bool Performance::Show(const CarData& car) {
    const bool lastRank = car.Rank() >= CarSeriesDefinition::MaxRank;
    ShowAll(_digitalMaxLevelContent, lastRank && !IsPhysicalLine(car));
    ShowPRPlus(car);

    _ownedBlueprintText.SetVisible(!lastRank && !car.IsPhysical());
    _ownedBlueprintText.SetText(Format("{0}/{1}", car.CurrentBP(), car.RankUpCost()));
    // Held at 0 for a car with more blueprints than the next rank costs: with 60 of 50 it shows 0,
    // not -10.
    SetText(_blueprintsToRankUp, std::to_string(std::max(car.RankUpCost() - car.CurrentBP(), 0)));

    if (!_PRText.IsValid())
        return false;
    _PRText.SetVisible(car.IsInstance());
    // The && keeps ShowRating from running for a car that is not an instance, whose rating text
    // has just been hidden.
    return car.IsInstance() && ShowRating(car);
}

bool Performance::ShowRating(const CarData& car) {
    const int rating = car.CurrentPR();
    const std::optional<int> opponent = SelectedOpponentRating();
    // Starts from the text's own colour, because the markup below always names one. With no
    // opponent the rating then looks like the text around it.
    Color colour = _PRText.Color();
    if (opponent) {
        // Against an opponent of 500 with the default threshold of 20, a rating of 501 or more is
        // good, 480 to 500 is a warning, and 479 or less is bad. The middle band includes a draw.
        colour = rating > *opponent                         ? _goodPRColor
                 : rating < *opponent - _prWarningThreshold ? _badPRColor
                                                            : _warnPRColor;
        SetColorAll(_PrTextToColor, colour);
    }

    // At the top level the limit no longer matters, so the rating stands alone after its label.
    // Below it the limit for the current rank follows: a rating of 480 with a limit of 520 reads
    // PR 480 / 520, with only the 480 coloured.
    if (car.Level() >= CarSeriesDefinition::MaxLevel)
        _PRText.SetText(Format("{1}: <color=#{0}>{2}</color>", colour.ToHex(),
                               Localise(Strings("GENUI_Garage_MaxPR")) + " ", rating));
    else
        _PRText.SetText(
            Format("{1}<color=#{0}>{2}</color> / {3}", colour.ToHex(), "PR ", rating, car.MaxPRForCurrentRank()));
    // A draw counts as no better, so this is true for both the warning and the bad colour, and
    // false for the good one.
    return opponent && rating <= *opponent;
}

void Performance::ShowPRPlus(const CarData& car) const {
    const bool plus = car.Instance().PRPlus && IsOwnedOrScanned(car);
    ShowAll(_prPlusToggleObjects, plus);
    // The badge and tints are set only when the objects are on display; otherwise they keep what
    // they last had.
    if (plus) {
        SetSprite(_prPlusBadgeIcon, car.IsPhysical() ? _prPlusBadgeQelvoSprite : _prPlusBadgeDigitalSprite);
        SetColorAll(_colourTintImages, car.IsPhysical() ? _colourTintQelvo : _colourTintDigital);
    }
}

void CarArchetypes::Bind(Fields& fields) {
    fields.Optional("affectedImages", affectedImages);
    fields.Optional("affectedImageGradients", affectedImageGradients);
    fields.Optional("affectedImageBorders", affectedImageBorders);
    fields.Optional("physical", physical);
    fields.Optional("digital", digital);
    fields.Optional("physicalGrad", physicalGrad);
    fields.Optional("digitalGrad", digitalGrad);
    fields.Optional("physicalBorders", physicalBorders);
    fields.Optional("digitalBorders", digitalBorders);
}

// Writes one of two complete palettes each time, so a card can switch between a toy and a digital
// car without any reset.
void CarArchetypes::Show(const CarData& car) const {
    const bool toy = IsPhysicalLine(car);
    SetColorAll(affectedImages, toy ? physical : digital);
    SetColorAll(affectedImageGradients, toy ? physicalGrad : digitalGrad);
    SetColorAll(affectedImageBorders, toy ? physicalBorders : digitalBorders);
}

void Fuel::Bind(Fields& fields) {
    fields.Optional("_fuelPips", _fuelPips);
    fields.Optional("_fuelPipBacks", _fuelPipBacks);
    fields.Optional("_fuelPipsLow", _fuelPipsLow);
    fields.Optional("_fuelPipSlots", _fuelPipSlots);
    fields.Optional("_timerPanel", _timerPanel);
    fields.Optional("_refuelTimer", _refuelTimer);
    fields.Optional("_fuelTankStatusPanel", _fuelTankStatusPanel);
    fields.Optional("_fuelCanImage", _fuelCanImage);
    fields.Optional("_hasFuelCanColor", _hasFuelCanColor);
    fields.Optional("_emptyFuelCanColor", _emptyFuelCanColor);
    // The capital C in these two UnCommon names differs from the sprite names further down. They
    // are lookup keys, so the spelling has to stay as it is.
    BindByRarity(
        fields, pipColours,
        {"_pipColorRarityUnCommon", "_pipColorRarityRare", "_pipColorRarityLegendary", "_pipColorRarityClassified"});
    BindByRarity(fields, pipBackColours,
                 {"_pipBackColorRarityUnCommon", "_pipBackColorRarityRare", "_pipBackColorRarityLegendary",
                  "_pipBackColorRarityClassified"});
    BindByRarity(fields, pipSprites, {"_uncommonFuelPip", "_rareFuelPip", "_legendaryFuelPip", "_classifiedFuelPip"});
}

void Fuel::Show(const CarData& car) {
    ShowPips(car);
    ShowCountdown(car);
    SetColor(_fuelCanImage, car.HasFuel() ? _hasFuelCanColor : _emptyFuelCanColor);
    // The panel is hidden when the tank is empty, but its text is still written. A full tank gets
    // its own wording instead of two equal numbers.
    if (_fuelTankStatusPanel) {
        _fuelTankStatusPanel->SetActive(car.HasFuel());
        SetText(_fuelTankStatusPanel->GetComponentInChildren<Text>(true),
                car.CurrentFuel() == car.MaxFuel()
                    ? Localise(Strings("GENUI_Fuel_TankFull"))
                    : Localise(Strings("GENUI_Fuel_FuelLeft"), car.CurrentFuel(), car.MaxFuel()));
    }
}

void Fuel::ShowPips(const CarData& car) const {
    const bool owned = IsOwnedOrScanned(car);
    // Done before the early return, so a template that has slots but no pips still shows the right
    // number. A car that is not held gets no slots at all.
    ShowFirst(_fuelPipSlots, owned ? car.MaxFuel() : 0);
    if (_fuelPips.empty())
        return;

    const int fuel = owned ? car.CurrentFuel() : 0;
    // Chooses between two sets of pips. With three low pips, a fuel of 2 lights two of them and no
    // ordinary pip, while a fuel of 4 hides the low ones and lights four ordinary pips. The
    // comparison is the standard one for mixed signs, since fuel is an int and the size is
    // unsigned.
    const bool low = std::cmp_less_equal(fuel, _fuelPipsLow.size());
    ShowFirst(_fuelPipsLow, low ? fuel : 0);
    for (int i = 0; const Ref<Image>& pip : _fuelPips) {
        // The increment stands first so that it runs for every pip; after a false !low it would be
        // skipped.
        Enable(pip, i++ < fuel && !low);
        // The first sprite speaks for the whole set: without it the pips keep the sprite and
        // colour of the template.
        if (!low && pipSprites.front()) {
            SetSprite(pip, Of(pipSprites, car));
            SetColor(pip, Of(pipColours, car));
        }
    }
    SetColorAll(_fuelPipBacks, Of(pipBackColours, car));
}

void Fuel::ShowCountdown(const CarData& car) {
    // A time already past is raised to zero, so the countdown does not go negative. The remainder
    // then drops whole days: 26 hours and 5 minutes are shown as 2 hours and 5 minutes.
    const std::chrono::hh_mm_ss left(std::max(car.RefuelTimeRemaining(), TimeSpan{}) % std::chrono::days(1));
    // Adding hours to minutes gives a total in minutes, so 2 hours and 5 minutes are kept as 125.
    // The seconds below are only those beyond the last full minute, 0 to 59.
    _refuelMinutesLeft = static_cast<int>((left.hours() + left.minutes()).count());
    _refuelSecsLeft = static_cast<int>(left.seconds().count());

    // Pads each part to two digits, so 5 minutes appear as 05 and the text keeps a steady width in
    // digits.
    const auto part = [](auto span, Strings unit) { return Format("{0:00}{1}", span.count(), Localise(unit)); };
    // A car the player does not hold has no tank to wait for, though it reads as having no fuel.
    Engine::Show(_timerPanel, IsOwnedOrScanned(car) && !car.HasFuel());
    SetText(_refuelTimer, Join({part(left.hours(), Strings("Abbreviation_Hours")),
                                part(left.minutes(), Strings("Abbreviation_Minutes")),
                                part(left.seconds(), Strings("Abbreviation_Seconds"))},
                               " "));
}

void LockPopup::Bind(Fields& fields) {
    fields.Optional("_altSelectable", _altSelectable);
    fields.Optional("_closeAltSelectable", _closeAltSelectable);
    fields.Optional("_popup", _popup);
    fields.Optional("_leftSideAnchor", _leftSideAnchor);
    fields.Optional("_rightSideAnchor", _rightSideAnchor);
    fields.Optional("_leftPointer", _leftPointer);
    fields.Optional("_rightPointer", _rightPointer);
}

// Always starts from a closed pop-up, so one left open for an earlier car or event does not stay
// on the card. Without a pop-up the button is left as the template has it.
void LockPopup::Offer(bool offered) const {
    if (!_popup)
        return;
    _popup->SetActive(false);
    Show(_altSelectable, offered);
    SetInteractable(_altSelectable, offered);
}

void LockPopup::Open() const {
    if (!_popup)
        return;
    // Goes by the left edge of the pop-up's object. On a screen 1920 wide the limit is 1056: from
    // there on the bubble opens to the left, before it to the right.
    const bool toTheLeft = _popup->GetRect().ScreenRect().min.x >= PopupFlipsAt * Input::ScreenSize().x;
    if (const Ref<RectTransform> side = toTheLeft ? _leftSideAnchor : _rightSideAnchor) {
        // Relies on the template having the bubble as the first child of the pop-up. The side
        // anchors serve as models, whose whole placement is copied onto it.
        RectTransform& bubble = _popup->Child(0)->GetRect();
        bubble.SetAnchors(side->AnchorMin(), side->AnchorMax());
        bubble.SetAnchoredPosition(side->AnchoredPosition());
        bubble.SetSizeDelta(side->SizeDelta());
    }
    // The pointer sits on the side opposite to the bubble's direction: a bubble that opens to the
    // left points back to the right.
    Show(_rightPointer, toTheLeft);
    Show(_leftPointer, !toTheLeft);
    // Activated last, once the bubble and pointer are in place, so that it does not appear in its
    // previous position.
    _popup->SetActive(true);
}

void LockPopup::Close() const {
    Show(_closeAltSelectable, false);
    Show(_popup, false);
}

void TrackSetOverlay::Bind(Fields& fields) {
    fields.Optional("LapCount", LapCount);
    fields.Optional("LoopwayCommonOverlay", LoopwayCommonOverlay);
    fields.Optional("LaunchedContainer", LaunchedContainer);
    fields.Optional("LaunchedBG", LaunchedBG);
    fields.Optional("CarImageOriginalPosition", CarImageOriginalPosition);
    fields.Optional("CarImageCompletedPosition", CarImageCompletedPosition);
    fields.Optional("GeneralProgressBarContainer", general.container);
    fields.Optional("GeneralProgressBar", general.bar);
    fields.Optional("EnergyProgressBarContainer", energy.container);
    fields.Optional("EnergyProgressBar", energy.bar);
}

bool TrackSetOverlay::Show(const Gauge& gauge, std::string text, float share) const {
    Engine::Show(LoopwayCommonOverlay, true);
    Engine::Show(gauge.container, true);
    if (gauge.bar)
        gauge.bar->SetValue(Math::Clamp01(share));
    Enable(LapCount, true);
    if (!LapCount || LapCount->GetText() == text)
        return false;
    LapCount->SetText(std::move(text));
    return true;
}

// Both gauges share the lap count, so hiding one also switches off the text of the other. When
// changing gauges, hide the old one before showing the new one. The common overlay stays as it is.
void TrackSetOverlay::Hide(const Gauge& gauge) const {
    Engine::Show(gauge.container, false);
    Enable(LapCount, false);
}

} // namespace Nimbra::CarCard
