/*
 * Turns a server setting, held as one of four types, into the type the caller wants; the int and
 * bool readings go through AsLong.
 */
#include "gamedata/inventory/setting.h"

namespace Nimbra {

namespace {

template <class T>
const T* Holding(const std::optional<Setting::Value>& value) {
    return value ? std::get_if<T>(&*value) : nullptr;
}

} // namespace

int Setting::AsInt() const {
    const int64_t number = AsLong();
    // A number that int cannot hold reads as 0 rather than wrapping: 3000000000 gives 0 here,
    // though AsLong returns it whole.
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

int64_t Setting::AsLong() const {
    if (const bool* flag = Holding<bool>(value))
        return *flag;
    const int64_t* number = Holding<int64_t>(value);
    return number ? *number : 0;
}

float Setting::AsFloat() const {
    const std::string* text = Holding<std::string>(value);
    // Text is parsed only here, so "2.5" reads as 2.5 while AsLong gives 0 for it.
    return text ? ParseNumber<float>(*text).value_or(0) : static_cast<float>(AsLong());
}

std::string Setting::AsString() const {
    const auto spell = []<class T>(const T& held) {
        if constexpr (std::same_as<T, std::vector<std::string>>)
            return Join(held, ",");
        else
            return Format("{0}", held);
    };
    return value ? std::visit(spell, *value) : std::string();
}

} // namespace Nimbra
