// Synthesises a sound bank from its recipe: a list of events as `SoundEvent` reads them, whose layers have "voices",
// a "peak" and, to loop, "loopSeconds" in place of samples, or a spoken line as "speech" and a "peak". An event of one
// layer may give those itself.

#include "engine/sound/sound_bank.h"
#include "platform/files.h"
#include "platform/json.h"
#include "tools/sounds/speech.h"
#include "tools/sounds/synthesiser.h"

#include <fmt/core.h>

namespace {

using namespace Engine;
using Platform::Json;

/// Moves the recipe out of `source`, appends its samples and says in `layer` where they are.
void SynthesiseLayer(Json& source, Json& layer, std::vector<int16_t>& samples) {
    const float peak = source.value("peak", 0.3f);
    const float loopSeconds = source.value("loopSeconds", 0.0f);
    std::vector<int16_t> made;
    if (source.contains("speech")) {
        made = Sounds::Say(ValueAs<Sounds::Speech>(Value::ParseJson(source.at("speech").dump())), peak);
    } else {
        const auto voices = ValueAs<std::vector<Sounds::Voice>>(Value::ParseJson(source.at("voices").dump()));
        made = Sounds::Synthesise(voices, peak, loopSeconds);
    }
    for (const char* name : {"voices", "speech", "peak", "loopSeconds"})
        source.erase(name);

    layer["offset"] = samples.size();
    layer["frames"] = made.size();
    layer["loop"] = loopSeconds > 0;
    samples.insert(samples.end(), made.begin(), made.end());
}

std::string BuildBank(const std::filesystem::path& recipe) {
    Json events = Json::parse(Platform::Files::ReadText(recipe).value());
    std::vector<int16_t> samples;
    for (Json& event : events) {
        if (event.contains("voices") || event.contains("speech")) {
            Json layer;
            SynthesiseLayer(event, layer, samples);
            event["layers"] = Json::array({layer});
        } else if (event.contains("layers")) {
            for (Json& layer : event["layers"])
                SynthesiseLayer(layer, layer, samples);
        }
    }

    const std::string description = Json{{"name", recipe.stem().string()}, {"events", events}}.dump();
    ValueAs<SoundBank>(Value::ParseJson(description));
    const auto size = static_cast<uint32_t>(description.size());
    return std::string(SoundBank::Magic)
        .append(reinterpret_cast<const char*>(&size), sizeof(size))
        .append(description)
        .append(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: qelvo-sounds RECIPE.json OUTPUT.bank\n");
        return 2;
    }
    try {
        if (!Platform::Files::Write(argv[2], BuildBank(argv[1])))
            throw std::runtime_error("the bank cannot be written");
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
