#include "engine/qt/qt_bundle_store.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <QUrl>

namespace Engine {
namespace {

/// The content of bundles that were unloaded while Qt was still reading from them.
using Leftovers = std::vector<QByteArray>;

class MountedBundle : public BundleFiles {
public:
    MountedBundle(QByteArray content, QString root, std::shared_ptr<Leftovers> leftovers)
        : _content(std::move(content)),
          _root(std::move(root)),
          _leftovers(std::move(leftovers)),
          _isMounted(QResource::registerResource(Data(), _root)) {}

    ~MountedBundle() override {
        if (_isMounted && !QResource::unregisterResource(Data(), _root))
            _leftovers->push_back(_content);
    }

    bool IsMounted() const { return _isMounted; }

    std::string BundleName() const override { return ReadResource(_root + '/' + BundleFormat::NameFile); }

    std::vector<std::string> List() const override {
        const QString folder = ':' + SourcePath({});
        std::vector<std::string> paths;
        for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            paths.push_back(files.next().mid(folder.size()).toStdString());
        return paths;
    }

    std::string Read(const std::string& path) const override { return ReadResource(SourcePath(path)); }

    std::string Url(const std::string& path) const override {
        return "qrc:" + QUrl::toPercentEncoding(SourcePath(path), "/").toStdString();
    }

private:
    static std::string ReadResource(const QString& path) {
        QFile file(':' + path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    const uchar* Data() const { return reinterpret_cast<const uchar*>(_content.constData()); }

    QString SourcePath(const std::string& path) const {
        return _root + '/' + BundleFormat::SourceFolder + '/' + QString::fromStdString(path);
    }

    const QByteArray _content;
    const QString _root;
    const std::shared_ptr<Leftovers> _leftovers;
    const bool _isMounted;
};

class QtBundleStore : public BundleStore {
public:
    std::unique_ptr<BundleFiles> Open(std::string content) override {
        // Qt trusts the offsets in a resource file, so a damaged one must not reach it.
        if (content.size() <= BundleFormat::HashSize)
            return nullptr;
        const QByteArray resources(content.data(), qsizetype(content.size() - BundleFormat::HashSize));
        const QByteArray hash =
            QCryptographicHash::hash(resources, QCryptographicHash::Sha256).first(BundleFormat::HashSize);
        if (!content.ends_with(hash.toStdString()))
            return nullptr;

        // QML and pictures are cached by URL, so each version of a bundle gets URLs of its own.
        auto bundle = std::make_unique<MountedBundle>(resources, "/bundles/" + hash.toHex(), _leftovers);
        return bundle->IsMounted() ? std::move(bundle) : nullptr;
    }

private:
    const std::shared_ptr<Leftovers> _leftovers = std::make_shared<Leftovers>();
};

} // namespace

std::shared_ptr<BundleStore> MakeQtBundleStore() {
    return std::make_shared<QtBundleStore>();
}

} // namespace Engine
