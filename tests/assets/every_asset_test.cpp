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

} // namespace
} // namespace Testing
