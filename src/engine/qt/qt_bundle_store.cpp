#include "engine/qt/qt_bundle_store.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QResource>
#include <QUrl>

#include <algorithm>
#include <mutex>

namespace Engine {
namespace {

/// The content of bundles that were unloaded while Qt was still reading from them.
using Leftovers = std::vector<QByteArray>;

/// The content of every mounted bundle by its root, for the threads that draw their pictures. Like Qt's resource
/// system, whose roots these are, it is one for the process.
class MountedContent {
public:
    static MountedContent& Instance() {
        static MountedContent instance;
        return instance;
    }

    void Add(const QString& root, const QByteArray& content) {
        const std::scoped_lock lock(_mutex);
        _bundles.emplace_back(root, content);
    }

    void Remove(const QString& root, const QByteArray& content) {
        const std::scoped_lock lock(_mutex);
        const auto found = std::ranges::find_if(_bundles, [&](const auto& bundle) {
            return bundle.first == root && bundle.second.constData() == content.constData();
        });
        if (found != _bundles.end())
            _bundles.erase(found);
    }

    /// A share of the content of the bundle that holds the resource path, which stays readable while it is kept;
    /// null once the bundle is gone.
    QByteArray Keep(const QString& path) const {
        const std::scoped_lock lock(_mutex);
        for (const auto& [root, content] : _bundles) {
            if (path.startsWith(':' + root + '/'))
                return content;
        }
        return {};
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<QString, QByteArray>> _bundles;
};

/// Draws pictures at the size that they are shown at. The id is a path, percent-encoded, then "?crop" where the
/// picture fills the size asked for and is cropped, "?stretch" where it is stretched to it, or nothing where it is
/// fitted into it: Qt's own loader would rather cover that size, and so decode a long picture larger than it is shown.
/// Only a vector picture is drawn larger than its own size.
class Pictures final : public QQuickImageProvider {
public:
    /// Of bundles, drawn on Qt's loader thread; the bundle is kept for as long as the thread reads from it, so that
    /// unmounting it meanwhile is safe. Otherwise on the main thread, which the toolkit's loader also uses for files.
    explicit Pictures(bool ofBundles)
        : QQuickImageProvider(QQmlImageProviderBase::Texture, ofBundles
                                                                  ? QQmlImageProviderBase::ForceAsynchronousImageLoading
                                                                  : QQmlImageProviderBase::Flags()),
          _ofBundles(ofBundles) {}

    QQuickTextureFactory* requestTexture(const QString& id, QSize* size, const QSize& requestedSize) override {
        const qsizetype query = id.indexOf('?');
        const QString path = (_ofBundles ? ":/" : "/") + QUrl::fromPercentEncoding(id.left(query).toUtf8());
        const QString fill = query < 0 ? QString() : id.mid(query + 1);
        // The drawn pixels are kept beside the texture made of them: the toolkit reads the picture's colour space
        // from them each time a screen shows it again from its cache, and drawing a vector picture anew for that
        // alone would cost the main thread more than the memory it saves.
        const QImage image = Draw(path, fill, requestedSize, _ofBundles, size);
        return image.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(image);
    }

private:
    /// Gives the picture's own size too, where asked.
    static QImage Draw(const QString& path, const QString& fill, QSize requested, bool ofBundles, QSize* originalSize) {
        const QByteArray kept = ofBundles ? MountedContent::Instance().Keep(path) : QByteArray();
        QFile file(path);
        if ((ofBundles && kept.isNull()) || !file.open(QIODevice::ReadOnly))
            return {};
        const QByteArray format = QFileInfo(path).suffix().toLatin1();
        QImageReader reader(&file, format);
        const QSize original = reader.size();
        if (originalSize)
            *originalSize = original;
        if (original.width() > 0 && original.height() > 0)
            reader.setScaledSize(Scaled(original, requested, fill, format == "svg"));
        return reader.read();
    }

    /// A side asked for as 0 follows the other.
    static QSize Scaled(QSize original, QSize requested, const QString& fill, bool vector) {
        if (requested.width() > 0 && requested.height() > 0 && fill == "stretch")
            return vector ? requested : requested.boundedTo(original);
        const double across = requested.width() / double(original.width());
        const double down = requested.height() / double(original.height());
        double ratio = requested.width() > 0 && requested.height() > 0
                           ? (fill == "crop" ? std::max(across, down) : std::min(across, down))
                       : requested.width() > 0  ? across
                       : requested.height() > 0 ? down
                                                : 1;
        if (!vector)
            ratio = std::min(ratio, 1.0);
        return {std::max(1, qRound(original.width() * ratio)), std::max(1, qRound(original.height() * ratio))};
    }

    const bool _ofBundles;
};

class MountedBundle : public BundleFiles {
public:
    MountedBundle(QByteArray content, QString root, std::shared_ptr<Leftovers> leftovers)
        : _content(std::move(content)),
          _root(std::move(root)),
          _leftovers(std::move(leftovers)),
          _isMounted(QResource::registerResource(Data(), _root)) {
        if (_isMounted)
            MountedContent::Instance().Add(_root, _content);
    }

    ~MountedBundle() override {
        if (!_isMounted)
            return;
        MountedContent::Instance().Remove(_root, _content);
        if (!QResource::unregisterResource(Data(), _root))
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

void AddPictureProviders(QQmlEngine& engine) {
    engine.addImageProvider(BundlePictureProvider, new Pictures(true));
    engine.addImageProvider(FilePictureProvider, new Pictures(false));
}

} // namespace Engine
