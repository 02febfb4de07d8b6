#pragma once

#include "game.h"

namespace Engine {
class Text;
}

namespace Nimbra {

/// A text that counts down to a moment on the server clock, as days, hours and minutes.
class AnnouncementsTimer : public Component {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    void SetEndTime(DateTime endTime) { _endTime = endTime; }

private:
    Ref<Text> _text;
    std::optional<DateTime> _endTime;
};

} // namespace Nimbra
