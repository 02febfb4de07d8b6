/*
 * Holds the registered contexts by id and runs a switch between two of them as a coroutine.
 * `EnterContext` checks the request, raises `_isChangingContext` and starts `Switch`, which takes
 * the old context through its exit and the new one through its entry, with the hooks around each.
 * While that flag is up, further requests are refused and neither context is ticked. Contexts must
 * be registered before they can be entered, and shared variables are handed only to those already
 * registered.
 */
#pragma once

#include "app/core/routine_runner.h"
#include "app/metastate/meta_state_context.h"

namespace Nimbra {

/// Moves the game from one context to the next. What a switch means for scenes, screens and sound is left to the hooks.
template <std::derived_from<MetaStateUserData> UserData, std::derived_from<MetaStateTransitionData> TransitionData>
class MetaStateContextManager : public IMetastateContextSwitcher, public IMetastateContextGetter {
public:
    using Data = std::shared_ptr<TransitionData>;
    /// The records stay valid for as long as the switcher exists.
    using EnterHook = std::function<Routine(const UserData& entered, Data)>;
    using ExitHook = std::function<Routine(const UserData& left, const UserData& entered, Data)>;

    /// Any hook may be empty.
    void Init(EnterHook beforeEnter, EnterHook afterEnter, ExitHook beforeExit, ExitHook afterExit) {
        _beforeEnterContext = std::move(beforeEnter);
        _afterEnterContext = std::move(afterEnter);
        _beforeExitContext = std::move(beforeExit);
        _afterExitContext = std::move(afterExit);
    }

    /// False when the id is taken.
    bool RegisterContext(const std::string& id, std::shared_ptr<MetaStateContext> context, UserData userData) {
        if (_contextMap.contains(id))
            return false;
        // Done before the next line moves `context` away.
        context->SetContextSwitcher(this);
        _contextMap.emplace(id, Info{std::move(context), std::move(userData)});
        return true;
    }

    // A context registered after this call does not get the variables, so call it once
    // registration is complete.
    void SetSharedVars(const std::shared_ptr<SharedMetastateContextVars>& vars) {
        for (const auto& [id, info] : _contextMap)
            info.Context->SetContextVars(vars);
    }

    // Null for an unknown id.
    Ref<MetaStateContext> FindContext(const std::string& id) const override {
        const auto found = _contextMap.find(id);
        return found == _contextMap.end() ? nullptr : found->second.Context.get();
    }

    const std::string& GetCurrentContextType() const override { return _currentContext; }
    const std::string& GetPreviousContextType() const { return _prevContext; }
    bool IsChangingContext() const { return _isChangingContext; }

    bool CanEnterContext(const std::string& id) const override {
        const Ref<MetaStateContext> context = FindContext(id);
        return !_isChangingContext && context && context->CanEnterContext();
    }

    bool EnterContext(const std::string& id, std::shared_ptr<MetaStateTransitionData> data,
                      AsyncResult result) override {
        // Refuses during a switch, for an unknown id, for a context that declines, and for the one
        // that is already current, so a context cannot be restarted this way.
        if (!CanEnterContext(id) || id == _currentContext) {
            if (result)
                result->SetFailure("");
            return false;
        }
        // Raised before the routine starts, so a request made from its first steps is already
        // refused.
        _isChangingContext = true;
        // Data of another type becomes null in the cast, and the switch goes ahead with it, so
        // hooks must be ready for null data.
        RoutineRunner::StartRoutine(Switch(id, std::dynamic_pointer_cast<TransitionData>(data), std::move(result)));
        return true;
    }

    void Update(float dt) {
        if (const Ref<MetaStateContext> context = SettledContext())
            context->Tick(dt);
    }

    void LateTick(float dt) {
        if (const Ref<MetaStateContext> context = SettledContext())
            context->LateTick(dt);
    }

private:
    struct Info {
        std::shared_ptr<MetaStateContext> Context;
        UserData userData;
    };

    Ref<MetaStateContext> SettledContext() const { return _isChangingContext ? nullptr : GetCurrentMetastateContext(); }

    // Takes the id by value because the coroutine goes on after `EnterContext` has returned, when
    // a reference to the caller's string might dangle.
    Routine Switch(std::string id, Data data, AsyncResult result) {
        // References into a `std::map` stay valid while others are inserted, so this one holds
        // across the waits below even if a context is registered meanwhile.
        const Info& next = _contextMap.at(id);
        if (!_currentContext.empty()) {
            const Info& current = _contextMap.at(_currentContext);
            // Calling an empty `std::function` throws, hence the test before each hook.
            if (_beforeExitContext)
                co_await _beforeExitContext(current.userData, next.userData, data);
            // The exit result is not looked at: a context that reports failure here is left all
            // the same.
            co_await current.Context->ExitContextRoutine(NewResult());
            if (_afterExitContext)
                co_await _afterExitContext(current.userData, next.userData, data);
            // Comes after the exit hook, so the old visit's transition data is still there for the
            // exit routine and both hooks.
            current.Context->Cleanup();
        }

        // Going from "a" to "b" leaves "a" as previous and "b" as current. The new id is visible
        // from here on, before its enter routine has run.
        _prevContext = std::exchange(_currentContext, id);
        // Set ahead of the hook and the enter routine so that both can read it from the context.
        next.Context->SetTransitionData(data);
        if (_beforeEnterContext)
            co_await _beforeEnterContext(next.userData, data);
        const AsyncResult entered = NewResult();
        co_await next.Context->EnterContextRoutine(entered);
        next.Context->PostEnter();
        if (_afterEnterContext)
            co_await _afterEnterContext(next.userData, data);

        // The caller learns how the entry went only after the last hook. A failed entry is
        // reported but not undone: the new context stays current and gets ticked.
        if (result && entered->DidSucceed)
            result->SetSuccess();
        else if (result)
            result->SetFailure(entered->ErrorMessage);
        // Lowered last, so no other switch can begin while a hook or routine of this one is
        // running.
        _isChangingContext = false;
    }

    std::map<std::string, Info> _contextMap;
    std::string _currentContext;
    std::string _prevContext;
    bool _isChangingContext = false;
    EnterHook _beforeEnterContext;
    EnterHook _afterEnterContext;
    ExitHook _beforeExitContext;
    ExitHook _afterExitContext;
};

} // namespace Nimbra
