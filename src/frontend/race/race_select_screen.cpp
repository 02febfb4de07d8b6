/*
 * Builds the race map of the selected event and turns a press on a race card into the stored race
 * and track. The controller reads the event ID from the DataManager, the view instantiates that
 * event's layout, and RaceMapBehaviour puts a card on each node that has a race. A press travels
 * from the card through the map and the view's RaceSelected event to the controller, which stores
 * the race ID and updates Play, the locked button and the side bar. The controller subscribes
 * before the map makes its first automatic pick, so that pick takes the same path as a press.
 */
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/view_parts.h"
#include "frontend/context/frontend_screen_controller.h"
#include "frontend/race/race_card.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "race/track/i_race.h"

namespace Nimbra {

/// One node of a race map: the place of a race card, and the connector drawn to the next node.
struct RaceMapItem {
    void Bind(Fields& fields) {
        fields.Optional("Locator", Locator);
        fields.Optional("ConnectionToNext", ConnectionToNext);
    }

    /// A node holds its race when its locator has exactly that one child.
    bool HasRace() const { return Locator && Locator->ChildCount() == 1; }
    // Null when the node holds no card, or when its single child lacks the component; callers
    // check for both at once.
    Ref<RaceRepresentationViewBehaviour> Race() const {
        return HasRace() ? Locator->Child(0)->GetComponent<RaceRepresentationViewBehaviour>() : nullptr;
    }
    // RefreshMap calls this just for nodes without a race, so cards already in place are kept
    // across refreshes.
    void SetRaceObject(const std::shared_ptr<Template>& card) const {
        if (!Locator)
            return;
        if (Locator->ChildCount() > 0)
            Destroy(Locator->Child(0));
        RectTransform& rect = Instantiate(card, Locator)->GetRect();
        // A centred pivot lets the selection scale enlarge the card evenly on all sides instead of
        // pushing it away from the node.
        rect.SetPivot({0.5f, 0.5f});
        rect.SetAnchoredPosition({0, 0});
    }
    bool Visible() const { return Locator && Locator->ActiveSelf(); }
    void SetVisible(bool visible) const { Show(Locator, visible); }
    bool ConnectionVisible() const { return ConnectionToNext && ConnectionToNext->ActiveSelf(); }
    void SetConnectionVisible(bool visible) const { Show(ConnectionToNext, visible); }
    void SetConnectionColour(Color colour) const {
        if (!ConnectionToNext)
            return;
        for (const Ref<Image>& image : ConnectionToNext->GetComponentsInChildren<Image>(true)) {
            image->SetColor(colour);
            image->GetObject().SetInputBlockedBy(*image, true);
        }
    }
    Vec2 AnchoredPosition() const { return Locator ? Locator->GetRect().AnchoredPosition() : Vec2(0); }
    void SetAnchoredPosition(Vec2 position) const {
        if (Locator)
            Locator->GetRect().SetAnchoredPosition(position);
    }

    Ref<SceneObject> Locator;
    Ref<SceneObject> ConnectionToNext;
};

/// The races of an event as nodes joined by connectors, one race card on each.
class RaceMapBehaviour : public Component {
public:
    void Bind(Fields& fields) override {
        fields.Optional("_raceItems", _raceItems);
        fields.Required("_raceCardTemplate", _raceCardTemplate);
        fields.Optional("_connectionsContainer", _connectionsContainer);
        fields.Optional("_racesContainer", _racesContainer);
        fields.Optional("_availableConnectionColor", _availableConnectionColor);
        fields.Optional("_unavilableConnectionColor", _unavilableConnectionColor);
        fields.Optional("_selectedScale", _selectedScale);
    }

    // Has to run before RefreshMap, SelectFirstAvailable or LastSelectedRacePosition, which read
    // _event without checking that it is set.
    void SetEvent(EventData event) {
        _event = std::move(event);
        RefreshMap();
    }
    const std::optional<EventData>& Event() const { return _event; }

    // Pairs node i with race i. With 5 nodes and 3 races, nodes 0 to 2 are shown, connectors
    // follow nodes 0 and 1, and nodes 3 and 4 are hidden. Races beyond the last node get no card.
    void RefreshMap() {
        const std::vector<RaceData>& races = _event->Races();
        const size_t count = races.size();
        for (size_t i = 0; i < _raceItems.size(); ++i) {
            const RaceMapItem& item = _raceItems[i];
            if (i + 1 > count) {
                item.SetVisible(false);
                item.SetConnectionVisible(false);
                continue;
            }
            if (!item.HasRace())
                item.SetRaceObject(_raceCardTemplate);
            item.SetVisible(true);
            // The node of the last race has nothing to lead to, so its connector stays hidden even
            // if the layout has further nodes.
            item.SetConnectionVisible(i + 1 < count);
            const Ref<RaceRepresentationViewBehaviour> card = item.Race();
            if (!card)
                continue;
            card->SetData(races[i]);
            // A connector takes its colour from the race it leaves, not the one it reaches:
            // finishing race i lights the way to race i + 1.
            item.SetConnectionColour(races[i].Finished() ? _availableConnectionColor : _unavilableConnectionColor);
            // A kept card still carries the handler of the previous refresh; removing it first
            // stops one press from being reported twice.
            card->OnPressed.RemoveAll(this);
            card->OnPressed.Add(this, &RaceMapBehaviour::OnRacePressed);
        }
    }

    // Goes through OnRacePressed, so the highlight and the event are the same as for a press. If
    // no card shows the latest available race, nothing is selected.
    void SelectFirstAvailable() {
        const std::string latest = _event->LatestAvailableRace().ID();
        for (const RaceMapItem& item : _raceItems) {
            if (const auto card = item.Race(); card && card->HasData() && card->Data().ID() == latest)
                return OnRacePressed(*card);
        }
    }

    void OnRacePressed(GridLayoutItemBehaviour& item) {
        // A second press on the selected card raises no event.
        if (_selectedRace.Get() == &item)
            return;
        if (_selectedRace)
            _selectedRace->GetObject().SetLocalScale(Vec3(1));
        // The event hands over the grid item's base type, and the race data is reachable only
        // through the derived card.
        auto* race = dynamic_cast<RaceRepresentationViewBehaviour*>(&item);
        if (!race)
            return;
        _selectedRace = race;
        race->GetObject().SetLocalScale(Vec3(_selectedScale));
        OnRaceSelected(race->Data());
    }

    // This is a screen position, whereas LastRacePosition is anchored within the map; the two must
    // not be mixed in one calculation.
    Vec2 FirstRacePosition() const { return WorldPositionOf(_raceItems.empty() ? nullptr : &_raceItems.front()); }
    Vec2 LastRacePosition() const {
        // Searches backwards because RefreshMap hides the unused nodes at the end, so the first
        // visible one found belongs to the last race.
        for (auto item = _raceItems.rbegin(); item != _raceItems.rend(); ++item) {
            if (item->Visible())
                return item->AnchoredPosition();
        }
        return Vec2(0);
    }
    /// Where the latest open race is, or the first node when no node shows it.
    Vec2 LastSelectedRacePosition() const {
        const std::string latest = _event->LatestAvailableRace().ID();
        for (const RaceMapItem& item : _raceItems) {
            if (const auto card = item.Race(); card && card->HasData() && card->Data().ID() == latest)
                return WorldPositionOf(&item);
        }
        return FirstRacePosition();
    }

    Nimbra::Event<RaceData> OnRaceSelected;

private:
    static Vec2 WorldPositionOf(const RaceMapItem* item) {
        return item && item->Locator ? item->Locator->GetRect().ScreenPosition() : Vec2(0);
    }

    Ref<RaceRepresentationViewBehaviour> _selectedRace;
    std::vector<RaceMapItem> _raceItems;
    std::shared_ptr<Template> _raceCardTemplate;
    Ref<SceneObject> _connectionsContainer;
    Ref<SceneObject> _racesContainer;
    Color _availableConnectionColor{1, 1, 1, 1};
    Color _unavilableConnectionColor{0, 0, 0, 1};
    float _selectedScale = 1.2f;
    std::optional<EventData> _event;
};

REGISTER_COMPONENT(RaceMapBehaviour);

class RaceSelectScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        UIScreenViewBehaviour::Bind(fields);
        fields.Required("_playButton", _playButton);
        fields.Optional("_lockedButton", _lockedButton);
        fields.Required("_scrollContainer", _scrollContainer);
        fields.Optional("_raceSideBar", _raceSideBar);
        fields.Required("_raceMapScrollRect", _raceMapScrollRect);
        fields.Optional("_raceLayoutPadding", _raceLayoutPadding);
        fields.Optional("_scrollSpeed", _scrollSpeed);
        fields.Optional("_autoScrollTime", _autoScrollTime);
    }

    // Runs the automatic scroll until its time is up, not until it arrives.
    void OnUpdate() override {
        if (!_autoScroll)
            return;
        RectTransform& container = *_scrollContainer;
        // Starts from the current position each frame, so it covers a share of the remaining
        // distance and slows towards the end. At speed 1 and a frame of 0.02 s, that share is 2%.
        const float x = Math::Lerp(container.ScreenPosition().x, _destinationPosition, Time::Delta() * _scrollSpeed);
        container.SetScreenPosition({x, container.ScreenPosition().y});
        // At the right end there is nothing further to show: the position is held at 1, and
        // zeroing the time ends the scroll in this same frame.
        if (_raceMapScrollRect->NormalisedPosition().x >= 1) {
            _raceMapScrollRect->SetHorizontalPosition(1);
            _autoScrollTimeLeft = 0;
        }
        _autoScrollTimeLeft -= Time::Delta();
        _autoScroll = _autoScrollTimeLeft > 0;
    }

    // An event without a layout leaves RaceMap null, which the controller checks before each use.
    void SetupRaceMap(EventData event) {
        const std::shared_ptr<Template> layout = event.RaceMapLayout();
        if (!layout)
            return;
        RectTransform& content = _raceMapScrollRect->Content();
        const Ref<SceneObject> map = Instantiate(layout, &content.GetObject());
        RaceMap = map->GetComponent<RaceMapBehaviour>();
        // Forwards picks through the view's own event, so the controller can subscribe before the
        // map exists.
        RaceMap->OnRaceSelected.Add(this, [this](RaceData race) { RaceSelected(std::move(race)); });
        RaceMap->SetEvent(std::move(event));

        RectTransform& mapRect = map->GetRect();
        // The map starts to the right of the side bar. With the bar at x 0 and 400 wide, and a
        // padding of 200, the map sits at 600; a last race at 1800 then makes the content 600 +
        // 1800 + 200 = 2600 wide.
        const float sideBarEnd =
            _raceSideBar ? _raceSideBar->GetRect().AnchoredPosition().x + _raceSideBar->GetRect().Size().x : 0;
        mapRect.SetAnchoredPosition({sideBarEnd + _raceLayoutPadding, mapRect.AnchoredPosition().y});
        // Relies on SetEvent having run above, since LastRacePosition looks for visible nodes.
        content.SetSize(
            {mapRect.AnchoredPosition().x + RaceMap->LastRacePosition().x + _raceLayoutPadding, mapRect.Size().y});
    }

    void AutoScrollTo(float distance) {
        _autoScroll = true;
        const RectTransform& container = *_scrollContainer;
        // The wider the container, the larger the part of the distance it moves. At a width of
        // 3840 the factor is 1.25 - 0.5 = 0.75, so a distance of 400 shifts the container 300 to
        // the left; at 1920 the factor is 0.25.
        _destinationPosition = container.ScreenPosition().x - (1.25f - 1920 / container.Size().x) * distance;
        _autoScrollTimeLeft = _autoScrollTime;
    }

    bool CanPlay() const { return _playButton->Interactable(); }
    void SetCanPlay(bool canPlay) { _playButton->SetInteractable(canPlay); }

    Event<RaceData> RaceSelected;
    Ref<Button> _playButton;
    Ref<Button> _lockedButton;
    Ref<RectTransform> _scrollContainer;
    Ref<RaceRepresentationViewBehaviour> _raceSideBar;
    Ref<ScrollView> _raceMapScrollRect;
    float _raceLayoutPadding = 200;
    Ref<RaceMapBehaviour> RaceMap;

private:
    bool _autoScroll = false;
    float _destinationPosition = 0;
    float _autoScrollTimeLeft = 0;
    float _scrollSpeed = 1;
    float _autoScrollTime = 2;
};

/// The race map of the selected event: a pick shows the race on the side bar, and Play takes an open one on to the
/// choice of a car.
class RaceSelectScreenController : public ScanningScreenController<RaceSelectScreenViewBehaviour> {
protected:
    void OnInitView() override {
        // Play stays off until OnRaceSelected reports a race that can be raced, which also covers
        // the case of no stored event.
        View->SetCanPlay(false);
        View->RaceSelected.Add(this, &RaceSelectScreenController::OnRaceSelected);
        if (const std::optional<std::string> event = DataManager::global().TryGet(Keys::SELECTED_EVENT)) {
            View->SetupRaceMap(PlayerInventory::CareerManager()->GetEventData(*event));
            if (View->RaceMap)
                View->RaceMap->SelectFirstAvailable();
        }
        View->_playButton->OnClick.Add(this, &RaceSelectScreenController::OnPlay);
    }

    void OnActivationEnd() override {
        ScanningScreenController::OnActivationEnd();
        // OnPlay raises this flag; left set, it would make the screen ignore picks when it is
        // shown again.
        isLoadingRace = false;
        // Both positions are screen positions, so their difference is how far the latest open race
        // lies from the first node.
        if (View->RaceMap)
            View->AutoScrollTo(View->RaceMap->LastSelectedRacePosition().x - View->RaceMap->FirstRacePosition().x);
    }

private:
    void OnRaceSelected(RaceData race) {
        // After Play, a late press must not replace the stored race while the screen is changing.
        if (isLoadingRace)
            return;
        const bool canPlay = race.CanRace();
        View->SetCanPlay(canPlay);
        // Stored even when the race is locked; in that case Play is hidden, so OnPlay cannot be
        // reached by its button.
        DataManager::global().Set(Keys::SELECTED_RACE, race.ID());
        View->_playButton->GetObject().SetActive(canPlay);
        Show(View->_lockedButton, !canPlay);
        if (View->_raceSideBar) {
            View->_raceSideBar->GetObject().SetActive(true);
            View->_raceSideBar->SetData(race);
        }
    }

    // Works from the stored race ID instead of the card. If the catalogue has no such race,
    // SELECTED_TRACK_SECTION is left untouched and the screen still changes.
    void OnPlay() {
        isLoadingRace = true;
        DataManager& blackboard = DataManager::global();
        const std::string raceId = blackboard.TryGet(Keys::SELECTED_RACE).value_or("");
        if (const CareerRaceDefinition* race = Catalogue().CareerRaces.Find(raceId)) {
            auto track = Resources::Load<Gameplay::IRace>(_raceDefinitionsFolderPath + race->Track);
            // A track whose definition fails to load is replaced by the default one, looked up in
            // the same folder.
            if (!track)
                track = Resources::Load<Gameplay::IRace>(_raceDefinitionsFolderPath + _defaultTrackName);
            blackboard.Set(Keys::SELECTED_TRACK_SECTION, track);
        }
        TransitionScreen(UIActions::SetScreen, ScreenEnums::PRE_RACE_CAR_SELECT);
    }

    std::string _defaultTrackName = "VastwayRace1";
    std::string _raceDefinitionsFolderPath = "Definitions/RaceDefinitions/";
    bool isLoadingRace = false;
};

REGISTER_SCREEN(RaceSelectScreenViewBehaviour, RaceSelectScreenController);

} // namespace Nimbra
