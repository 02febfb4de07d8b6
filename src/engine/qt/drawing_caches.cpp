#include "engine/qt/drawing_caches.h"

#include <QQuickWindow>

#include "engine/qt/renderer_private.h"

#include <unordered_set>

namespace Engine {
namespace {

#if QT_VERSION_MAJOR == 6 && QT_VERSION_MINOR == 4
#define QELVO_REACHES_BINDING_SETS 1

using BindingSets = QHash<QSSGRhiShaderResourceBindingList, QRhiShaderResourceBindings*>;
using Pipelines = QHash<QSSGGraphicsPipelineStateKey, QRhiGraphicsPipeline*>;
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
struct PipelinesMember {
    using Member = Pipelines QSSGRhiContext::*;
    friend Member MemberOf(PipelinesMember);
};
struct DrawCallsMember {
    using Member = DrawCalls QSSGRhiContext::*;
    friend Member MemberOf(DrawCallsMember);
};
template struct Reach<BindingSetsMember, &QSSGRhiContext::m_srbCache>;
template struct Reach<PipelinesMember, &QSSGRhiContext::m_pipelines>;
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

std::optional<size_t> CachedPipelines([[maybe_unused]] const QQuickWindow& window) {
#ifdef QELVO_REACHES_BINDING_SETS
    if (QSSGRhiContext* renderer = RendererOf(window))
        return static_cast<size_t>((renderer->*MemberOf(PipelinesMember{})).size());
#endif
    return std::nullopt;
}

#ifdef QELVO_REACHES_BINDING_SETS
namespace {

void CollectRenderNodes(QQuick3DObject& object, std::unordered_set<const void*>& nodes) {
    if (const QSSGRenderGraphObject* node = QQuick3DObjectPrivate::get(&object)->spatialNode)
        nodes.insert(node);
    for (QQuick3DObject* child : object.childItems())
        CollectRenderNodes(*child, nodes);
}

/// The render nodes of every 3D object that a view of the window shows, its own scene's or the one it imports.
std::unordered_set<const void*> LiveRenderNodes(const QQuickWindow& window) {
    std::unordered_set<const void*> nodes;
    QList<QQuickItem*> items{window.contentItem()};
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeLast();
        items.append(item->childItems());
        if (const auto* view = qobject_cast<QQuick3DViewport*>(item)) {
            for (QQuick3DNode* scene : {view->scene(), view->importScene()}) {
                if (scene)
                    CollectRenderNodes(*scene, nodes);
            }
        }
    }
    return nodes;
}

/// The renderer lets go of a model's draws only when a view draws after the model has gone; a race's models, gone with
/// its views, would keep theirs, with their bindings and pipelines, until the next 3D screen. Drops the draws of every
/// model that no view shows any more, and tells how many.
size_t ReleaseDrawsOfGoneModels(DrawCalls& calls, const std::unordered_set<const void*>& live) {
    using Selector = QSSGRhiDrawCallDataKey::Selector;
    size_t released = 0;
    for (auto call = calls.begin(); call != calls.end();) {
        const QSSGRhiDrawCallDataKey& key = call.key();
        // The passes of the whole view (sky, effects, blurs) are keyed by no model of a scene.
        const bool ofAModel = key.selector == Selector::Main || key.selector == Selector::Shadow ||
                              key.selector == Selector::ZPrePass || key.selector == Selector::DepthTexture ||
                              key.selector == Selector::Reflection || key.selector == Selector::Lightmap ||
                              key.selector == Selector::Item2D;
        if (!ofAModel || !key.model || live.contains(key.model)) {
            ++call;
            continue;
        }
        call.value().reset();
        call = calls.erase(call);
        ++released;
    }
    return released;
}

/// Deletes each resource of the cache that no draw holds, and tells how many.
template <class Cache, class Resource>
size_t ReleaseUnused(Cache& cache, const std::unordered_set<const Resource*>& used) {
    size_t released = 0;
    for (auto entry = cache.begin(); entry != cache.end();) {
        if (used.contains(entry.value())) {
            ++entry;
            continue;
        }
        delete entry.value();
        entry = cache.erase(entry);
        ++released;
    }
    return released;
}

} // namespace
#endif

DrawingResourcesReleased ReleaseUnusedDrawingResources([[maybe_unused]] const QQuickWindow& window) {
    DrawingResourcesReleased released;
#ifdef QELVO_REACHES_BINDING_SETS
    QSSGRhiContext* renderer = RendererOf(window);
    if (!renderer)
        return released;
    ReleaseDrawsOfGoneModels(renderer->*MemberOf(DrawCallsMember{}), LiveRenderNodes(window));
    std::unordered_set<const QRhiShaderResourceBindings*> usedSets;
    std::unordered_set<const QRhiGraphicsPipeline*> usedPipelines;
    for (const QSSGRhiDrawCallData& call : std::as_const(renderer->*MemberOf(DrawCallsMember{}))) {
        usedSets.insert(call.srb);
        usedPipelines.insert(call.pipeline);
    }
    released.bindingSets = ReleaseUnused(renderer->*MemberOf(BindingSetsMember{}), usedSets);
    released.pipelines = ReleaseUnused(renderer->*MemberOf(PipelinesMember{}), usedPipelines);
#endif
    return released;
}

} // namespace Engine
