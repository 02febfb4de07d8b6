/*
 * Fills one event card from an EventData and times its attract animation. SetData sets texts and
 * icons first, then the cars of physical mix and daily events, then the greying of a locked card,
 * and last the colours of its open or finished state. A card can be given several events in turn,
 * so the template's panel colours are kept for those without their own. The cars picked go into a
 * list held by the career manager, which daily cards read to avoid repeats. OnUpdate starts the
 * animation when SetData has allowed it.
 */
#include "frontend/race/event_card.h"

#include "app/ui/widgets/restriction_icons.h"
#include "engine/animation/animator.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_card.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/careers/event_card_colours_definition.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "progression/careers/event_card_colors.h"

#include <random>

namespace Nimbra {
namespace {

constexpr const char* GreyscaleMaterial = "UI/Default_GS";
constexpr const char* GradientMaterial = "Unlit/UI-AlphaGradient";
// Compared with event.Index(): a daily event with this index shows _prPlusIcon, and other events
// hide it.
constexpr int PRPlusEventIndex = 2;

// Graphics whose peer has no "material" property are left as they are, so Darken can call this on
// whatever it finds.
void SetMaterial(const Graphic& graphic, const char* material) {
    if (Peer* item = graphic.GetObject().GetPeer(); item && item->Has("material"))
        item->Set("material", std::string(material));
}

// Walks up from the object itself, so an object counts as under itself. A null ancestor gives
// false, which lets Darken work on a card without a locked panel.
bool IsUnder(const SceneObject& object, const Ref<SceneObject>& ancestor) {
    for (const SceneObject* step = &object; ancestor && step; step = step->Parent().Get()) {
        if (step == ancestor.Get())
            return true;
    }
    return false;
}

/// Draws a uniform index in [0, count), the same sequence for every card of a career.
int Pick(std::minstd_rand& random, size_t count) {
    // The count must be at least 1: with 0 the range would run from 0 to -1, which the
    // distribution does not allow. A count of 3 gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random);
}

// Drops a car only if at least keep cars remain, so avoiding repeats never empties a picture that
// could be filled. With keep at 2, a list of three can lose one, while a list of two stays whole
// even if both were used. The size is read only once a car is found, so the subtraction cannot
// wrap on an empty list.
void RemoveFirstOf(std::vector<CarData>& cars, int64_t apn, size_t keep) {
    const auto found = std::ranges::find(cars, apn, &CarData::APN);
    if (found != cars.end() && cars.size() - 1 >= keep)
        cars.erase(found);
}

} // namespace

REGISTER_COMPONENT(EventRepresentationViewBehaviour);

// SetData and ShowColours use several of the Required parts, such as _eventPanel, _glimmer and
// _restrictionIcons, without a null test. Making one of these Optional means adding tests there.
void EventRepresentationViewBehaviour::Bind(Fields& fields) {
    GridLayoutItemBehaviour::Bind(fields);
    fields.Optional("_nameText", _nameText);
    fields.Optional("_descriptionText", _descriptionText);
    _flags.Bind(fields);
    fields.Required("_flagColors", _flagColors);
    fields.Required("_flagIconDigital", _flagIconDigital);
    fields.Required("_flagIconPhysical", _flagIconPhysical);
    fields.Optional("_lockedPanel", _lockedPanel);
    fields.Optional("_trackText", _trackText);
    fields.Optional("_featureImage", _featureImage);
    fields.Required("_eventPanel", _eventPanel);
    fields.Required("_eventPanelComplete", _eventPanelComplete);
    fields.Required("_restrictionIcons", _restrictionIcons);
    fields.Optional("_prPlusIcon", _prPlusIcon);
    fields.Optional("_carRepresentation", _carRepresentation);
    fields.Optional("_additionalCarRepresentation", _additionalCarRepresentation);
    fields.Optional("_starterKitIcon", _starterKitIcon);
    fields.Optional("_starterKitPanel", _starterKitPanel);
    fields.Optional("_starterKitCircle", _starterKitCircle);
    fields.Required("_gradientObject", _gradientObject);
    fields.Optional("_lockedDarkScale", _lockedDarkScale);
    fields.Required("_glimmer", _glimmer);
    fields.Optional("_animAttract", _animAttract);
    fields.Required("_eventIncomplete", _eventIncomplete);
    fields.Required("_eventComplete", _eventComplete);
    fields.Optional("_shouldPlayAttract", _attracts);
    _shouldPlayAttract = _attracts;
}

void EventRepresentationViewBehaviour::OnAwake() {
    GridLayoutItemBehaviour::OnAwake();
}

void EventRepresentationViewBehaviour::SetData(EventData event) {
    RepresentationViewBehaviour::SetData(event);
    const bool loopway = event.Career() == Careers::Loopway;
    const bool unlocked = event.RequirementsMet();
    // An event with no flags at all, 0 of 0, also counts as complete and gets the finished panel.
    const bool complete = event.FlagCount() == event.TotalFlags();

    SetText(_nameText, event.Name());
    if (_descriptionText) {
        const bool starter = loopway && event.StarterSetCompatible();
        _descriptionText->SetText(loopway ? (starter ? Localise(Strings("GENUI_Campaign_StarterKit")) : "")
                                          : event.EventRestrictionString());
    }
    _flags.SetVisible(unlocked && !loopway);
    _flags.SetText(Format("{0}/{1}", event.FlagCount(), event.TotalFlags()));
    Show(_flagIconDigital, !loopway);
    Show(_flagIconPhysical, loopway);
    Show(_lockedPanel, !unlocked);
    if (const Ref<Selectable> selectable = GetSelectable())
        selectable->SetInteractable(unlocked);

    if (_trackText) {
        Show(_trackText, loopway && !event.Races().empty());
        // Tested again because front() on an empty list of races is undefined.
        if (loopway && !event.Races().empty())
            _trackText->SetText(event.Races().front().Track());
    }
    if (_featureImage) {
        Show(_featureImage, static_cast<bool>(event.FeatureImage()));
        _featureImage->SetSprite(event.FeatureImage());
    }
    const auto& restrictions = event.RestrictionImages();
    Show(_restrictionIcons->GetObject(),
         restrictions[0] && (event.Career() == Careers::Campaign || event.IsDailyEvent()));
    _restrictionIcons->SetRestrictions({restrictions.begin(), restrictions.end()});

    if (event.IsPhysicalMixEvent() || event.IsDailyEvent())
        ShowCars(event);
    Show(_prPlusIcon, event.IsDailyEvent() && event.Index() == PRPlusEventIndex);
    Darken(!unlocked);

    const bool starterKit = loopway && event.StarterSetCompatible();
    Show(_starterKitIcon, starterKit);
    Show(_starterKitPanel, starterKit);
    Show(_starterKitCircle, starterKit);

    // The first event that the card shows finds it as its template made it.
    if (!_authoredPanels)
        _authoredPanels = {_eventPanel->GetColor(), _eventPanelComplete->GetColor()};
    // The template's panel colours must be stored before this point, as both branches overwrite
    // them. Both states are filled here whatever the event's progress, and ShowColours then picks
    // one, so it has to run afterwards.
    if (const auto colours = event.EventCardColours()) {
        EventCardColors& done = *_eventComplete;
        done.gradientColor = colours->CompletedGradientColor;
        done.restrictionColor = colours->CompletedRestrictionColor;
        done.flagCounterColor = colours->CompletedFlagCounterColor;
        done.glimmerBackground = colours->CompletedGlimmerBackground;
        done.glimmerForeground = colours->CompletedGlimmerForeground;
        EventCardColors& open = *_eventIncomplete;
        open.gradientColor = colours->IncompleteGradientColor;
        open.restrictionColor = colours->IncompleteRestrictionColor;
        open.flagCounterColor = colours->IncompleteFlagCounterColor;
        open.glimmerBackground = colours->IncompleteGlimmerBackground;
        open.glimmerForeground = colours->IncompleteGlimmerForeground;
        SetColor(_eventPanelComplete, colours->CompletedPanel);
        SetColor(_eventPanel, colours->IncompletePanel);
    } else {
        // Those of an event shown before go.
        _eventComplete->Reset();
        _eventIncomplete->Reset();
        SetColor(_eventPanelComplete, _authoredPanels->second);
        SetColor(_eventPanel, _authoredPanels->first);
    }
    ShowColours(event, complete, !unlocked);

    // With 0 of 3 flags an open event glimmers and may play its attract; the first flag won ends
    // both at the next SetData.
    const bool beckons = unlocked && event.FlagCount() == 0;
    Show(_glimmer, beckons);
    _shouldPlayAttract = _attracts && beckons;
}

void EventRepresentationViewBehaviour::ShowColours(const EventData& /*event*/, bool complete, bool locked) {
    Show(_eventPanel, !complete);
    Show(_eventPanelComplete, complete);
    const EventCardColors& colours = complete ? *_eventComplete : *_eventIncomplete;
    SetColor(_gradientObject, colours.gradientColor);
    const float d = _lockedDarkScale;
    // Only a locked event that is not complete gets the dark restriction colour. A scale of 0.7
    // gives an opaque grey of 0.7 in each channel.
    _restrictionIcons->SetColours(!complete && locked ? Color(d, d, d, 1) : colours.restrictionColor);
    for (const Ref<Image>& flag : _flagColors)
        SetColor(flag, colours.flagCounterColor);
    SetColor(_glimmer, colours.glimmerBackground);
    for (const Ref<SceneObject>& child : _glimmer->GetObject().Children()) {
        if (const Ref<Image> image = child->GetComponent<Image>())
            image->SetColor(colours.glimmerForeground);
    }
}

/// Greys a locked card, all but its lock and its restriction, which stay readable.
void EventRepresentationViewBehaviour::Darken(bool locked) {
    // The restriction icons take a material of their own instead of the greyscale one, and their
    // darkening comes from the colour that ShowColours sets. An open event goes through the same
    // loop, since the card may have been greyed for an earlier one.
    const Ref<SceneObject> restrictions = &_restrictionIcons->GetObject();
    for (const Ref<Graphic>& graphic : GetObject().GetComponentsInChildren<Graphic>(true)) {
        if (IsUnder(graphic->GetObject(), _lockedPanel))
            continue;
        if (IsUnder(graphic->GetObject(), restrictions))
            SetMaterial(*graphic, locked ? GradientMaterial : "");
        else
            SetMaterial(*graphic, locked ? GreyscaleMaterial : "");
    }
}

/// Special events show the cars that may enter, preferring the player's own, and a chapter's cards avoid showing one
/// car twice.
void EventRepresentationViewBehaviour::ShowCars(const EventData& event) {
    if (!_carRepresentation)
        return;
    // A reference to the career manager's own list, so what is pushed here is seen by the cards
    // filled later.
    std::vector<int64_t>& used = PlayerInventory::CareerManager()->carsUsedInEventPanels;
    const CarFilterCriteria restriction = event.CarRestrictions();
    // A restriction to one car leaves nothing to choose: that car is shown whether or not the
    // player holds it.
    if (restriction.Apn >= 1) {
        _carRepresentation->SetData(CarData(restriction.Apn, CarInstanceType::Physical));
        used.push_back(restriction.Apn);
        return;
    }

    std::vector<CarData> candidates = PlayerInventory::GetAllCarData(restriction);
    std::erase_if(candidates, [](const CarData& car) { return car.IsMixRewardCar(); });
    CarFilterCriteria heldFilter = restriction;
    // The same restriction narrowed to held cars, so held is the pool tried first and candidates
    // the fallback.
    heldFilter.States = HeldCarStates;
    std::vector<CarData> held = PlayerInventory::GetAllCarData(heldFilter);
    const size_t need = _additionalCarRepresentation ? 2 : 1;
    // Seeded by the career alone, so refilling a card with the same lists draws the same cars. Two
    // cards with equal lists would also draw alike, which is why daily events first remove the
    // cars already used.
    std::minstd_rand random(static_cast<unsigned>(event.Career()) + 1);

    if (event.IsDailyEvent()) {
        for (const int64_t apn : used) {
            RemoveFirstOf(candidates, apn, need);
            RemoveFirstOf(held, apn, need);
        }
    }

    std::optional<CarData> main;
    std::optional<CarData> second;
    if (!held.empty()) {
        const int index = Pick(random, held.size());
        main = held[static_cast<size_t>(index)];
        if (_additionalCarRepresentation) {
            // Read before the erase, which would otherwise change the answer. With two cars held,
            // one is left for the second picture; with one held, the second comes from the
            // candidates.
            const bool severalHeld = held.size() > 1;
            held.erase(held.begin() + index);
            if (severalHeld)
                second = held[static_cast<size_t>(Pick(random, held.size()))];
            else if (!candidates.empty())
                second = candidates[static_cast<size_t>(Pick(random, candidates.size()))];
        }
    } else if (!candidates.empty()) {
        const int index = Pick(random, candidates.size());
        main = candidates[static_cast<size_t>(index)];
        // At least two candidates are needed, because the first pick is erased before the second
        // draw and Pick cannot take an empty list.
        if (_additionalCarRepresentation && candidates.size() > 1) {
            candidates.erase(candidates.begin() + index);
            second = candidates[static_cast<size_t>(Pick(random, candidates.size()))];
        }
    }
    if (!main)
        return;
    if (second) {
        _additionalCarRepresentation->SetData(*second);
        used.push_back(second->APN());
    }
    _carRepresentation->SetData(*main);
    used.push_back(main->APN());
}

void EventRepresentationViewBehaviour::OnUpdate() {
    // The drawn number is halved to give the wait in seconds, so 7 means 3.5. The playing flag
    // keeps each frame from starting another routine during the wait.
    if (_shouldPlayAttract && !_isPlayingAttract)
        StartRoutine(PlayAttractAnim(static_cast<float>(Random::Range(6, 12)) * 0.5f));
}

void EventRepresentationViewBehaviour::OnDisable() {
    // Put away, it waits no longer for its next attract: its routines stop, now or as it goes out of the scene.
    StopAllRoutines();
    // A stopped routine never reaches the line that clears this flag, and while it stayed set
    // OnUpdate would start no new attract.
    _isPlayingAttract = false;
}

Routine EventRepresentationViewBehaviour::PlayAttractAnim(float delay) {
    // Set before the wait, so that the flag covers the delay as well as the start of the
    // animation. Without an animator it stays set, and OnUpdate starts no further waits until
    // OnDisable clears it.
    _isPlayingAttract = true;
    co_await Seconds{delay};
    if (_animAttract) {
        _animAttract->Play("Event_Attract");
        _isPlayingAttract = false;
    }
}

} // namespace Nimbra
