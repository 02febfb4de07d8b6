#pragma once

#include "engine/ui/ui_component.h"
#include "pylex/pylex.h"

#include <deque>

namespace Engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace Engine

namespace Pylex {

class PylexHardwareBackButton;
class PylexLocalisationManager;
class PylexVOManager;

using PylexCallback = std::function<void()>;

/// A message as authored: its texts by string-table key, its picture, its spoken line and its priority.
class PylexMessageBoxDefinition : public Asset {
public:
    void Bind(Fields& fields) override;

    std::string Id;
    std::string MessageLocId;
    /// Empty for a box without a button.
    std::string PrimaryButtonLocId;
    Sprite LeftSprite;
    std::string VOId;
    int Priority = 0;
};

/// The message definitions of the experience's scene.
class PylexMessageBoxContainerBehaviour : public Component {
public:
    void Bind(Fields& fields) override { fields.Optional("MessageBoxDefinitionList", MessageBoxDefinitionList); }
    /// The first of an equal id, ignoring case.
    bool TryGetMessageBoxDefinition(std::string_view id, std::shared_ptr<PylexMessageBoxDefinition>& out) const;

    std::vector<std::shared_ptr<PylexMessageBoxDefinition>> MessageBoxDefinitionList;
};

/// The one message box on screen; it enters with "Activating" and leaves with "Deactivating".
class PylexMessageBoxBehaviour : public Component {
public:
    static constexpr std::string_view Activating = "Activating";
    static constexpr std::string_view Deactivating = "Deactivating";

    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnUpdate() override;

    bool IsHidden() const { return !GetObject().ActiveSelf(); }
    void SetAndShow(std::optional<std::string> title, std::optional<std::string> message, Sprite leftSprite,
                    std::optional<std::string> primaryText, PylexCallback onPrimary,
                    std::optional<std::string> secondaryText, PylexCallback onSecondary, PylexCallback onDismissed,
                    PylexCallback onClosed);
    void Show();
    /// A box that offers two buttons is not.
    bool IsUserDismissable() const;
    void Dismiss(bool withCallback);
    void Hide();

    void OnPrimaryButtonPressed();
    void OnSecondaryButtonPressed();
    void OnDismissButtonPressed() { Dismiss(true); }

private:
    void StartExitIfReady();
    void ResetBox();
    void ClearCallbacks();

    Ref<Text> _title;
    Ref<Text> _messageText;
    Ref<Text> _messageFullBoxText;
    Ref<Image> _leftImage;
    Ref<SceneObject> _primaryButtonRoot;
    Ref<Button> _primaryButton;
    Ref<Text> _primaryButtonText;
    Ref<SceneObject> _secondaryButtonRoot;
    Ref<Button> _secondaryButton;
    Ref<Text> _secondaryButtonText;
    Ref<SceneObject> _dismissButtonRoot;
    Ref<Button> _dismissButton;
    Ref<Animator> _animator;
    bool _hiding = false;
    std::optional<Sprite> _defaultSprite;
    PylexCallback _onPrimaryButtonPressed;
    PylexCallback _onSecondaryButtonPressed;
    PylexCallback _onDismissedButtonPressed;
    PylexCallback _onClosed;
};

/// The queue of messages and its rules: one at a time, the highest priority first, a more urgent one pushing a less
/// urgent one back into the queue.
class PylexMessageBoxManager : public Object {
public:
    static constexpr size_t MaxMessageQueueSize = 10;

    struct MessageData {
        int Id = 0;
        int Priority = 0;
        std::optional<std::string> Title;
        std::optional<std::string> Message;
        Sprite LeftSprite;
        std::optional<std::string> VOId;
        std::optional<std::string> PrimaryButtonText;
        std::optional<std::string> SecondaryButtonText;
        PylexCallback OnPrimaryButtonPressed;
        PylexCallback OnSecondaryButtonPressed;
        PylexCallback OnDismissButtonPressed;
    };

    void Init(Ref<PylexMessageBoxBehaviour> box, PylexVOManager* voManager, PylexHardwareBackButton* backButton);
    void DeInit();

    /// False when the queue is full.
    bool TryQueueMessage(MessageData message);
    bool TryQueueMessage(std::optional<std::string> title, std::optional<std::string> message,
                         std::optional<std::string> buttonText);
    void Update(float dt);
    bool IsMessageQueuedOrShowing() const { return _showing.has_value() || !_queue.empty(); }
    bool IsMessageQueuedOrShowing(int id) const;
    void DismissAndRemoveQueued(int id);
    void ClearQueuedMessages() { _queue.clear(); }
    size_t QueuedCount() const { return _queue.size(); }
    const std::optional<MessageData>& Showing() const { return _showing; }
    /// From when a message comes up until its box has gone, after its message has closed, and on while another
    /// message waits to follow it.
    bool IsBoxUp() const { return _box && (!_box->IsHidden() || !_queue.empty()); }
    /// The messages shown so far, each counted as it comes up.
    int ShownCount() const { return _shownCount; }

private:
    void ShowNext();

    Ref<PylexMessageBoxBehaviour> _box;
    PylexVOManager* _voManager = nullptr;
    PylexHardwareBackButton* _backButton = nullptr;
    std::deque<MessageData> _queue;
    std::optional<MessageData> _showing;
    int _shownCount = 0;
};

/// Messages built from named definitions and the string tables.
class PylexMessageBoxDispatcher {
public:
    void Init(PylexMessageBoxManager* manager, PylexLocalisationManager* localisation);
    void DeInit();

    void RegisterMessageBoxDefinitions(std::shared_ptr<PylexMessageBoxDefinition> definition);
    void RegisterMessageBoxDefinitions(const std::vector<std::shared_ptr<PylexMessageBoxDefinition>>& definitions);
    /// False for an id that no registered definition has, or when the queue is full.
    bool TryQueueMessageDefinition(std::string_view definitionId, PylexCallback onButton, PylexCallback onDismiss,
                                   int id);
    bool TryQueueMessage(std::optional<std::string> title, std::optional<std::string> message,
                         std::optional<std::string> buttonText);
    void DismissAndRemoveQueued(int id);

private:
    std::optional<std::string> Localised(const std::string& key) const;

    PylexMessageBoxManager* _manager = nullptr;
    PylexLocalisationManager* _localisation = nullptr;
    std::vector<std::shared_ptr<PylexMessageBoxDefinition>> _definitions;
};

} // namespace Pylex
