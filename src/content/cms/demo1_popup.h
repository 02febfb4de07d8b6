#pragma once

#include "game.h"

namespace Nimbra {

/// A tester's check of the whole content path: fetches the test channel's newest release and reads the text in it.
class Demo1Popup : public Object {
public:
    void StartDemoPopup();

    /// The published text, or "DownloadError".
    std::string ResultText;
    bool IsComplete = false;

private:
    Routine FinishGetLatestInfo();
    void Finish(const std::optional<std::string>& text);
};

} // namespace Nimbra
