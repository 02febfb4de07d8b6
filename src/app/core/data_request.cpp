/*
 * Settles a request with an error, and lets routines wait by checking its flag once a frame.
 */
#include "app/core/data_request.h"

namespace Nimbra {

void DataRequest::SetError(std::string text) {
    _error = std::move(text);
    isDone = true;
}

void DataRequest::SetFatalError(std::string text) {
    SetError(std::move(text));
    fatal = true;
}

Routine DataRequest::WaitForCompletion() const {
    while (!isDone)
        co_await NextFrame{};
}

// This also resets `isDone`, so a routine still waiting keeps waiting.
void DataRequest::Clear() {
    *this = DataRequest();
}

std::string DataRequest::ToString() const {
    return Format("isDone={0}, hasError={1}, hasFatalError={2}, error={3}", isDone, hasError(), fatal, Error());
}

} // namespace Nimbra
