#pragma once

#include "app/core/application_behaviour.h"
#include "pylex/core/pylex_car_loader.h"
#include "pylex/core/pylex_sub_scene.h"
#include "support/journey_fixture.h"

namespace Testing {

/// A game mode of the garage play-set experience on the sub-scene of its template, in a returning player's app, with
/// the content's die-cast bundle for the cars given. The fixture's `SetUp` calls `StartMode`; the mode is updated
/// every frame and torn down after the test.
template <class Mode>
class PylexModeTest : public JourneyTest {
protected:
    /// `initialise` hands the mode its services, once the sub-scene is up. The sub-scene is the template's root or,
    /// when named, an object under it.
    void StartMode(std::string_view templatePath, std::initializer_list<int64_t> apns,
                   const std::function<void()>& initialise, std::string_view subSceneObject = {}) {
        StartAsReturningPlayer();
        manifest.Init(true);
        loader.Init(Nimbra::ApplicationBehaviour::AssetManager(), Nimbra::ApplicationBehaviour::DynamicAssetManager(),
                    &manifest, 20);
        for (const int64_t apn : apns)
            loader.RegisterAPNToAssetBundleMapping(apn, "brisko_diecast_1000000007");
        scene = Show(templatePath);
        const Ref<SceneObject> root = subSceneObject.empty() ? scene : FindChildNamed(*scene, subSceneObject);
        subScene.Init(root->GetComponent<Pylex::PylexSubSceneBehaviour>(), true);
        initialise();
        Service<Runtime>().FrameStarted.Add(this, [this] {
            loader.UpdateLoading();
            mode.Update(FrameSeconds, FrameSeconds);
        });
    }
    void TearDown() override {
        mode.Finish();
        mode.DeInit();
        subScene.DeInit();
        Run(loader.ClearQueueAndUnloadAll());
        loader.DeInit();
        JourneyTest::TearDown();
    }

    /// A licensed car of a supported model, driven through at the speed.
    static Pylex::PylexCarEvent DriveBy(int64_t apn, float speed = 1) {
        Pylex::PylexCarEvent car;
        car.Apn = apn;
        car.Speed = speed;
        car.IsSupported = car.IsLicensed = true;
        return car;
    }
    /// The first object of that name at or under the root.
    static Ref<SceneObject> FindChildNamed(SceneObject& root, std::string_view name) {
        for (const Ref<SceneObject>& object : root.Subtree())
            if (object->Name() == name)
                return object;
        throw std::runtime_error(fmt::format("no object {}", name));
    }

    Ref<SceneObject> scene;
    Pylex::PylexSubScene subScene;
    Pylex::PylexAssetManifestCMS manifest;
    Pylex::PylexCarLoader loader;
    Mode mode;
};

} // namespace Testing
