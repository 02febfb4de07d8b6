/*
 * Parses arbitrary bytes as service data while a runtime exists, accepting std::invalid_argument
 * as the only exception that may come out.
 */
#include "devicelink/protocol/service.h"
#include "devicelink/sdk/sdk_log.h"
#include "engine/runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Engine::Runtime runtime(std::make_shared<Engine::WallClock>());
    Kolo::Log::Enable(false);
    try {
        Kolo::Qelvo::Service::ParseData({data, data + size});
    } catch (const std::invalid_argument&) {
        // A car's record that holds no URL.
    }
    return 0;
}
