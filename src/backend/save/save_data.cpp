/*
 * Turns the server's Base64 text into named values and back, and decides when the store has to be
 * sent. `ServerUpdate` must come first, because changes and saves do nothing until
 * `ServerSyncDone` is set. `Save` then compares the whole serialised store with the text last
 * received or sent, so no change needs to be tracked key by key.
 */
#include "backend/save/save_data.h"

#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "platform/encoding.h"
#include "platform/nrbf/records.h"

namespace Nimbra {
namespace Nrbf = Platform::Nrbf;

namespace {

struct SaveDataBlob {
    static constexpr std::string_view ClassName = "Nimbra.Services.SaveDataBlob";

    void Members(auto& visit) {
        visit("keys", keys);
        visit("values", values);
    }

    Platform::FixedArray<std::string> keys;
    Platform::FixedArray<Nrbf::Value> values;
};

} // namespace

void SaveData::ServerUpdate(const std::string& saveData, bool forceUpdate) {
    if (ServerSyncDone && !forceUpdate)
        return;
    // Set before the text is read, so even an empty or damaged one counts as taken and later
    // changes are accepted.
    ServerSyncDone = true;
    _savedBase64String = saveData;
    // An earlier send says nothing about the new contents; if it had failed, keeping it would
    // force a needless resend.
    _lastSave.reset();
    _values.clear();
    _serverCopyUnreadable = false;
    if (saveData.empty())
        return;

    const auto blob = Nrbf::Deserialize<SaveDataBlob>(Platform::FromBase64(saveData).value_or(Bytes()));
    // Keys and values are matched by index, so lists of different lengths would make the loop
    // below read past the end of one.
    if (!blob || blob->keys.size() != blob->values.size()) {
        _serverCopyUnreadable = true;
        return Log::Error("The save from the server cannot be read ({} characters): the server keeps it as it is, and "
                          "this game's choices are not saved there until it sends one that can be read",
                          saveData.size());
    }
    for (size_t i = 0; i < blob->keys.size(); ++i)
        _values[blob->keys[i]] = blob->values[i];
}

void SaveData::SetValue(const std::string& key, Nrbf::Value value) {
    if (ServerSyncDone)
        _values[key] = std::move(value);
}

void SaveData::RemoveKey(const std::string& key) {
    if (ServerSyncDone)
        _values.erase(key);
}

Nrbf::Value SaveData::GetValue(const std::string& key, Nrbf::Value defaultValue) const {
    const Nrbf::Value* value = _values.Find(key);
    return value ? *value : defaultValue;
}

std::shared_ptr<BackendResult> SaveData::Save() {
    // Until then the store is empty, and sending it would wipe the player's save.
    if (!ServerSyncDone || _serverCopyUnreadable)
        return nullptr;

    RequestSaveData request;
    request.data = StoredForm();
    // The text is recorded when it is sent, not when it arrives, so after a failure the comparison
    // alone would find nothing to send. While a send of the same text is under way, neither
    // condition holds and that send is returned.
    const bool lastSaveFailed = _lastSave && _lastSave->done && !_lastSave->Succeeded();
    if (lastSaveFailed || request.data != _savedBase64String) {
        _savedBase64String = request.data;
        _lastSave = BackendManager::Instance()->Send(request);
    }
    return _lastSave && !_lastSave->Succeeded() ? _lastSave : nullptr;
}

Routine SaveData::Save(std::function<void(bool)> completionHandler) {
    const std::shared_ptr<BackendResult> result = Save();
    co_await result;
    if (completionHandler)
        completionHandler(!result || result->Succeeded());
}

std::string SaveData::StoredForm() const {
    SaveDataBlob blob;
    for (const auto& [key, value] : _values) {
        blob.keys.push_back(key);
        blob.values.push_back(value);
    }
    return Platform::ToBase64(Nrbf::Serialize(blob));
}

} // namespace Nimbra
