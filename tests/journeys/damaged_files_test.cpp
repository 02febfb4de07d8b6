#include "backend/backend_fixture.h"
#include "content/cms/dynamic_asset_manager.h"
#include "platform/files.h"
#include "support/holdings.h"

#include <random>

namespace Testing {
namespace {
namespace fs = std::filesystem;

/// A way in which a file of the data folder is found damaged at a start.
struct Damage {
    const char* name;
    void (*spoil)(const fs::path& file);
};

const Damage Damages[] = {
    {"Truncated", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    {"Zeroed",
     [](const fs::path& file) { ASSERT_TRUE(Platform::Files::Write(file, std::string(fs::file_size(file), '\0'))); }},
    {"Deleted", [](const fs::path& file) { fs::remove(file); }},
    {"Random",
     [](const fs::path& file) {
         std::mt19937 noise(static_cast<uint32_t>(fs::file_size(file)));
         std::string bytes(std::max<uintmax_t>(fs::file_size(file), 64), '\0');
         for (char& byte : bytes)
             byte = static_cast<char>(noise());
         ASSERT_TRUE(Platform::Files::Write(file, bytes));
     }},
};

/// The files of the data folder, each alone, except those of the content cache, which are damaged all at once.
std::vector<std::vector<fs::path>> FileGroups(const fs::path& folder) {
    std::vector<std::vector<fs::path>> groups;
    std::vector<fs::path> cache;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = entry.path().lexically_relative(folder);
        if (relative.parent_path().filename() == "LocalCache")
            cache.push_back(relative);
        else
            groups.push_back({relative});
    }
    std::ranges::sort(groups);
    if (!cache.empty())
        groups.push_back(cache);
    return groups;
}

std::string Describe(const std::vector<fs::path>& group) {
    return group.size() == 1 ? group[0].string() : fmt::format("all {} files of the content cache", group.size());
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
}

/// Those of the folder that a user other than its owner could read or change.
std::vector<std::string> OpenToOthers(const fs::path& folder) {
    std::vector<std::string> open;
    constexpr auto others = fs::perms::group_all | fs::perms::others_all;
    if ((fs::status(folder).permissions() & others) != fs::perms::none)
        open.push_back(folder.string());
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if ((entry.symlink_status().permissions() & others) != fs::perms::none)
            open.push_back(entry.path().lexically_relative(folder).string());
    }
    return open;
}

class DamagedFilesTest : public BackendTest, public testing::WithParamInterface<Damage> {};

/// The careful user's and the attacker's test: each file of a data folder that a returning player has used is damaged
/// while the game is not running. The next start keeps the player, the currencies and the cars wherever the server
/// still has them, heals the content cache through the download screen, and leaves nothing open to other users. Where
/// the server's own database is damaged, the game does not start, and says in one line which file it is and what to do.
TEST_P(DamagedFilesTest, EveryFileOfTheDataFolderDamagedBetweenTwoStartsCostsNothingThatTheServerStillHas) {
    const Damage& damage = GetParam();
    StartAsReturningPlayer();
    Server().EditPlayer([](Sandbox::PlayerState& player) {
        player.currencies[RewardKey(Currencies::Soft)] = 4321;
        player.currencies[RewardKey(Currencies::Hard)] = 87;
    });
    Restart();
    StartAsNewPlayer();
    const std::string playerId = Player().PlayerId();
    const Holdings before = Holdings::OnServer();
    ASSERT_EQ(before.currencies.at(RewardKey(Currencies::Soft)), 4321);
    ASSERT_EQ(Holdings::InGame(before), before);

    const TemporaryFolder kept("qelvo-pristine");
    const fs::path pristine = kept.Path() / "data";
    Game().ShutDown();
    KillAndRestart([&] { CopyFolder(config.dataFolder, pristine); });
    EXPECT_THAT(OpenToOthers(config.dataFolder), testing::IsEmpty());

    const std::vector<std::vector<fs::path>> groups = FileGroups(pristine);
    ASSERT_GT(groups.size(), 5u);
    for (const std::vector<fs::path>& group : groups) {
        SCOPED_TRACE(fmt::format("{} {}", damage.name, Describe(group)));
        const bool ofTheServersDatabase = group[0].filename().string().starts_with("players.db");
        try {
            KillAndRestart([&] {
                CopyFolder(pristine, config.dataFolder);
                for (const fs::path& file : group)
                    damage.spoil(config.dataFolder / file);
            });
        } catch (const std::exception& error) {
            EXPECT_TRUE(ofTheServersDatabase) << "the game did not start: " << error.what();
            EXPECT_THAT(error.what(), testing::HasSubstr((config.dataFolder / group[0]).string()));
            EXPECT_THAT(error.what(), testing::HasSubstr("to start again as a new player"));
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
            continue;
        }
        StartAsNewPlayer();
        if (!ofTheServersDatabase) {
            EXPECT_EQ(Player().PlayerId(), playerId) << "a new player";
            EXPECT_EQ(Holdings::OnServer(), before);
            EXPECT_EQ(Holdings::InGame(before), before);
            EXPECT_TRUE(IsOnScreen(ScreenEnums::HOME)) << DescribeScreen();
        }
        const auto content = ApplicationBehaviour::DynamicAssetManager();
        EXPECT_TRUE(content && content->IsInitialisationSuccessful() && !content->AnyFileNeedsUpdate())
            << "the content is not whole again";
        Game().ShutDown();
        KillAndRestart();
        EXPECT_THAT(OpenToOthers(config.dataFolder), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, DamagedFilesTest, testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Testing
