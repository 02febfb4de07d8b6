/*
 * Turns loosely typed values into typed fields and throws a `LoadError` when the data does not
 * fit. `Fields` hands out a record's members by name and remembers which were asked for, so that
 * `CheckAllUsed`, called after the last `Take`, can reject names that nothing read. The
 * `ReadValue` overloads convert to one type each: vectors, rotations and curves first read plain
 * numbers through `ValueAs`, and `Expect` is the type check on which the simple ones end. The
 * `Detail` functions cover enums, components and assets, where several kinds of value are
 * accepted.
 */
#include "engine/data/fields.h"

#include "engine/data/resources.h"
#include "engine/scene/scene_object.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// The result refers into `value` and must not outlive it. `what` completes the message "expected
// ...", so it reads as a noun phrase.
template <class T>
const T& Expect(const Value& value, std::string_view what) {
    const T* result = value.GetIf<T>();
    if (!result)
        Detail::ThrowExpected(what);
    return *result;
}

} // namespace

Fields::Fields(const Value& record) : _record(record) {
    // Null passes as a record without fields; for the rest, the call is made just for its
    // exception when the value is no record.
    if (!record.IsNull())
        Detail::AsRecord(record);
}

const Value* Fields::Take(std::string_view name) {
    const Value* value = _record.Find(name);
    // Noted before the null test, so a field written as null counts as known although it reads as
    // absent. A missing name adds a null pointer, which matches no member in `CheckAllUsed`.
    _used.push_back(value);
    return value && !value->IsNull() ? value : nullptr;
}

void Fields::CheckAllUsed() const {
    if (_record.IsNull())
        return;
    for (const Value::Member& member : Detail::AsRecord(_record)) {
        // Members are matched by address, not by name, which relies on the record staying in place
        // between `Take` and this check.
        if (std::ranges::find(_used, &member.value) == _used.end())
            throw LoadError(fmt::format("unknown field \"{}\"", member.name));
    }
}

void Fields::ThrowMissing(std::string_view name) {
    throw LoadError(fmt::format("missing field \"{}\"", name));
}

void Fields::ThrowWithin(std::string_view name, const LoadError& error) {
    // Each level that catches and calls this puts its name in front, so the message becomes a
    // path, such as "box: size: expected a number".
    throw LoadError(fmt::format("{}: {}", name, error.what()));
}

void ReadValue(const Value& value, Value& out) {
    out = value;
}
void ReadValue(const Value& value, bool& out) {
    out = Expect<bool>(value, "true or false");
}
void ReadValue(const Value& value, std::string& out) {
    out = Expect<std::string>(value, "a text");
}
void ReadValue(const Value& value, float& out) {
    out = static_cast<float>(ValueAs<double>(value));
}
void ReadValue(const Value& value, Quat& out) {
    out = Math::Euler(ValueAs<Vec3>(value));
}

void ReadValue(const Value& value, int64_t& out) {
    // QML has only doubles, which hold whole numbers exactly up to 2^53.
    const double* real = value.GetIf<double>();
    // Larger doubles may already have been rounded, so they are refused, as are infinities and
    // NaN. 3.0 gives 3, while 3.5 falls through to `Expect`, which throws because the value holds
    // a double.
    const bool isWhole = real && std::trunc(*real) == *real && std::abs(*real) <= 0x1p53;
    out = isWhole ? static_cast<int64_t>(*real) : Expect<int64_t>(value, "a whole number");
}

void ReadValue(const Value& value, double& out) {
    // Whole numbers are held as a type of their own, so a field of real numbers must accept 3 as
    // well as 3.0.
    const int64_t* whole = value.GetIf<int64_t>();
    out = whole ? static_cast<double>(*whole) : Expect<double>(value, "a number");
}

void ReadValue(const Value& value, Vec2& out) {
    const auto [x, y] = ValueAs<std::array<float, 2>>(value);
    out = {x, y};
}

void ReadValue(const Value& value, Vec3& out) {
    const auto [x, y, z] = ValueAs<std::array<float, 3>>(value);
    out = {x, y, z};
}

void ReadValue(const Value& value, Vec4& out) {
    const auto [x, y, z, w] = ValueAs<std::array<float, 4>>(value);
    out = {x, y, z, w};
}

void ReadValue(const Value& value, Color& out) {
    const std::string* text = value.GetIf<std::string>();
    const std::optional<Color> parsed = text ? Color::Parse(*text) : std::nullopt;
    // A text that does not parse ends in `Expect<Color>` too, which throws as the value holds a
    // string; bad text and a wrong type thus give the same message.
    out = parsed ? *parsed : Expect<Color>(value, "a colour");
}

void ReadValue(const Value& value, Curve& out) {
    const auto rows = ValueAs<std::vector<std::vector<float>>>(value);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The size test comes first, so that a row's time exists before it is read. Equal times
        // are refused as well, since the slopes divide by the difference between them.
        if ((rows[i].size() != 2 && rows[i].size() != 4) || (i > 0 && rows[i][0] <= rows[i - 1][0]))
            Detail::ThrowExpected("curve keys of 2 or 4 numbers, in rising order of time");
    }

    // The slope of the straight line from key i to the next; key i + 1 must exist.
    const auto slopeAfter = [&](size_t i) { return (rows[i + 1][1] - rows[i][1]) / (rows[i + 1][0] - rows[i][0]); };
    // Old keys are dropped only after every row has passed, so bad data leaves the curve as it
    // was.
    out.keys.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<float>& row = rows[i];
        // Four numbers go in unchanged. Two get the slopes of the segments before and after the
        // key, or 0 where there is none: with [0, 0], [1, 2], [3, 2], the middle key gets 2 and 0,
        // and the first gets 0 and 2.
        if (row.size() == 4)
            out.keys.push_back({row[0], row[1], row[2], row[3]});
        else
            out.keys.push_back(
                {row[0], row[1], i > 0 ? slopeAfter(i - 1) : 0, i + 1 < rows.size() ? slopeAfter(i) : 0});
    }
}

void ReadValue(const Value& value, Sprite& out) {
    const auto& text = Expect<std::string>(value, "a picture's path");
    // An empty text gives the absent sprite. One with a colon, as a URL has, is used as it stands
    // without a look-up, and its name is the last path part without extension; other texts must
    // name a picture that the resources can load.
    if (text.empty() || text.find(':') != std::string::npos)
        out = {std::filesystem::path(text).stem(), text};
    else if (!(out = Resources::LoadSprite(text)))
        throw LoadError(fmt::format("there is no picture \"{}\"", text));
}

void ReadValue(const Value& value, Ref<SceneObject>& out) {
    out = value.IsNull() ? nullptr : Expect<Ref<SceneObject>>(value, "a scene object");
}

namespace Detail {

void ThrowExpected(std::string_view what) {
    throw LoadError(fmt::format("expected {}", what));
}
const Value::List& AsList(const Value& value) {
    return Expect<Value::List>(value, "a list");
}
const Value::Record& AsRecord(const Value& value) {
    return Expect<Value::Record>(value, "a record");
}

int64_t ReadEnum(const Value& value, const EnumTable& table) {
    const std::string* name = value.GetIf<std::string>();
    // A value that is not a text is read as the enum's number and is not looked up in the table.
    if (!name)
        return ValueAs<int64_t>(value);
    if (const auto member = table.ValueOf(*name))
        return *member;
    throw LoadError(fmt::format("unknown name \"{}\"", *name));
}

std::vector<Component*> ComponentCandidates(const Value& value) {
    // A component reference yields that one candidate; otherwise the value must be a scene object,
    // which offers its whole list of components.
    if (const auto* component = value.GetIf<Ref<Component>>())
        return {component->Get()};
    return Expect<Ref<SceneObject>>(value, "a scene object")->Components();
}

std::shared_ptr<Asset> ReadAssetField(const Value& value) {
    // Three forms are accepted in turn: a template object, an asset authored inline, and a path. A
    // text is always taken as a path, so it never reaches the inline reader.
    if (const auto* source = value.GetIf<std::shared_ptr<Template>>())
        return *source;
    const std::string* path = value.GetIf<std::string>();
    if (!path)
        return Resources::ReadAsset(value);
    if (auto asset = Resources::Load<Asset>(*path))
        return asset;
    throw LoadError(fmt::format("there is no resource \"{}\"", *path));
}

} // namespace Detail
} // namespace Engine
