#pragma once

#include "game.h"

#include <stdexcept>

namespace Kolo {

/// The SDK's error codes, shared with the Bluetooth plug-in.
NAMED_ENUM(Error, PERIPHERAL_NOT_FOUND, FAILED_CONNECT_PERIPHERAL, FAILED_SEND_MESSAGE, FAILED_OTA, FAILED_TO_STAGE,
           FAILED_TO_PUBLISH, INVALID_PATH, INVALID_VPID_SESSION, INVALID_SIGNATURE_RECEIVED,
           INVALID_PUBLIC_KEY_RECEIVED, INVALID_SECURE_OTA_DATA, INVALID_SERVER_RESPONSE);

/// The status codes of gRPC.
NAMED_ENUM(StatusCode, OK, Cancelled, Unknown, InvalidArgument, DeadlineExceeded, NotFound, AlreadyExists,
           PermissionDenied, ResourceExhausted, FailedPrecondition, Aborted, OutOfRange, Unimplemented, Internal,
           Unavailable, DataLoss, Unauthenticated);

/// A remote call that failed.
struct RpcException : std::runtime_error {
    RpcException(StatusCode status, const std::string& detail)
        : runtime_error(EnumName(status) + ": " + detail), status(status) {}

    StatusCode status;
};

} // namespace Kolo
