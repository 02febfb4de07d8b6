/*
 * Fills the announcement pages, one template for each kind of definition. Bind connects a template
 * to the parts of its view; Initialize then casts the definition to the kind it expects, returns
 * early on another kind, and otherwise puts texts, pictures and timers in place. The showdown page
 * ignores its definition and reads the live showdown. Only the mix page goes on working
 * afterwards: Update follows its pagination, and NextPage decides whether a press turns the page
 * or finishes.
 */
#include "progression/announcements/announcement_pages.h"

#include "app/ui/screen_enums.h"
#include "app/ui/widgets/pagination_dot_controller.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_card.h"
#include "gamedata/announcements/generic_announcement_manager.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "gamedata/missions/targeted_missions_manager.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "progression/announcements/announcements_timer.h"
#include "progression/announcements/new_mix_cars.h"

namespace Nimbra {
namespace {

/// Keeps the template's own picture where the announcement names none.
void SetSpriteIfGiven(const Ref<Image>& image, const Sprite& sprite) {
    // The image may be unbound, since the views' pictures are optional, and the sprite may be
    // absent from the data.
    if (image && sprite)
        image->SetSprite(sprite);
}

/// The player's own car of the model where they have one, such as a car just won; otherwise the model's card.
CarData AsThePlayerHasIt(int64_t apn) {
    // Asks for digital instances of this model only. Where there are several, the first one
    // returned is shown.
    std::vector<CarData> owned =
        PlayerInventory::GetAllCarData({.IsInstance = true, .InstanceTypes = {CarInstanceType::Digital}, .Apn = apn});
    return owned.empty() ? CarData(apn, CarInstanceType::Digital) : std::move(owned.front());
}

} // namespace

REGISTER_COMPONENT(GenericAnnouncementTemplate);
REGISTER_COMPONENT(MixTemplate);
REGISTER_COMPONENT(SingleCarTargetedMissionsTemplate);
REGISTER_COMPONENT(MultiCarTargetedMissionsTemplate);
REGISTER_COMPONENT(SchoolsOutTemplate);
REGISTER_COMPONENT(ShowdownTemplate);

// The Android text wins, and the iOS one stands in when there is none. With both empty the result
// is an empty key.
std::string BodyKeyOf(const AnnouncementTemplateDefinition& definition) {
    return definition.BodyLocKeyAndroid.empty() ? definition.BodyLocKeyIOS : definition.BodyLocKeyAndroid;
}

void AnnouncementTemplateBehaviour::Bind(Fields& fields) {
    // The one part that every page must have. The templates bind their other parts as optional,
    // and so test a part before calling a method on it.
    fields.Required("_continue", _continue);
}

void GenericAnnouncementTemplate::Bind(Fields& fields) {
    AnnouncementTemplateBehaviour::Bind(fields);
    fields.Optional("_title", _title);
    fields.Optional("_header", _header);
    fields.Optional("_body", _body);
    fields.Optional("_claim", _claim);
    fields.Optional("_gotoButton", _gotoButton);
    fields.Optional("_gotoButtonText", _gotoButtonText);
    fields.Optional("_newFlag", _newFlag);
    fields.Optional("_keyArt", _keyArt);
    fields.Optional("_bodyMaskParent", _bodyMaskParent);
    fields.Optional("_bodyMask1", _bodyMask1);
    fields.Optional("_bodyMask2", _bodyMask2);
    fields.Optional("_announcementIdText", _announcementIdText);
}

void GenericAnnouncementTemplate::Initialize(const std::shared_ptr<AnnouncementTemplateDefinition>& definition,
                                             const AnnouncementScreenDependencies&) {
    // A definition of another kind leaves the page as the view made it, and GetScreenIdentifier
    // then returns an empty name.
    _definition = std::dynamic_pointer_cast<GenericAnnouncementDefinition>(definition);
    if (!_definition)
        return;
    _announcementId = _definition->AnnouncementId;
    _rewards = _definition->Rewards;
    // These texts are not keys, so they do not go through Localise as on the other pages.
    SetText(_title, _definition->Title);
    SetText(_header, _definition->Header);
    SetText(_body, _definition->Body);

    // Exactly one of the two buttons is shown: with rewards the player claims, without them they
    // continue.
    const bool claimable = !_rewards.empty();
    Show(_claim, claimable);
    Show(_continue, !claimable);

    // A link to a screen that this game lacks would lead nowhere: its button goes.
    const bool linksToScreen = ParseEnum<ScreenEnums>(_definition->DeepLinkScreenId).has_value();
    // The button needs both a screen that ScreenEnums knows and a label: a known screen with an
    // empty label still hides it.
    Show(_gotoButton, linksToScreen && !_definition->DeepLinkLoc.empty());
    if (linksToScreen)
        SetText(_gotoButtonText, _definition->DeepLinkLoc);

    Show(_newFlag, true);
    SetSpriteIfGiven(_keyArt, _definition->KeyArt);
    // Both mask images take the same picture. Without one their parent is hidden, so no unmasked
    // frame is left behind.
    if (_definition->BodyMask) {
        SetSpriteIfGiven(_bodyMask1, _definition->BodyMask);
        SetSpriteIfGiven(_bodyMask2, _definition->BodyMask);
    }
    Show(_bodyMaskParent, static_cast<bool>(_definition->BodyMask));
    Show(_announcementIdText, false);
}

void GenericAnnouncementTemplate::OnDestroy() {
    // The pictures belong to the announcement record, or to the common bundles; the page only forgets them.
    _definition = nullptr;
}

// Gives the name as the definition spells it, even one that ScreenEnums does not know and whose
// button Initialize hid. Empty before Initialize and after OnDestroy.
std::string GenericAnnouncementTemplate::GetScreenIdentifier() const {
    return _definition ? _definition->DeepLinkScreenId : "";
}

void MixTemplate::Bind(Fields& fields) {
    AnnouncementTemplateBehaviour::Bind(fields);
    fields.Optional("_rightKeyArtImage", _rightKeyArtImage);
    fields.Optional("_title", _title);
    fields.Optional("_subTitle", _subTitle);
    fields.Optional("_body", _body);
    fields.Optional("_baseCarRepresentation", _baseCarRepresentation);
    fields.Optional("_baseCarNameContainer", _baseCarNameContainer);
    fields.Optional("_carListContainer", _carListContainer);
    fields.Optional("_newMixCarGrid", _newMixCarGrid);
    fields.Optional("_pageOneInfo", _pageOneInfo);
    fields.Optional("_pageTwoInfo", _pageTwoInfo);
    fields.Optional("_pagination", _pagination);
}

void MixTemplate::Initialize(const std::shared_ptr<AnnouncementTemplateDefinition>& definition,
                             const AnnouncementScreenDependencies&) {
    // The cast comes before any part is touched, so a definition of another kind changes nothing.
    const auto mix = std::dynamic_pointer_cast<MixDefinition>(definition);
    if (!mix)
        return;
    SetText(_title, Localise(mix->TitleLocKey));
    SetText(_subTitle, Localise(mix->SubTitleLocKey));
    SetText(_body, Localise(BodyKeyOf(*mix)));
    SetSpriteIfGiven(_rightKeyArtImage, mix->MixKeyArt);
    // Starts from the dot that is lit now, so that Update reacts only to a real turn of the page.
    // Without pagination the page stays at 0.
    _currentPage = _pagination ? _pagination->DotToHighlight() : 0;
    Show(_pageTwoInfo, false);
    // The predicate picks cars of the active mix, so the cars come from the player's current game
    // data and not from the definition.
    NewMixCars::Build(NewMixCars::Choose(&CarData::IsCarInActiveMix), _baseCarRepresentation, _newMixCarGrid,
                      _baseCarNameContainer, _carListContainer);
}

void MixTemplate::Update() {
    // Runs repeatedly but touches the view only when the lit dot has changed.
    if (!_pagination || _pagination->DotToHighlight() == _currentPage)
        return;
    _currentPage = _pagination->DotToHighlight();
    Show(_pageOneInfo, _currentPage == 0);
    Show(_pageTwoInfo, _currentPage == 1);
    // Stays true once set. Going from dot 0 to 1 shows the second page and sets it; going back to
    // 0 shows the first page again, but NextPage will still finish.
    _sawLastPage = _sawLastPage || _currentPage == 1;
}

// True means that the press turned the page, false that the caller should treat it as the one that
// finishes. On a fresh first page it scrolls by one and returns true; a second press during that
// scroll finds the heading at 1 and returns false. Without pagination there is nothing to turn, so
// the first press finishes.
bool MixTemplate::NextPage() {
    // A press while the cars still slide in, before their dot lights, is the press that finishes: the turn to them
    // is already under way.
    if (_sawLastPage || !_pagination || _pagination->PageHeadingFor() >= 1)
        return false;
    _pagination->MoveScrollerExternal(1);
    return true;
}

void SingleCarTargetedMissionsTemplate::Bind(Fields& fields) {
    AnnouncementTemplateBehaviour::Bind(fields);
    fields.Optional("_carImage", _carImage);
    fields.Optional("_leftBackGroundImages", _leftBackGroundImages);
    fields.Optional("_title", _title);
    fields.Optional("_subTitle", _subTitle);
    fields.Optional("_body", _body);
    fields.Optional("_uniqueCarDetail", _uniqueCarDetail);
    fields.Optional("_carManufacturer", _carManufacturer);
    fields.Optional("_carName", _carName);
    fields.Optional("_stars", _stars);
    fields.Optional("_timer", _timer);
    fields.Optional("_animator", _animator);
}

// Shows the event's own texts and pictures, but takes the end time from TargetedMissionsManager,
// as the page for several cars does.
void SingleCarTargetedMissionsTemplate::Initialize(const std::shared_ptr<AnnouncementTemplateDefinition>& definition,
                                                   const AnnouncementScreenDependencies&) {
    const auto event = std::dynamic_pointer_cast<SingleCarTargetedMissionsDefinition>(definition);
    if (!event)
        return;
    // The state's name comes from data, so it is played only if this animator has it; otherwise
    // the page keeps its current look.
    if (_animator && !event->StyleID.empty() && _animator->HasState(event->StyleID))
        _animator->Play(event->StyleID);
    SetSpriteIfGiven(_carImage, event->CarImage);
    // Each of the background images gets the same picture.
    for (const Ref<Image>& image : _leftBackGroundImages)
        SetSpriteIfGiven(image, event->LeftBackground);
    SetText(_title, Localise(event->TitleLocKey));
    SetText(_subTitle, Localise(event->SubTitleLocKey));
    // Without a key the body is hidden, and no empty key is looked up.
    Show(_body, !event->BodyLocKeyIOS.empty());
    if (!event->BodyLocKeyIOS.empty())
        SetText(_body, Localise(event->BodyLocKeyIOS));
    // Either key is enough to show the car's details; the missing one leaves its text blank. With
    // only CarNameLocKey given, the name appears under an empty manufacturer. The stars belong to
    // these details and are set only with them.
    const bool namesCar = !event->CarManufacturerLocKey.empty() || !event->CarNameLocKey.empty();
    Show(_uniqueCarDetail, namesCar);
    if (namesCar) {
        SetText(_carManufacturer, event->CarManufacturerLocKey.empty() ? "" : Localise(event->CarManufacturerLocKey));
        SetText(_carName, event->CarNameLocKey.empty() ? "" : Localise(event->CarNameLocKey));
        ShowFirst(_stars, event->StarCount);
    }
    if (_timer)
        _timer->SetEndTime(TargetedMissionsManager::EventEndTime());
}

void MultiCarTargetedMissionsTemplate::Bind(Fields& fields) {
    AnnouncementTemplateBehaviour::Bind(fields);
    fields.Optional("_rightBackGround", _rightBackGround);
    fields.Optional("_leftBackGroundImages", _leftBackGroundImages);
    fields.Optional("_title", _title);
    fields.Optional("_subTitle", _subTitle);
    fields.Optional("_cars", _cars);
    fields.Optional("_timer", _timer);
}

// Car names are shown as written, without Localise. The view's texts set the limit: with four
// texts, two names leave two texts blank, and a fifth name would not appear.
void MultiCarTargetedMissionsTemplate::Initialize(const std::shared_ptr<AnnouncementTemplateDefinition>& definition,
                                                  const AnnouncementScreenDependencies&) {
    const auto event = std::dynamic_pointer_cast<MultiCarTargetedMissionsDefinition>(definition);
    if (!event)
        return;
    SetSpriteIfGiven(_rightBackGround, event->RightBackground);
    for (const Ref<Image>& image : _leftBackGroundImages)
        SetSpriteIfGiven(image, event->LeftBackground);
    SetText(_title, Localise(event->TitleLocKey));
    SetText(_subTitle, Localise(event->SubTitleLocKey));
    // Texts beyond the names given stay blank.
    for (size_t i = 0; i < _cars.size(); ++i)
        SetText(_cars[i], i < event->CarNames.size() ? event->CarNames[i] : "");
    // The timer is an optional part, so it is tested before use.
    if (_timer)
        _timer->SetEndTime(TargetedMissionsManager::EventEndTime());
}

void SchoolsOutTemplate::Bind(Fields& fields) {
    AnnouncementTemplateBehaviour::Bind(fields);
    fields.Optional("_title", _title);
    fields.Optional("_subTitle", _subTitle);
    fields.Optional("_body", _body);
    fields.Optional("_bonusBody", _bonusBody);
    fields.Optional("_stars", _stars);
    fields.Optional("_timer", _timer);
    fields.Optional("_carRepresentationViewBehaviour", _carRepresentationViewBehaviour);
    fields.Optional("_background", _background);
}

// Combines the definition's texts and pictures with two things from the player's inventory: the
// end time and the player's own car.
void SchoolsOutTemplate::Initialize(const std::shared_ptr<AnnouncementTemplateDefinition>& definition,
                                    const AnnouncementScreenDependencies&) {
    const auto bonus = std::dynamic_pointer_cast<SchoolsOutDefinition>(definition);
    if (!bonus)
        return;
    SetText(_title, Localise(bonus->TitleLocKey));
    SetText(_subTitle, Localise(bonus->SubTitleLocKey));
    SetText(_body, Localise(BodyKeyOf(*bonus)));
    SetText(_bonusBody, Localise(bonus->BonusBodyLocKey));
    ShowFirst(_stars, bonus->StarCount);
    // The end comes from a server setting, so the definition itself carries no date.
    if (_timer)
        _timer->SetEndTime(PlayerInventory::GetSettingServerTime(Settings::SchoolsOutEndTimeUTC));
    // Zero is the APN's default and means that no car was given; the view then keeps what it had.
    if (_carRepresentationViewBehaviour && bonus->APN != 0)
        _carRepresentationViewBehaviour->SetData(AsThePlayerHasIt(bonus->APN));
    SetSpriteIfGiven(_background, bonus->Background);
}

void ShowdownTemplate::Bind(Fields& fields) {
    AnnouncementTemplateBehaviour::Bind(fields);
    fields.Optional("_subtitle_1", _subtitle_1);
    fields.Optional("_subtitle_2", _subtitle_2);
    fields.Optional("_showdownRepresentationViewBehaviour", _showdownRepresentationViewBehaviour);
    fields.Optional("_showdownTeamRepresentationViewBehaviourPanel", _showdownTeamRepresentationViewBehaviourPanel);
}

// The definition is left unnamed because nothing on this page comes from it. Without a showdown
// manager the page stays as the view made it.
void ShowdownTemplate::Initialize(const std::shared_ptr<AnnouncementTemplateDefinition>&,
                                  const AnnouncementScreenDependencies&) {
    const auto& showdowns = PlayerInventory::ShowdownManager();
    if (!showdowns)
        return;
    const ShowdownData showdown(showdowns->ActiveShowdown());
    // The view gets the whole showdown here, and the team panel below only the leading side.
    if (_showdownRepresentationViewBehaviour)
        _showdownRepresentationViewBehaviour->SetData(showdown);
    const ShowdownInstanceData& instance = showdowns->ActiveShowdown();
    // The comparison is strict, so a tie goes to team B: 12 to 10 shows team A, 10 to 10 shows
    // team B.
    const ShowdownTeamData leader =
        instance.TeamA.Score > instance.TeamB.Score ? showdown.TeamAData() : showdown.TeamBData();
    if (_showdownTeamRepresentationViewBehaviourPanel)
        _showdownTeamRepresentationViewBehaviourPanel->SetData(leader);
    // The leader's name, in capitals, is filled into the localised sentence.
    SetText(_subtitle_1, Localise(Strings("SHOWDOWN_ANNOUNCEMENT_END_1"), ToUpper(leader.Name())));
    // The prize is for those who took a side: one who has not is asked to, one who has is told what points do.
    switch (showdowns->GetShowdownState()) {
    case ShowdownManager::State::FinishedClaimable:
        SetText(_subtitle_2, Localise(Strings("SHOWDOWN_ANNOUNCEMENT_END_3")));
        break;
    case ShowdownManager::State::ActiveTeamSelected:
        SetText(_subtitle_2, Localise(Strings("SHOWDOWN_ANNOUNCEMENT_TeamSelected")));
        break;
    // Every state other than the two above ends here, with the request to pick a side.
    default:
        SetText(_subtitle_2, Localise(Strings("SHOWDOWN_Card_PickSide")));
        break;
    }
}

} // namespace Nimbra
