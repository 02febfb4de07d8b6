/*
 * Asks the host, if one is registered, for the screen's size and keeps each side at least 1.
 */
#include "engine/rendering/graphics_settings.h"

#include "engine/core/services.h"
#include "engine/scene/host.h"

namespace Engine {

glm::ivec2 GraphicsSettings::ScreenSize() {
    const Host* host = FindService<Host>();
    return host ? glm::max(glm::ivec2(host->ScreenSize()), 1) : glm::ivec2(1920, 1080);
}

} // namespace Engine
