/*
 * Checks the parts that data passes through on its way to disk: JSON text, encodings and hashes,
 * file writes and preferences. Many checks compare a result with a fixed one; the test of the
 * folder's sync instead traces a forked child to see the order of its system calls. The
 * preferences test opens the same file anew for each step, so that the values it reads have been
 * through the disk.
 */
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/preferences.h"
#include "support/engine_fixture.h"

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {
namespace {

using namespace Platform;

struct Record {
    void Members(auto& visit) {
        visit("id", id);
        visit("small", small);
        visit("names", names);
    }

    int64_t id = 0;
    // Not zero, so that a record read without this member shows that the default was kept.
    uint8_t small = 9;
    std::vector<std::string> names;
};

TEST(JsonTest, KeepsLargeIntegersExactAndRefusesWhatDoesNotFit) {
    // The id is 2^53 + 1, which a double would round to 9007199254740992. The unknown key is
    // passed over.
    const auto record = FromJsonText<Record>(R"({"unknown":1,"id":9007199254740993,"names":["a"]})");
    EXPECT_EQ(ToJsonText(record.value()), R"({"id":9007199254740993,"small":9,"names":["a"]})");
    for (const std::string& text :
         {std::string(R"({"small":256})"), std::string(R"({"names":1})"), std::string("[]"), std::string(100000, '[')})
        EXPECT_FALSE(FromJsonText<Record>(text)) << text.substr(0, 20);
}

TEST(EncodingTest, MatchesPublishedVectors) {
    EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToBase64Url(Sha256("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
    EXPECT_EQ(ToBase64("fooba"), "Zm9vYmE=");
    EXPECT_EQ(FromBase64("Zm9vYg"), ToBytes("foob"));
    EXPECT_FALSE(FromBase64("Zm9v*g=="));
    EXPECT_EQ(DecodeForm(EncodeForm({{"a b", "1&2=é"}})).at("a b"), "1&2=é");
}

/// The system calls that a child process makes while it runs `action`, in order, as the kernel sees them.
std::vector<long> SystemCallsOf(const std::function<void()>& action) {
    const pid_t child = ::fork();
    // The child stops itself before it runs the action, so that the parent has set its tracing
    // options by the first call of interest. It leaves through _exit, which skips the exit
    // handlers and the flushing of buffers inherited from the test's process.
    if (child == 0) {
        ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        ::raise(SIGSTOP);
        action();
        ::_exit(0);
    }
    std::vector<long> calls;
    int status = 0;
    ::waitpid(child, &status, 0);
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    // A traced call stops the child twice, on entry and on return. The flag flips at each stop, so
    // that a call is counted once.
    for (bool entering = true; ::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr) == 0; entering = !entering) {
        if (::waitpid(child, &status, 0) != child || WIFEXITED(status) || WIFSIGNALED(status))
            break;
        user_regs_struct registers{};
        // On x86-64 orig_rax keeps the call's number, while rax is overwritten with the result.
        if (entering && ::ptrace(PTRACE_GETREGS, child, nullptr, &registers) == 0)
            calls.push_back(static_cast<long>(registers.orig_rax));
    }
    return calls;
}

TEST(FilesTest, AWriteSyncsTheFolderAfterItsRename) {
    const TemporaryFolder folder("qelvo-test");
    const std::vector<long> calls = SystemCallsOf([&] { (void)Files::Write(folder.Path() / "file", "content"); });
    const auto isRename = [](long call) { return call == SYS_rename || call == SYS_renameat || call == SYS_renameat2; };
    const auto rename = std::ranges::find_if(calls, isRename);
    ASSERT_NE(rename, calls.end()) << calls.size() << " calls, none a rename";
    // The search starts at the rename, so a sync of the file's content before it does not count.
    EXPECT_NE(std::find(rename, calls.end(), SYS_fsync), calls.end()) << "nothing is synced after the rename";
}

TEST(FilesTest, ANameFromOutsideStaysBelowItsFolder) {
    EXPECT_EQ(Files::Below("/cache", "a/../b"), "/cache/b");
    // The empty name and the dot mean the folder itself, and joining an absolute path with
    // std::filesystem would drop the folder.
    for (const char* name : {"", ".", "..", "a/../../b", "/etc/passwd"})
        EXPECT_FALSE(Files::Below("/cache", name)) << name;
}

TEST(PreferencesTest, AreTypedPrivateAndSurviveARestartOrADamagedFile) {
    const TemporaryFolder folder("qelvo-test");
    const auto file = folder.Path() / "preferences.json";
    Preferences(file).SetFloat("music", -1);
    EXPECT_EQ(Preferences(file).GetFloat("music"), -1);
    EXPECT_EQ(Preferences(file).GetInt("music", 5), 5);
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    const auto copy = Preferences::LastGoodCopy(file);
    EXPECT_EQ(std::filesystem::status(copy).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Each of the ways in which a file is damaged, to the file alone and then to its copy too.
    const std::function<void(const std::filesystem::path&)> damages[] = {
        [](const auto& damaged) { std::filesystem::resize_file(damaged, 7); },
        [](const auto& damaged) { ASSERT_TRUE(Files::Write(damaged, std::string(40, '\0'))); },
        [](const auto& damaged) { std::filesystem::remove(damaged); },
        [](const auto& damaged) {
            ASSERT_TRUE(Files::Write(damaged, std::string("\x9c\x17{\"music\": \xfe\x01", 12)));
        },
    };
    // Each round needs a good file and a good copy. Damage to the file alone is made good from the
    // copy; damage to both leaves empty preferences rather than an error, and the value set last
    // readies the next round.
    for (size_t way = 0; way < std::size(damages); ++way) {
        damages[way](file);
        EXPECT_EQ(Preferences(file).GetFloat("music"), -1) << "damage " << way;
        EXPECT_EQ(Preferences(file).GetFloat("music"), -1) << "the file made anew after damage " << way;
        damages[way](file);
        damages[way](copy);
        EXPECT_FALSE(Preferences(file).HasKey("music")) << "damage " << way << " to both";
        Preferences(file).SetFloat("music", -1);
    }
}

} // namespace
} // namespace Testing
