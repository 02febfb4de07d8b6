/*
 * Turns sets of permission bits into requests to the phone, and the phone's text replies back into
 * bits. The replies arrive as messages at one hidden component, which sorts them into three
 * events. A request listens to all three and picks out the bits it asked for, so several can be
 * open at once.
 */
#include "app/native/permission_granter.h"

#include "app/native/hidden_service.h"
#include "platform/phone.h"

namespace Nimbra {
using Platform::RuntimePermissions;

namespace {

int BitNamed(std::string_view name) {
    if (name == "ACCESS_LOCATION")
        return PermissionGranter::ACCESS_LOCATION;
    // A name that is not in the table adds no bit, and the rest of its reply still counts.
    const auto entry = std::ranges::find(RuntimePermissions::All, name, &RuntimePermissions::Entry::name);
    return entry == std::end(RuntimePermissions::All) ? PermissionGranter::NONE : entry->bit;
}

} // namespace

PermissionGranter::AsyncRequest::AsyncRequest(int bits) : request(bits) {
    // Listens before it asks, so that even an answer given during the call would be gathered. A
    // request for 12 has finished, but without success, once 4 is granted and 8 denied.
    PermissionGranter& granter = Instance();
    granter.PermissionGrantedCallback.Add(this, [this](int reported) { Gather(granted, reported); });
    granter.PermissionDeniedCallback.Add(this, [this](int reported) { Gather(denied, reported); });
    granter.PermissionRefusedCallback.Add(this, [this](int reported) { Gather(refused, reported); });
    GrantPermission(request);
}

void PermissionGranter::AsyncRequest::Gather(int& answers, int bits) {
    // Every request hears every answer, and a bit that it never asked for would keep it from finishing.
    if (!hasFinished())
        answers |= bits & request;
}

PermissionGranter& PermissionGranter::Instance() {
    return HiddenService<PermissionGranter>(GO_PERMISSION_GRANTER);
}

void PermissionGranter::GrantPermission(int bits) {
    // The set also serves as the request id, which OnMessage ignores.
    Service<RuntimePermissions>().GrantPermission(Instance().GetObject().Name(), bits, bits);
}

// For example, "12;ACCESS_LOCATION" gives the id 12 and the bits 4.
PermissionGranter::Reply PermissionGranter::parsePermissionsString(std::string_view text) {
    const std::vector<std::string> fields = Split(text, ";");
    const auto requestId = ParseNumber<int>(fields.front());
    if (!requestId)
        throw std::invalid_argument("1st result should always be the requestId");
    Reply reply{*requestId};
    for (const std::string& name : std::span(fields).subspan(1))
        reply.bits |= BitNamed(name);
    return reply;
}

void PermissionGranter::OnMessage(std::string_view method, const std::string& argument) {
    if (method == RuntimePermissions::Granted)
        PermissionGrantedCallback(parsePermissionsString(argument).bits);
    else if (method == RuntimePermissions::Denied)
        PermissionDeniedCallback(parsePermissionsString(argument).bits);
    else if (method == RuntimePermissions::Refused)
        PermissionRefusedCallback(parsePermissionsString(argument).bits);
}

} // namespace Nimbra
