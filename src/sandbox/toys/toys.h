#pragma once

#include "engine/runtime.h"
#include "sandbox/toys/simulated_bluetooth.h"
#include "sandbox/toys/simulated_nfc.h"

namespace Sandbox {

/// The simulated toys on the player's floor, and the radio that reaches them. A service, for the main thread: what is
/// done to a toy reaches the game within two frames.
class Toys : public Engine::Object {
public:
    Toys(Engine::Runtime& runtime, std::shared_ptr<Engine::WallClock> wallClock) : clock(std::move(wallClock)) {
        runtime.Drawing.Add(this, [this] {
            clock.Advance();
            bluetooth.Flush();
            nfc.Flush();
        });
    }

    /// Made anew in every run, so that no private key is built in.
    const SigningKey manufacturerKey = SigningKey::Generate();
    ToyClock clock;
    TrackSet trackSet{clock};
    Portal portal{clock, trackSet, manufacturerKey};
    SimulatedBluetooth bluetooth{clock, portal};
    /// The phone's own reader, which the cars can be held to.
    SimulatedNfcReader nfc;
};

} // namespace Sandbox
