/*
 * Translates between layer numbers and the names in the "Layers" asset.
 */
#include "engine/scene/layers.h"

#include "engine/data/fields.h"
#include "engine/data/resources.h"

namespace Engine::Layers {
namespace {

struct LayerNames : Asset {
    void Bind(Fields& fields) override { fields.Required("names", names); }

    std::vector<std::string> names;
};
REGISTER_ASSET(LayerNames);

} // namespace

std::optional<int> FromName(std::string_view name) {
    // An empty name is turned away, or it would match the first unnamed layer.
    for (int layer = 0; layer < Count && !name.empty(); ++layer) {
        if (NameOf(layer) == name)
            return layer;
    }
    return std::nullopt;
}

std::string NameOf(int layer) {
    const auto table = Resources::Load<LayerNames>("Layers");
    // A negative number, one past the table's end or a null table gives an empty name.
    return table && layer >= 0 && layer < std::ssize(table->names) ? table->names[static_cast<size_t>(layer)] : "";
}

} // namespace Engine::Layers
