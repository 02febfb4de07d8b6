/*
 * Keeps one `SaveData` record in memory, filled from the save store or, if that has none, from
 * older preference keys, and answers questions about onboarding from it. Setters reach the record
 * through `Edit`, which marks it as changed, or through `Choose`, which also asks for an early
 * save. `Init` subscribes, registers with the store and loads; `DeInit` takes back the
 * subscriptions and the registration. Once the application has initialised, a portal connection
 * forces the city path off, which can send the player to the home screen.
 */
#include "app/metastate/ftue_manager.h"

#include "app/core/application_behaviour.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "app/ui/tooltips/tooltip.h"
#include "backend/backend_manager.h"
#include "backend/save/general_save.h"
#include "backend/save/save_game_manager.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "gamedata/careers/event_data.h"
#include "platform/preferences.h"

namespace Nimbra {
namespace {

using Screen = FTUEManager::FTUE_Screen;

/// Bits in their stored form. Reading or writing beyond them does nothing.
class BitArray {
public:
    static constexpr std::string_view ClassName = "System.Collections.BitArray";

    // Rounds up to whole 32-bit words: 100 bits need (100 + 31) / 32 = 4 words, while 64 bits need
    // exactly 2.
    explicit BitArray(int length) : _words((length + 31) / 32), _length(length) {}

    // The names given to the visitor differ from those of the C++ members. They belong to the
    // stored form, so renaming one here changes the format of the record.
    void Members(auto& visit) {
        visit("m_array", _words);
        visit("m_length", _length);
        visit("_version", _version);
    }

    // Checks the words as well as the length, since the two are separate stored members and a
    // loaded record need not have them in agreement.
    bool Has(int index) const { return index >= 0 && index < _length && index / 32 < std::ssize(_words); }
    bool Get(int index) const { return Has(index) && _words[index / 32] & Mask(index); }

    void Set(int index, bool value) {
        if (Has(index))
            _words[index / 32] = (_words[index / 32] & ~Mask(index)) | (value ? Mask(index) : 0);
    }

private:
    // Index 35 lies in word 35 / 32 = 1 at bit 35 % 32 = 3, so its mask is 8. The shift is done on
    // an unsigned 1 so that bit 31 is reached without shifting into a sign bit.
    static int32_t Mask(int index) { return static_cast<int32_t>(1u << index % 32); }

    Platform::FixedArray<int32_t> _words;
    int32_t _length;
    int32_t _version = 0;
};

/// `None` is an onboarding screen that is never shown.
constexpr std::pair<ScreenEnums, Screen> OnboardingScreens[] = {
    {ScreenEnums::FTUE_PORTAL_CONNECT_TO_CLASSICTRACK_CIRCUIT, Screen::PortalConnectToClassicTrack},
    {ScreenEnums::FTUE_PORTAL_CONNECT_TO_DEVICE, Screen::PortalConnectToDevice},
    {ScreenEnums::FTUE_PORTAL_CONNECT_TO_LOOPWAY, Screen::PortalConnectToLoopway},
    {ScreenEnums::FTUE_PORTAL_SCAN_CAR, Screen::PortalScanCar},
    {ScreenEnums::FTUE_SCAN_WITH_DEVICE, Screen::NfcCarScan},
    {ScreenEnums::FTUE_LEGAL, Screen::Legals},
    {ScreenEnums::FTUE_HOWTOBOOSTCAR, Screen::HowToBoost},
    {ScreenEnums::HOWTOSLINGSHOT, Screen::HowToSlingshot},
    {ScreenEnums::FTUE_PORTAL_CONNECT_TO_CLASSICTRACK, Screen::PortalConnectToClassicTrack},
    {ScreenEnums::FTUE_PORTAL_PLAY_SELECTION, Screen::PortalPlaySelection},
    {ScreenEnums::FTUE_PORTAL_BOOSTER_CONNECT_TO_CLASSIC_TRACK, Screen::None},
    {ScreenEnums::FTUE_SHOWDOWN_EVENT, Screen::ShowdownEvent},
    {ScreenEnums::RAILLEX_CLASSIC_SCREEN, Screen::Raillex},
    {ScreenEnums::FTUE_PORTAL_CONNECT_TO_CLASSICTRACK_SLINGSHOT, Screen::PortalConnectToClassicTrackSlingshot},
    {ScreenEnums::FTUE_PORTAL_CONNECT_TO_CLASSICTRACK_HOOPS, Screen::PortalConnectToClassicTrackHoops},
    {ScreenEnums::FTUE_PORTAL_CONNECT_TO_CLASSICTRACK_REACTOR, Screen::PortalConnectToClassicTrackReactor},
};

} // namespace

// Defined here because the header only needs the name: it holds the record through a pointer.
struct FTUEManager::SaveData {
    static constexpr std::string_view ClassName = "FTUEManager+SaveData";
    static constexpr const char* SaveDataKey = "FTUEManager";
    static constexpr uint8_t SaveVersion = 1;
    // Screen values index arrays of this size, so each value of `FTUE_Screen` except `None` must
    // stay below it. The highest at present is 18.
    static constexpr int MaxFTUEScreenCount = 64;
    static constexpr int MaxFlagCount = 32;

    // The values are bit positions in the stored `Flags`. Reordering them would give the bits of
    // existing saves another meaning, so new flags go at the end.
    enum Flag { ForceCityFTUEOff, CityFTUE, LastRace_WinLose, AgeSubmitted };
    // Stored as a plain number, in which 0 doubles as the default of a fresh record.
    enum Prologue : uint8_t { NotChosen = 0, RaceComplete = 2, RacePending = 3 };

    void Members(auto& visit) {
        visit("Version", Version);
        visit("ScreenDontShow", ScreenDontShow);
        visit("ScreenTimesSeen", ScreenTimesSeen);
        visit("TooltipSeen", TooltipSeen);
        visit("Flags", Flags);
        visit("PrologueScreen", PrologueScreen);
    }

    uint8_t Version = SaveVersion;
    BitArray ScreenDontShow{MaxFTUEScreenCount};
    std::array<uint8_t, MaxFTUEScreenCount> ScreenTimesSeen{};
    BitArray TooltipSeen{MaxTooltipsCount};
    BitArray Flags{MaxFlagCount};
    uint8_t PrologueScreen = NotChosen;
};

FTUEManager::FTUEManager(bool allowSaves) : _allowSaves(allowSaves), _saveData(std::make_unique<SaveData>()) {}

// Must stay in this file, where `SaveData` is complete, as the `unique_ptr` cannot delete an
// incomplete type.
FTUEManager::~FTUEManager() = default;

void FTUEManager::Init(Ref<SaveGameManager> saveGameManager) {
    if (const auto app = ApplicationBehaviour::Instance())
        app->OnApplicationInitialised.Add(this, &FTUEManager::OnApplicationInitialised);
    _saveGameManager = saveGameManager;
    saveGameManager->Register(this);
    // Loads at once, so the getters reflect the stored record by the time `Init` returns.
    LoadSaveFromManager(*saveGameManager);
}

// Drops both subscriptions, because shutdown may come before the application has initialised, when
// the first is still waiting, or after it, when the portal listener has taken its place.
void FTUEManager::DeInit() {
    if (const auto app = ApplicationBehaviour::Instance())
        app->OnApplicationInitialised.RemoveAll(this);
    StopListeningForPortal();
    if (_saveGameManager)
        _saveGameManager->Unregister(this);
}

// Runs once: it starts listening for the portal, then removes its own subscription.
void FTUEManager::OnApplicationInitialised() {
    QXKitBehaviour::Register(QXKitEvent::Type::connect, this, &FTUEManager::OnPortalConnected);
    ApplicationBehaviour::Instance()->OnApplicationInitialised.RemoveAll(this);
}

void FTUEManager::OnPortalConnected(const QXKitEvent&) {
    SetForceCityFTUEOff(true);
}

void FTUEManager::StopListeningForPortal() {
    QXKitBehaviour::DeRegister(QXKitEvent::Type::connect, this, &FTUEManager::OnPortalConnected);
}

void FTUEManager::LoadSaveFromManager(SaveGameManager& saveGameManager) {
    const std::optional<SaveData> stored = saveGameManager.LoadData<SaveData>(SaveData::SaveDataKey);
    if (stored) {
        *_saveData = *stored;
    } else {
        // Starts from defaults and marks them as changed, so that the new record, with whatever
        // the migration adds, gets stored.
        Edit() = {};
        MigrateLegacyPreferences();
    }
    // Whoever passed the prologue before there was an age gate is not asked.
    if (!GetAgeSubmitted() && HasPrologueScreenSelectionBeenMade())
        SetAgeSubmitted(true);
}

// Takes over progress kept as separate preference keys. A prologue value of 0 means that there is
// nothing to take over, and the defaults stand.
void FTUEManager::MigrateLegacyPreferences() {
    auto& preferences = Service<Platform::Preferences>();
    const std::string prologueKey = "PrologueScreen";
    if (const int prologue = preferences.GetInt(prologueKey)) {
        SaveData& record = Edit();
        const int dismissed = preferences.GetInt("DontShowAgainFlags");
        for (const Screen screen : EnumValues<Screen>()) {
            // Leaves out `None`, whose value of -1 is no index.
            if (const int index = static_cast<int>(screen); index >= 0) {
                // The record has one byte for each count, so larger or negative numbers are
                // brought into its range before they are narrowed.
                record.ScreenTimesSeen[index] = std::clamp(preferences.GetInt(EnumName(screen)), 0, 255);
                // One bit per screen, with the shift done before the `&`: a value of 9, binary
                // 1001, dismisses screens 0 and 3.
                record.ScreenDontShow.Set(index, dismissed >> index & 1);
            }
        }
        record.Flags.Set(SaveData::CityFTUE, preferences.GetInt("CityFTUE") == 1);
        record.Flags.Set(SaveData::ForceCityFTUEOff, preferences.GetInt("ForceCityFTUEOff") == 1);
        record.Flags.Set(SaveData::LastRace_WinLose, preferences.GetInt("LastRace_WinLose") == 1);
        record.PrologueScreen = static_cast<uint8_t>(prologue);
        // Needs no range check, as `Set` ignores an id for which the record has no room.
        for (const tooltip::ToolTipId id : EnumValues<tooltip::ToolTipId>())
            record.TooltipSeen.Set(static_cast<int>(id), preferences.GetInt(EnumName(id)) != 0);
    }
    // The prologue key is what triggers the migration, so deleting it keeps old preferences from
    // being taken over a second time. The other keys stay behind.
    preferences.DeleteKey(prologueKey);
}

// Clears the mark once the record is handed over, so `NeedsSave` is false until the next `Edit`.
void FTUEManager::SaveDataToManager(SaveGameManager& saveGameManager) {
    saveGameManager.SaveData(SaveData::SaveDataKey, *_saveData);
    _saveDirty = false;
}

// Every change should go through here or `Choose`; one made directly to `_saveData` would not be
// noticed by `NeedsSave`. The mark is set even if the caller then writes the value that was there
// before.
FTUEManager::SaveData& FTUEManager::Edit() {
    _saveDirty = true;
    return *_saveData;
}

// The save is requested before the caller writes to the returned record, so it relies on
// `SaveSoon` leaving time for that write.
FTUEManager::SaveData& FTUEManager::Choose() {
    if (_saveGameManager)
        _saveGameManager->SaveSoon();
    return Edit();
}

// With saves off no screen counts as dismissed, so each one keeps being offered.
bool FTUEManager::DontShowMeAgain(Screen screen) const {
    return Tracks(screen) && _saveData->ScreenDontShow.Get(static_cast<int>(screen));
}

void FTUEManager::SetDontShowMeAgain(Screen screen, bool value) {
    if (Tracks(screen))
        Choose().ScreenDontShow.Set(static_cast<int>(screen), value);
}

// Not a plain query: each call raises the count and marks the record as changed. The count stops
// at 255, as a further step would wrap the byte to 0 and make the screen look new. An untracked
// screen gives 0.
int FTUEManager::NumberOfTimesShown(Screen screen) {
    if (!Tracks(screen))
        return 0;
    uint8_t& count = Edit().ScreenTimesSeen.at(static_cast<size_t>(screen));
    return count == 255 ? count : ++count;
}

void FTUEManager::AddFTUEScreensToStack(std::vector<ScreenEnums>& stack, ScreenEnums screen) const {
    const auto entry = std::ranges::find(OnboardingScreens, screen, &std::pair<ScreenEnums, Screen>::first);
    if (entry == std::end(OnboardingScreens))
        throw std::out_of_range(EnumName(screen) + " is no onboarding screen");
    // An entry that maps to `None` is known, so it does not throw, but it is never pushed either.
    if (entry->second != Screen::None && !DontShowMeAgain(entry->second))
        stack.push_back(screen);
}

bool FTUEManager::HasTooltipBeenSeen(int id) const {
    // A negative id passes the first test and is turned down by `Get`.
    return id < MaxTooltipsCount && _saveData->TooltipSeen.Get(id);
}

void FTUEManager::SetTooltipSeen(int id, bool seen) {
    // Tested before `Choose`, so an id without room neither marks the record nor asks for a save.
    if (id < MaxTooltipsCount && _saveData->TooltipSeen.Has(id))
        Choose().TooltipSeen.Set(id, seen);
}

bool FTUEManager::DidPlayerPickCityFTUE() const {
    return _saveData->Flags.Get(SaveData::CityFTUE);
}

void FTUEManager::SetPlayerPickedCityFTUE(bool value) {
    Edit().Flags.Set(SaveData::CityFTUE, value);
}

bool FTUEManager::HasCityFTUEBeenForcedOff() const {
    return _saveData->Flags.Get(SaveData::ForceCityFTUEOff);
}

void FTUEManager::SetForceCityFTUEOff(bool value) {
    if (value) {
        // Also reached from `OnPortalConnected`, whose listener is thereby removed after its first
        // call. Passing false later does not start it again.
        StopListeningForPortal();
        // Has to be asked before the flag is written below: with the flag set the restriction no
        // longer holds, and the player would not be taken home.
        if (ShouldRestrictForCityFTUE())
            ReturnHomeWithoutCityPath();
    }
    Edit().Flags.Set(SaveData::ForceCityFTUEOff, value);
    // A portal found ends the city path for good: kept only until the next save, the path would come back after a
    // game that ends before one.
    if (value && _saveGameManager)
        _saveGameManager->RequestSaveToServer();
}

/// Home sets up the top bar afresh, without the city path's limits. It is a screen of the front end, asked for as any
/// other: a screen change or a switch of context under way is left to end, and the screen that it brings sets up its
/// bar afresh too. So is a new car's ceremony, which, cut short, leaves home taking no press.
void FTUEManager::ReturnHomeWithoutCityPath() const {
    const Ref<NimbraMetaStateContextManager> contexts = ApplicationBehaviour::NimbraMetaStateManager();
    if (!UImanager || !contexts || contexts->IsChangingContext() ||
        !contexts->IsCurrentContext(MetaStateContextType::Frontend) ||
        UImanager->CurrentSetScreen() == UIScreenIdentifier(ScreenEnums::CAR_CEREMONY_SCREEN).Value)
        return;
    if (const Ref<NimbraMetaStateContext> frontend = contexts->GetCurrentContext())
        frontend->TransitionScreen(nullptr, UIActions::SetScreen, ScreenEnums::HOME);
}

bool FTUEManager::CompletedCityFTUE() const {
    return EventData(CityFTUEEvent).Finished();
}

// The order matters: until the backend is ready the answer is false and the career event is not
// looked up.
bool FTUEManager::ShouldRestrictForCityFTUE() const {
    const auto backend = ApplicationBehaviour::BackendManager();
    return backend && backend->IsReady() && DidPlayerPickCityFTUE() && !HasCityFTUEBeenForcedOff() &&
           !CompletedCityFTUE();
}

// Wider than the city path alone. A player who never picked that path, or had it forced off, still
// counts as a beginner until a portal has been connected or the first career event is finished.
bool FTUEManager::IsInFtue() const {
    return ShouldRestrictForCityFTUE() ||
           (!ApplicationBehaviour::GeneralSave()->HasConnectedToPortal() && !CompletedCityFTUE());
}

// Any number but 0 counts. The migration copies old values unchecked, so a 1, which has no name in
// `Prologue`, is a choice made although the race is neither pending nor complete.
bool FTUEManager::HasPrologueScreenSelectionBeenMade() const {
    return _saveData->PrologueScreen != SaveData::NotChosen;
}

bool FTUEManager::IsPrologueRacePending_Home() const {
    return _saveData->PrologueScreen == SaveData::RacePending;
}

bool FTUEManager::IsPrologueRaceComplete() const {
    return _saveData->PrologueScreen == SaveData::RaceComplete;
}

// Does not look at the present state, so calling it after completion takes the value from 2 back
// to 3.
void FTUEManager::MarkPrologueRacePending_Home() {
    Edit().PrologueScreen = SaveData::RacePending;
}

void FTUEManager::MarkPrologueRaceComplete() {
    if (IsPrologueRacePending_Home())
        Edit().PrologueScreen = SaveData::RaceComplete;
}

bool FTUEManager::GetAgeSubmitted() const {
    return _saveData->Flags.Get(SaveData::AgeSubmitted);
}

void FTUEManager::SetAgeSubmitted(bool value) {
    Edit().Flags.Set(SaveData::AgeSubmitted, value);
}

// False after a lost race and also before any result has been recorded.
bool FTUEManager::DidWinLastRace() const {
    return _saveData->Flags.Get(SaveData::LastRace_WinLose);
}

void FTUEManager::SetLastRaceResult(bool won) {
    Edit().Flags.Set(SaveData::LastRace_WinLose, won);
}

} // namespace Nimbra
