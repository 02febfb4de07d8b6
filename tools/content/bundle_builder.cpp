/*
 * Gathers bundle sources from folders and turns each into a file with its sidecars.
 * `FindBundleSources` maps folder names to options and files; `BuildBundle` lets Qt's resource
 * compiler pack those in a temporary folder, appends a hash of the result, and writes the
 * descriptions beside it. Files are kept in sorted maps, so their order does not depend on how the
 * disk lists them.
 */
#include "tools/content/bundle_builder.h"

#include "engine/bundles/bundle_store.h"
#include "platform/crypto.h"
#include "platform/files.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

#include <fstream>

namespace Tools {
namespace fs = std::filesystem;
using namespace Engine;

namespace {

constexpr const char* OptionsFile = "bundle.json";

void ReadOptions(const fs::path& file, BundleSource& source) {
    try {
        ReadValue(Value::ParseJson(Platform::Files::ReadText(file).value_or("")), source);
    } catch (const LoadError& error) {
        throw LoadError(file.string() + ": " + error.what());
    }
}

std::string ResourceList(const std::map<std::string, fs::path>& files) {
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.writeStartElement("RCC");
    xml.writeStartElement("qresource");
    for (const auto& [alias, file] : files) {
        xml.writeStartElement("file");
        xml.writeAttribute("alias", QString::fromStdString(alias));
        // The alias sets the path inside the bundle, so the place on disk does not. That place is
        // made absolute because the resource compiler would look for relative paths beside the
        // list, in the temporary folder.
        xml.writeCharacters(QString::fromStdString(fs::absolute(file)));
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return text.toStdString();
}

std::string CompileResources(const std::string& name, const BundleSource& source) {
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw std::runtime_error(scratch.errorString().toStdString());
    const fs::path folder = scratch.path().toStdString();
    WriteFile(folder / "name", name);
    // The name is packed as well, so two bundles with equal files but different names still differ
    // in their bytes and hash.
    std::map<std::string, fs::path> files{{BundleFormat::NameFile, folder / "name"}};
    for (const auto& [path, file] : source.files)
        files[fs::path(BundleFormat::SourceFolder) / path] = file;
    WriteFile(folder / "list.qrc", ResourceList(files));

    // The first format holds no file dates.
    QProcess rcc;
    // The compiler's own messages go to this program's error output; the exception below names
    // only the bundle.
    rcc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    rcc.start(QELVO_RCC, {"--binary", "--format-version", "1", "--compress-algo", "zlib", "--output",
                          scratch.filePath("bundle"), scratch.filePath("list.qrc")});
    // -1 waits without a time limit. The wait also fails when the compiler could not be started,
    // and the exit code only means something after a normal exit.
    const bool succeeded = rcc.waitForFinished(-1) && rcc.exitStatus() == QProcess::NormalExit && rcc.exitCode() == 0;
    // The result is taken into memory here, since the temporary folder goes away when the function
    // returns.
    const auto resources = Platform::Files::ReadText(folder / "bundle");
    if (!succeeded || !resources)
        throw std::runtime_error("The resource compiler failed on the bundle " + name);
    return *resources;
}

std::string TextManifest(const std::string& hash, const BundleSource& source) {
    std::string text = "ManifestFileVersion: 0\nHashes:\n  AssetFileHash:\n    Hash: " + hash + "\nAssets:\n";
    for (const auto& [path, file] : source.files)
        text += "- " + path + "\n";
    return text;
}

} // namespace

void BundleSource::Bind(Fields& fields) {
    fields.Optional("delivery", delivery);
    fields.Optional("car", car);
    fields.Optional("licensed", licensed);
    fields.Optional("electric", electric);
}

BundleSources FindBundleSources(const std::vector<fs::path>& roots) {
    BundleSources sources;
    for (const fs::path& root : roots) {
        for (const fs::path& folder : fs::directory_iterator(root)) {
            const std::string name = folder.filename();
            // Comes before the name check, so that a plain file such as README.md beside the
            // bundle folders is skipped and not refused.
            if (!fs::is_directory(folder))
                continue;
            if (name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") != name.npos)
                throw LoadError(folder.string() + ": a bundle's name is made of a-z, 0-9 and _");

            BundleSource& source = sources[name];
            for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
                // Only the file at the top of the bundle's folder holds options; one of the same
                // name further down is packed like any other.
                if (file == folder / OptionsFile)
                    ReadOptions(file, source);
                else if (fs::is_regular_file(file))
                    source.files[file.lexically_relative(folder)] = file;
            }
        }
    }
    return sources;
}

std::string BuildBundle(const std::string& name, const BundleSource& source, const fs::path& folder) {
    const std::string resources = CompileResources(name, source);
    // The hash covers the packed resources alone. Its raw bytes, cut to a fixed size, go at the
    // end of the file, while the manifest and the caller get it in hexadecimal.
    const std::string hash = ToText(Platform::Sha256(resources)).substr(0, BundleFormat::HashSize);
    WriteFile(folder / name, resources + hash);
    WriteFile(folder / (name + ".manifest"), TextManifest(Platform::ToHex(hash), source));
    // For a bundle "a" this writes "a.meta" and "a.manifest.meta".
    for (const std::string& described : {name, name + ".manifest"})
        WriteFile(folder / (described + ".meta"), "file: " + described + "\nbundle: " + name + "\n");
    return Platform::ToHex(hash);
}

void WriteFile(const fs::path& file, std::string_view content) {
    // A bare file name has no parent path; made absolute, it yields the working folder.
    fs::create_directories(fs::absolute(file).parent_path());
    // Flushing inside the condition brings out errors such as a full disk, which would otherwise
    // pass unseen when the stream is destroyed.
    if (!(std::ofstream(file, std::ios::binary) << content << std::flush))
        throw std::runtime_error(file.string() + " cannot be written");
}

} // namespace Tools
