#pragma once

#include "app/metastate/meta_state_records.h"
#include "game.h"

namespace Nimbra {

class AudioManager;
class CarFactory;
class DynamicAssetManager;
class FTUEManager;
class IMetastateContextGetter;
class MixesManager;
class NimbraUIScreenManager;
class ShowdownManager;
class TopBarController;
class UIBackgroundController;

/// The services of every context. Boot fills each in as it creates it.
struct NimbraSharedMetastateContextVars : SharedMetastateContextVars {
    Ref<NimbraUIScreenManager> ScreenManager;
    Ref<Nimbra::MixesManager> MixesManager;
    Ref<Nimbra::FTUEManager> FTUEManager;
    Ref<Nimbra::ShowdownManager> ShowdownManager;
    Ref<Nimbra::UIBackgroundController> UIBackgroundController;
    Ref<Nimbra::AudioManager> AudioManager;
    Ref<Nimbra::DynamicAssetManager> DynamicAssetManager;
    Ref<Nimbra::CarFactory> CarFactory;
};

/// The services of every screen. Boot fills each in as it creates it.
struct NimbraSharedUIVars : SharedUIVars {
    Ref<IMetastateContextGetter> MetastateContextGetter;
    Ref<NimbraUIScreenManager> ScreenManager;
    Ref<Nimbra::MixesManager> MixesManager;
    Ref<Nimbra::AudioManager> AudioManager;
    Ref<Nimbra::DynamicAssetManager> DynamicAssetManager;
    Ref<Nimbra::TopBarController> TopBarController;
    Ref<Nimbra::CarFactory> CarFactory;
};

} // namespace Nimbra
