#pragma once

#include "app/core/async_request_result.h"
#include "game.h"

namespace Nimbra {

class AssetManagerContext;
class AudioManagerSound;
class DataRequest;
class DynamicAssetManager;
class MetaGameEffect;

namespace Cars {

/// What a car's bundle says the car is made of.
struct CarAssetsDefinition : Asset {
    void Bind(Fields& fields) override;

    /// Its child "Wheels" holds a chain of camber, spin and mount nodes for each wheel.
    std::shared_ptr<Template> CarTemplate;
    std::shared_ptr<Template> WheelTemplate;
    std::string EngineSoundEvent;
    std::string EngineCharacter;
};

} // namespace Cars

/// Turns a model number into a car in the scene. The caller destroys the car, releases its engine sound, and has its
/// bundles released from the context that they were loaded into.
class CarFactory : public Object {
public:
    struct LoadCarRoutineRequestResult {
        Ref<SceneObject> CarInstance;
        /// Not yet started.
        std::shared_ptr<AudioManagerSound> EngineSound;
        std::string EngineCharacter;
        /// The family's bundle, which may be an empty name, then the car's own.
        std::vector<std::string> BundleList;
    };

    struct LoadCarMetaGameEffectsRoutineRequestResult {
        Ref<MetaGameEffect> EffectInstance;
    };

    /// Without a content manager it knows only the built-in bundles.
    explicit CarFactory(Ref<DynamicAssetManager> dynamicAssetManager) : _dynamicAssetManager(dynamicAssetManager) {}

    void Init() {}
    void DeInit() { _dynamicAssetManager = nullptr; }

    /// When the car's content cannot be loaded, this fails and sends the game back to the front end.
    AsyncResultOf<LoadCarRoutineRequestResult> LoadCarAsync(Ref<AssetManagerContext> context, int64_t apn,
                                                            Ref<SceneObject> parent);
    /// As `LoadCarAsync`, for a car whose content the phone may lack, as a toy's may: such a car is not loaded, since
    /// its failed load would end the play for the front end. `shell`, what was made to hold the car, is destroyed
    /// then, and with `tellPlayer` the result waits for the player to close the box that says the car is unavailable;
    /// then it fails.
    AsyncResultOf<LoadCarRoutineRequestResult> LoadCarIfAvailableAsync(Ref<AssetManagerContext> context, int64_t apn,
                                                                       Ref<SceneObject> parent, Ref<SceneObject> shell,
                                                                       bool tellPlayer);
    /// Leaves the `CarAssetsDefinition` in the request's data, or makes the request fatal. The list may be null.
    Routine LoadCarAssetBundlesAndReturnDefinition(Ref<AssetManagerContext> context, std::string assetBundleName,
                                                   std::shared_ptr<DataRequest> request,
                                                   std::shared_ptr<std::vector<std::string>> bundleNamesLoaded);
    static Ref<SceneObject> InstantiateCar(const Cars::CarAssetsDefinition& assets, Ref<SceneObject> parent);
    /// Fails for a car without a showroom effect.
    static AsyncResultOf<LoadCarMetaGameEffectsRoutineRequestResult>
    LoadCarMetaGameEffectsAsync(int64_t apn, Ref<SceneObject> parent);

    static Routine ReleaseCarAsync(Ref<AssetManagerContext> context, int64_t apn, bool keepShared);
    static void ReleaseCar(AssetManagerContext& context, const std::string& assetBundleName);

    /// Whether the car's bundles are up to date and its pictures are bound.
    bool AreAllCarAssetsAvailable(int64_t apn) const;
    bool HasAssetBundle(const std::string& name) const;
    static std::string GenerateSharedBundleName(std::string_view assetBundleName);
    /// Ends when the player has closed the box.
    static Routine ShowAssetsUnavailableMSGBox();

private:
    Routine LoadCarRoutine(Ref<AssetManagerContext> context, int64_t apn, Ref<SceneObject> parent,
                           AsyncResultOf<LoadCarRoutineRequestResult> result);
    static Routine RefuseUnavailableCar(int64_t apn, bool tellPlayer,
                                        AsyncResultOf<LoadCarRoutineRequestResult> result);

    Ref<DynamicAssetManager> _dynamicAssetManager;
};

/// Puts an object at its parent's origin, unturned and unscaled.
void ResetLocalPose(SceneObject& object);

} // namespace Nimbra
