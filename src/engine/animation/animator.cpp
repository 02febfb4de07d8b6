/*
 * Runs layered state machines: each frame, every layer moves its clock, sends the cues that fell
 * due and then takes at most one transition. Cues, behaviours and state events run outside code
 * that may call Play or switch the animator off in the middle of this, so each layer keeps a visit
 * counter that changes with every entry and reset, and the loops compare it before going on.
 * Parameters are plain numbers that transitions test, and the current states are published for
 * others to read.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

/// A state without a length still takes a frame, and its normalised time must be able to reach 1.
constexpr float ShortestLength = 1e-3f;

// Lets a condition be written as true or false, which count as 1 and 0 against the numeric
// parameters.
double AsNumber(const Value& value) {
    const bool* flag = value.GetIf<bool>();
    return flag ? *flag : ValueAs<double>(value);
}

} // namespace

REGISTER_COMPONENT(Animator);

void Animator::Cue::Bind(Fields& fields) {
    fields.Required("time", time);
    fields.Required("method", method);
    fields.Optional("argument", argument);
}

void Animator::State::Bind(Fields& fields) {
    fields.Required("name", name);
    fields.Optional("length", length);
    fields.Optional("loop", loop);
    fields.Optional("events", events);
    fields.Optional("behaviours", behaviours);
}

void Animator::Transition::Bind(Fields& fields) {
    fields.Optional("from", from);
    fields.Required("to", to);
    fields.Optional("when", when);
    fields.Optional("trigger", trigger);
    // Set before the field is read, so that a transition with neither condition nor trigger waits
    // for the state's end unless the data says otherwise.
    atEnd = when.empty() && trigger.empty();
    fields.Optional("atEnd", atEnd);
}

void Animator::Layer::Bind(Fields& fields) {
    fields.Required("states", states);
    fields.Optional("transitions", transitions);
    if (states.empty())
        throw LoadError("an animator's layer needs a state");
    // Checking the names at load is what lets Advance dereference the target state without a test.
    for (const Transition& transition : transitions) {
        if (!Find(transition.to) || (!transition.from.empty() && !Find(transition.from)))
            throw LoadError(
                fmt::format("the transition {} -> {} names an unknown state", transition.from, transition.to));
    }
}

// The result points into the states and is kept as the layer's current state, so that list must
// not change while the animator runs.
const Animator::State* Animator::Layer::Find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

void Animator::Bind(Fields& fields) {
    fields.Required("layers", _layers);
    fields.Optional("unscaledTime", _unscaledTime);
    PublishStates();
}

void Animator::OnEnable() {
    Service<Runtime>().Animating.Add(this, &Animator::Advance);
}

void Animator::OnDisable() {
    Service<Runtime>().Animating.Remove(this, &Animator::Advance);
    // If only the component was switched off, it keeps its states and parameters and resumes from
    // there. If the object went inactive, everything is reset and the first states are entered
    // afresh.
    if (GetObject().ActiveInHierarchy())
        return;
    for (Layer& layer : _layers) {
        layer.current = nullptr;
        layer.seconds = 0;
        ++layer.visit;
    }
    _parameters.clear();
    Publish("parameters", Value::Record{});
    PublishStates();
}

void Animator::SetParameter(const std::string& name, double value) {
    if (std::exchange(_parameters[name], value) == value)
        return;
    Value::Record record;
    for (const auto& [key, number] : _parameters)
        record.push_back({key, number});
    Publish("parameters", record);
}

double Animator::GetParameter(const std::string& name) const {
    const double* value = _parameters.Find(name);
    return value ? *value : 0;
}

void Animator::Play(std::string_view name, int layerIndex, std::optional<float> normalisedTime) {
    for (int i = 0; i < LayerCount(); ++i) {
        Layer& layer = _layers[static_cast<size_t>(i)];
        const State* state = layerIndex < 0 || layerIndex == i ? layer.Find(name) : nullptr;
        // A negative index searches all layers, but only the first one that has the state plays
        // it.
        if (!state)
            continue;
        // Without a time, asking for the state that is already current lets it run on. With one it
        // restarts: 0.5 in a state of 2 seconds begins at second 1.
        if (state != layer.current || normalisedTime)
            Enter(layer, *state, normalisedTime.value_or(0) * state->length);
        return;
    }
    Log::Warning("The animator of \"{}\" has no state \"{}\"", GetObject().Path(), name);
}

bool Animator::HasState(std::string_view state) const {
    return std::ranges::any_of(_layers, [&](const Layer& layer) { return layer.Find(state) != nullptr; });
}

float Animator::StateLength(std::string_view name) const {
    for (const Layer& layer : _layers) {
        if (const State* state = layer.Find(name))
            return state->length;
    }
    return 0;
}

Animator::StateInfo Animator::CurrentState(int layerIndex) const {
    const Layer& layer = _layers.at(static_cast<size_t>(layerIndex));
    const State& state = layer.current ? *layer.current : layer.states.front();
    // The clock of a looping state is not wrapped, so the normalised time grows past 1: 3 seconds
    // in a state of 2 give 1.5.
    return {state.name, state.length, layer.seconds / std::max(state.length, ShortestLength)};
}

void Animator::Advance() {
    const float step = (_unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * speed;
    for (Layer& layer : _layers) {
        // Handlers called for an earlier layer may have switched the animator off.
        if (!IsActiveAndEnabled())
            return;
        if (!layer.current) {
            Enter(layer, layer.states.front(), 0);
            continue;
        }

        const int visit = layer.visit;
        RaiseCues(layer, step);
        // A cue's handler has changed or reset this layer, so the current state may be null or
        // newly entered; its transitions wait for a later frame.
        if (layer.visit != visit)
            continue;
        const auto taken =
            std::ranges::find_if(layer.transitions, [&](const Transition& t) { return Allows(layer, t); });
        if (taken != layer.transitions.end()) {
            // Cleared before entering, so that a handler which sets the trigger again during the
            // entry is not overruled.
            if (!taken->trigger.empty())
                ResetTrigger(taken->trigger);
            Enter(layer, *layer.Find(taken->to), 0);
        } else if (const float length = layer.current->length;
                   step != 0 && (layer.current->loop || layer.seconds - step <= length)) {
            PublishStates();
        }
    }
}

void Animator::RaiseCues(Layer& layer, float step) {
    const State& state = *layer.current;
    const int visit = layer.visit;
    // Cues are due after the old time and up to the new one. Only the first step after an entry
    // includes its starting time, or a cue at 0 would never be sent.
    const bool includesStart = std::exchange(layer.justEntered, false);
    const float before = std::exchange(layer.seconds, layer.seconds + step);
    for (const Cue& cue : state.events) {
        // Finds the cue's latest occurrence. With length 2, a cue at 0.5 and a clock going from
        // 2.4 to 2.6, one lap is complete and the cue is due at 2.5. A step longer than a lap
        // sends it once.
        const float laps = state.loop && state.length > 0 ? std::floor((layer.seconds - cue.time) / state.length) : 0;
        const float due = cue.time + std::max(laps, 0.0f) * state.length;
        if (layer.visit == visit && due <= layer.seconds && (due > before || (includesStart && due == before)))
            GetObject().SendMessage(cue.method, cue.argument);
    }
}

bool Animator::Allows(const Layer& layer, const Transition& transition) const {
    // An empty source means any state, but the target itself counts only with a trigger; otherwise
    // such a transition would re-enter its own target every frame while its conditions held.
    const bool leaves = transition.from.empty() ? transition.to != layer.current->name || !transition.trigger.empty()
                                                : transition.from == layer.current->name;
    return leaves && (!transition.atEnd || layer.seconds >= layer.current->length) &&
           (transition.trigger.empty() || GetBool(transition.trigger)) &&
           std::ranges::all_of(transition.when, [this](const auto& condition) {
               return GetParameter(condition.first) == AsNumber(condition.second);
           });
}

void Animator::Enter(Layer& layer, const State& state, float seconds) {
    const State* previous = std::exchange(layer.current, &state);
    layer.seconds = seconds;
    layer.justEntered = true;
    // Counts re-entry of the same state too, which comparing state pointers would miss.
    ++layer.visit;
    PublishStates();

    // The layer is fully updated and published before handlers run, so they see the new state, and
    // one that throws skips the remaining callbacks without undoing the change.
    Log::Guarded(typeid(Animator), [&] {
        if (previous) {
            for (const auto& behaviour : previous->behaviours)
                behaviour->OnStateExit(*this);
            StateExited(previous->name);
        }
        for (const auto& behaviour : state.behaviours)
            behaviour->OnStateEnter(*this);
        StateEntered(state.name);
    });
}

void Animator::PublishStates() const {
    Value::List layers;
    for (int i = 0; i < LayerCount(); ++i) {
        const StateInfo info = CurrentState(i);
        layers.push_back(Value::Record{{"state", info.name}, {"time", info.normalisedTime}});
    }
    Publish("current", layers);
}

} // namespace Engine
