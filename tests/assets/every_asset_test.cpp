#include "platform/files.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {

/// A piece that other QML files use by name is checked as part of those, with the properties that they give it.
bool IsUsedAsAType(const std::string& name, const std::string& allQml) {
    return allQml.find(" " + name + " {") != std::string::npos || allQml.find("\n" + name + " {") != std::string::npos;
}

using EveryAssetTest = GameTest;

TEST_F(EveryAssetTest, EveryTemplateSceneAndDataAssetFitsTheCode) {
    std::string allQml;
    for (const std::string& path : Resources::List("")) {
        if (const auto bytes = Resources::LoadBytes(path, ".qml"))
            allQml += ToText(*bytes);
    }

    int built = 0;
    for (const std::string& path : Resources::List("")) {
        const std::string file = Resources::FindFile(path).value();
        // Bundle sources refer to each other from within their bundles, and are loaded from there by other tests.
        if (path.starts_with("ui/kit") || path.starts_with("bundles/") || file.find("/fixtures/") != file.npos)
            continue;
        try {
            const auto source = Resources::Load<Template>(path);
            if (!source || IsUsedAsAType(source->name, allQml))
                continue;
            for (const Ref<SceneObject>& root : source->Build(nullptr))
                Destroy(root);
            ++built;
        } catch (const LoadError& error) {
            ADD_FAILURE() << error.what();
        }
        Step();
    }
    EXPECT_GT(built, 5);
}

// The catalogue names its pictures and data without their bundles, and a lookup takes the first bundle that has one of
// that name, so a second object of the same name and kind in another bundle would never be seen. An atlas may hold
// the picture that stands in for a plain one elsewhere.
TEST_F(EveryAssetTest, NoTwoBundlesHoldAnObjectOfTheSameNameAndKind) {
    namespace fs = std::filesystem;
    const fs::path bundles = fs::canonical(Main::GameInstance::ShareFolder() / "assets") / "bundles";
    const auto kindOf = [](const fs::path& file) -> std::string {
        const std::string extension = ToLower(file.extension().string());
        return extension == ".svg" || extension == ".png" ? "picture" : extension;
    };
    std::map<std::pair<std::string, std::string>, std::string> owners;
    for (const fs::directory_entry& bundle : fs::directory_iterator(bundles)) {
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(bundle.path())) {
            const bool inAtlas = file.path().parent_path().extension() == ".atlas";
            if (!file.is_regular_file() || inAtlas || file.path().filename() == "bundle.json")
                continue;
            const auto key = std::pair(ToLower(file.path().stem().string()), kindOf(file.path()));
            const std::string name = bundle.path().filename().string();
            const auto [owner, isFirst] = owners.try_emplace(key, name);
            EXPECT_TRUE(isFirst) << key.second << " " << key.first << " is in " << owner->second << " and " << name;
        }
    }
    EXPECT_GT(owners.size(), 10u);
}

} // namespace
} // namespace Testing
