#pragma once

#include "backend/server/nakama_connector.h"
#include "platform/json.h"

namespace Nimbra {

/// One remote procedure call: named values that travel as a JSON object, in the order they were set.
class NLogEventRequest {
public:
    /// An enumeration travels as its member's name.
    template <class T>
    NLogEventRequest& SetEventAttribute(const char* key, const T& value) {
        if constexpr (NamedEnum<T>)
            _payloadDic[key] = EnumName(value);
        else
            _payloadDic[key] = Platform::ToJson(value);
        return *this;
    }

    std::string Payload() const { return Platform::WriteJson(_payloadDic); }

    Platform::GameServerTask<std::string> Send(const std::string& requestId) const {
        return NakamaConnector::Instance().Call(requestId, Payload());
    }

private:
    Platform::Json _payloadDic = Platform::Json::object();
};

} // namespace Nimbra
