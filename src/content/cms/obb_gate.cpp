/*
 * Loads `_nextScene` once the test resource or the expansion file is there. `Prepare` runs from
 * `OnStart`: it asks for the storage permission where needed, then either loads the next scene at
 * once or starts the download. After that `OnUpdate` polls `HasBundle` until the downloader has a
 * main file. `_started` keeps the polling off until `Prepare` is done, and `_finished` ends it
 * after the load.
 */
#include "content/cms/obb_gate.h"

#include "app/native/permissions.h"
#include "app/native/system_pages.h"
#include "engine/scene/scenes.h"
#include "platform/device.h"
#include "platform/expansion_file.h"

namespace Nimbra {

REGISTER_COMPONENT(OBBGate);

bool OBBGate::NeedWritePermission() {
    return !OBBTest::CheckAvailable() && !Permissions::HasPermission(Permission::ACCESS_OBB);
}

std::string OBBGate::GetRationaleString() {
    switch (Service<Platform::Device>().Info().language) {
    case Platform::SystemLanguage::French:
        return "Sous Android, pour obtenir l’accès aux données de jeu sauvegardées sur votre appareil, vous devez nous "
               "accorder l’autorisation de stockage.";
    case Platform::SystemLanguage::German:
        return "Um auf die auf Ihrem Gerät gespeicherten Spieldaten zugreifen zu können, müssen Sie Android eine "
               "Speichergenehmigung erteilen";
    case Platform::SystemLanguage::Italian:
        return "Per accedere ai dati del gioco memorizzati sul tuo dispositivo, Android richiede che tu ci dia "
               "l'autorizzazione a Memoria.";
    case Platform::SystemLanguage::Spanish:
        return "Para acceder a la infotmación del juego guardada en tu dispositivo Android, necesita que nos otorgues "
               "Permiso de Almacenamiento";
    default:
        return "To access the game data stored on your device Android requires you to grant us Storage Permission";
    }
}

int OBBGate::GetSDKLevel() {
    return Service<Platform::Device>().Info().apiLevel;
}

void OBBGate::Bind(Fields& fields) {
    fields.Optional("_nextScene", _nextScene);
    fields.Optional("_testResource", _testResource);
}

bool OBBGate::NeedBundle() {
    // Looked up once and kept. The answer stays true after a download, which is why `HasBundle`
    // then asks the downloader for its file.
    if (!_needBundle)
        _needBundle = !Resources::FindFile(_testResource);
    return *_needBundle;
}

bool OBBGate::HasBundle() {
    const auto* downloader = FindService<Platform::ExpansionFileDownloader>();
    return !NeedBundle() || (downloader && downloader->MainFilePath());
}

void OBBGate::DownloadExpansion() {
    if (auto* downloader = FindService<Platform::ExpansionFileDownloader>())
        downloader->Fetch();
}

Routine OBBGate::Prepare() {
    if (NeedWritePermission())
        co_await Permissions::Request(Permission::ACCESS_OBB, GetRationaleString());
    // The lookup has to come after the permission request: `NeedBundle` keeps its first answer, so
    // one made before the player agreed would stay in force.
    if (NeedBundle())
        DownloadExpansion();
    else
        LoadNextScene();
    co_await NextFrame{};
    _started = true;
}

void OBBGate::OnUpdate() {
    if (!_finished && _started && HasBundle())
        LoadNextScene();
}

void OBBGate::LoadNextScene() {
    // Set before the load, so that an update which still runs before the scene is replaced does
    // not load it again.
    _finished = true;
    Scenes::Load(_nextScene, LoadMode::Replace);
}

} // namespace Nimbra
