/*
 * Reads arbitrary bytes as a car's tag record, directly and as scanned data in Base64 or plain
 * text.
 */
#include "devicelink/protocol/tag_info.h"
#include "devicelink/scan/scanned_car_data.h"
#include "platform/encoding.h"

namespace {

// Only std::invalid_argument counts as a refusal; another exception escapes and ends the run.
void MayRefuse(const std::function<void()>& read) {
    try {
        read();
    } catch (const std::invalid_argument&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Engine::Bytes record(data, data + size);
    MayRefuse([&] { Kolo::Qelvo::TagInfo(record, {}); });
    MayRefuse([&] { Nimbra::ScannedCarData(Platform::ToBase64(record), "").GetInstanceId(); });
    MayRefuse([&] { Nimbra::ScannedCarData(Engine::ToText(record), ""); });
    return 0;
}
