#pragma once

#include <memory>

namespace Nimbra {

/// Base of the record that a screen is opened with.
struct UITransitionData {
    virtual ~UITransitionData() = default;
};

using UITransitionDataPtr = std::shared_ptr<UITransitionData>;

} // namespace Nimbra
