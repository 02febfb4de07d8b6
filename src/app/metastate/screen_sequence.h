#pragma once

#include "app/ui/screen_enums.h"
#include "app/ui/ui_transition_data.h"

namespace Nimbra {

enum class MiniGames;

/// Screens that are shown one after another, each with a copy of this record. The copies share the stack and the pool.
struct NimbraSequentialScreenTransitionData : UITransitionData {
    /// The screen at the back is shown next.
    using Stack = std::vector<ScreenEnums>;
    using Pool = std::map<std::string, UITransitionDataPtr>;

    virtual std::shared_ptr<NimbraSequentialScreenTransitionData> Clone() const {
        return std::make_shared<NimbraSequentialScreenTransitionData>(*this);
    }

    bool IsEmpty() const { return screenStack->empty(); }
    void Push(ScreenEnums screen) { screenStack->push_back(screen); }
    /// Throws `std::out_of_range` when no screen is left.
    ScreenEnums Next() const { return screenStack->at(screenStack->size() - 1); }
    ScreenEnums Pop() {
        const ScreenEnums screen = Next();
        screenStack->pop_back();
        return screen;
    }

    void SetData(ScreenEnums screen, UITransitionDataPtr data) { (*transitionDataPool)[EnumName(screen)] = data; }
    /// Null when the pool has nothing for the screen.
    UITransitionDataPtr DataFor(const std::string& screen) const {
        const auto found = transitionDataPool->find(screen);
        return found == transitionDataPool->end() ? nullptr : found->second;
    }

    std::shared_ptr<Stack> screenStack = std::make_shared<Stack>();
    /// What single screens are to show, by their identifier.
    std::shared_ptr<Pool> transitionDataPool = std::make_shared<Pool>();
    /// After the last screen comes the end screen or, without one, the switch.
    std::optional<ScreenEnums> sequenceEndScreen;
    UITransitionDataPtr sequenceEndTransitionData;
    std::function<void()> switchContextFunction;
};

using ScreenSequence = std::shared_ptr<NimbraSequentialScreenTransitionData>;

inline ScreenSequence NewSequence() {
    return std::make_shared<NimbraSequentialScreenTransitionData>();
}

/// The sequence that leads into a game of the portal arcade.
struct PortalArcadeSequentialScreenTransitionData : NimbraSequentialScreenTransitionData {
    ScreenSequence Clone() const override {
        return std::make_shared<PortalArcadeSequentialScreenTransitionData>(*this);
    }

    MiniGames MiniGame{};
};

} // namespace Nimbra
