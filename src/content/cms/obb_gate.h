#pragma once

#include "game.h"

namespace Nimbra {

/// Holds the start back until the game's data is on the device, fetching the expansion file if need be.
class OBBGate : public Component {
public:
    static bool NeedWritePermission();
    /// In the phone's language, since the game's texts may be in the missing file.
    static std::string GetRationaleString();
    static int GetSDKLevel();

    void Bind(Fields& fields) override;
    void OnStart() override { StartRoutine(Prepare()); }
    void OnUpdate() override;

    bool NeedBundle();
    bool HasBundle();
    void DownloadExpansion();

private:
    Routine Prepare();
    void LoadNextScene();

    std::string _nextScene = "Application";
    /// A resource that is there exactly when the game's data is.
    std::string _testResource = "obb_test";
    std::optional<bool> _needBundle;
    bool _started = false;
    bool _finished = false;
};

} // namespace Nimbra
