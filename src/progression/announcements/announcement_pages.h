#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "gamedata/showdowns/showdown_data.h"
#include "progression/announcements/announcement_definitions.h"
#include "progression/announcements/announcement_template_behaviour.h"

namespace Engine {
class Animator;
class Image;
class Text;
} // namespace Engine

namespace Nimbra {

class AnnouncementsTimer;
class CarRepresentationViewBehaviour;
class GridLayoutViewBehaviour;
class PaginationDotController;

/// The page of an announcement that the server sent: its texts as they came, its pictures, and a claim button for its
/// rewards or a button that leads to another screen.
class GenericAnnouncementTemplate : public AnnouncementTemplateBehaviour {
public:
    void Bind(Fields& fields) override;
    void OnDestroy() override;
    void Initialize(const std::shared_ptr<AnnouncementTemplateDefinition>& definition,
                    const AnnouncementScreenDependencies& dependencies) override;

    const std::string& AnnouncementId() const { return _announcementId; }
    const std::vector<RewardData>& Rewards() const { return _rewards; }
    Ref<Button> GotoButton() const { return _gotoButton; }
    Ref<Text> GotoButtonText() const { return _gotoButtonText; }
    Ref<Button> GetClaimButton() const { return _claim; }
    /// The screen that the go-to button leads to.
    std::string GetScreenIdentifier() const;

private:
    Ref<Text> _title;
    Ref<Text> _header;
    Ref<Text> _body;
    Ref<Button> _claim;
    Ref<Button> _gotoButton;
    Ref<Text> _gotoButtonText;
    Ref<SceneObject> _newFlag;
    Ref<Image> _keyArt;
    Ref<SceneObject> _bodyMaskParent;
    Ref<Image> _bodyMask1;
    Ref<Image> _bodyMask2;
    Ref<Text> _announcementIdText;

    std::string _announcementId;
    std::vector<RewardData> _rewards;
    std::shared_ptr<GenericAnnouncementDefinition> _definition;
};

/// The two pages of a new mix: its art and texts, then its new cars with their names.
class MixTemplate : public AnnouncementTemplateBehaviour {
public:
    void Bind(Fields& fields) override;
    void Initialize(const std::shared_ptr<AnnouncementTemplateDefinition>& definition,
                    const AnnouncementScreenDependencies& dependencies) override;
    /// The first press of continue turns to the cars, unless the player has been there or they are on their way.
    bool NextPage() override;
    void Update() override;

private:
    Ref<Image> _rightKeyArtImage;
    Ref<Text> _title;
    Ref<Text> _subTitle;
    Ref<Text> _body;
    std::shared_ptr<Template> _baseCarRepresentation;
    std::shared_ptr<Template> _baseCarNameContainer;
    Ref<SceneObject> _carListContainer;
    Ref<SceneObject> _newMixCarGrid;
    Ref<SceneObject> _pageOneInfo;
    Ref<SceneObject> _pageTwoInfo;
    Ref<PaginationDotController> _pagination;

    int _currentPage = 0;
    bool _sawLastPage = false;
};

/// A targeted-missions event around one car.
class SingleCarTargetedMissionsTemplate : public AnnouncementTemplateBehaviour {
public:
    void Bind(Fields& fields) override;
    void Initialize(const std::shared_ptr<AnnouncementTemplateDefinition>& definition,
                    const AnnouncementScreenDependencies& dependencies) override;

private:
    Ref<Image> _carImage;
    std::vector<Ref<Image>> _leftBackGroundImages;
    Ref<Text> _title;
    Ref<Text> _subTitle;
    Ref<Text> _body;
    Ref<SceneObject> _uniqueCarDetail;
    Ref<Text> _carManufacturer;
    Ref<Text> _carName;
    std::vector<Ref<SceneObject>> _stars;
    Ref<AnnouncementsTimer> _timer;
    Ref<Animator> _animator;
};

/// A targeted-missions event around several cars.
class MultiCarTargetedMissionsTemplate : public AnnouncementTemplateBehaviour {
public:
    void Bind(Fields& fields) override;
    void Initialize(const std::shared_ptr<AnnouncementTemplateDefinition>& definition,
                    const AnnouncementScreenDependencies& dependencies) override;

private:
    Ref<Image> _rightBackGround;
    std::vector<Ref<Image>> _leftBackGroundImages;
    Ref<Text> _title;
    Ref<Text> _subTitle;
    std::vector<Ref<Text>> _cars;
    Ref<AnnouncementsTimer> _timer;
};

/// A bonus period for the owners of one car.
class SchoolsOutTemplate : public AnnouncementTemplateBehaviour {
public:
    void Bind(Fields& fields) override;
    void Initialize(const std::shared_ptr<AnnouncementTemplateDefinition>& definition,
                    const AnnouncementScreenDependencies& dependencies) override;

private:
    Ref<Text> _title;
    Ref<Text> _subTitle;
    Ref<Text> _body;
    Ref<Text> _bonusBody;
    std::vector<Ref<SceneObject>> _stars;
    Ref<AnnouncementsTimer> _timer;
    Ref<CarRepresentationViewBehaviour> _carRepresentationViewBehaviour;
    Ref<Image> _background;
};

/// The end of a showdown, with the team that leads.
class ShowdownTemplate : public AnnouncementTemplateBehaviour {
public:
    void Bind(Fields& fields) override;
    void Initialize(const std::shared_ptr<AnnouncementTemplateDefinition>& definition,
                    const AnnouncementScreenDependencies& dependencies) override;

private:
    Ref<Text> _subtitle_1;
    Ref<Text> _subtitle_2;
    Ref<RepresentationViewBehaviour<ShowdownData>> _showdownRepresentationViewBehaviour;
    Ref<RepresentationViewBehaviour<ShowdownTeamData>> _showdownTeamRepresentationViewBehaviourPanel;
};

/// The body text key: the Android one when it is set.
std::string BodyKeyOf(const AnnouncementTemplateDefinition& definition);

} // namespace Nimbra
