/*
 * Turns a model number into a car in the scene, and gives its bundles back later. A load goes from
 * the catalogue's bundle name through the shared bundle and the car's own to the definition found
 * there, and from that to an instance with wheels. The routines run across frames and return
 * nothing themselves, so they pass their outcome through shared objects: a data request, a list of
 * names and an async result. Since a context or parent can vanish during a wait, both are tested
 * again afterwards. The bundles stay in the context until one of the release methods is called
 * with it.
 */
#include "carview/factory/car_factory.h"

#include "app/core/application_behaviour.h"
#include "app/core/data_request.h"
#include "app/core/loading_screen_transition_data.h"
#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/ui/message_box/ui_message_box.h"
#include "audio/audio_manager_sound.h"
#include "carview/factory/car_wheels_controller.h"
#include "carview/showroom/attract_camera_behaviour.h"
#include "content/assets/asset_bundle_helper.h"
#include "content/assets/asset_bundle_manager.h"
#include "content/assets/asset_manager_context.h"
#include "content/cms/dynamic_asset_manager.h"
#include "frontend/context/frontend_transition_data.h"
#include "gamedata/cars/car_data.h"
#include "gamedata/catalogue/definitions.h"

namespace Nimbra {
using Cars::CarAssetsDefinition;

namespace {

// A null context counts as closed, so one call answers both questions after a wait, when the
// reference may have lost its object.
bool IsOpen(const Ref<AssetManagerContext>& context) {
    return context && context->Inited();
}

/// Asset ids stand for a name, and every car's bundle names its definition alike, so the definition is taken from the
/// car's own bundle rather than from whichever car of the context came first.
std::shared_ptr<CarAssetsDefinition> FindDefinition(const AssetManagerContext& context,
                                                    const std::vector<AssetManager::AssetUID>& assets,
                                                    const std::string& bundleName) {
    const Ref<AssetManager> manager = ApplicationBehaviour::AssetManager();
    // Without a manager, or for a bundle it does not know, there is no id to search with. The null
    // returned then ends up as a fatal request in the loading routine.
    const auto bundle = manager ? manager->TryGetBundleUID(bundleName) : std::nullopt;
    if (!bundle)
        return nullptr;
    for (const AssetManager::AssetUID uid : assets) {
        const std::shared_ptr<Asset> found = context.GetLoadedAsset(uid, *bundle);
        // The type must match exactly, so an asset of a derived type is passed over. This test is
        // what makes the static cast below valid, and the null check has to come first because
        // `typeid` looks at the object itself.
        if (const Asset* asset = found.get(); asset && typeid(*asset) == typeid(CarAssetsDefinition))
            return std::static_pointer_cast<CarAssetsDefinition>(found);
    }
    return nullptr;
}

void ReturnToFrontend() {
    const auto data = std::make_shared<FrontendTransitionData>();
    data->ScreenForReturn = ScreenEnums::PHYSICAL_PLAY_SELECTION;
    data->loadData = LoadingScreenTransitionData::For(LoadingScreenTransitionData::RotatingSetup);
    ApplicationBehaviour::NimbraMetaStateManager()->EnterContext(MetaStateContextType::Frontend, data);
}

} // namespace

REGISTER_ASSET(CarAssetsDefinition);

void CarAssetsDefinition::Bind(Fields& fields) {
    fields.Required("CarTemplate", CarTemplate);
    fields.Required("WheelTemplate", WheelTemplate);
    fields.Optional("EngineSoundEvent", EngineSoundEvent);
    fields.Optional("EngineCharacter", EngineCharacter);
}

// The quaternion takes w first, so (1, 0, 0, 0) is no rotation at all. Everything here is local,
// so the object must already stand under its parent for the pose to mean the parent's origin.
void ResetLocalPose(SceneObject& object) {
    object.SetLocalPosition(Vec3(0));
    object.SetLocalRotation(Quat(1, 0, 0, 0));
    object.SetLocalScale(Vec3(1));
}

AsyncResultOf<CarFactory::LoadCarRoutineRequestResult> CarFactory::LoadCarAsync(Ref<AssetManagerContext> context,
                                                                                int64_t apn, Ref<SceneObject> parent) {
    // The routine and the caller share this result. The caller gets it at once and has to wait for
    // it to succeed or fail before reading a car from it.
    const auto result = NewResult<LoadCarRoutineRequestResult>();
    RoutineRunner::StartRoutine(LoadCarRoutine(context, apn, parent, result));
    return result;
}

AsyncResultOf<CarFactory::LoadCarRoutineRequestResult>
CarFactory::LoadCarIfAvailableAsync(Ref<AssetManagerContext> context, int64_t apn, Ref<SceneObject> parent,
                                    Ref<SceneObject> shell, bool tellPlayer) {
    if (AreAllCarAssetsAvailable(apn))
        return LoadCarAsync(context, apn, parent);
    // The shell goes only on this path. When the content is available it is left alone, even if
    // the load fails later, so the caller still has to deal with it then.
    if (shell)
        Destroy(shell);
    const auto result = NewResult<LoadCarRoutineRequestResult>();
    RoutineRunner::StartRoutine(RefuseUnavailableCar(apn, tellPlayer, result));
    return result;
}

Routine CarFactory::RefuseUnavailableCar(int64_t apn, bool tellPlayer,
                                         AsyncResultOf<LoadCarRoutineRequestResult> result) {
    // The failure is set after the box closes, so whoever waits on the result does not move on
    // underneath it. Without `tellPlayer` there is no wait here.
    if (tellPlayer)
        co_await ShowAssetsUnavailableMSGBox();
    result->SetFailure(Format("The content of car {0} is not on the phone", apn));
}

Routine CarFactory::LoadCarRoutine(Ref<AssetManagerContext> context, int64_t apn, Ref<SceneObject> parent,
                                   AsyncResultOf<LoadCarRoutineRequestResult> result) {
    // Taken before the first wait, because afterwards a null parent could mean either that none
    // was given or that it was destroyed. Only the second is a failure; a car without a parent is
    // allowed.
    const bool hasParent = static_cast<bool>(parent);
    const auto request = DataRequest::blank();
    const auto bundleNames = std::make_shared<std::vector<std::string>>();
    co_await LoadCarAssetBundlesAndReturnDefinition(context, Catalogue().Cars.at(apn).AssetBundleName, request,
                                                    bundleNames);
    // Whoever asked has left meanwhile, which says nothing about the content.
    if (!IsOpen(context)) {
        result->SetFailure(Format("The asset context of car {0} closed while the car loaded", apn));
        co_return;
    }
    if (hasParent && !parent) {
        result->SetFailure(
            Format("The object that car {0} was to stand under was destroyed while the car loaded", apn));
        co_return;
    }
    // The two checks above must come first: a closed context also leaves the request fatal, and
    // would otherwise throw the player out to the front end. The result fails before the context
    // changes, so the waiting code has its answer by then.
    if (request->hasFatalError()) {
        result->SetFailure(request->Error());
        ReturnToFrontend();
        co_return;
    }

    const auto assets = request->DataAs<CarAssetsDefinition>();
    // A template that makes no object fails the result but leaves the game where it is, unlike
    // missing content.
    if (const Ref<SceneObject> car = InstantiateCar(*assets, parent)) {
        result->SetSuccess(LoadCarRoutineRequestResult{
            car, AudioManagerSound::Make(assets->EngineSoundEvent, AudioManagerSound::Category::Engine),
            assets->EngineCharacter, *bundleNames});
    } else {
        result->SetFailure(Format("The template of car {0} made no object", apn));
    }
}

Routine
CarFactory::LoadCarAssetBundlesAndReturnDefinition(Ref<AssetManagerContext> context, std::string assetBundleName,
                                                   std::shared_ptr<DataRequest> request,
                                                   std::shared_ptr<std::vector<std::string>> bundleNamesLoaded) {
    const auto assets = std::make_shared<std::vector<AssetManager::AssetUID>>();
    std::vector<std::string> notLoaded;
    // The shared bundle comes first and the car's own last. The order matters twice: the names are
    // reported in it, and `assets` must hold the own bundle's ids when the loop ends.
    for (const std::string& name : std::array{GenerateSharedBundleName(assetBundleName), assetBundleName}) {
        assets->clear();
        // Asked on each pass, since the context may close while the first bundle loads. The second
        // pass then loads nothing but still records its name and the reason.
        if (IsOpen(context)) {
            const auto path =
                _dynamicAssetManager ? _dynamicAssetManager->GetFilePathByFilename(name, name) : std::nullopt;
            co_await context->LoadWholeBundle(name, path, assets);
        }
        // An empty shared name is no error, so it adds no reason. It still goes into the list of
        // names, as does a bundle that failed, so the list gets two entries from each call.
        if (const std::string why = context ? context->WhyNotLoaded(name) : "it has no context";
            !name.empty() && !why.empty())
            notLoaded.push_back(Format("bundle {0}: {1}", name, why));
        if (bundleNamesLoaded)
            bundleNamesLoaded->push_back(name);
    }

    // Only a missing definition makes the request fatal. If the shared bundle failed but the
    // definition was found, the load goes on and the collected reasons are dropped; otherwise they
    // follow the message in brackets, parted by semicolons.
    request->data = context ? FindDefinition(*context, *assets, assetBundleName) : nullptr;
    if (!request->data)
        request->SetFatalError(Format("Failed to find CarAssetsDefinition asset in bundle {0}{1}", assetBundleName,
                                      notLoaded.empty() ? "" : " (" + Join(notLoaded, "; ") + ")"));
}

Ref<SceneObject> CarFactory::InstantiateCar(const CarAssetsDefinition& assets, Ref<SceneObject> parent) {
    const Ref<SceneObject> car = assets.CarTemplate ? Instantiate(assets.CarTemplate, parent) : nullptr;
    if (!car)
        return nullptr;
    ResetLocalPose(*car);
    car->SetActive(true);

    const Ref<SceneObject> wheels = car->FindChild(CarWheelConsts::WheelRootName);
    if (wheels && assets.WheelTemplate) {
        // Each child of the node needs a child that has a child itself, because the wheel hangs
        // two levels down. There it follows both the steering of the camber node and the rolling
        // of the spin node, which `CarWheelsController` turns separately.
        for (const Ref<SceneObject>& camber : wheels->Children())
            Instantiate(assets.WheelTemplate, camber->Child(0)->Child(0));
    }
    return car;
}

// Nothing here waits: the result has already succeeded or failed when it is returned, and an empty
// bundle name or a resource that does not load takes the failing branch.
AsyncResultOf<CarFactory::LoadCarMetaGameEffectsRoutineRequestResult>
CarFactory::LoadCarMetaGameEffectsAsync(int64_t apn, Ref<SceneObject> parent) {
    const auto result = NewResult<LoadCarMetaGameEffectsRoutineRequestResult>();
    const std::string& key = Catalogue().Cars.at(apn).MetaGameEffectsAssetBundleName;
    if (const auto source = key.empty() ? nullptr : Resources::Load<Template>(key)) {
        const Ref<SceneObject> effect = Instantiate(source, parent);
        ResetLocalPose(*effect);
        result->SetSuccess(LoadCarMetaGameEffectsRoutineRequestResult{effect->GetComponent<MetaGameEffect>()});
    } else {
        result->SetFailure(Format("Car {0} has no showroom effect", apn));
    }
    return result;
}

// The name is copied, so the second release does not lean on the catalogue after the wait. The
// context is tested again for the same reason, and `keepShared` leaves the family's bundle loaded.
Routine CarFactory::ReleaseCarAsync(Ref<AssetManagerContext> context, int64_t apn, bool keepShared) {
    const std::string name = Catalogue().Cars.at(apn).AssetBundleName;
    if (context)
        co_await RoutineRunner::StartRoutine(context->ReleaseBundleAsync(name));
    if (context && !keepShared)
        co_await RoutineRunner::StartRoutine(context->ReleaseBundleAsync(GenerateSharedBundleName(name)));
}

void CarFactory::ReleaseCar(AssetManagerContext& context, const std::string& assetBundleName) {
    context.ReleaseBundle(assetBundleName);
    context.ReleaseBundle(GenerateSharedBundleName(assetBundleName));
}

// An unknown model number gives false instead of reaching the later checks. Without a content
// manager the answer is also false, whatever the build contains.
bool CarFactory::AreAllCarAssetsAvailable(int64_t apn) const {
    const CarDefinition* car = Catalogue().Cars.Find(apn);
    return car && _dynamicAssetManager && _dynamicAssetManager->IsAssetAvailableAndUpToDate(car->AssetBundleName) &&
           _dynamicAssetManager->IsAssetAvailableAndUpToDate(GenerateSharedBundleName(car->AssetBundleName)) &&
           CarData(apn, CarInstanceType::Digital).AreDynamicCarSpritesAvailable();
}

// A local file or an entry in the manifest is enough. Unlike `AreAllCarAssetsAvailable`, this does
// not ask whether the file is up to date.
bool CarFactory::HasAssetBundle(const std::string& name) const {
    if (name.empty())
        return false;
    return (_dynamicAssetManager && _dynamicAssetManager->IsFileLocal(name)) ||
           AssetBundleManager::instance()->IsBundleInManifest(name);
}

std::string CarFactory::GenerateSharedBundleName(std::string_view assetBundleName) {
    return AssetBundleHelper::SharedBundleName(assetBundleName);
}

Routine CarFactory::ShowAssetsUnavailableMSGBox() {
    co_await UIMessageBox::Show(MessageBoxType::Ok, Strings("ERROR_Unavailable"), Strings("CMS_Download_Error"));
}

} // namespace Nimbra
