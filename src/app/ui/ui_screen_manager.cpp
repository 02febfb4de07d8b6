#include "app/ui/ui_screen_manager.h"

#include "app/core/routine_runner.h"
#include "app/ui/ui_definition.h"
#include "engine/core/background_work.h"
#include "engine/ui/rect_transform.h"

namespace Nimbra {
namespace {

/// Pictures that loader threads still draw after this many frames are left to the opening.
constexpr int MostFramesForPictures = 60;

} // namespace

void UIScreenManager::Init(int layerCount, Ref<SceneObject> container, std::shared_ptr<UIDefinition> definition,
                           Ref<IUIScreenTransitions> transitions, std::shared_ptr<SharedUIVars> sharedVars) {
    _uiDefinition = std::move(definition);
    _screenTransitions = transitions;
    _sharedUiVars = std::move(sharedVars);
    for (int layer = 0; layer < layerCount; ++layer) {
        _layerParents.push_back(SceneObject::Create(Format("Layer{0}", layer), container));
        _layerParents.back()->GetRect().Stretch();

        UIScreenStack& stack = *_layerStacks.emplace_back(std::make_unique<UIScreenStack>());
        stack.Release = [this](const std::shared_ptr<IUIScreenController>& controller) { Release(controller); };
        stack.Presses = &_presses;
        const auto forward = [this, layer](auto& from, auto& to) {
            from.Add(this, [&to, layer](IUIScreenController& controller) { to(layer, controller); });
        };
        forward(stack.OnActivate, OnActivate);
        forward(stack.OnActivated, OnActivated);
        forward(stack.OnDeactivate, OnDeactivate);
        forward(stack.OnDeactivated, OnDeactivated);
    }
}

void UIScreenManager::Update(float deltaTime) {
    // A view is drawn ahead for one frame only.
    for (auto& [screen, kept] : _keptViews) {
        if (kept.readying == Readying::Drawing) {
            EndDrawingAhead(*kept.controller);
            kept.readying = Readying::Ready;
        }
    }
    for (auto stack = _layerStacks.rbegin(); stack != _layerStacks.rend(); ++stack)
        (*stack)->Update(deltaTime);
}

void UIScreenManager::PushScreen(int layer, const UIScreenIdentifier& screen, UITransitionDataPtr data,
                                 std::shared_ptr<ScreenResult> result) {
    OnPushScreenStart(layer, screen, data);
    if (!result)
        result = std::make_shared<ScreenResult>();
    Stack(layer).PushScreen(result);
    RoutineRunner::StartRoutine(PushRoutine(layer, screen, std::move(data), result));
}

void UIScreenManager::PopScreen(int layer, UITransitionDataPtr data) {
    OnPopScreenStart(layer, data);
    Stack(layer).PopScreen();
    OnPopScreenEnd(layer, data);
}

void UIScreenManager::FlushLayer(int layer) {
    OnFlushLayerStart(layer);
    Stack(layer).Flush();
    OnFlushLayerEnd(layer);
}

void UIScreenManager::FlushAndPushScreen(int layer, const UIScreenIdentifier& screen, UITransitionDataPtr data,
                                         std::shared_ptr<ScreenResult> result) {
    FlushLayer(layer);
    PushScreen(layer, screen, std::move(data), std::move(result));
}

Routine UIScreenManager::PushRoutine(int layer, UIScreenIdentifier screen, UITransitionDataPtr data,
                                     std::shared_ptr<ScreenResult> result) {
    // Never inside the call that asked for the screen, which often has more to prepare for it.
    co_await NextFrame{};
    std::shared_ptr<IUIScreenController> controller = TakeParkedView(layer, screen);
    if (controller) {
        OnPushScreenCreatedScreen(layer, *controller, data);
    } else {
        const Ref<UIScreenViewBehaviour> view = LoadScreen(layer, screen);
        if (!view) {
            Log::Error("Wasn't able to load screen! ({})", screen.Value);
            result->SetFailure("Wasn't able to load screen!");
            co_return;
        }
        controller = view->CreateScreenController();
        OnPushScreenCreatedScreen(layer, *controller, data);
        controller->SetUITransitionData(data);
        // One that cannot set itself up fails as one that cannot be loaded: left waiting, it would hold its layer,
        // and the top bar's input, for good.
        bool initialised = false;
        IUIScreenController& created = *controller;
        Log::Guarded(typeid(created), [&] {
            created.InitView(_screenTransitions, _sharedUiVars);
            initialised = true;
        });
        if (!initialised) {
            controller->Unload();
            result->SetFailure("Wasn't able to set up screen!");
            co_return;
        }
        // A second view of a screen whose kept one is in use is not kept.
        if (KeepsView(screen) && !_keptViews.contains(screen.Value))
            _keptViews[screen.Value] = {.controller = controller, .readying = Readying::Ready};
    }
    co_await RoutineRunner::StartRoutine(controller->OpenRoutine(data, NewResult()));
    OnPushScreenActivateScreen(layer, *controller, data);
    OnPushScreenEnd(layer, *controller, data);
    result->SetSuccess(controller);
}

Ref<UIScreenViewBehaviour> UIScreenManager::LoadScreen(int layer, const UIScreenIdentifier& screen) {
    const UIScreenDefinition* definition = _uiDefinition->GetScreenDefinition(screen);
    const Ref<SceneObject> parent = _layerParents[static_cast<size_t>(layer)];
    Ref<SceneObject> root;
    Log::Guarded(typeid(*this), [&] {
        if (const auto source = definition ? Resources::Load<Template>(definition->TemplateResourcePath) : nullptr)
            root = Instantiate(source, parent);
    });

    const Ref<UIScreenViewBehaviour> view = root ? root->GetComponent<UIScreenViewBehaviour>() : nullptr;
    if (view)
        view->Init(screen, parent);
    else
        Destroy(root);
    return view;
}

void UIScreenManager::KeepViews(std::vector<UIScreenIdentifier> screens) {
    _keptScreens = std::move(screens);
    for (const auto& [screen, kept] : std::exchange(_keptViews, {})) {
        if (kept.parked)
            kept.controller->Unload();
    }
}

bool UIScreenManager::HasParkedView(const UIScreenIdentifier& screen) const {
    const auto kept = _keptViews.find(screen.Value);
    return kept != _keptViews.end() && kept->second.parked;
}

bool UIScreenManager::BuildKeptViewAhead(int layer) {
    for (const UIScreenIdentifier& screen : _keptScreens) {
        if (_keptViews.contains(screen.Value))
            continue;
        const Ref<UIScreenViewBehaviour> view = LoadScreen(layer, screen);
        if (!view) {
            Log::Error("Wasn't able to build the kept screen {} ahead", screen.Value);
            _keptScreens.erase(std::ranges::find(_keptScreens, screen));
            return true;
        }
        const std::shared_ptr<IUIScreenController> controller = view->CreateScreenController();
        _keptViews[screen.Value] = {.controller = controller, .parked = true};
        IUIScreenController& built = *controller;
        OnViewBuiltAhead(layer, built);
        Log::Guarded(typeid(built), [&] { built.InitView(_screenTransitions, _sharedUiVars); });
        built.Park();
        return true;
    }
    for (auto& [screen, kept] : _keptViews) {
        if (!kept.parked || kept.readying == Readying::Ready || kept.readying == Readying::Drawing)
            continue;
        IUIScreenController& waiting = *kept.controller;
        if (kept.readying == Readying::Building) {
            if (!BuildAheadActive(waiting)) {
                // A picture is decoded once it is first shown, which starts those drawn on loader threads.
                ShowParked(waiting, true);
                ShowParked(waiting, false);
                kept.readying = Readying::Decoding;
            }
        } else if (!BackgroundWork::AnyPending() || ++kept.decodingFrames >= MostFramesForPictures) {
            kept.readying = DrawAhead(waiting) ? Readying::Drawing : Readying::Ready;
        }
        return true;
    }
    return false;
}

bool UIScreenManager::BuildAheadActive(IUIScreenController& parked) {
    // Cards fill only where they are active: they lay themselves out, and wake the parts they are made of. The view
    // stays hidden and without input meanwhile, and is inactive again before anything else runs.
    const Ref<UIScreenViewBehaviour> view = parked.BaseView();
    if (!view)
        return false;
    SceneObject& root = view->GetObject();
    root.SetActive(true);
    bool more = false;
    Log::Guarded(typeid(parked), [&] { more = parked.BuildAhead(); });
    root.SetActive(false);
    return more;
}

bool UIScreenManager::ShowParked(IUIScreenController& parked, bool shown) {
    const Ref<UIScreenViewBehaviour> view = parked.BaseView();
    Peer* root = view ? view->GetObject().GetPeer() : nullptr;
    if (!root || !root->Has("visible"))
        return false;
    root->Set("visible", shown);
    return true;
}

bool UIScreenManager::DrawAhead(IUIScreenController& parked) {
    // A picture reaches the renderer once it is first drawn, as do the shaders that draw it; both take long on a
    // software renderer, and would otherwise all fall into the opening's first frame.
    const Ref<UIScreenViewBehaviour> view = parked.BaseView();
    Peer* root = view ? view->GetObject().GetPeer() : nullptr;
    if (!root || !root->Has("drawnAhead") || !ShowParked(parked, true))
        return false;
    root->Set("drawnAhead", true);
    return true;
}

void UIScreenManager::EndDrawingAhead(IUIScreenController& parked) {
    const Ref<UIScreenViewBehaviour> view = parked.BaseView();
    if (Peer* root = view ? view->GetObject().GetPeer() : nullptr) {
        root->Set("drawnAhead", false);
        ShowParked(parked, false);
    }
}

std::shared_ptr<IUIScreenController> UIScreenManager::TakeParkedView(int layer, const UIScreenIdentifier& screen) {
    const auto kept = _keptViews.find(screen.Value);
    if (kept == _keptViews.end() || !kept->second.parked)
        return nullptr;
    if (!kept->second.controller->BaseView()) {
        _keptViews.erase(kept);
        return nullptr;
    }
    kept->second.parked = false;
    // Once shown, it needs no readying but what its `BuildAhead` has left.
    if (kept->second.readying == Readying::Drawing)
        EndDrawingAhead(*kept->second.controller);
    if (kept->second.readying != Readying::Building)
        kept->second.readying = Readying::Ready;
    const Ref<UIScreenViewBehaviour> view = kept->second.controller->BaseView();
    view->Init(screen, _layerParents[static_cast<size_t>(layer)]);
    // Above the others of its layer, as a view made now would be.
    view->GetObject().SetSiblingIndex(std::numeric_limits<int>::max());
    view->GetObject().SetActive(true);
    return kept->second.controller;
}

void UIScreenManager::Release(const std::shared_ptr<IUIScreenController>& controller) {
    const Ref<UIScreenViewBehaviour> view = controller->BaseView();
    const auto kept = view ? _keptViews.find(view->Identifier().Value) : _keptViews.end();
    if (kept == _keptViews.end() || kept->second.controller != controller)
        return controller->Unload();
    controller->Park();
    kept->second.parked = true;
    if (controller->BuildsAheadAfterEachVisit())
        kept->second = {.controller = controller, .parked = true};
}

} // namespace Nimbra
