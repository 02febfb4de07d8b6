/*
 * Binds the screen table and the action map, and answers lookups in them. An intention on a screen
 * leads to a row of the map, the row picks the argument record for its action, and the handler
 * registered under that action receives both. Lookups scan in order and take the first match. The
 * handlers are not bound here, so they must be registered before an intention with a row is tested
 * or executed.
 */
#include "app/ui/ui_definition.h"

namespace Nimbra {

REGISTER_ASSET(UIDefinition);

// An identifier is read as a bare value, not as a record with named fields.
void ReadValue(const Value& value, UIIntentionIdentifier& out) {
    Engine::ReadValue(value, out.Value);
}

void UIScreenIntentionIdentifier::Bind(Fields& fields) {
    fields.Required("ScreenIdentifier", ScreenIdentifier);
    fields.Required("IntentionIdentifier", IntentionIdentifier);
}

void UIScreenTopBarProperties::Bind(Fields& fields) {
    fields.Optional("state", state);
    fields.Optional("BackButtonOverrideIntention", BackButtonOverrideIntention);
    fields.Optional("cityPath", cityPath);
}

void UIScreenDefinition::Bind(Fields& fields) {
    fields.Required("Identifier", Identifier);
    fields.Optional("TemplateResourcePath", TemplateResourcePath);
    fields.Optional("Intentions", Intentions);
    fields.Optional("TopBarProperties", TopBarProperties);
}

void CarScannedActionArguments::Bind(Fields& fields) {
    fields.Optional("FirstTimeScanIntention", FirstTimeScanIntention);
    fields.Optional("NotFirstTimeScanIntention", NotFirstTimeScanIntention);
}

void UIActionMapping::Bind(Fields& fields) {
    fields.Required("ScreenIntentionIdentifier", ScreenIntentionIdentifier);
    fields.Required("_actionIdentifier", _actionIdentifier);
    fields.Optional("_setScreenArguments", _setScreenArguments);
    fields.Optional("_pushScreenArguments", _pushScreenArguments);
    fields.Optional("_popScreenArguments", _popScreenArguments);
    fields.Optional("_popAndPushScreenArguments", _popAndPushScreenArguments);
    fields.Optional("_carScannedArguments", _carScannedArguments);
}

// The pointer leads into this row and lives no longer than it. Handlers built on UIActionHandler
// cast it back to their own argument type and refuse a mismatch, so a row set to PopScreen must
// yield the pop record even if its push record is filled in.
const UIActionArguments* UIActionMapping::GetActionArguments(UIActions action) const {
    switch (action) {
    case UIActions::PushScreen:
        return &_pushScreenArguments;
    case UIActions::PopScreen:
        return &_popScreenArguments;
    case UIActions::SetScreen:
        return &_setScreenArguments;
    case UIActions::PopAndPushScreen:
        return &_popAndPushScreenArguments;
    default:
        return nullptr;
    }
}

void UIDefinition::Bind(Fields& fields) {
    fields.Optional("ScreenDefinitions", ScreenDefinitions);
    fields.Optional("StartupScreenIdentifier", StartupScreenIdentifier);
    fields.Optional("ActionMap", ActionMap);
    fields.Optional("CurrentWalkthroughScreenIdentifier", CurrentWalkthroughScreenIdentifier);
}

// The pointer leads into the vector, so adding definitions may invalidate it.
UIScreenDefinition* UIDefinition::GetScreenDefinition(const UIScreenIdentifier& screen) {
    const auto found = std::ranges::find(ScreenDefinitions, screen, &UIScreenDefinition::Identifier);
    return found == ScreenDefinitions.end() ? nullptr : &*found;
}

std::vector<UIScreenIdentifier> UIDefinition::GetScreenIdentifiersArray() const {
    std::vector<UIScreenIdentifier> identifiers;
    for (const UIScreenDefinition& definition : ScreenDefinitions)
        identifiers.push_back(definition.Identifier);
    return identifiers;
}

// An unknown screen and one without intentions both give an empty list.
std::vector<UIIntentionIdentifier> UIDefinition::GetScreenIntentionIdentifiersArray(const UIScreenIdentifier& screen) {
    const UIScreenDefinition* definition = GetScreenDefinition(screen);
    return definition ? definition->Intentions : std::vector<UIIntentionIdentifier>{};
}

// Appended entries cannot replace earlier ones, because lookup stops at the first match. The
// argument must not be this table's own vector, as a vector cannot insert a range of itself.
void UIDefinition::AddUIScreenDefinitions(const std::vector<UIScreenDefinition>& definitions) {
    ScreenDefinitions.insert(ScreenDefinitions.end(), definitions.begin(), definitions.end());
}

// Both halves must match, so the same intention on two screens needs two rows.
const UIActionMapping* UIDefinition::GetAction(const UIScreenIntentionIdentifier& intention) const {
    const auto found = std::ranges::find(ActionMap, intention, &UIActionMapping::ScreenIntentionIdentifier);
    return found == ActionMap.end() ? nullptr : &*found;
}

bool UIDefinition::CanExecute(const UIScreenIntentionIdentifier& intention) const {
    const UIActionMapping* row = GetAction(intention);
    // The row is tested first, so an intention without one is refused before any handler is looked
    // up.
    return row &&
           ActionHandlers.at(row->ActionIdentifier())->CanExecute(row->ActionIdentifier(), row->ActionArguments());
}

// Without a row nothing happens. The handler's result is dropped, so callers who need to know
// beforehand ask CanExecute.
void UIDefinition::ExecuteIntention(const UIScreenIntentionIdentifier& intention) {
    if (const UIActionMapping* row = GetAction(intention))
        ActionHandlers.at(row->ActionIdentifier())->Execute(row->ActionIdentifier(), row->ActionArguments());
}

} // namespace Nimbra
