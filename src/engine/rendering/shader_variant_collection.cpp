/*
 * Loads each shader that an asset lists ahead of its use; a missing one is logged and passed over,
 * and the asset still counts as warmed up.
 */
#include "engine/rendering/shader_variant_collection.h"

#include "engine/core/log.h"
#include "engine/data/fields.h"
#include "engine/data/resources.h"

namespace Engine {

void ShaderVariantCollection::Bind(Fields& fields) {
    fields.Required("shaders", shaders);
}
REGISTER_ASSET(ShaderVariantCollection);

void ShaderVariantCollection::WarmUp() {
    for (const std::string& shader : shaders) {
        if (!Resources::LoadBytes(shader))
            Log::Warning("The shader {} of {} is missing", shader, name);
    }
    _warmedUp = true;
}

} // namespace Engine
