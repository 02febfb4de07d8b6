/*
 * Surrounds each switch of play context with the work it needs, as four coroutines that the inner
 * switcher runs as hooks. Leaving brings up the loading screen, then requests a save, unloads
 * scenes and frees memory; entering loads sound banks, scenes and shadows, then starts music and
 * opens the first screen. What each step does is read from the context's row in one table, copied
 * in at registration. The exit also notes when the loading screen was in place, and the entry uses
 * that time to keep it up for a minimum.
 */
#include "app/metastate/nimbra_meta_state_context_manager.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/loading_screen_transition_data.h"
#include "app/core/scene_loader.h"
#include "app/metastate/meta_state_context_manager.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "audio/audio_manager.h"
#include "backend/save/save_game_manager.h"
#include "carview/quality/context_shadow_quality_setting_override.h"
#include "carview/quality/nimbra_quality_settings.h"
#include "platform/device.h"

namespace Nimbra {

/// What a switch into or out of one context involves.
struct NimbraInfo : MetaStateUserData {
    /// Without one, the context sees to its own music.
    std::optional<AudioManagerMusicBehaviour::Context> audioContext;
    // Used on both sides of a switch: the exit unloads the banks that the next context's section
    // does not require, and the entry loads the section. Without one, neither happens.
    std::optional<AudioManager::AudioBankSection> audioBankSection;
    /// Loaded in this order, beside the game's own scene.
    std::vector<std::string> scenes;
    // Has to be one of `scenes`, since it is made active in the loop that loads them; a name
    // outside the list would never be reached.
    std::string activeScene;
    /// Without one, the context sets its own.
    std::optional<ScreenEnums> firstScreen;
    // Name of a resource under "quality/". When it is set, leaving the context applies the regular
    // shadow settings again.
    std::string shadowSettingOverride;
    // Read from the row of the context being entered, not of the one being left.
    bool showLoadingScreen = true;
    /// Screens whose views are built ahead and kept between visits while the context lasts: those that the player
    /// opens often, or whose making would stall the frame that opens them.
    std::vector<ScreenEnums> keptScreens;
};

namespace {

using Type = MetaStateContextType;
using Music = AudioManagerMusicBehaviour::Context;
using Banks = AudioManager::AudioBankSection;

// The table of contexts. Fields a row leaves out keep their defaults, and those it names must
// follow the order of their declaration, as designated initializers require.
std::optional<NimbraInfo> InfoOf(Type type) {
    using Screen = ScreenEnums;
    switch (type) {
    case Type::Frontend:
        return NimbraInfo{.audioContext = Music::Frontend,
                          .audioBankSection = Banks::Frontend,
                          .scenes = {"MetaState_Showroom"},
                          .activeScene = "MetaState_Showroom",
                          .keptScreens = {Screen::HOME, Screen::GARAGE_CAR_SELECT, Screen::SHOP, Screen::EVENT_SELECT,
                                          Screen::SETTINGS}};
    case Type::Gameplay:
        return NimbraInfo{.audioBankSection = Banks::Gameplay, .firstScreen = Screen::RACE};
    case Type::Loopway:
        // The world comes first in the list, so it is already the active scene while the second
        // one loads.
        return NimbraInfo{.audioContext = Music::Loopway,
                          .audioBankSection = Banks::Loopway,
                          .scenes = {"MetaState_LoopwayWorld", "MetaState_Loopway"},
                          .activeScene = "MetaState_LoopwayWorld",
                          .firstScreen = Screen::LOOPWAY,
                          .shadowSettingOverride = "LoopwayShadowOverrides"};
    case Type::FreePlay:
        // Here the world is second in the list, so it becomes active only after both scenes are
        // loaded.
        return NimbraInfo{.audioContext = Music::Loopway,
                          .audioBankSection = Banks::FreePlay,
                          .scenes = {"MetaState_FreePlay", "MetaState_LoopwayFreeWorld"},
                          .activeScene = "MetaState_LoopwayFreeWorld",
                          .firstScreen = Screen::FREEPLAY,
                          .shadowSettingOverride = "LoopwayShadowOverrides"};
    case Type::SpeedTrap:
        return NimbraInfo{
            .audioContext = Music::Raillex, .audioBankSection = Banks::Gameplay, .firstScreen = Screen::SPEEDTRAP};
    case Type::Slingshot:
        return NimbraInfo{.audioContext = Music::PhysicalPlay,
                          .audioBankSection = Banks::Gameplay,
                          .scenes = {"Slingshot"},
                          .activeScene = "Slingshot"};
    case Type::PortalArcade:
        return NimbraInfo{.audioContext = Music::PhysicalPlay, .audioBankSection = Banks::Gameplay};
    case Type::AR:
        return NimbraInfo{.audioContext = Music::AR,
                          .audioBankSection = Banks::AR,
                          .scenes = {"MetaState_ARScene"},
                          .activeScene = "MetaState_ARScene",
                          .firstScreen = Screen::AR};
    case Type::AgileMode:
        return NimbraInfo{.audioContext = Music::Loopway,
                          .audioBankSection = Banks::AgileMode,
                          .scenes = {"MetaState_AgileWorld", "MetaState_AgileMode"},
                          .activeScene = "MetaState_AgileWorld",
                          .firstScreen = Screen::AGILEMODE,
                          .shadowSettingOverride = "AgileModeShadowOverrides"};
    case Type::RaillexLapMode:
        return NimbraInfo{.audioContext = Music::Raillex,
                          .audioBankSection = Banks::Raillex,
                          .firstScreen = Screen::RAILLEX_LAPMODE_LAPSETUP};
    case Type::RaillexBin:
        return NimbraInfo{.audioContext = Music::Garage,
                          .audioBankSection = Banks::Raillex,
                          .scenes = {"MetaState_RaillexWorld", "MetaState_RaillexBuildModeScene"},
                          .activeScene = "MetaState_RaillexWorld",
                          .firstScreen = Screen::RAILLEX_BIN_CONFIGURATION_CHOICE,
                          .shadowSettingOverride = "RaillexShadowOverrides"};
    default:
        // None, Garage and Pylex end up here, so `RegisterContext` refuses them even when they
        // have a class.
        return std::nullopt;
    }
}

/// Filled before `main` and constant from then on.
std::map<Type, ContextFactory>& ContextClasses() {
    // Local to the function so that it is built on first use. Registrations run during static
    // initialization, whose order across source files is not fixed, and a map at namespace scope
    // might not exist yet when the first one arrives.
    static std::map<Type, ContextFactory> classes;
    return classes;
}

} // namespace

bool RegisterContextClass(Type type, ContextFactory factory) {
    // The first class registered for a type stays; a second one is ignored and gets false.
    return ContextClasses().emplace(type, factory).second;
}

// A named type of its own, so that the header can declare it without knowing the switcher template
// or the table's row type.
struct NimbraMetaStateContextManager::Switcher : MetaStateContextManager<NimbraInfo, NimbraMetastateTransitionData> {};

NimbraMetaStateContextManager::NimbraMetaStateContextManager()
    : _contextVars(std::make_shared<NimbraSharedMetastateContextVars>()),
      _metaStateContextManager(std::make_unique<Switcher>()) {}

// Defined here because the `unique_ptr` can only delete a `Switcher` where that type is complete.
NimbraMetaStateContextManager::~NimbraMetaStateContextManager() = default;

void NimbraMetaStateContextManager::Init() {
    // The hooks receive references, but the coroutines take their rows by value: a coroutine is
    // suspended across frames and must own what it reads after the call has returned.
    _metaStateContextManager->Init(
        [this](const NimbraInfo& info, auto) { return BeforeEnterContext(info); },
        [this](const NimbraInfo& info, auto) { return AfterEnterContext(info); },
        [this](const NimbraInfo&, const NimbraInfo& next, auto data) { return BeforeExitContext(next, data); },
        [this](const NimbraInfo& current, const NimbraInfo& next, auto) { return AfterExitContext(current, next); });
    // Each context is created here, in the order of the enum's values, and the hooks are in place
    // before the first is registered.
    for (const auto& [type, create] : ContextClasses())
        RegisterContext(type, create());
}

bool NimbraMetaStateContextManager::RegisterContext(Type type, std::shared_ptr<NimbraMetaStateContext> context) {
    const std::optional<NimbraInfo> info = InfoOf(type);
    // The row is looked up first, so a type without one never reaches the switcher, which would
    // need the row as the context's user data.
    if (!info || !_metaStateContextManager->RegisterContext(EnumName(type), std::move(context), *info))
        return false;
    _metaStateContextManager->SetSharedVars(_contextVars);
    return true;
}

Ref<IMetastateContextGetter> NimbraMetaStateContextManager::GetContextGetter() const {
    return _metaStateContextManager.get();
}

const std::string& NimbraMetaStateContextManager::GetCurrentContextType() const {
    return _metaStateContextManager->GetCurrentContextType();
}

const std::string& NimbraMetaStateContextManager::GetPreviousContextType() const {
    return _metaStateContextManager->GetPreviousContextType();
}

std::string NimbraMetaStateContextManager::GetCurrentGameModeSrting() const {
    // In Slingshot this gives "Slingshot"; in the portal arcade it gives what the context's class
    // returns, which is empty unless the class overrides `GetSecondaryIdentifier`.
    return IsCurrentContext(Type::PortalArcade) ? GetCurrentContext()->GetSecondaryIdentifier()
                                                : GetCurrentContextType();
}

Ref<NimbraMetaStateContext> NimbraMetaStateContextManager::GetCurrentContext() const {
    return _metaStateContextManager->GetCurrentMetastateContext().As<NimbraMetaStateContext>();
}

bool NimbraMetaStateContextManager::IsChangingContext() const {
    return _metaStateContextManager->IsChangingContext();
}

bool NimbraMetaStateContextManager::CanEnterContext(Type type) const {
    return _metaStateContextManager->CanEnterContext(EnumName(type));
}

bool NimbraMetaStateContextManager::EnterContext(Type type, std::shared_ptr<NimbraMetastateTransitionData> data,
                                                 AsyncResult result) {
    return _metaStateContextManager->EnterContext(EnumName(type), std::move(data), std::move(result));
}

void NimbraMetaStateContextManager::Update(float dt) {
    _metaStateContextManager->Update(dt);
}

void NimbraMetaStateContextManager::LateTick(float dt) {
    _metaStateContextManager->LateTick(dt);
}

Routine NimbraMetaStateContextManager::BeforeExitContext(NimbraInfo next,
                                                         std::shared_ptr<NimbraMetastateTransitionData> data) {
    // The context's kept views go with it: a view in sight goes as it leaves its layer.
    if (_screenManager)
        _screenManager->KeepViews({});
    if (!next.showLoadingScreen)
        co_return;
    if (_screenManager) {
        // A layer is not busy while its next screen is still being made, so that is awaited first.
        const auto created = std::make_shared<ScreenResult>();
        // Without transition data the loading screen gets a null pointer and falls back to the
        // next setup of its rotation.
        _screenManager->TransitionScreen(UIActions::SetScreen, ScreenEnums::LOADING_SCREEN,
                                         data ? data->loadData : nullptr, created);
        co_await created;
        co_await NextFrame{};
    }
    // Holds the exit until the loading screen's own transition is over, so that the old context is
    // taken down behind it. The manager is tested again on each pass, as frames go by in between.
    while (_screenManager && !_screenManager->CanDoAction(UIActions::SetScreen))
        co_await NextFrame{};
    // Taken only now, so the minimum time counts from when the loading screen is in place and not
    // from when it was asked for.
    _loadingScreenTimerStart = Time::Unscaled();
}

Routine NimbraMetaStateContextManager::AfterExitContext(NimbraInfo current, NimbraInfo next) {
    // Only requested: the switch goes on without waiting for the save to finish.
    if (_saveGameManager)
        _saveGameManager->RequestSaveToServer();
    for (const std::string& scene : current.scenes) {
        // A scene the context has already unloaded itself is skipped.
        if (Scenes::IsLoaded(scene))
            co_await Scenes::UnloadAsync(scene);
    }
    // What the context held is freed over the next frames, as the toolkit deletes its visuals, the renderer their
    // textures and buffers, and the host what the renderer would still keep for them; the allocator would keep it all
    // for the next context to fill up again.
    co_await NextFrame{};
    co_await NextFrame{};
    if (auto* host = FindService<Host>()) {
        host->ReleaseUnusedDrawingResources();
        co_await NextFrame{};
    }
    // Comes after the waits above, because the allocator can only give back what has been freed by
    // then.
    if (auto* device = FindService<Platform::Device>())
        device->ReleaseFreedMemory();
    // Leaves the music alone when the context ran its own, as Gameplay does.
    if (current.audioContext)
        AudioManager::instance()->SetMusicContext(Music::None);
    // Goes by the next context's section, so shared banks need no reload: from Gameplay to
    // SpeedTrap both rows name the Gameplay section.
    if (next.audioBankSection)
        AudioManager::instance()->UnloadUnrequiredSoundBanks(*next.audioBankSection);
    // Has to come before the next context's entry, which raises its own override; the other way
    // round, this would wipe out the new one.
    if (!current.shadowSettingOverride.empty())
        NimbraQualitySettings::ApplyShadowSettings();
}

Routine NimbraMetaStateContextManager::BeforeEnterContext(NimbraInfo info) {
    if (info.audioBankSection)
        AudioManager::instance()->LoadAudioBanksForSection(*info.audioBankSection);
    for (const std::string& scene : info.scenes) {
        // Scenes load one at a time, each awaited before the next begins, which keeps the order of
        // the list.
        co_await SceneLoader(scene, NimbraQualitySettings::LoadingLoadScreenLoadScenesAsync(), true);
        if (scene == info.activeScene)
            Scenes::SetActive(scene);
    }
    if (const auto shadows =
            Resources::Load<ContextShadowQualitySettingOverride>("quality/" + info.shadowSettingOverride))
        shadows->RaiseShadowSettings();
    // The screen manager must know the new context before `AfterEnterContext` opens the first
    // screen in it.
    if (_screenManager)
        _screenManager->SetCurrentContext(GetCurrentContext());
}

Routine NimbraMetaStateContextManager::AfterEnterContext(NimbraInfo info) {
    if (auto* analytics = Analytics()) {
        // On the first entry there is no previous context and its name is empty, so the event is
        // given a pointer for it, but a reference for the current one.
        const auto previous = _metaStateContextManager->GetContext<NimbraMetaStateContext>(GetPreviousContextType());
        analytics->PostContextEvent(previous.Get(), GetCurrentContextType(), *GetCurrentContext());
    }
    if (info.audioContext)
        AudioManager::instance()->SetMusicContext(*info.audioContext);
    // Asked only now that the context has been entered, so that an entry that failed can still
    // decline the screen.
    if (info.firstScreen && GetCurrentContext()->WantsFirstScreen()) {
        // If entry gets here 0.3 s after the loading screen was in place, this waits about 0.2 s
        // more; after 0.5 s or longer it does not wait at all. It keeps a quick switch from
        // flashing the loading screen.
        while (Time::Unscaled() - _loadingScreenTimerStart < MinimumLoadingScreenTime)
            co_await NextFrame{};
        if (_screenManager)
            _screenManager->TransitionScreen(UIActions::SetScreen, *info.firstScreen);
    }

    // Requested after the first screen. Only Frontend's row lists any; for the others this passes
    // an empty list.
    if (_screenManager)
        _screenManager->KeepViews(info.keptScreens);

    using enum Platform::SleepTimeout;
    // Set on every entry, so coming back to Frontend undoes the setting of the game before it.
    // Elsewhere the device stays awake, even when the player leaves the screen untouched.
    Service<Platform::Device>().SetSleepTimeout(IsCurrentContext(Type::Frontend) ? SystemSetting : NeverSleep);
    if (auto* analytics = Analytics())
        analytics->PostMemoryUsageEvent(Format("'{0}' Loaded", GetCurrentContextType()));
}

} // namespace Nimbra
