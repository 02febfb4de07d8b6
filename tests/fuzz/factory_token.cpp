/*
 * Builds a VpidToken from arbitrary bytes and formats it as text.
 */
#include "devicelink/sdk/vpid_token.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Kolo::VpidToken({data, data + size}).ToString();
    return 0;
}
