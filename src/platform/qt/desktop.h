#pragma once

#include "platform/device.h"
#include "platform/image_codec.h"

#include <memory>

/// What the computer that runs the game can do in a phone's stead.
namespace Platform::Desktop {

/// The machine's figures under a phone's API level. Without a window there is no graphics device to ask, and the
/// language and region are fixed, so that runs repeat.
SystemInfo QuerySystemInfo(bool headless);
MemoryTotals QueryMemory();
void ReleaseFreedMemory();
std::filesystem::path PicturesFolder();
/// Refuses anything but a web address.
bool OpenInSystemBrowser(const std::string& url);
std::shared_ptr<ImageCodec> MakeImageCodec();

} // namespace Platform::Desktop
