#pragma once

namespace Pylex {

/// A random index from 0 to a maximum that avoids repeating the one drawn last.
struct PylexFriendlyRandomSelection {
    static constexpr int MaxRedraws = 500;

    void Init(int maxIndex);
    int SelectNext();
    int GetRandomNumber() const { return GetRandomNumber(_maxIndex); }
    static int GetRandomNumber(int maxIndex);
    void DeInit() { _maxIndex = _lastIndex = 0; }

    int _maxIndex = 0;
    int _lastIndex = 0;
};

} // namespace Pylex
