#pragma once

#include "sandbox/releases/release_service.h"
#include "sandbox/releases/release_store.h"

#include <mutex>

namespace Sandbox {

/// The faults that tests have ordered for one kind of request, and how many requests came, by channel.
struct FaultPlan {
    struct Order {
        ReleaseService::Fault fault = ReleaseService::Fault::None;
        int times = 0;
        Kolo::StatusCode status = Kolo::StatusCode::Unavailable;
    };

    /// Counts a request, and tells what is to become of it.
    Order Take(const std::string& label) {
        ++counts[label];
        Order& order = OrderFor(label);
        if (order.times <= 0)
            return {};
        --order.times;
        return order;
    }

    bool Stalls(const std::string& label) { return OrderFor(label).fault == ReleaseService::Fault::Stall; }
    Order& OrderFor(const std::string& label) { return orders[orders.contains(label) ? label : ""]; }

    std::map<std::string, Order> orders;
    std::map<std::string, int> counts;
};

/// What the release service's threads share, under its mutex.
struct ReleaseState {
    std::string PayloadUrl(const Kolo::ReleaseMetadata& release) const {
        return baseUrl + "/releases?" +
               Platform::EncodeForm({{"channel", release.ChannelLabel}, {"version", release.Version}});
    }

    const std::string baseUrl;
    const std::string accessToken;
    ReleaseStore store;
    FaultPlan calls;
    FaultPlan downloads;
    std::mutex mutex;
};

} // namespace Sandbox
