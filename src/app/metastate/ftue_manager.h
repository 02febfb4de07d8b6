#pragma once

#include "backend/save/load_save.h"
#include "game.h"

namespace Nimbra {

enum class ScreenEnums;
class NimbraUIScreenManager;
struct QXKitEvent;

/// What the game remembers of the player's first steps: onboarding screens and tooltips seen, the age gate, the
/// prologue and the city path. It is one record of the save store.
class FTUEManager : public Object, public ILoadSave {
public:
    /// The values index the stored record.
    NESTED_NAMED_ENUM(FTUE_Screen, None = -1, PortalConnectToClassicTrack, PortalConnectToDevice,
                      PortalConnectToLoopway, PortalScanCar, Legals, PrologueRace, NfcCarScan, HowToBoost,
                      HowToSlingshot, PortalPlaySelection, NfcBuyPortal, ShowdownEvent, Slingshot, Hoops, Reactor,
                      Raillex, PortalConnectToClassicTrackSlingshot, PortalConnectToClassicTrackHoops,
                      PortalConnectToClassicTrackReactor);
    struct SaveData;
    static constexpr int MaxTooltipsCount = 100;

    /// Without saves, onboarding screens are neither counted nor dismissed.
    explicit FTUEManager(bool allowSaves);
    ~FTUEManager() override;

    void Init(Ref<SaveGameManager> saveGameManager);
    void DeInit();
    void LoadSaveFromManager(SaveGameManager& saveGameManager) override;
    void SaveDataToManager(SaveGameManager& saveGameManager) override;
    bool NeedsSave() const override { return _saveDirty; }

    bool DontShowMeAgain(FTUE_Screen screen) const;
    void SetDontShowMeAgain(FTUE_Screen screen, bool value);
    /// Counts this showing too, up to 255.
    int NumberOfTimesShown(FTUE_Screen screen);
    /// Pushes the screen unless it was dismissed for good. Throws `std::out_of_range` for no onboarding screen.
    void AddFTUEScreensToStack(std::vector<ScreenEnums>& stack, ScreenEnums screen) const;

    /// An id that the record has no room for is never seen.
    bool HasTooltipBeenSeen(int id) const;
    void SetTooltipSeen(int id, bool seen);

    bool DidPlayerPickCityFTUE() const;
    void SetPlayerPickedCityFTUE(bool value);
    bool HasCityFTUEBeenForcedOff() const;
    /// Ending the city path while it restricts the player leads to the home screen.
    void SetForceCityFTUEOff(bool value);
    /// The first career event, whose end ends the city path.
    static constexpr const char* CityFTUEEvent = "D_C1_E1";
    /// The first career event is finished.
    bool CompletedCityFTUE() const;
    bool ShouldRestrictForCityFTUE() const;
    bool IsInFtue() const;

    bool HasPrologueScreenSelectionBeenMade() const;
    bool IsPrologueRacePending_Home() const;
    bool IsPrologueRaceComplete() const;
    void MarkPrologueRacePending_Home();
    /// Only a pending race can be completed.
    void MarkPrologueRaceComplete();

    bool GetAgeSubmitted() const;
    void SetAgeSubmitted(bool value);
    bool DidWinLastRace() const;
    void SetLastRaceResult(bool won);

    Ref<NimbraUIScreenManager> UImanager;

private:
    SaveData& Edit();
    /// For what the player has chosen or dismissed, which is saved at once.
    SaveData& Choose();
    bool Tracks(FTUE_Screen screen) const { return _allowSaves && screen != FTUE_Screen::None; }
    void MigrateLegacyPreferences();
    void OnApplicationInitialised();
    void OnPortalConnected(const QXKitEvent& event);
    void StopListeningForPortal();
    void ReturnHomeWithoutCityPath() const;

    bool _allowSaves;
    bool _saveDirty = false;
    std::unique_ptr<SaveData> _saveData;
    Ref<SaveGameManager> _saveGameManager;
};

} // namespace Nimbra
