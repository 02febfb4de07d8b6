#include "engine/qt/drawing_caches.h"

#include <QQuickWindow>

// The toolkit's private headers use the keywords that the build turns off.
#define emit Q_EMIT
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <QtQuick3DRuntimeRender/private/qssgrendercontextcore_p.h>
#include <QtQuick3DRuntimeRender/private/qssgrhicontext_p.h>
#undef emit
#undef signals
#undef slots

#include <unordered_set>

namespace Engine {
namespace {

#if QT_VERSION_MAJOR == 6 && QT_VERSION_MINOR == 4
#define QELVO_REACHES_BINDING_SETS 1

using BindingSets = QHash<QSSGRhiShaderResourceBindingList, QRhiShaderResourceBindings*>;
using DrawCalls = QHash<QSSGRhiDrawCallDataKey, QSSGRhiDrawCallData>;

// The renderer has no call that reaches its caches. An explicit instantiation may name a private member, so these
// hand out pointers to the two members that we need.
template <class Tag, typename Tag::Member Pointer>
struct Reach {
    friend typename Tag::Member MemberOf(Tag) { return Pointer; }
};
struct BindingSetsMember {
    using Member = BindingSets QSSGRhiContext::*;
    friend Member MemberOf(BindingSetsMember);
};
struct DrawCallsMember {
    using Member = DrawCalls QSSGRhiContext::*;
    friend Member MemberOf(DrawCallsMember);
};
template struct Reach<BindingSetsMember, &QSSGRhiContext::m_srbCache>;
template struct Reach<DrawCallsMember, &QSSGRhiContext::m_drawCallData>;

QSSGRhiContext* RendererOf(const QQuickWindow& window) {
    const QSSGRenderContextInterface* context = QSSGRenderContextInterface::renderContextForWindow(window);
    return context ? context->rhiContext().data() : nullptr;
}
#endif

} // namespace

std::optional<size_t> CachedBindingSets([[maybe_unused]] const QQuickWindow& window) {
#ifdef QELVO_REACHES_BINDING_SETS
    if (QSSGRhiContext* renderer = RendererOf(window))
        return static_cast<size_t>((renderer->*MemberOf(BindingSetsMember{})).size());
#endif
    return std::nullopt;
}

size_t ReleaseUnusedBindingSets([[maybe_unused]] const QQuickWindow& window) {
    size_t released = 0;
#ifdef QELVO_REACHES_BINDING_SETS
    QSSGRhiContext* renderer = RendererOf(window);
    if (!renderer)
        return 0;
    std::unordered_set<const QRhiShaderResourceBindings*> used;
    for (const QSSGRhiDrawCallData& call : std::as_const(renderer->*MemberOf(DrawCallsMember{})))
        used.insert(call.srb);
    BindingSets& sets = renderer->*MemberOf(BindingSetsMember{});
    for (auto set = sets.begin(); set != sets.end();) {
        if (used.contains(set.value())) {
            ++set;
            continue;
        }
        delete set.value();
        set = sets.erase(set);
        ++released;
    }
#endif
    return released;
}

} // namespace Engine
