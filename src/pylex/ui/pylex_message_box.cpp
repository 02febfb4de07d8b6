/*
 * Queues messages and shows them one at a time in a single reusable box. The dispatcher turns
 * definitions into localised messages, the manager orders them by priority and feeds the box, and
 * the box shows the text, runs the button callbacks and animates itself out. The manager learns of
 * a close through the callback it passes to SetAndShow, which clears _showing, but it waits until
 * the box is hidden before showing the next message. Both the manager and the dispatcher need Init
 * before they can deliver anything.
 */
#include "pylex/ui/pylex_message_box.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "pylex/audio/pylex_localisation_manager.h"
#include "pylex/audio/pylex_vo_manager.h"
#include "pylex/ui/pylex_hardware_back_button.h"

#include <algorithm>

namespace Pylex {

void PylexMessageBoxDefinition::Bind(Fields& fields) {
    fields.Required("Id", Id);
    fields.Required("MessageLocId", MessageLocId);
    fields.Optional("PrimaryButtonLocId", PrimaryButtonLocId);
    fields.Optional("LeftSprite", LeftSprite);
    fields.Optional("VOId", VOId);
    fields.Optional("Priority", Priority);
}
REGISTER_ASSET(PylexMessageBoxDefinition);

// Ignores case and skips null entries. The first match wins, and out is left untouched when there
// is none.
bool PylexMessageBoxContainerBehaviour::TryGetMessageBoxDefinition(
    std::string_view id, std::shared_ptr<PylexMessageBoxDefinition>& out) const {
    for (const auto& definition : MessageBoxDefinitionList) {
        if (definition && EqualsIgnoreCase(definition->Id, id)) {
            out = definition;
            return true;
        }
    }
    return false;
}
REGISTER_COMPONENT(PylexMessageBoxContainerBehaviour);

void PylexMessageBoxBehaviour::Bind(Fields& fields) {
    fields.Optional("_title", _title);
    fields.Required("_messageText", _messageText);
    fields.Required("_messageFullBoxText", _messageFullBoxText);
    fields.Optional("_leftImage", _leftImage);
    fields.Required("_primaryButtonRoot", _primaryButtonRoot);
    fields.Required("_primaryButton", _primaryButton);
    fields.Required("_primaryButtonText", _primaryButtonText);
    fields.Optional("_secondaryButtonRoot", _secondaryButtonRoot);
    fields.Optional("_secondaryButton", _secondaryButton);
    fields.Optional("_secondaryButtonText", _secondaryButtonText);
    fields.Optional("_dismissButtonRoot", _dismissButtonRoot);
    fields.Optional("_dismissButton", _dismissButton);
    fields.Required("_animator", _animator);
}
REGISTER_COMPONENT(PylexMessageBoxBehaviour);

void PylexMessageBoxBehaviour::OnAwake() {
    _primaryButton->OnClick.Add(this, &PylexMessageBoxBehaviour::OnPrimaryButtonPressed);
    if (_secondaryButton)
        _secondaryButton->OnClick.Add(this, &PylexMessageBoxBehaviour::OnSecondaryButtonPressed);
    if (_dismissButton)
        _dismissButton->OnClick.Add(this, &PylexMessageBoxBehaviour::OnDismissButtonPressed);
}

// Fills every part of the box anew, so nothing of the previous message remains, and then starts
// the show animation.
void PylexMessageBoxBehaviour::SetAndShow(std::optional<std::string> title, std::optional<std::string> message,
                                          Sprite leftSprite, std::optional<std::string> primaryText,
                                          PylexCallback onPrimary, std::optional<std::string> secondaryText,
                                          PylexCallback onSecondary, PylexCallback onDismissed,
                                          PylexCallback onClosed) {
    // Captured once, on the first showing, because ResetBox later clears the image and the sprite
    // it was set up with could not be read back.
    if (!_defaultSprite)
        _defaultSprite = _leftImage ? _leftImage->GetSprite() : Sprite{};
    if (_title)
        _title->SetText(title.value_or(""));
    // The text goes into one of two fields: the normal one when there is a primary button, the
    // full-box one when there is none. The other is emptied so the two never show together.
    const bool hasPrimary = primaryText && !primaryText->empty();
    (hasPrimary ? _messageText : _messageFullBoxText)->SetText(message.value_or(""));
    (hasPrimary ? _messageFullBoxText : _messageText)->SetText("");
    if (_leftImage) {
        // A message without a sprite falls back to the default, and if that is empty too the image
        // is disabled.
        const Sprite shown = leftSprite ? leftSprite : *_defaultSprite;
        _leftImage->SetSprite(shown);
        _leftImage->SetEnabled(static_cast<bool>(shown));
    }
    _primaryButtonText->SetText(primaryText.value_or(""));
    _onPrimaryButtonPressed = std::move(onPrimary);
    _primaryButtonRoot->SetActive(hasPrimary);
    _primaryButton->SetInteractable(true);
    // In a box without a secondary button, the secondary text and callback are ignored.
    if (_secondaryButton) {
        const bool hasSecondary = secondaryText && !secondaryText->empty();
        if (_secondaryButtonText)
            _secondaryButtonText->SetText(secondaryText.value_or(""));
        _onSecondaryButtonPressed = std::move(onSecondary);
        if (_secondaryButtonRoot)
            _secondaryButtonRoot->SetActive(hasSecondary);
        // Hide turned the buttons off, so they have to be enabled again for each message.
        _secondaryButton->SetInteractable(true);
    }
    _onDismissedButtonPressed = std::move(onDismissed);
    if (_dismissButton)
        _dismissButton->SetInteractable(true);
    _onClosed = std::move(onClosed);
    Show();
}

// Clearing _hiding cancels an exit in progress; otherwise OnUpdate would go on to close the newly
// shown message.
void PylexMessageBoxBehaviour::Show() {
    _hiding = false;
    GetObject().SetActive(true);
    _animator->Play(Activating, 0, 0.0f);
}

bool PylexMessageBoxBehaviour::IsUserDismissable() const {
    // Whether a button is interactable does not count: a closing box has made its buttons so, and it still takes
    // the back key until it has gone.
    const auto usable = [](const Ref<Button>& button) {
        return button && button->GetObject().ActiveInHierarchy() && button->Enabled();
    };
    // With no dismiss button, a lone primary button will do, since there is only one way out. If a
    // secondary button is usable as well, the user has to choose and the back key must not do it
    // for them.
    return usable(_dismissButton) || (usable(_primaryButton) && !usable(_secondaryButton));
}

void PylexMessageBoxBehaviour::Dismiss(bool withCallback) {
    // The callback is moved out before it runs, so a nested Dismiss cannot run it a second time.
    if (withCallback && _onDismissedButtonPressed)
        std::exchange(_onDismissedButtonPressed, {})();
    Hide();
}

// Begins the close; OnUpdate finishes it. A second call while closing is harmless, because the
// callbacks are gone by then and StartExitIfReady does not restart an exit that is already
// playing.
void PylexMessageBoxBehaviour::Hide() {
    _primaryButton->SetInteractable(false);
    if (_secondaryButton)
        _secondaryButton->SetInteractable(false);
    if (_dismissButton)
        _dismissButton->SetInteractable(false);
    _hiding = true;
    StartExitIfReady();
    // Taken out first and called last, after the other callbacks are cleared, so that callbacks
    // set by a message shown from within closed() are not wiped.
    const PylexCallback closed = std::exchange(_onClosed, {});
    ClearCallbacks();
    if (closed)
        closed();
}

void PylexMessageBoxBehaviour::OnPrimaryButtonPressed() {
    // Works on a copy, because the callback may close the box itself, and that clears the stored
    // member while it is still running.
    if (const PylexCallback callback = _onPrimaryButtonPressed)
        callback();
    Hide();
}

void PylexMessageBoxBehaviour::OnSecondaryButtonPressed() {
    if (const PylexCallback callback = _onSecondaryButtonPressed)
        callback();
    Hide();
}

// The exit starts only after the show animation has finished. A box hidden halfway through opening
// therefore opens fully first, with OnUpdate trying again each time.
void PylexMessageBoxBehaviour::StartExitIfReady() {
    const Animator::StateInfo state = _animator->CurrentState(0);
    if (state.name == Activating && state.normalisedTime >= 1)
        _animator->Play(Deactivating, 0, 0.0f);
}

void PylexMessageBoxBehaviour::OnUpdate() {
    if (!_hiding)
        return;
    StartExitIfReady();
    const Animator::StateInfo state = _animator->CurrentState(0);
    if (state.name == Deactivating && state.normalisedTime >= 1) {
        // The contents are cleared only after the exit animation, so the text stays readable while
        // the box leaves.
        ResetBox();
        _hiding = false;
        GetObject().SetActive(false);
    }
}

void PylexMessageBoxBehaviour::ResetBox() {
    for (const Ref<Text>& text :
         {_title, _messageText, _messageFullBoxText, _primaryButtonText, _secondaryButtonText}) {
        // The title and the secondary text are optional in the binding and may be null here.
        if (text)
            text->SetText("");
    }
    if (_leftImage) {
        _leftImage->SetSprite({});
        _leftImage->SetEnabled(false);
    }
    ClearCallbacks();
}

void PylexMessageBoxBehaviour::ClearCallbacks() {
    _onPrimaryButtonPressed = _onSecondaryButtonPressed = _onDismissedButtonPressed = _onClosed = {};
}

void PylexMessageBoxManager::Init(Ref<PylexMessageBoxBehaviour> box, PylexVOManager* voManager,
                                  PylexHardwareBackButton* backButton) {
    _box = box;
    _voManager = voManager;
    _backButton = backButton;
    _queue.clear();
    _showing.reset();
}

void PylexMessageBoxManager::DeInit() {
    _queue.clear();
    _box = {};
    _voManager = nullptr;
    _backButton = nullptr;
}

// Returns false when the queue is full. The limit counts waiting messages, not the one on show.
bool PylexMessageBoxManager::TryQueueMessage(MessageData message) {
    if (_queue.size() >= MaxMessageQueueSize)
        return false;
    // Read before the move below, which leaves the argument unspecified.
    const int priority = message.Priority;
    _queue.push_back(std::move(message));
    // A strictly higher priority interrupts the message on show. With priority 1 showing and 5
    // arriving, the queue receives 5 and then 1, the box closes, and ShowNext picks 5 and comes
    // back to 1 later. An equal priority just waits.
    if (_showing && _showing->Priority < priority && _box) {
        // Has to come before Hide, which clears _showing through the closed callback. This push
        // skips the size check, so the queue can exceed the limit by one, but the interrupted
        // message is not lost.
        _queue.push_back(*_showing);
        _box->Hide();
    }
    return true;
}

bool PylexMessageBoxManager::TryQueueMessage(std::optional<std::string> title, std::optional<std::string> message,
                                             std::optional<std::string> buttonText) {
    return TryQueueMessage(MessageData{
        .Title = std::move(title), .Message = std::move(message), .PrimaryButtonText = std::move(buttonText)});
}

// A message stops counting as shown when its box starts to close, not when the exit animation
// ends.
bool PylexMessageBoxManager::IsMessageQueuedOrShowing(int id) const {
    return (_showing && _showing->Id == id) ||
           std::ranges::any_of(_queue, [&](const MessageData& message) { return message.Id == id; });
}

void PylexMessageBoxManager::DismissAndRemoveQueued(int id) {
    if (_showing && _showing->Id == id && _box)
        _box->Dismiss(true);
    // Callbacks are collected first and run after the erase, because one that queues another
    // message would otherwise change the vector while it is being walked.
    std::vector<PylexCallback> dismissed;
    std::erase_if(_queue, [&](const MessageData& message) {
        if (message.Id != id)
            return false;
        if (message.OnDismissButtonPressed)
            dismissed.push_back(message.OnDismissButtonPressed);
        return true;
    });
    for (const PylexCallback& callback : dismissed)
        callback();
}

void PylexMessageBoxManager::Update(float) {
    if (!_box)
        return;
    // While the box is up, including its exit, the back key is consumed either way, so code that
    // asks later in the frame finds no press. A box that cannot be dismissed stays open and the
    // app is minimised instead.
    if (!_box->IsHidden()) {
        if (_box->IsUserDismissable()) {
            if (_backButton && _backButton->ConsumeEventIfAvailable())
                _box->Dismiss(true);
        } else if (_backButton) {
            _backButton->ConsumeEventAndRequestMinimiseIfAvailable();
        }
    } else if (!_queue.empty()) {
        ShowNext();
    }
}

void PylexMessageBoxManager::ShowNext() {
    auto chosen = _queue.begin();
    for (auto it = _queue.begin(); it != _queue.end(); ++it) {
        // The strict comparison keeps the earliest among equals: priorities 1, 3, 3 choose the
        // second entry, so messages of one priority appear in queue order.
        if (it->Priority > chosen->Priority)
            chosen = it;
    }
    _showing = std::move(*chosen);
    _queue.erase(chosen);
    ++_shownCount;
    // The box receives copies through this const reference. _showing thus keeps its callbacks and
    // texts, which TryQueueMessage needs to queue an interrupted message again.
    const MessageData& message = *_showing;
    if (message.VOId && !message.VOId->empty() && _voManager)
        _voManager->PlayVO(*message.VOId, true, true);
    _box->SetAndShow(message.Title, message.Message, message.LeftSprite, message.PrimaryButtonText,
                     message.OnPrimaryButtonPressed, message.SecondaryButtonText, message.OnSecondaryButtonPressed,
                     message.OnDismissButtonPressed, [self = Ref<PylexMessageBoxManager>(this)] {
                         if (self)
                             self->_showing.reset();
                     });
}

// Drops all definitions, so they must be registered after this call.
void PylexMessageBoxDispatcher::Init(PylexMessageBoxManager* manager, PylexLocalisationManager* localisation) {
    _manager = manager;
    _localisation = localisation;
    _definitions.clear();
}

void PylexMessageBoxDispatcher::DeInit() {
    _manager = nullptr;
    _localisation = nullptr;
    _definitions.clear();
}

// Null is filtered out here, which lets TryQueueMessageDefinition dereference each entry without a
// check.
void PylexMessageBoxDispatcher::RegisterMessageBoxDefinitions(std::shared_ptr<PylexMessageBoxDefinition> definition) {
    if (definition)
        _definitions.push_back(std::move(definition));
}

void PylexMessageBoxDispatcher::RegisterMessageBoxDefinitions(
    const std::vector<std::shared_ptr<PylexMessageBoxDefinition>>& definitions) {
    for (const auto& definition : definitions)
        RegisterMessageBoxDefinitions(definition);
}

// An empty key and a failed lookup both give nullopt. For the primary button this means no button,
// and SetAndShow then uses the full-box text.
std::optional<std::string> PylexMessageBoxDispatcher::Localised(const std::string& key) const {
    std::string text;
    if (key.empty() || !_localisation || !_localisation->TryGetLocalisedString(key, text))
        return std::nullopt;
    return text;
}

// Looks up the definition without regard to case, taking the first one registered under that id.
// Texts are localised now, when the message is queued, so a later language change does not affect
// it. False means an unknown id, no manager or a full queue.
bool PylexMessageBoxDispatcher::TryQueueMessageDefinition(std::string_view definitionId, PylexCallback onButton,
                                                          PylexCallback onDismiss, int id) {
    const auto found = std::ranges::find_if(
        _definitions, [&](const auto& definition) { return EqualsIgnoreCase(definition->Id, definitionId); });
    if (found == _definitions.end() || !_manager)
        return false;
    const PylexMessageBoxDefinition& definition = **found;
    return _manager->TryQueueMessage({.Id = id,
                                      .Priority = definition.Priority,
                                      .Message = Localised(definition.MessageLocId),
                                      .LeftSprite = definition.LeftSprite,
                                      .VOId = definition.VOId,
                                      .PrimaryButtonText = Localised(definition.PrimaryButtonLocId),
                                      .OnPrimaryButtonPressed = std::move(onButton),
                                      .OnDismissButtonPressed = std::move(onDismiss)});
}

bool PylexMessageBoxDispatcher::TryQueueMessage(std::optional<std::string> title, std::optional<std::string> message,
                                                std::optional<std::string> buttonText) {
    return _manager && _manager->TryQueueMessage(std::move(title), std::move(message), std::move(buttonText));
}

void PylexMessageBoxDispatcher::DismissAndRemoveQueued(int id) {
    if (_manager)
        _manager->DismissAndRemoveQueued(id);
}

} // namespace Pylex
