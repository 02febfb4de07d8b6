#pragma once

#include "engine/core/strings.h"

namespace Kolo {

/// One release of a channel of the update service.
struct ReleaseInfo {
    /// Completions of the downloader reach every handler; this tells whose they are.
    bool IsSameRelease(const ReleaseInfo& other) const {
        return ChannelLabel == other.ChannelLabel && Version == other.Version;
    }

    bool ChecksumMatches(const Engine::Bytes& payload) const;

    std::string ChannelLabel;
    std::string Version;
    /// The payload's SHA-256 in lower-case hexadecimal.
    std::string Checksum;
    std::string PayloadUrl;
    Engine::Bytes Signature;
    /// PEM.
    std::string SigningKey;
};

/// Describes a release that is being uploaded.
struct ReleaseMetadata {
    std::string ChannelLabel;
    std::string Version;
    std::vector<std::string> UpgradeFrom;
    std::string ReleaseNotes;
    std::string Summary;
};

struct ChannelInfo {
    std::string Label;
    /// Empty while nothing is published.
    std::string HeadVersion;
};

} // namespace Kolo
