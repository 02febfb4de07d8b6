#include "game.h"

namespace Nimbra {

/// An effect that shows for a moment each time it is switched on, then switches itself off.
class ScoreFlashBehaviour : public Component {
public:
    void Bind(Fields& fields) override { fields.Optional("_seconds", _seconds); }
    void OnEnable() override { _until = Time::Now() + _seconds; }
    void OnUpdate() override {
        if (Time::Now() >= _until)
            GetObject().SetActive(false);
    }

private:
    float _seconds = 1;
    double _until = 0;
};

REGISTER_COMPONENT(ScoreFlashBehaviour);

} // namespace Nimbra
