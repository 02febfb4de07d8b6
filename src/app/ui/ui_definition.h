#pragma once

#include "app/ui/screen_enums.h"
#include "app/ui/top_bar/i_top_bar.h"

namespace Nimbra {

/// Names a request that a player can make on a screen.
struct UIIntentionIdentifier {
    bool operator==(const UIIntentionIdentifier&) const = default;

    std::string Value;
};

void ReadValue(const Value& value, UIIntentionIdentifier& out);

struct UIScreenIntentionIdentifier {
    void Bind(Fields& fields);
    std::string ToString() const { return ScreenIdentifier.Value + "." + IntentionIdentifier.Value; }
    bool operator==(const UIScreenIntentionIdentifier&) const = default;

    UIScreenIdentifier ScreenIdentifier;
    UIIntentionIdentifier IntentionIdentifier;
};

struct UIScreenTopBarProperties {
    void Bind(Fields& fields);

    TopBarState state = TopBarState::Off;
    UIIntentionIdentifier BackButtonOverrideIntention = {};
    CityPathWays cityPath = CityPathWays::Closed;
};

struct UIScreenDefinition {
    void Bind(Fields& fields);

    UIScreenIdentifier Identifier;
    std::string TemplateResourcePath;
    std::vector<UIIntentionIdentifier> Intentions = {};
    UIScreenTopBarProperties TopBarProperties = {};
};

/// Base of the argument records of the action map.
struct UIActionArguments {
    virtual ~UIActionArguments() = default;
    virtual std::string ToString() const { return {}; }
};

/// The arguments of an action that opens a screen.
template <UIActions>
struct OpenScreenActionArguments : UIActionArguments {
    void Bind(Fields& fields) { fields.Optional("ScreenIdentifier", ScreenIdentifier); }
    std::string ToString() const override { return ScreenIdentifier.Value; }

    UIScreenIdentifier ScreenIdentifier;
};

using SetScreenActionArguments = OpenScreenActionArguments<UIActions::SetScreen>;
using PushScreenActionArguments = OpenScreenActionArguments<UIActions::PushScreen>;
using PopAndPushScreenActionArguments = OpenScreenActionArguments<UIActions::PopAndPushScreen>;

struct PopScreenActionArguments : UIActionArguments {
    void Bind(Fields& fields) { fields.Optional("CanPopLastScreen", CanPopLastScreen); }

    bool CanPopLastScreen = false;
};

struct CarScannedActionArguments : UIActionArguments {
    void Bind(Fields& fields);

    UIScreenIntentionIdentifier FirstTimeScanIntention;
    UIScreenIntentionIdentifier NotFirstTimeScanIntention;
};

/// One row of the action map: what an intention on a screen does.
class UIActionMapping {
public:
    void Bind(Fields& fields);

    UIActions ActionIdentifier() const { return _actionIdentifier; }
    const UIActionArguments* ActionArguments() const { return GetActionArguments(_actionIdentifier); }
    /// Null for an action that takes no arguments.
    const UIActionArguments* GetActionArguments(UIActions action) const;

    UIScreenIntentionIdentifier ScreenIntentionIdentifier;

private:
    UIActions _actionIdentifier = UIActions::PushScreen;
    SetScreenActionArguments _setScreenArguments;
    PushScreenActionArguments _pushScreenArguments;
    PopScreenActionArguments _popScreenArguments;
    PopAndPushScreenActionArguments _popAndPushScreenArguments;
    CarScannedActionArguments _carScannedArguments;
};

class IUIActionHandler {
public:
    virtual ~IUIActionHandler() = default;
    virtual bool CanExecute(UIActions action, const UIActionArguments* arguments) const = 0;
    virtual bool Execute(UIActions action, const UIActionArguments* arguments) = 0;
};

/// A handler of one action with one kind of arguments.
template <class Arguments>
class UIActionHandler : public IUIActionHandler {
public:
    bool CanExecute(UIActions action, const UIActionArguments* arguments) const final {
        const auto* typed = dynamic_cast<const Arguments*>(arguments);
        return action == ActionIdentifier() && typed && CanExecute(*typed);
    }
    bool Execute(UIActions action, const UIActionArguments* arguments) final {
        return CanExecute(action, arguments) && Execute(static_cast<const Arguments&>(*arguments));
    }

protected:
    virtual UIActions ActionIdentifier() const = 0;
    virtual bool CanExecute(const Arguments& arguments) const = 0;
    virtual bool Execute(const Arguments& arguments) = 0;
};

/// The table of screens: each one's template and top-bar mode. Of two entries with one identifier, the first counts.
class UIDefinition : public Asset {
public:
    void Bind(Fields& fields) override;

    /// Null when there is none.
    UIScreenDefinition* GetScreenDefinition(const UIScreenIdentifier& screen);
    std::vector<UIScreenIdentifier> GetScreenIdentifiersArray() const;
    std::vector<UIIntentionIdentifier> GetScreenIntentionIdentifiersArray(const UIScreenIdentifier& screen);
    void AddUIScreenDefinitions(const std::vector<UIScreenDefinition>& definitions);

    const UIActionMapping* GetAction(const UIScreenIntentionIdentifier& intention) const;
    /// Both need a handler for the action of the intention's row.
    bool CanExecute(const UIScreenIntentionIdentifier& intention) const;
    void ExecuteIntention(const UIScreenIntentionIdentifier& intention);

    std::vector<UIScreenDefinition> ScreenDefinitions;
    UIScreenIdentifier StartupScreenIdentifier;
    std::vector<UIActionMapping> ActionMap;
    UIScreenIdentifier CurrentWalkthroughScreenIdentifier;
    OrderedMap<UIActions, std::shared_ptr<IUIActionHandler>> ActionHandlers;
};

} // namespace Nimbra
