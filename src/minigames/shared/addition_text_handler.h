#pragma once

#include "game.h"

#include <mutex>

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Nimbra {

/// Shows short-lived "+value" texts on a heads-up display: a prepared text is shown, or a template cloned in place,
/// the value written into it and an animation played; once its lifetime has passed the text is hidden again, or the
/// clone hidden and kept for the next text of its template there, as making one from its template costs a frame a
/// millisecond or more. The owner calls `Update` every frame and `Cleanup` as it goes, which destroys the clones.
class AdditionTextHandler {
public:
    /// Plays one state or trigger of an animator, optionally restarting the animator around it.
    struct AnimatorHandler {
        void Bind(Fields& fields);
        void Play();

        Ref<Animator> _animator;
        /// A layer's index; empty for any layer.
        std::string _layerName;
        std::string _stateName;
        std::string _triggerName;
        bool _reEnable = false;
        bool _disable = false;
        bool _enable = false;
        bool _dumpLayerNames = false;
        bool _layerNamesDumped = false;
    };

    /// One kind of addition text, as authored.
    struct AdditionText {
        void Bind(Fields& fields);

        Ref<SceneObject> _object;
        bool _activateObject = true;
        /// Seconds; 0 or less keeps the object shown.
        float _activateLifetime = 0;
        std::shared_ptr<Template> _toClone;
        Ref<SceneObject> _location;
        /// Seconds; 0 or less means 2.
        float _cloneLifetime = 2;
        bool _activateClones = true;
        std::optional<AnimatorHandler> _animatorHandler = AnimatorHandler{};
    };

    /// Does nothing without settings or for a value of 0 or less.
    void Add(AdditionText* additionText, int value);
    void Update();
    void Cleanup();

private:
    struct ActivatedInfo {
        Ref<SceneObject> _shownObject;
        /// Game seconds.
        double _whenToDeactivate = 0;
    };
    struct ClonedInfo {
        Ref<SceneObject> _clone;
        double _whenToDestroy = 0;
        std::shared_ptr<Template> _template;
    };

    static void Write(const Ref<SceneObject>& object, int value);
    /// A hidden clone of the template under the location, moved to the last of its siblings, or a new one.
    Ref<SceneObject> CloneOf(const std::shared_ptr<Template>& source, const Ref<SceneObject>& location, bool& kept);

    std::vector<ActivatedInfo> _activatedInfo;
    std::vector<ClonedInfo> _clonedInfo;
    /// Clones whose lifetime has passed, hidden until they are needed again.
    std::vector<ClonedInfo> _spareClones;
    std::mutex _activatedLock;
    std::mutex _clonedLock;
};

/// Sits on an addition text or on its clone template: where the value goes, and what to switch and play as it shows.
class AdditionTextMarker : public Component {
public:
    void Bind(Fields& fields) override;

    void Init();
    /// "{value}" in the format is replaced by the text; an empty format shows the text alone.
    void SetText(const std::string& text) const;
    static void HandleActivation(const std::vector<Ref<SceneObject>>& objects, bool activate);

private:
    Ref<Text> _text;
    std::string _format;
    std::optional<AdditionTextHandler::AnimatorHandler> _animatorHandler = AdditionTextHandler::AnimatorHandler{};
    std::vector<Ref<SceneObject>> _objectsToDeactivate;
    std::vector<Ref<SceneObject>> _objectsToActivate;
};

} // namespace Nimbra
