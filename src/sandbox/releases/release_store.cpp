/*
 * Keeps releases by channel and version, and signs them as they are published. A release is first
 * staged, which stores it with its checksum, and then published, which adds the signature and
 * makes it visible to the searches for the next and the head version. Seed folders are only listed
 * at the start; a channel's files go through the same two steps when the channel is first asked
 * for.
 */
#include "sandbox/releases/release_store.h"

#include "platform/crypto.h"
#include "platform/files.h"

namespace Sandbox {
using namespace Engine;

bool VersionOrder::operator()(const std::string& a, const std::string& b) const {
    // A longer part ranks higher, and parts of equal length compare as text, which orders numbers
    // without leading zeros and parses nothing. "1.9" comes before "1.10", since "9" is shorter
    // than "10"; "1.2" comes before "1.2.0", being its beginning.
    const auto byNumber = [](const std::string& part) { return std::pair(part.size(), part); };
    return std::ranges::lexicographical_compare(Split(a, "."), Split(b, "."), {}, byNumber, byNumber);
}

StoredRelease& ReleaseChannel::Stage(Kolo::ReleaseMetadata metadata, Bytes payload, DateTime now) {
    StoredRelease& release = releases[metadata.Version];
    // The whole entry is replaced, so staging a published version again withdraws it until the
    // next Publish.
    release = {.metadata = std::move(metadata), .payload = std::move(payload), .createdAt = now, .updatedAt = now};
    release.checksum = Platform::ToHex(Platform::Sha256(release.payload));
    return release;
}

void ReleaseChannel::Publish(StoredRelease& release, DateTime now) {
    // The first release to be published creates the channel's key.
    if (!_key)
        RotateKey();
    release.signature = _key->Sign(release.payload);
    // RotateKey sets the key and appends its public half, so the last entry belongs to the key
    // that has just signed. Releases signed earlier keep their own.
    release.signingKey = publicKeys.back();
    release.released = true;
    release.updatedAt = release.releasedAt = now;
}

std::string ReleaseChannel::RotateKey() {
    _key = SigningKey::Generate();
    return publicKeys.emplace_back(_key->PublicPem());
}

StoredRelease* ReleaseChannel::Find(const std::string& version) {
    const auto found = releases.find(version);
    return found == releases.end() ? nullptr : &found->second;
}

const StoredRelease* ReleaseChannel::NextAfter(const std::string& version) const {
    const StoredRelease* next = nullptr;
    for (auto later = releases.upper_bound(version); later != releases.end(); ++later) {
        const StoredRelease& release = later->second;
        // The first later release is taken as a fallback, then replaced by each one that names the
        // version. From "1", with "2", "3" naming "1", and "4" all published, the result goes from
        // "2" to "3" and stays there.
        if (release.released && (!next || std::ranges::count(release.metadata.UpgradeFrom, version) > 0))
            next = &release;
    }
    return next;
}

std::string ReleaseChannel::HeadVersion() const {
    const auto head =
        std::find_if(releases.rbegin(), releases.rend(), [](auto& entry) { return entry.second.released; });
    return head == releases.rend() ? "" : head->first;
}

ReleaseStore::ReleaseStore(const std::filesystem::path& seedFolder, DateTime now) : _seededAt(now) {
    // With an error code, a folder that cannot be opened gives an empty listing instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(seedFolder, missing)) {
        if (entry.is_directory())
            _unread[entry.path().filename()] = entry.path();
    }
}

ReleaseChannel* ReleaseStore::Find(const std::string& label) {
    // Unlike FindOrAdd, this leaves an unknown label unknown.
    return _unread.contains(label) || _channels.contains(label) ? &FindOrAdd(label) : nullptr;
}

ReleaseChannel& ReleaseStore::FindOrAdd(const std::string& label) {
    ReleaseChannel& channel = _channels[label];
    // Extracting the entry makes sure that the folder is read just once.
    if (const auto folder = _unread.extract(label)) {
        std::error_code missing;
        for (const auto& file : std::filesystem::directory_iterator(folder.mapped(), missing)) {
            if (auto payload = Platform::Files::ReadBytes(file.path()))
                channel.Publish(channel.Stage({label, file.path().stem()}, std::move(*payload), _seededAt), _seededAt);
        }
    }
    return channel;
}

} // namespace Sandbox
