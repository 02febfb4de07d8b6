#pragma once

#include "app/metastate/meta_state_context.h"
#include "app/metastate/meta_state_context_type.h"
#include "app/metastate/nimbra_shared_vars.h"

namespace Nimbra {

enum class ScreenEnums;
enum class UIActions;
class IUIScreenController;
struct LoadingScreenTransitionData;
struct UITransitionData;

/// Base of what the game's contexts are entered with.
struct NimbraMetastateTransitionData : MetaStateTransitionData {
    /// What the loading screen shows during the switch; without it, the next setup of the rotation.
    std::shared_ptr<LoadingScreenTransitionData> loadData;
};

/// A step of the way back: the screen to return to, the data it had, and whether to set it or to pop a modal off it.
struct NimbraFlowTransitionData {
    std::string Identifier;
    std::shared_ptr<UITransitionData> Data;
    UIActions BackAction{};
};

/// Base of the game's contexts. Screens change through their context, which remembers the way back across visits.
class NimbraMetaStateContext : public MetaStateContext {
public:
    /// Records the way back to the caller, if there is one. While a layer is busy it does nothing and returns false.
    bool TransitionScreen(const IUIScreenController* caller, UIActions action, const std::string& screen,
                          std::shared_ptr<UITransitionData> data = {});
    bool TransitionScreen(const IUIScreenController* caller, UIActions action, ScreenEnums screen,
                          std::shared_ptr<UITransitionData> data = {});
    /// Whether `TransitionScreen` would accept a request now.
    bool CanTransition() const;
    bool CanDoAction(UIActions action) const;
    /// Makes `change` as soon as the screens can change: at once if they can, else on the first tick at which no layer
    /// is busy. A later call replaces a change that still waits, and one that waits is dropped as the visit ends.
    void WhenScreensCanChange(std::function<void()> change);
    bool HasModals() const;
    void BackOutScreen();

    using MetaStateContext::SwitchContext;
    bool SwitchContext(MetaStateContextType type, std::shared_ptr<MetaStateTransitionData> data = {});

    void AddToFlowStack(const IUIScreenController& caller, UIActions backAction);
    void AddToFlowStack(NimbraFlowTransitionData entry) { _flowStack.push_back(std::move(entry)); }
    /// None when the stack is empty.
    std::optional<NimbraFlowTransitionData> PopFlowStack();
    void ClearFlowStack() { _flowStack.clear(); }
    /// Pops up to and including the screen's entry, or everything when it has none.
    void ReduceFlowStackUntil(const std::string& screen);
    void ReduceFlowStackUntil(ScreenEnums screen);
    /// Oldest first.
    const std::vector<NimbraFlowTransitionData>& FlowStack() const { return _flowStack; }

    /// False keeps the context's first screen from opening, as after an entry that failed.
    virtual bool WantsFirstScreen() const { return true; }

    /// Tells apart, for analytics, the games that share one context.
    virtual std::string GetSecondaryIdentifier() const { return {}; }

    NimbraSharedMetastateContextVars& SharedVars() const;

    Event<> BackOutScreenEvent;
    Event<> TransitionScreenEvent;
    Event<UIActions, const std::string&, const std::shared_ptr<UITransitionData>&> TransitionScreenEventData;

private:
    void RemoveFloatingEntries();

    std::vector<NimbraFlowTransitionData> _flowStack;
};

using ContextFactory = std::shared_ptr<NimbraMetaStateContext> (*)();
bool RegisterContextClass(MetaStateContextType type, ContextFactory factory);

} // namespace Nimbra

/// Names the class that plays a row of the context table: `REGISTER_CONTEXT(Frontend, FrontendMetaStateContext);`.
/// Goes into the class's source file. A context without a class cannot be entered.
#define REGISTER_CONTEXT(Type, Class)                                                                                  \
    [[maybe_unused]] static const bool registered##Class = ::Nimbra::RegisterContextClass(                             \
        ::Nimbra::MetaStateContextType::Type,                                                                          \
        []() -> std::shared_ptr<::Nimbra::NimbraMetaStateContext> { return std::make_shared<Class>(); })
