#pragma once

#include "game.h"

namespace Nimbra {

/// The outcome of an operation that takes several frames; a routine can `co_await` it. A later completion overwrites
/// an earlier one.
class AsyncRequestResult {
public:
    virtual ~AsyncRequestResult() = default;

    bool KeepWaiting() const { return !IsDone; }

    void SetSuccess() {
        IsDone = DidSucceed = true;
        ErrorMessage.clear();
    }

    void SetFailure(std::string errorMessage) {
        ErrorMessage = std::move(errorMessage);
        IsDone = true;
        DidSucceed = false;
    }

    virtual void Reset() {
        IsDone = DidSucceed = false;
        ErrorMessage.clear();
    }

    bool IsDone = false;
    bool DidSucceed = false;
    std::string ErrorMessage;
};

/// An outcome that carries one value or several.
template <class T>
class AsyncRequestResultOf : public AsyncRequestResult {
public:
    using AsyncRequestResult::SetSuccess;

    void SetSuccess(T data) {
        Data = std::move(data);
        SetSuccess();
    }

    void SetSuccess(std::vector<T> dataArray) {
        DataArray = std::move(dataArray);
        SetSuccess();
    }

    void Reset() override {
        AsyncRequestResult::Reset();
        Data = T{};
        DataArray.clear();
    }

    T Data{};
    std::vector<T> DataArray;
};

/// Producer and waiter share a result, as either may end first.
using AsyncResult = std::shared_ptr<AsyncRequestResult>;
template <class T>
using AsyncResultOf = std::shared_ptr<AsyncRequestResultOf<T>>;

inline AsyncResult NewResult() {
    return std::make_shared<AsyncRequestResult>();
}

template <class T>
AsyncResultOf<T> NewResult() {
    return std::make_shared<AsyncRequestResultOf<T>>();
}

} // namespace Nimbra
