#pragma once

#include "app/core/async_request_result.h"
#include "app/metastate/meta_state_records.h"
#include "app/ui/pending_screen_change.h"

namespace Nimbra {

/// What a context sees of the switcher.
class IMetastateContextSwitcher : public Object {
public:
    virtual bool CanEnterContext(const std::string& id) const = 0;
    /// A refusal fails the result, if there is one, with an empty text.
    virtual bool EnterContext(const std::string& id, std::shared_ptr<MetaStateTransitionData> data,
                              AsyncResult result) = 0;
};

/// A play context: the front end, the race, a track-set mode. One object serves every visit, each of which runs the
/// enter routine, `PostEnter`, the ticks, the exit routine and `Cleanup`.
class MetaStateContext : public Object {
public:
    /// Both complete the result. By default they succeed at once and take one frame.
    virtual Routine EnterContextRoutine(AsyncResult result);
    virtual Routine ExitContextRoutine(AsyncResult result);
    virtual bool CanEnterContext() const { return true; }
    virtual void Update(float /*dt*/) {}
    virtual void LateTick(float /*dt*/) {}

    /// Null when there is none, or one of another type.
    template <class T>
    std::shared_ptr<T> GetTransitionData() const {
        return std::dynamic_pointer_cast<T>(_transitionData);
    }

    template <class T>
    std::shared_ptr<T> GetSharedVars() const {
        return std::dynamic_pointer_cast<T>(_contextVars);
    }

    bool SwitchContext(const std::string& id, std::shared_ptr<MetaStateTransitionData> data, AsyncResult result = {});
    /// Real seconds for which the context has been ticked since it was entered.
    float GetTimeSpentInContext() const { return _timeSpentInContext; }

    // The rest is for the switcher.
    void SetContextSwitcher(Ref<IMetastateContextSwitcher> switcher) { _contextSwitcher = std::move(switcher); }
    void SetContextVars(std::shared_ptr<SharedMetastateContextVars> vars) { _contextVars = std::move(vars); }
    void SetTransitionData(std::shared_ptr<MetaStateTransitionData> data) { _transitionData = std::move(data); }
    void PostEnter() { _timeSpentInContext = 0; }
    /// Counts the frame's time, calls `Update`, then makes a screen change that waits, if the screens can change.
    void Tick(float dt);
    void Cleanup() {
        _transitionData.reset();
        _pendingScreenChange.Drop();
    }

protected:
    /// Made by the first tick at which the screens can change; dropped as the visit ends.
    PendingScreenChange _pendingScreenChange;

private:
    std::shared_ptr<MetaStateTransitionData> _transitionData;
    Ref<IMetastateContextSwitcher> _contextSwitcher;
    std::shared_ptr<SharedMetastateContextVars> _contextVars;
    float _timeSpentInContext = 0;
};

/// What screens see of the switcher.
class IMetastateContextGetter {
public:
    virtual ~IMetastateContextGetter() = default;

    /// Absent for an id that is not registered.
    virtual Ref<MetaStateContext> FindContext(const std::string& id) const = 0;
    /// The current id; empty before the first switch.
    virtual const std::string& GetCurrentContextType() const = 0;

    Ref<MetaStateContext> GetCurrentMetastateContext() const { return FindContext(GetCurrentContextType()); }

    template <class T = MetaStateContext>
    Ref<T> GetContext(const std::string& id) const {
        return FindContext(id).As<T>();
    }
};

} // namespace Nimbra
