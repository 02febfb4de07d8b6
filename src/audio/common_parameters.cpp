/*
 * Keeps one table of named values, each with a default, that can be pushed as a whole into a
 * sound. The constructor fills it with five tunnel and side entries, then with the entries of the
 * player's car and of the opponent's. From then on writers change or reset values by key, and
 * `SetAllParameters` copies the current ones to whichever sound it is given. Nothing reaches a
 * sound until that call is made.
 */
#include "audio/common_parameters.h"

#include "audio/audio_manager_sound.h"

namespace Nimbra {
namespace {

// The opponent's list has no counterpart for `PlayerInputState`, `PlayerDistanceToOpponent`,
// `PlayerTimeDilation` and `PlayerFinishing`. A name added here gets its table entry through the
// constructor and is reset along with the player's car.
constexpr std::string_view PlayerParameters[] = {
    "PlayerIsOnStartLine",      "PlayerSpeedNormalised", "PlayerAccelerationNormalised",
    "PlayerBackfires",          "PlayerInputState",      "PlayerRaceLinePosition",
    "PlayerCornerSharpness",    "PlayerCollisionSide",   "PlayerCollisionFront",
    "PlayerScrapingWall",       "PlayerRoadBumps",       "PlayerBoostMode",
    "PlayerJumpMode",           "PlayerDriftMode",       "PlayerCrashMode",
    "PlayerDistanceToOpponent", "PlayerUpgradeLevel",    "PlayerGravityBasedEngineStrain",
    "PlayerTimeDilation",       "PlayerFinishing"};

constexpr std::string_view OpponentParameters[] = {"AiIsOnStartLine",
                                                   "AiSpeedNormalised",
                                                   "AiAccelerationNormalised",
                                                   "AiBackfires",
                                                   "AiRaceLinePosition",
                                                   "AiCornerSharpness",
                                                   "AiCollisionSide",
                                                   "AiCollisionFront",
                                                   "AiScrapingWall",
                                                   "AiRoadBumps",
                                                   "AiBoostMode",
                                                   "AiJumpMode",
                                                   "AiDriftMode",
                                                   "AiCrashMode",
                                                   "AiUpgradeLevel",
                                                   "AiGravityBasedEngineStrain"};

} // namespace

// The span points at constant arrays with static storage, so callers may keep it.
std::span<const std::string_view> AudioManagerCommonFmodParameters::CarParameterNames(bool isPlayerCar) {
    if (isPlayerCar)
        return PlayerParameters;
    return OpponentParameters;
}

// Every key must be new, since `AddParameter` throws on a repeat and the table could then not be
// constructed. Car entries start at 0 and return to it.
AudioManagerCommonFmodParameters::AudioManagerCommonFmodParameters() {
    AddParameter(TunnelParameterHash, 0, 0);
    AddParameter(LeftReflectionLevelParameterHash, SilentReflection, SilentReflection);
    AddParameter(LeftDistanceParameterHash, DefaultSideDistance, DefaultSideDistance);
    AddParameter(RightReflectionLevelParameterHash, SilentReflection, SilentReflection);
    AddParameter(RightDistanceParameterHash, DefaultSideDistance, DefaultSideDistance);
    for (const bool isPlayerCar : {true, false}) {
        for (const std::string_view name : CarParameterNames(isPlayerCar))
            AddParameter(ParameterKey(name), 0, 0);
    }
}

// The duplicate check matters because the assignment below would otherwise silently replace an
// entry's default and current value.
void AudioManagerCommonFmodParameters::AddParameter(ParameterKey key, float defaultValue, float value) {
    if (commonFmodParameters.contains(key))
        throw std::invalid_argument("The common audio parameter exists already");
    commonFmodParameters[key] = {defaultValue, value};
}

// Only the current value changes, so a later reset still finds the default: `LeftDistance` set to
// 5 goes back to 20. Looking the key up with `Find` also keeps an unknown key from becoming a new
// entry.
void AudioManagerCommonFmodParameters::UpdateParameterValue(ParameterKey key, float value) {
    if (auto* parameter = commonFmodParameters.Find(key))
        parameter->Value = value;
}

void AudioManagerCommonFmodParameters::ResetParameter(ParameterKey key) {
    if (auto* parameter = commonFmodParameters.Find(key))
        parameter->Reset();
}

void AudioManagerCommonFmodParameters::ResetAllParameters() {
    for (auto& [key, parameter] : commonFmodParameters)
        parameter.Reset();
}

// The whole table can go to any event, because a sound ignores the parameters its event lacks.
void AudioManagerCommonFmodParameters::SetAllParameters(AudioManagerSound& sound) const {
    for (const auto& [key, parameter] : commonFmodParameters)
        sound.SetParameterValue(key, parameter.Value);
}

} // namespace Nimbra
