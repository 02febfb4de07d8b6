#pragma once

#include "app/metastate/nimbra_meta_state_context.h"

namespace Nimbra {

class ARSceneManager;

/// The AR showroom: one car of the collection on a surface of the room that the phone's camera sees. It opens the AR
/// assets, owns the scene manager, sets the frame rate and touch input that AR needs, and hands the car back to the
/// front end when it is left.
class ARMetaStateContext : public NimbraMetaStateContext {
public:
    ARMetaStateContext();
    ~ARMetaStateContext() override;

    Routine EnterContextRoutine(AsyncResult result) override;
    Routine ExitContextRoutine(AsyncResult result) override;
    void Update(float dt) override;
    /// After an entry that failed, the AR screen does not open: the context leaves again at once.
    bool WantsFirstScreen() const override { return !_enterFailed; }

    /// To the front end's default return.
    void SwitchToFrontend();
    /// To the garage's car choice.
    void SwitchToFrontendGarage();

    /// Null outside the context's lifetime.
    Ref<ARSceneManager> ARManager() const;

private:
    void SwitchBack(bool toGarage);

    static constexpr const char* _arSceneName = "MetaState_ARScene";
    std::unique_ptr<ARSceneManager> _arManager;
    int _originalTargetFPS = 0;
    bool _enterFailed = false;
};

} // namespace Nimbra
