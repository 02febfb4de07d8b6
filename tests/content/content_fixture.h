#pragma once

#include "content/cms/dynamic_asset_manager.h"
#include "platform/files.h"
#include "sandbox/releases/release_service.h"
#include "support/game_fixture.h"

namespace Testing {
using namespace Nimbra;

/// The program with the fixture bundles as its content. "brisko_diecast_7" is packaged with its family and the common
/// bundles; "velo" and "velo_gt_8" are downloads, and the second edition changes the latter.
template <class Base>
class WithFixtureContent : public Base {
protected:
    using Fault = Sandbox::ReleaseService::Fault;

    static constexpr const char* ManifestChannel = "cms-qelvo-qelvo-prod-manifest-android";
    static constexpr const char* FamilyChannel = "cms-qelvo-velo-android";
    static constexpr const char* CarChannel = "cms-qelvo-velo_gt_8-android";

    static std::filesystem::path Edition(const char* name) {
        return Main::GameInstance::ShareFolder() / "editions" / name;
    }
    static Sandbox::ReleaseService& Releases() { return Service<Sandbox::ReleaseService>(); }

    void SetUp() override {
        Base::SetUp();
        UseFixtureContent();
    }

    /// Needed again after a restart.
    static void UseFixtureContent() {
        Service<Platform::AppInfo>().streamingAssetsPath = Edition("first") / "StreamingAssets";
        Serve("first");
    }

    static void Serve(const char* edition) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(Edition(edition) / "sandbox/releases")) {
            if (file.is_regular_file()) {
                Releases().Publish(file.path().parent_path().filename(), file.path().stem(),
                                   *Platform::Files::ReadBytes(file));
            }
        }
    }

    static void Put(const std::filesystem::path& file, std::string_view content = "x") {
        ASSERT_TRUE(Platform::Files::Write(file, content));
    }
};

using ContentTest = WithFixtureContent<GameTest>;

} // namespace Testing
