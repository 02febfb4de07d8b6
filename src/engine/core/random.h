#pragma once

#include <cstdint>
#include <string>

/// The game's seedable random source. Not for secrets.
namespace Engine::Random {

void Seed(uint64_t seed);
/// `min` up to but excluding `max`; `min` for an empty range.
int Range(int min, int max);
/// Both bounds included.
float Range(float min, float max);
/// 0 to 1, both included.
float Value();

/// A version 4 GUID as 36 lower-case characters. Independent of the seed, and safe on any thread.
std::string NewGuid();

} // namespace Engine::Random
