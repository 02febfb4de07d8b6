/*
 * Stores shader inputs under one spelling and fills a material from authored fields. `Set`, `Has`
 * and `Get` all pass the name through `Key`, so "_Color" and "color" reach the same value. `Bind`
 * goes through `Set` and `SetKeyword`, like changes made by code.
 */
#include "engine/rendering/material.h"

#include "engine/core/strings.h"

namespace Engine {
namespace {

// The scale is in x and y, the offset in z and w.
const Vec4 WholePicture{1, 1, 0, 0};

} // namespace

REGISTER_ASSET(Material);

std::string ShaderParameters::Key(std::string_view name) {
    if (name == "_MainTex")
        return "picture";
    if (name == "_MainTex_ST")
        return "tiling";
    // "_BaseColor" becomes "baseColor": only the first letter changes. A lone underscore and a
    // name without one stay as they are.
    return name.size() > 1 && name[0] == '_' ? ToLower(name.substr(1, 1)).append(name.substr(2)) : std::string(name);
}

void ShaderParameters::Set(std::string_view name, Value value) {
    Value& held = _values[Key(name)];
    // An entry just made by the lookup is null, so a first value always counts as a change.
    // Setting an equal value again leaves the revision alone.
    if (held.IsNull() || !(held == value)) {
        held = std::move(value);
        ++_revision;
    }
}

bool ShaderParameters::Has(std::string_view name) const {
    return _values.contains(Key(name));
}

void ShaderParameters::SetKeyword(const std::string& keyword, bool enabled) {
    if (enabled)
        _keywords.insert(keyword);
    else
        _keywords.erase(keyword);
}

void ShaderParameters::AppendTo(Value::Record& record) const {
    for (const auto& [key, value] : _values)
        record.push_back({key, value});
}

void Material::Bind(Fields& fields) {
    std::map<std::string, Value> parameters;
    std::vector<std::string> keywords;
    fields.Optional("shader", _shader);
    fields.Optional("parameters", parameters);
    fields.Optional("keywords", keywords);
    for (const auto& [key, value] : parameters) {
        // The toolkit would read a text of eight digits with the alpha first.
        const std::string* text = value.GetIf<std::string>();
        Set(key, text && text->starts_with('#') ? ValueAs<Color>(value) : value);
    }
    for (const std::string& keyword : keywords)
        SetKeyword(keyword, true);
}

Vec2 Material::MainTextureOffset() const {
    const Vec4 tiling = Get("_MainTex_ST", WholePicture);
    return {tiling.z, tiling.w};
}

void Material::SetMainTextureOffset(Vec2 offset) {
    // Keeps the scale: (2, 2, 0, 0) with the offset (0.5, 0) becomes (2, 2, 0.5, 0).
    Set("_MainTex_ST", Vec4(Vec2(Get("_MainTex_ST", WholePicture)), offset));
}

} // namespace Engine
