#pragma once

#include "app/metastate/nimbra_meta_state_context.h"

namespace Nimbra {

class SaveGameManager;
struct NimbraInfo;

/// The game's play contexts, and what every switch between them involves: the loading screen, saving, scenes, sound
/// banks and music, shadows, analytics and the first screen.
class NimbraMetaStateContextManager : public Object {
public:
    /// Real seconds.
    static constexpr float MinimumLoadingScreenTime = 0.5f;

    NimbraMetaStateContextManager();
    ~NimbraMetaStateContextManager() override;

    /// Registers every context of the table that has a class.
    void Init();
    /// False when the type is taken or has no row in the table.
    bool RegisterContext(MetaStateContextType type, std::shared_ptr<NimbraMetaStateContext> context);
    void SetUIScreenManager(Ref<NimbraUIScreenManager> screenManager) { _screenManager = std::move(screenManager); }
    void SetSaveGameManager(Ref<SaveGameManager> saveStore) { _saveGameManager = std::move(saveStore); }
    NimbraSharedMetastateContextVars& GetSharedContextVars() const { return *_contextVars; }
    Ref<IMetastateContextGetter> GetContextGetter() const;

    /// Names of `MetaStateContextType`; empty when there is none yet.
    const std::string& GetCurrentContextType() const;
    const std::string& GetPreviousContextType() const;
    bool IsCurrentContext(MetaStateContextType type) const { return GetCurrentContextType() == EnumName(type); }
    /// The mini-game's name in the portal arcade, the context's name elsewhere.
    std::string GetCurrentGameModeSrting() const;
    Ref<NimbraMetaStateContext> GetCurrentContext() const;

    template <class T = NimbraMetaStateContext>
    Ref<T> GetContext(MetaStateContextType type) const {
        return GetContextGetter()->GetContext<T>(EnumName(type));
    }

    bool IsChangingContext() const;
    bool CanEnterContext(MetaStateContextType type) const;
    bool EnterContext(MetaStateContextType type, std::shared_ptr<NimbraMetastateTransitionData> data = {},
                      AsyncResult result = {});

    void Update(float dt);
    void LateTick(float dt);

private:
    struct Switcher;

    Routine BeforeExitContext(NimbraInfo next, std::shared_ptr<NimbraMetastateTransitionData> data);
    Routine AfterExitContext(NimbraInfo current, NimbraInfo next);
    Routine BeforeEnterContext(NimbraInfo info);
    Routine AfterEnterContext(NimbraInfo info);

    std::shared_ptr<NimbraSharedMetastateContextVars> _contextVars;
    std::unique_ptr<Switcher> _metaStateContextManager;
    Ref<NimbraUIScreenManager> _screenManager;
    Ref<SaveGameManager> _saveGameManager;
    double _loadingScreenTimerStart = 0;
};

} // namespace Nimbra
