/*
 * Saves pictures through the album and follows each job from its request to the gallery's answer.
 * Jobs are handed over on later frames, so results are read after stepping, or after an answer is
 * sent by hand when the silent gallery is in place. Answers carry a job number, and the tests rely
 * on numbers counting up from 1 in the order of the saves.
 */
#include "app/native/photo_album.h"

#include "platform/files.h"
#include "sandbox/phone/phone.h"
#include "support/game_fixture.h"

namespace Testing {
namespace {
using Nimbra::PhotoAlbum;
using enum PhotoAlbum::Result;

/// A gallery that leaves the answering to the test.
struct SilentGallery : Platform::Gallery {
    // Only notes the job number and sends no reply, so the job keeps waiting.
    void SaveImage(const Platform::GalleryImage&, const Platform::ReplyAddress&, int jobId) override {
        jobs.push_back(jobId);
    }

    std::vector<int> jobs;
};

using PhotoAlbumTest = GameTest;

TEST_F(PhotoAlbumTest, SavesInOneSecondKeepEveryPicture) {
    // A picture of one pixel in the plain-text PPM format. The JPEG save needs something it can
    // decode, whereas the PNG saves write their bytes unchanged and can use any text.
    const std::string onePixel = "P3 1 1 255 25 227 208\n";
    const auto saves = {PhotoAlbum::SavePNG(ToBytes("first"), "", ""), PhotoAlbum::SavePNG(ToBytes("second"), "", ""),
                        PhotoAlbum::SaveJPG(ToBytes(onePixel), "", "", 80)};
    Step(2);

    for (const auto& save : saves)
        EXPECT_EQ(save->result, OK);
    const auto read = [](const char* name) {
        return Platform::Files::ReadText(Service<Platform::Device>().PicturesFolder() / name).value_or("");
    };
    EXPECT_EQ(read("2027-03-01_12-00-00.png"), "first");
    // The second PNG falls into the same second and gets a suffix; the JPEG differs in its
    // extension and needs none.
    EXPECT_EQ(read("2027-03-01_12-00-00_2.png"), "second");
    // FF D8 are the bytes that open a JPEG file.
    EXPECT_TRUE(read("2027-03-01_12-00-00.jpg").starts_with("\xFF\xD8"));
}

TEST_F(PhotoAlbumTest, ReportsAPictureThatWasNotWritten) {
    const std::filesystem::path pictures = Service<Platform::Device>().PicturesFolder();
    const auto empty = PhotoAlbum::SavePNG({}, "", "");
    Step(2);
    // A plain file now occupies the folder's path, so the next picture has nowhere to go. The
    // write works only as long as the folder does not exist.
    ASSERT_TRUE(Platform::Files::Write(pictures, "a file where the folder should be"));
    const auto blocked = PhotoAlbum::SavePNG(ToBytes("picture"), "", "");
    Step(2);
    EXPECT_EQ(empty->result, FAILED);
    EXPECT_EQ(blocked->result, FAILED);
}

TEST_F(PhotoAlbumTest, EachAnswerOfTheGalleryEndsItsOwnJob) {
    Provide<Platform::Gallery>(std::make_shared<SilentGallery>());
    // Answers run from job 5 down to job 1 to match saves.back() below, and so arrive in the
    // reverse order of the saves. Words are matched by case: "ok" succeeds while "OK" gives NA.
    const std::pair<const char*, PhotoAlbum::Result> answers[] = {
        {"restricted|5", UNKNOWN}, {"permission|4", NO_PERMISSION}, {"fail|3", FAILED}, {"OK|2", NA}, {"ok|1", OK}};
    std::vector<std::shared_ptr<PhotoAlbum::WaitForResult>> saves;
    for (size_t i = 0; i < std::size(answers); ++i)
        saves.push_back(PhotoAlbum::SavePNG(ToBytes("picture"), "", ""));

    SceneObject& album = PhotoAlbum::Instance().GetObject();
    // No number, trailing letters, a number too large for an int and a job that does not exist:
    // none may end a job or be taken for job 1.
    for (const char* ignored : {"ok", "ok|", "ok|one", "ok|1x", "ok|99999999999", "ok|6"})
        album.SendMessage("SavePhotoAlbumUpdate", ignored);
    for (const auto& [answer, result] : answers) {
        SCOPED_TRACE(answer);
        // Still waiting, so the answers to higher job numbers did not end this one.
        EXPECT_TRUE(saves.back()->KeepWaiting());
        album.SendMessage("SavePhotoAlbumUpdate", answer);
        EXPECT_FALSE(saves.back()->KeepWaiting());
        EXPECT_EQ(saves.back()->result, result);
        saves.pop_back();
    }
}

TEST_F(PhotoAlbumTest, HandsOverWhatIsQueuedBeforeItEnds) {
    const auto gallery = std::make_shared<SilentGallery>();
    Provide<Platform::Gallery>(gallery);
    for (int i = 0; i < 3; ++i)
        PhotoAlbum::SavePNG(ToBytes("picture"), "", "");
    // No frame is stepped between the saves and the end, so the jobs can only reach the gallery
    // during shutdown. The test's own pointer keeps the gallery alive to be read afterwards.
    KillAndRestart();
    EXPECT_THAT(gallery->jobs, testing::ElementsAre(1, 2, 3));
}

} // namespace
} // namespace Testing
