#pragma once

#include "game.h"

#include <map>

namespace Nimbra {

/// Saves pictures to the phone's gallery, or to the pictures folder where there is none, on a thread of its own.
class PhotoAlbum : public Component {
public:
    /// `NA` is a pending save or an answer that was not understood; `UNKNOWN` is a restricted gallery.
    enum class Result { NA = -1, OK, FAILED, NO_PERMISSION, UNKNOWN };

    struct WaitForResult {
        bool KeepWaiting() const { return album && album->_active.contains(instanceId); }

        Ref<PhotoAlbum> album;
        int instanceId = 0;
        Result result = Result::NA;
    };

    static constexpr std::string_view GAMEOBJECT_NAME = "PhotoAlbum_notification";

    PhotoAlbum();
    ~PhotoAlbum() override;

    static PhotoAlbum& Instance();
    /// Both take the picture as the engine captures it, a PNG file. The quality is 0 to 100.
    static std::shared_ptr<WaitForResult> SavePNG(Bytes picture, std::string title, std::string description);
    static std::shared_ptr<WaitForResult> SaveJPG(const Bytes& picture, std::string title, std::string description,
                                                  int quality);

    void OnUpdate() override;
    void OnMessage(std::string_view method, const std::string& argument) override;

private:
    struct Job;
    class Worker;

    std::shared_ptr<WaitForResult> DoJob(Job job);
    void SavePhotoAlbumUpdate(const std::string& reply);

    int _nextInstanceId = 1;
    std::map<int, std::shared_ptr<WaitForResult>> _active;
    std::unique_ptr<Worker> _worker;
};

} // namespace Nimbra
