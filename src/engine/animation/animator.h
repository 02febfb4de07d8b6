#pragma once

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Animator;

/// Code attached to an animator's state, authored inline in the state's "behaviours".
class StateBehaviour : public Asset {
public:
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}
};

/// A state machine on the game clock. It moves nothing itself: it publishes its states, times and parameters to its
/// `Animator` element, which describes the authored form, and the template's bindings turn them into motion.
/// It enters its initial states in its first frame, and starts afresh after its object was inactive.
class Animator : public Component {
public:
    struct StateInfo {
        std::string name;
        float length = 0;
        /// 1 at the state's end, and growing from there.
        float normalisedTime = 0;
    };

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetBool(const std::string& name, bool value) { SetParameter(name, value); }
    void SetInteger(const std::string& name, int value) { SetParameter(name, value); }
    void SetFloat(const std::string& name, float value) { SetParameter(name, value); }
    /// Stays set until a transition uses it.
    void SetTrigger(const std::string& name) { SetParameter(name, 1); }
    void ResetTrigger(const std::string& name) { SetParameter(name, 0); }
    bool GetBool(const std::string& name) const { return GetParameter(name) != 0; }
    int GetInteger(const std::string& name) const { return static_cast<int>(GetParameter(name)); }
    float GetFloat(const std::string& name) const { return static_cast<float>(GetParameter(name)); }

    /// Enters the state at once, in the given layer or (-1) the first that has it. Without a time, a state that is
    /// already current plays on. An unknown state is logged and ignored.
    void Play(std::string_view state, int layer = -1, std::optional<float> normalisedTime = {});
    bool HasState(std::string_view state) const;
    /// 0 for an unknown state.
    float StateLength(std::string_view state) const;
    StateInfo CurrentState(int layer = 0) const;
    int LayerCount() const { return static_cast<int>(_layers.size()); }

    template <class T>
    std::vector<std::shared_ptr<T>> GetBehaviours() const {
        std::vector<std::shared_ptr<T>> found;
        for (const Layer& layer : _layers) {
            for (const State& state : layer.states) {
                for (const auto& behaviour : state.behaviours) {
                    if (auto match = std::dynamic_pointer_cast<T>(behaviour))
                        found.push_back(std::move(match));
                }
            }
        }
        return found;
    }

    /// With the state's name.
    Event<const std::string&> StateEntered;
    Event<const std::string&> StateExited;
    /// How fast the game's clock moves the states on: 0 leaves them where `Play` put them.
    float speed = 1;

private:
    struct Cue {
        void Bind(Fields& fields);

        float time = 0;
        std::string method;
        std::string argument;
    };

    struct State {
        void Bind(Fields& fields);

        std::string name;
        float length = 0;
        bool loop = false;
        std::vector<Cue> events;
        std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    };

    struct Transition {
        void Bind(Fields& fields);

        std::string from;
        std::string to;
        OrderedMap<std::string, Value> when;
        std::string trigger;
        bool atEnd = false;
    };

    struct Layer {
        void Bind(Fields& fields);
        const State* Find(std::string_view name) const;

        std::vector<State> states;
        std::vector<Transition> transitions;
        const State* current = nullptr;
        float seconds = 0;
        bool justEntered = false;
        /// Counts entries, so that a callback that re-enters the current state is noticed.
        int visit = 0;
    };

    void SetParameter(const std::string& name, double value);
    double GetParameter(const std::string& name) const;
    void Advance();
    void RaiseCues(Layer& layer, float step);
    bool Allows(const Layer& layer, const Transition& transition) const;
    void Enter(Layer& layer, const State& state, float seconds);
    void PublishStates() const;

    std::vector<Layer> _layers;
    OrderedMap<std::string, double> _parameters;
    bool _unscaledTime = false;
};

} // namespace Engine
