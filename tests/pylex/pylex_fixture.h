#pragma once

#include "platform/files.h"
#include "support/engine_fixture.h"

namespace Testing {

/// The engine with the app's data folder, which the experience's save file lies in.
class PylexTest : public EngineTest {
protected:
    PylexTest() { Provide(std::make_shared<Platform::AppInfo>("1", folder.Path())); }
};

} // namespace Testing
