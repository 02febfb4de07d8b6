/*
 * Reads the blocks of a post-processing profile from authored fields and writes the enabled ones
 * out as a record, with each effect's `Members` naming its values for both directions.
 */
#include "engine/rendering/post_processing.h"

namespace Engine {
namespace {

template <class Effect>
void BindBlock(Fields& profile, std::optional<Effect>& block) {
    Value record;
    // A block that is not authored stays absent, and `Find` gives null for it.
    if (!profile.Optional(Effect::Name, record))
        return;
    Fields fields(record);
    const auto read = [&](const char* name, auto& member) { fields.Optional(name, member); };
    // `emplace` starts the block from its defaults, so it must come before `Members` reads over
    // them.
    read("enabled", block.emplace().enabled);
    block->Members(read);
    fields.CheckAllUsed();
}

template <class Effect>
void DescribeBlock(Value::Record& profile, std::optional<Effect>& block) {
    // Disabled blocks are left out entirely, not written with a strength of 0.
    if (!block || !block->enabled)
        return;
    Value::Record record;
    const auto write = [&](const char* name, const auto& member) { record.push_back({name, member}); };
    block->Members(write);
    profile.push_back({Effect::Name, std::move(record)});
}

} // namespace

REGISTER_ASSET(PostProcessProfile);
REGISTER_COMPONENT(PostProcessVolume);
REGISTER_COMPONENT(PostProcessLayer);
REGISTER_COMPONENT(FlareLayer);

void PostProcessProfile::Bind(Fields& fields) {
    std::apply([&](auto&... blocks) { (BindBlock(fields, blocks), ...); }, _blocks);
}

Value::Record PostProcessProfile::Describe() {
    Value::Record record;
    std::apply([&](auto&... blocks) { (DescribeBlock(record, blocks), ...); }, _blocks);
    return record;
}

} // namespace Engine
