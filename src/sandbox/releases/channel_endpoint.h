/*
 * Keeps a gRPC service and its server together for as long as one object lives.
 */
#pragma once

#include <cstdint>
#include <memory>

namespace grpc {
class Server;
class Service;
} // namespace grpc

namespace Sandbox {

class ServerThread;
struct ReleaseState;

/// The release service's gRPC side.
class ChannelEndpoint {
public:
    ChannelEndpoint(ReleaseState& state, const ServerThread& thread);
    ~ChannelEndpoint();

    uint16_t Port() const { return static_cast<uint16_t>(_port); }

private:
    std::unique_ptr<grpc::Service> _service;
    // Declared after the service, so that the server is destroyed first.
    std::unique_ptr<grpc::Server> _server;
    int _port = 0;
};

} // namespace Sandbox
