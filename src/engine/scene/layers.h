#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The 32 layers that cameras select objects by, named in the resource "Layers". Layer 0 is the default.
namespace Engine::Layers {

inline constexpr int Count = 32;

std::optional<int> FromName(std::string_view name);
/// Empty for a layer without a name.
std::string NameOf(int layer);

} // namespace Engine::Layers
