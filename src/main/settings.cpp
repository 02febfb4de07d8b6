#include "main/settings.h"

#include "platform/files.h"

namespace Main {
using namespace Engine;

Settings Settings::Load(const std::filesystem::path& file) {
    const auto text = Platform::Files::ReadText(file);
    if (!text)
        throw LoadError(file.string() + ": cannot be read");
    try {
        return ValueAs<Settings>(Value::ParseJson(*text));
    } catch (const LoadError& error) {
        throw LoadError(file.string() + ": " + error.what());
    }
}

void Settings::Bind(Fields& fields) {
    fields.Optional("window", window);
    fields.Optional("analytics", analytics);
}

void Settings::Analytics::Bind(Fields& fields) {
    fields.Optional("endpoint", endpoint);
    fields.Optional("writeKey", writeKey);
}

void Settings::Window::Bind(Fields& fields) {
    fields.Optional("width", width);
    fields.Optional("height", height);
    fields.Optional("fullScreen", fullScreen);
    if (width < 320 || height < 180 || width > 16384 || height > 16384)
        throw LoadError("the size must lie between 320x180 and 16384x16384");
}

} // namespace Main
