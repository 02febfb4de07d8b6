/*
 * Saves pictures in the background and matches the answers to the callers waiting for them. A save
 * gets a number, is entered in the active map and goes to the worker thread, which hands it to the
 * gallery or writes the file itself. The gallery answers through `OnMessage`, while the worker's
 * own outcomes wait in a list until `OnUpdate` collects them; both ways meet in
 * `SavePhotoAlbumUpdate`, which ends the wait. The worker never touches the active map, so only
 * its two lists need locks.
 */
#include "app/native/photo_album.h"

#include "app/native/hidden_service.h"
#include "engine/core/background_work.h"
#include "platform/device.h"
#include "platform/image_codec.h"
#include "platform/phone.h"

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

namespace Nimbra {
namespace {

// The gallery is told to reply under this name and `OnMessage` compares against it, so both must
// use the same one.
constexpr const char* ReplyMethod = "SavePhotoAlbumUpdate";

PhotoAlbum::Result ResultOf(std::string_view code) {
    using enum PhotoAlbum::Result;
    return code == "ok"           ? OK
           : code == "fail"       ? FAILED
           : code == "permission" ? NO_PERMISSION
           : code == "restricted" ? UNKNOWN
                                  : NA;
}

/// Names the file after the second in which it was taken, with a number when that name is in use.
bool SaveToMyPictures(const std::filesystem::path& folder, const Platform::GalleryImage& image, DateTime taken) {
    if (image.bytes.empty())
        return false;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string stem = FormatDate(taken, "yyyy-MM-dd_HH-mm-ss");
    std::filesystem::path path = folder / (stem + image.extension);
    for (int copy = 2; std::filesystem::exists(path, error); ++copy)
        path = folder / fmt::format("{}_{}{}", stem, copy, image.extension);

    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(image.bytes.data()), std::ssize(image.bytes));
    // Closing flushes the buffer, so a full disk may show up only here. The check has to come
    // after it, and a broken file is then removed.
    file.close();
    if (!file)
        std::filesystem::remove(path, error);
    return file.good();
}

} // namespace

struct PhotoAlbum::Job {
    Platform::GalleryImage image;
    int instanceId = 0;
    // Set when the job is made, so the file name tells the time of the request and not of the
    // later write.
    DateTime taken = Time::LocalNow();
    BackgroundWork pending = {};
};

/// The thread that writes the pictures. It finishes what is queued before it ends.
class PhotoAlbum::Worker {
public:
    void Queue(Job job) {
        const std::scoped_lock lock(_queueMutex);
        _queued.push_back(std::move(job));
        _wake.notify_one();
    }

    /// The outcomes of saves to the pictures folder; the gallery sends its own.
    std::vector<std::string> TakeResponses() {
        const std::scoped_lock lock(_responseMutex);
        return std::exchange(_responses, {});
    }

private:
    void JobMain(const std::stop_token& quit) {
        // A batch is empty only once a stop is asked for and nothing is queued. Clearing frees the
        // pictures before the next wait rather than after it.
        for (std::vector<Job> batch; !(batch = AwaitBatch(quit)).empty(); batch.clear()) {
            for (const Job& job : batch)
                Save(job);
        }
    }

    std::vector<Job> AwaitBatch(const std::stop_token& quit) {
        std::unique_lock lock(_queueMutex);
        _wake.wait(lock, quit, [this] { return !_queued.empty(); });
        return std::exchange(_queued, {});
    }

    void Save(const Job& job) {
        if (_gallery) {
            _gallery->SaveImage(job.image, {std::string(GAMEOBJECT_NAME), ReplyMethod}, job.instanceId);
            return;
        }
        const bool saved = SaveToMyPictures(_picturesFolder, job.image, job.taken);
        const std::scoped_lock lock(_responseMutex);
        _responses.push_back(fmt::format("{}|{}", saved ? "ok" : "fail", job.instanceId));
    }

    Platform::Gallery* const _gallery = FindService<Platform::Gallery>();
    const std::filesystem::path _picturesFolder = Service<Platform::Device>().PicturesFolder();
    std::mutex _queueMutex;
    // The `_any` kind, as its wait can take a stop token.
    std::condition_variable_any _wake;
    std::vector<Job> _queued;
    std::mutex _responseMutex;
    std::vector<std::string> _responses;
    /// Last, so that it starts after and ends before everything it uses.
    std::jthread _thread{[this](const std::stop_token& quit) { JobMain(quit); }};
};

PhotoAlbum::PhotoAlbum() : _worker(std::make_unique<Worker>()) {}

// Defined here, where `Worker` is complete. Ending the worker joins its thread, so this blocks
// until the queued pictures are dealt with.
PhotoAlbum::~PhotoAlbum() = default;

PhotoAlbum& PhotoAlbum::Instance() {
    return HiddenService<PhotoAlbum>(GAMEOBJECT_NAME);
}

std::shared_ptr<PhotoAlbum::WaitForResult> PhotoAlbum::SavePNG(Bytes picture, std::string title,
                                                               std::string description) {
    return Instance().DoJob({{std::move(picture), std::move(title), std::move(description), ".png"}});
}

std::shared_ptr<PhotoAlbum::WaitForResult> PhotoAlbum::SaveJPG(const Bytes& picture, std::string title,
                                                               std::string description, int quality) {
    // Encoding runs on the caller's thread; only the saving is left to the worker.
    Bytes encoded = Service<Platform::ImageCodec>().ToJpeg(picture, quality);
    return Instance().DoJob({{std::move(encoded), std::move(title), std::move(description), ".jpg"}});
}

std::shared_ptr<PhotoAlbum::WaitForResult> PhotoAlbum::DoJob(Job job) {
    job.instanceId = _nextInstanceId++;
    const auto outcome = std::make_shared<WaitForResult>(this, job.instanceId);
    // Entered before the job is queued, so that its answer finds an entry.
    _active[job.instanceId] = outcome;
    _worker->Queue(std::move(job));
    return outcome;
}

void PhotoAlbum::OnUpdate() {
    for (const std::string& response : _worker->TakeResponses())
        SavePhotoAlbumUpdate(response);
}

void PhotoAlbum::OnMessage(std::string_view method, const std::string& argument) {
    if (method == ReplyMethod)
        SavePhotoAlbumUpdate(argument);
}

void PhotoAlbum::SavePhotoAlbumUpdate(const std::string& reply) {
    const std::vector<std::string> fields = Split(reply, "|");
    const auto id = fields.size() < 2 ? std::nullopt : ParseNumber<int>(fields[1]);
    if (!id)
        return;
    // The reply "ok|7" takes save 7 out of the map, which ends its `KeepWaiting`, and sets `OK`. A
    // second reply for 7 finds nothing. An unknown code ends the wait too, with `NA`.
    if (const auto job = _active.extract(*id))
        job.mapped()->result = ResultOf(fields[0]);
}

} // namespace Nimbra
