#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A bundle file is a binary resource file that holds the bundle's name and a folder of its sources, followed by the
/// first bytes of that resource file's SHA-256.
namespace BundleFormat {

inline constexpr const char* NameFile = "name";
inline constexpr const char* SourceFolder = "files";
inline constexpr size_t HashSize = 16;

} // namespace BundleFormat

/// The files of one bundle, reachable by URL for as long as this exists.
class BundleFiles {
public:
    virtual ~BundleFiles() = default;

    virtual std::string BundleName() const = 0;
    virtual std::vector<std::string> List() const = 0;
    virtual std::string Read(const std::string& path) const = 0;
    virtual std::string Url(const std::string& path) const = 0;
};

/// Opens the content of bundle files. A service.
class BundleStore {
public:
    virtual ~BundleStore() = default;

    /// Null when the content is not a whole, undamaged bundle.
    virtual std::unique_ptr<BundleFiles> Open(std::string content) = 0;
};

} // namespace Engine
