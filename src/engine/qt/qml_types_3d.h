#pragma once

#include <QQuick3DGeometry>
#include <QQuickItem>
#include <QTemporaryDir>

#include <memory>

namespace Engine {

struct Mesh;

/// `MeshGeometry`: an engine mesh in the toolkit's axes, by any source that `Meshes` knows or by the URL of its file.
class MeshGeometry : public QQuick3DGeometry {
    Q_OBJECT
    Q_PROPERTY(QString source MEMBER _source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(bool filled READ IsFilled NOTIFY sourceChanged)
    /// Whether it keeps the engine's copy of the mesh, so that a renderer that reads it later finds it; one that is
    /// only drawn lets it go once the toolkit has its own.
    Q_PROPERTY(bool meshKept MEMBER _meshKept)

public:
    MeshGeometry() { SetSource({}); }

    void SetSource(const QString& source);
    bool IsFilled() const { return !indexData().isEmpty(); }

Q_SIGNALS:
    void sourceChanged();

private:
    void Upload(const Mesh& mesh);

    QString _source;
    bool _meshKept = true;
    std::shared_ptr<const Mesh> _mesh;
};

/// `Graphics`: what the 3D kit needs of the engine.
class GraphicsElement : public QObject {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* stage READ Stage CONSTANT)

public:
    QQuickItem* Stage() const;
    /// Joins files of the kit's shader folder under the given definitions. A software renderer runs both sides of a
    /// branch, so the features of a material are chosen before its shader is compiled.
    Q_INVOKABLE QUrl shader(const QStringList& files, const QStringList& definitions);
    /// The picture of a material with its largest levels skipped, as the texture quality asks: each level skipped
    /// halves its sides. The picture itself where none is, or where it cannot be read.
    Q_INVOKABLE QUrl picture(const QUrl& source, int skippedLevels);

private:
    QTemporaryDir _folder;
    QHash<QString, QUrl> _variants;
    QHash<QPair<QUrl, int>, QUrl> _pictures;
};

void RegisterQmlTypes3D();

} // namespace Engine
