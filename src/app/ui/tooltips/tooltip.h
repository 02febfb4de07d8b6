#pragma once

#include "game.h"

namespace Engine {
class Button;
class ScrollView;
} // namespace Engine

namespace Nimbra {

class ApplicationBehaviour;

/// A call-out that explains something once. It shows while its object is active, and the save remembers it by its id.
class tooltip : public Component {
public:
    /// The values index the stored record.
    NESTED_NAMED_ENUM(ToolTipId, None = -1, ToolTip_CarHubScreen_Juice, ToolTip_CarHubScreen_PR,
                      ToolTip_CarHubScreen_PR_difficulty, ToolTip_CarHubScreen_Race, ToolTip_CarHubScreen_TempRankUp,
                      ToolTip_CarHubScreen_Upgrade, ToolTip_CarSeries, ToolTip_EventSelectScreen_Event1,
                      ToolTip_GenericRewardScreen_Blueprint, ToolTip_HomeScreen_City, ToolTip_Homescreen_CityFTUEPickup,
                      ToolTip_HomeScreen_CityTrack, ToolTip_HomeScreen_NFCScan, ToolTip_HomeScreen_Track,
                      ToolTip_HomeScreenTopBar_Store, ToolTip_Missions_Button, ToolTip_Missions_Screen,
                      ToolTip_PesterPower_PortalConnect, ToolTip_PhysicalPlaySelectionScreen_Intro,
                      ToolTip_RaceSelectScreen_Race, ToolTip_RefuelPopUp_Rejuice,
                      ToolTip_RefuelPopUp_Rejuice_FreeRemaining, ToolTip_RefuelPopUp_Rejuice_NoFreeRemaining,
                      ToolTip_RefuelPopUp_Rejuice_Track, ToolTip_RewardNewCar_Blueprint, ToolTip_SelectCar_Intro,
                      ToolTip_SelectCar_Restrictions, ToolTip_StoreScreen_Intro, ToolTip_Homescreen_Showdown,
                      ToolTip_Progressscreen_Milestone, ToolTip_TopBar_DriverProfile,
                      ToolTip_DigitalCampaignSelectionScreen_Campaign, ToolTip_EventSelectScreen_PhysicalMix,
                      ToolTip_EventSelectScreen_Daily);

    static bool AnyTooltipsActive();

    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    /// One that has been seen can still show while any of its dependencies can.
    bool CanShow() const;
    bool HasBeenShown() const { return !CanShow(); }
    /// False when it may not show or shows already.
    bool Show(bool force = false);
    void Activate();
    /// Also marks it seen and reports the stage.
    void ActivateForced();
    void Deactivate() { GetObject().SetActive(false); }
    /// Hidden, with its walkthrough back at the first step, as in a screen that has just been made: for a screen
    /// whose view is kept between visits.
    void Rewind();
    void DontShowAgain();
    void MarkAsSeen();
    /// A press of the button dismisses the tooltip for good.
    void SetOverrideButton(Ref<Button> button);

    /// For screens to hold a tooltip back with; the tooltip itself ignores it.
    bool LockFromActivity = false;
    /// Keeps it from deciding about itself when it first becomes active.
    bool IgnoreStart = false;

private:
    /// What one that shows when it is first active does as it shows: it is remembered as seen.
    void BeginFirstShowing();
    void PostStageEvent() const;

    ToolTipId _id = ToolTipId::None;
    bool _showOnce = true;
    bool _showWhenFirstActive = false;
    Ref<ScrollView> _scrollRect;
    Ref<Button> _overrideMarkAsSeen;
    std::vector<Ref<tooltip>> _tooltipDependancies;
    std::vector<Ref<tooltip>> _tooltipsToReset;
    bool _disableSystemBackButton = false;
    bool _forceShow = false;
    bool _started = false;
    /// Rewound, it shows next as it first did.
    bool _showsAsFirst = false;

    /// What it has to release when it is hidden.
    Ref<ScrollView> _frozenScroller;
    Ref<ApplicationBehaviour> _blockedApplication;
};

/// Tells whether any tooltip of a group shows: those listed, and all below its object.
class tooltipsActive : public Component {
public:
    void Bind(Fields& fields) override { fields.Optional("_tooltips", _tooltips); }
    void OnAwake() override;

    bool AnyActive() const;

private:
    std::vector<Ref<tooltip>> _tooltips;
};

} // namespace Nimbra
