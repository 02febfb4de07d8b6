#pragma once

#include "engine/core/event.h"
#include "engine/data/fields.h"

#include <map>
#include <set>

namespace Engine {

/// Named shader inputs. A name stands for the property of the kit's material that is spelt like it without the
/// underscore and capital: "_Color" is `color`, "_MainTex" is `picture` and "_MainTex_ST" is `tiling`.
class ShaderParameters {
public:
    void Set(std::string_view name, Value value);
    bool Has(std::string_view name) const;

    template <class T>
    T Get(std::string_view name, T fallback = {}) const {
        const auto found = _values.find(Key(name));
        return found == _values.end() ? fallback : ValueAs<T>(found->second);
    }

    void SetKeyword(const std::string& keyword, bool enabled);
    bool HasKeyword(const std::string& keyword) const { return _keywords.contains(keyword); }

    /// Rises with every change.
    uint64_t Revision() const { return _revision; }
    void AppendTo(Value::Record& record) const;

private:
    static std::string Key(std::string_view name);

    std::map<std::string, Value> _values;
    std::set<std::string> _keywords;
    uint64_t _revision = 0;
};

/// A look that code can change, and with it every renderer that shares it. Authored as
/// `{ "type": "Material", "shader": "Paint", "parameters": { "color": "#FF2060" }, "keywords": [] }`, where the shader
/// is a material of the 3D kit and the parameters are its properties.
class Material : public Asset, public ShaderParameters {
public:
    explicit Material(std::string shader = "Surface") : _shader(std::move(shader)) {}

    void Bind(Fields& fields) override;

    const std::string& Shader() const { return _shader; }
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    Color GetColor() const { return Get<Color>("_Color"); }
    void SetColor(Color color) { Set("_Color", color); }
    void SetMainTexture(const Sprite& picture) { Set("_MainTex", picture.url); }
    Vec2 MainTextureOffset() const;
    void SetMainTextureOffset(Vec2 offset);

private:
    std::string _shader;
};

} // namespace Engine
