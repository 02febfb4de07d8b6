#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "carview/widgets/small_widgets.h"
#include "gamedata/careers/event_data.h"

namespace Engine {
class Animator;
}

namespace Nimbra {

class CarRepresentationViewBehaviour;
class EventCardColors;
class RestrictionIcons;

/// The card of one event in a chapter: its name, restriction, flags and lock, and for special events the cars that
/// can enter it. Only an open event can be pressed.
class EventRepresentationViewBehaviour : public RepresentationViewBehaviour<EventData> {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnUpdate() override;
    void OnDisable() override;
    /// Leaves the card as a fresh one would show the event, also when it showed it, or another, before.
    void SetData(EventData event) override;

    Routine PlayAttractAnim(float delay);

private:
    void ShowCars(const EventData& event);
    void ShowColours(const EventData& event, bool complete, bool locked);
    void Darken(bool locked);

    Ref<Text> _nameText;
    Ref<Text> _descriptionText;
    PanelText _flags;
    std::vector<Ref<Image>> _flagColors;
    Ref<SceneObject> _flagIconDigital;
    Ref<SceneObject> _flagIconPhysical;
    Ref<SceneObject> _lockedPanel;
    Ref<Text> _trackText;
    Ref<Image> _featureImage;
    Ref<Image> _eventPanel;
    Ref<Image> _eventPanelComplete;
    Ref<RestrictionIcons> _restrictionIcons;
    Ref<SceneObject> _prPlusIcon;
    Ref<CarRepresentationViewBehaviour> _carRepresentation;
    Ref<CarRepresentationViewBehaviour> _additionalCarRepresentation;
    Ref<SceneObject> _starterKitIcon;
    Ref<SceneObject> _starterKitPanel;
    Ref<SceneObject> _starterKitCircle;
    Ref<Image> _gradientObject;
    float _lockedDarkScale = 0.7f;
    Ref<Image> _glimmer;
    Ref<Animator> _animAttract;
    Ref<EventCardColors> _eventIncomplete;
    Ref<EventCardColors> _eventComplete;
    /// The open and finished panels' colours in the template, for an event without colours of its own.
    std::optional<std::pair<Color, Color>> _authoredPanels;
    /// Whether the card plays its attract at all; it does only while its event is open and has no flags yet.
    bool _attracts = true;
    bool _shouldPlayAttract = true;
    bool _isPlayingAttract = false;
};

} // namespace Nimbra
