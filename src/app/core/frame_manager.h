#pragma once

#include "game.h"

namespace Nimbra {

/// Counts how many fixed steps of the race should have run by now. Each boot starts a new count.
class FrameManager : public Component {
public:
    static constexpr int FixedFramesPerSecond = 60;
    static constexpr float FrameUpdateTime = 1.0f / FixedFramesPerSecond;

    static Ref<FrameManager> Instance() { return Global<Ref<FrameManager>>(); }

    void OnAwake() override;
    void OnUpdate() override;

    double MasterTime() const { return _masterTime; }
    int ExpectedFrames() const { return static_cast<int>(_masterTime * FixedFramesPerSecond); }

private:
    double _masterTime = 0;
};

} // namespace Nimbra
