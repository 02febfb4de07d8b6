/*
 * Converts between Qt's `QVariant` and the engine's `Value`, in both directions. `FromVariant`
 * unwraps script values, passes object pointers to `FromObject`, picks the well-known types by
 * their id and only then tries looser conversions to a list or a whole number. `ToVariant` builds
 * the vector that is asked for, or else lets `VariantMaker` choose by what the value holds. Lists
 * and maps call back into the same functions for their elements, so nesting may go to any depth.
 */
#include "engine/qt/value_conversion.h"

#include "engine/qt/qml_template.h"
#include "engine/qt/qml_types.h"
#include "engine/qt/qt_peer.h"

#include <QColor>
#include <QQmlComponent>
#include <QVector4D>

namespace Engine {
namespace {

Value FromObject(QObject* object) {
    if (!object)
        return {};
    // An element that has no component yields a null value instead of the error below.
    if (const auto* behaviour = qobject_cast<BehaviourElement*>(object))
        return behaviour->component ? Value(behaviour->component) : Value();
    if (auto* component = qobject_cast<QQmlComponent*>(object))
        return WrapComponent(*component);
    if (const Ref<SceneObject> sceneObject = SceneObjectOf(object))
        return sceneObject;
    throw LoadError(std::string("a ") + object->metaObject()->className() + " here is no scene object");
}

template <class Vector, class Glm>
QVariant ToVector(const Value& value) {
    // `Vector` and `Glm` must have the same number of components, as the loop counts by one and
    // writes to the other.
    const Glm source = ValueAs<Glm>(value);
    Vector vector;
    for (int i = 0; i < Glm::length(); ++i)
        vector[i] = source[i];
    return vector;
}

// `std::visit` needs an overload for each kind of data that a `Value` can hold, so a new kind
// calls for one here.
struct VariantMaker {
    QVariant operator()(std::monostate) const { return {}; }
    QVariant operator()(bool flag) const { return flag; }
    // `int64_t` is `long` on some platforms, for which `QVariant` has no constructor of its own.
    // Naming `qlonglong` settles the choice.
    QVariant operator()(int64_t number) const { return qlonglong{number}; }
    QVariant operator()(double number) const { return number; }
    QVariant operator()(const std::string& text) const { return QString::fromStdString(text); }

    QVariant operator()(Color c) const {
        // `QColor` has a plain range of 0 to 1, so a brighter channel is cut: 1.5 becomes 1.
        return QColor::fromRgbF(Math::Clamp01(c.r), Math::Clamp01(c.g), Math::Clamp01(c.b), Math::Clamp01(c.a));
    }

    QVariant operator()(const Value::List& list) const {
        QVariantList result;
        for (const Value& element : list)
            result.append(ToVariant(element));
        return result;
    }

    QVariant operator()(const Value::Record& record) const {
        QVariantMap result;
        // The map sorts by key, so the order of the members is lost, and of two with the same name
        // the later one stays.
        for (const Value::Member& member : record)
            result.insert(QString::fromStdString(member.name), ToVariant(member.value));
        return result;
    }

    QVariant operator()(const Ref<SceneObject>& object) const {
        // A null reference still gives a variant of a pointer type. `FromVariant` leads that to
        // `FromObject`, which makes it a null value again.
        return QVariant::fromValue(object ? QtObjectOf(object->GetPeer()) : nullptr);
    }

    QVariant operator()(const Ref<Component>& component) const {
        return QVariant::fromValue(component ? QtObjectOf(component->GetElement()) : nullptr);
    }

    QVariant operator()(const std::shared_ptr<Template>&) const { return {}; }
};

} // namespace

Value FromVariant(const QVariant& variant) {
    // `toVariant` turns a script array or object into a Qt list or map, and the second call then
    // handles it like any other.
    if (variant.metaType() == QMetaType::fromType<QJSValue>())
        return FromVariant(variant.value<QJSValue>().toVariant());
    // The flag is set for pointers to every class derived from `QObject`, so none of them needs a
    // case of its own.
    if (variant.metaType().flags() & QMetaType::PointerToQObject)
        return FromObject(variant.value<QObject*>());

    switch (variant.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return {};
    case QMetaType::Bool:
        return variant.toBool();
    case QMetaType::Float:
    case QMetaType::Double:
        return variant.toDouble();
    case QMetaType::QString:
    case QMetaType::QUrl:
        return variant.toString().toStdString();
    case QMetaType::QColor: {
        const auto color = variant.value<QColor>();
        return Color{color.redF(), color.greenF(), color.blueF(), color.alphaF()};
    }
    case QMetaType::QPointF:
        return Vec2(variant.toPointF().x(), variant.toPointF().y());
    case QMetaType::QSizeF:
        return Vec2(variant.toSizeF().width(), variant.toSizeF().height());
    case QMetaType::QVector2D: {
        const auto v = variant.value<QVector2D>();
        return Vec2(v.x(), v.y());
    }
    case QMetaType::QVector3D: {
        const auto v = variant.value<QVector3D>();
        return Vec3(v.x(), v.y(), v.z());
    }
    case QMetaType::QVector4D: {
        const auto v = variant.value<QVector4D>();
        return Vec4(v.x(), v.y(), v.z(), v.w());
    }
    case QMetaType::QVariantMap: {
        Value::Record record;
        const QVariantMap map = variant.toMap();
        for (auto member = map.begin(); member != map.end(); ++member)
            record.push_back({member.key().toStdString(), FromVariant(member.value())});
        return record;
    }
    }

    // This also takes other containers that Qt can read as a list, such as a `QStringList`.
    if (variant.canConvert<QVariantList>()) {
        Value::List list;
        for (const QVariant& element : variant.value<QVariantList>())
            list.push_back(FromVariant(element));
        return list;
    }
    // Integers of the other widths end here. `canConvert` looks at the type and not at the
    // content, and would accept a bool, a double or a text too, so the switch has to take those
    // out first: a double would lose its fraction.
    if (variant.canConvert<qlonglong>())
        return static_cast<int64_t>(variant.toLongLong());
    throw LoadError(std::string("a ") + variant.typeName() + " cannot be handed to the game");
}

QVariant ToVariant(const Value& value, QMetaType wanted) {
    // A list would otherwise become a `QVariantList`: [1, 2, 3] with `QVector3D` wanted gives the
    // vector (1, 2, 3). The default `wanted` names no type and goes to the visitor, as does any
    // type but these three.
    switch (wanted.id()) {
    case QMetaType::QVector2D:
        return ToVector<QVector2D, Vec2>(value);
    case QMetaType::QVector3D:
        return ToVector<QVector3D, Vec3>(value);
    case QMetaType::QVector4D:
        return ToVector<QVector4D, Vec4>(value);
    default:
        return std::visit(VariantMaker{}, value.data);
    }
}

} // namespace Engine
