/*
 * Feeds the 3D toolkit with meshes, shader sources and reduced pictures. A mesh goes from its
 * source through the shared `Meshes` into vertex and index buffers, mirrored in z for the
 * toolkit's axes. Shaders and pictures are made on first request, written to a temporary folder
 * and remembered by what was asked for; the folder goes with the `GraphicsElement`, so the URLs
 * into it hold only as long as that object.
 */
#include "engine/qt/qml_types_3d.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/data/resources.h"
#include "engine/qt/qt_host.h"
#include "engine/rendering/mesh.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QQmlFile>

namespace Engine {
namespace {

std::shared_ptr<const Mesh> LoadMesh(const QString& source) {
    if (source.isEmpty())
        return nullptr;
    // Looked up before any file, so a source that names no file works once a mesh is shared under
    // it, and a file already shared is not decoded again.
    if (auto known = Meshes::Find(source.toStdString()))
        return known;
    QFile file(QQmlFile::urlToLocalFileOrQrc(source));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray bytes = file.readAll();
    const auto mesh = std::make_shared<const Mesh>(Mesh::Decode({bytes.begin(), bytes.end()}));
    Meshes::Share(source.toStdString(), mesh);
    return mesh;
}

template <class T>
QByteArray AsBytes(const std::vector<T>& list) {
    // This constructor copies the bytes, so the result outlives the list.
    return {reinterpret_cast<const char*>(list.data()), static_cast<qsizetype>(list.size() * sizeof(T))};
}

} // namespace

void MeshGeometry::SetSource(const QString& source) {
    _source = source;
    // Dropped before loading, so that a load that fails leaves an empty geometry rather than the
    // previous mesh.
    _mesh = nullptr;
    Log::Guarded(typeid(*this), [&] { _mesh = LoadMesh(source); });
    // Upload adds subsets and attributes to those present, so the old ones must go first.
    clear();
    // Also when empty, as the toolkit divides by it.
    setStride(sizeof(Mesh::Vertex));
    if (_mesh)
        Upload(*_mesh);
    // The buffers hold their own copy by now, and `filled` looks at the index data, so it stays
    // true without the mesh.
    if (!_meshKept)
        _mesh = nullptr;
    update();
    Q_EMIT sourceChanged();
}

void MeshGeometry::Upload(const Mesh& mesh) {
    const Bounds bounds = mesh.GetBounds();
    // Negating z also swaps its ends: a range from 2 to 5 becomes -5 to -2.
    const QVector3D min(bounds.min.x, bounds.min.y, -bounds.max.z);
    const QVector3D max(bounds.max.x, bounds.max.y, -bounds.min.z);
    setBounds(min, max);

    // The mesh is const and may be shared with others, so a copy is mirrored.
    std::vector<Mesh::Vertex> vertices = mesh.vertices;
    for (Mesh::Vertex& vertex : vertices) {
        vertex.position.z = -vertex.position.z;
        vertex.normal.z = -vertex.normal.z;
    }
    std::vector<uint32_t> indices;
    for (const std::vector<uint32_t>& part : mesh.parts) {
        // A subset starts where the indices gathered so far end: parts of 6 and 9 indices start at
        // 0 and 6. Each gets the bounds of the whole mesh.
        addSubset(static_cast<int>(indices.size()), static_cast<int>(part.size()), min, max);
        indices.insert(indices.end(), part.begin(), part.end());
    }
    // Mirroring z turned every triangle over.
    for (size_t at = 0; at < indices.size(); at += 3)
        std::swap(indices[at + 1], indices[at + 2]);

    setVertexData(AsBytes(vertices));
    setIndexData(AsBytes(indices));
    setPrimitiveType(PrimitiveType::Triangles);
    addAttribute(Attribute::PositionSemantic, offsetof(Mesh::Vertex, position), Attribute::F32Type);
    addAttribute(Attribute::NormalSemantic, offsetof(Mesh::Vertex, normal), Attribute::F32Type);
    addAttribute(Attribute::TexCoord0Semantic, offsetof(Mesh::Vertex, uv), Attribute::F32Type);
    addAttribute(Attribute::ColorSemantic, offsetof(Mesh::Vertex, color), Attribute::F32Type);
    addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
}

QQuickItem* GraphicsElement::Stage() const {
    return &Service<QtHost>().Stage();
}

QUrl GraphicsElement::shader(const QStringList& files, const QStringList& definitions) {
    // Definitions X and files a, b give "X-a-b", which is both the key of the variant and its file
    // name.
    const QString name = (definitions + files).join('-');
    if (const auto made = _variants.constFind(name); made != _variants.constEnd())
        return *made;

    QByteArray code;
    // The definitions precede all the files, so that each of them can test for them.
    for (const QString& definition : definitions)
        code += "#define " + definition.toLatin1() + '\n';
    for (const QString& file : files) {
        const auto bytes = Resources::LoadBytes("ui/Kit3D/shaders/" + file.toStdString(), ".glsl");
        if (!bytes)
            Log::Fault("There is no shader \"{}\"", file.toStdString());
        code += AsBytes(bytes.value_or(Bytes()));
    }
    QFile variant(_folder.filePath(name));
    if (!variant.open(QIODevice::WriteOnly) || variant.write(code) != code.size())
        Log::Error("The shader {} cannot be written", variant.fileName().toStdString());
    return _variants[name] = QUrl::fromLocalFile(variant.fileName());
}

QUrl GraphicsElement::picture(const QUrl& source, int skippedLevels) {
    if (skippedLevels <= 0 || source.isEmpty())
        return source;
    // The same picture can be asked for at several levels, and each gets a file of its own.
    const QPair key(source, skippedLevels);
    if (const auto made = _pictures.constFind(key); made != _pictures.constEnd())
        return *made;

    QImageReader reader(QQmlFile::urlToLocalFileOrQrc(source));
    const QSize size = reader.size();
    if (size.isEmpty())
        return source;
    // With 2 levels skipped, 1024 x 512 becomes 256 x 128. A side that would shift down to 0 stays
    // at 1.
    reader.setScaledSize({std::max(1, size.width() >> skippedLevels), std::max(1, size.height() >> skippedLevels)});
    const QImage smaller = reader.read();
    // Entries are never removed, so the count gives each stored picture a new number. A failure
    // stores none, so its number is used again and the picture is tried anew at the next request.
    const QString file = _folder.filePath(QString("picture%1.png").arg(_pictures.size()));
    if (smaller.isNull() || !smaller.save(file, "PNG")) {
        Log::Error("The picture {} cannot be made smaller", source.toString().toStdString());
        return source;
    }
    return _pictures[key] = QUrl::fromLocalFile(file);
}

void RegisterQmlTypes3D() {
    qmlRegisterType<MeshGeometry>("Engine", 1, 0, "MeshGeometry");
    qmlRegisterSingletonType<GraphicsElement>("Engine", 1, 0, "Graphics",
                                              [](QQmlEngine*, QJSEngine*) { return new GraphicsElement; });
}

} // namespace Engine
