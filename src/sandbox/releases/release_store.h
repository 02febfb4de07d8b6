#pragma once

#include "devicelink/release/release_info.h"
#include "engine/core/time.h"
#include "sandbox/signing.h"

#include <filesystem>
#include <map>

namespace Sandbox {

struct StoredRelease {
    Kolo::ReleaseMetadata metadata;
    Bytes payload;
    std::string checksum;
    bool released = false;
    Bytes signature;
    std::string signingKey;
    Engine::DateTime createdAt, updatedAt, releasedAt;
};

/// Orders versions such as "9", "10" and "1.2.0" by their numbers.
struct VersionOrder {
    bool operator()(const std::string& a, const std::string& b) const;
};

/// The releases of one channel, and the keys that sign them.
class ReleaseChannel {
public:
    /// Replaces a release of the same version.
    StoredRelease& Stage(Kolo::ReleaseMetadata metadata, Bytes payload, Engine::DateTime now);
    void Publish(StoredRelease& release, Engine::DateTime now);
    /// The public half of the key that signs from now on.
    std::string RotateKey();

    StoredRelease* Find(const std::string& version);
    /// The newest published release that names this version as one it upgrades from, or else the one just after it.
    const StoredRelease* NextAfter(const std::string& version) const;
    std::string HeadVersion() const;

    std::map<std::string, StoredRelease, VersionOrder> releases;
    std::vector<std::string> publicKeys;
    std::string group;

private:
    std::optional<SigningKey> _key;
};

/// Every channel of the release service. It starts out as the files `<seed folder>/<label>/<version>.<extension>`;
/// what is published later lasts until the program ends.
class ReleaseStore {
public:
    ReleaseStore(const std::filesystem::path& seedFolder, Engine::DateTime now);

    ReleaseChannel* Find(const std::string& label);
    ReleaseChannel& FindOrAdd(const std::string& label);

private:
    Engine::DateTime _seededAt;
    /// Channels are read when they are first asked for: a run needs few of them.
    std::map<std::string, std::filesystem::path> _unread;
    std::map<std::string, ReleaseChannel> _channels;
};

} // namespace Sandbox
