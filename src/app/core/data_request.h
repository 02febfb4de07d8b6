#pragma once

#include "game.h"

namespace Nimbra {

/// The result of a load or a download; a routine can `co_await` it.
class DataRequest : public Object {
public:
    static std::shared_ptr<DataRequest> blank() { return std::make_shared<DataRequest>(); }

    /// Empty when there was no error.
    std::string Error() const { return _error.value_or(""); }
    /// Both also finish the request.
    void SetError(std::string text);
    void SetFatalError(std::string text);
    bool hasError() const { return _error.has_value(); }
    bool hasFatalError() const { return fatal; }

    template <class T>
    std::shared_ptr<T> DataAs() const {
        return std::dynamic_pointer_cast<T>(data);
    }

    bool KeepWaiting() const { return !isDone; }
    Routine WaitForCompletion() const;
    void Clear();
    std::string ToString() const;

    std::shared_ptr<Object> data;
    std::vector<std::shared_ptr<Object>> dataArray;
    bool isDone = false;
    bool fatal = false;

private:
    std::optional<std::string> _error;
};

} // namespace Nimbra
