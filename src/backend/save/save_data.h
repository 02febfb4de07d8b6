#pragma once

#include "game.h"
#include "platform/nrbf/graph.h"

namespace Nimbra {

struct BackendResult;

/// The save store: named values that the game server keeps for the player as one blob.
class SaveData : public Object {
public:
    /// Takes the server's blob, unless one has been taken and this is not forced. A damaged one gives an empty store
    /// that is never sent, so that the server keeps its copy.
    void ServerUpdate(const std::string& saveData, bool forceUpdate = false);

    /// Changes are ignored until the server's blob has been taken.
    void SetValue(const std::string& key, Platform::Nrbf::Value value);
    void RemoveKey(const std::string& key);
    Platform::Nrbf::Value GetValue(const std::string& key, Platform::Nrbf::Value defaultValue = {}) const;
    bool HasKey(const std::string& key) const { return _values.contains(key); }

    /// Sends the contents unless the server has them or they are on their way. The result is null when it has them,
    /// and when the server's blob could not be read: what is sent must be built on it.
    std::shared_ptr<BackendResult> Save();
    /// The same, telling the handler whether the server has them in the end.
    Routine Save(std::function<void(bool)> completionHandler);

    bool ServerSyncDone = false;
    /// The server's blob could not be read, so nothing is sent until a readable one comes.
    bool ServerCopyUnreadable() const { return _serverCopyUnreadable; }

private:
    std::string StoredForm() const;

    OrderedMap<std::string, Platform::Nrbf::Value> _values;
    /// The form last received or sent, which the server has unless `_lastSave` is under way or has failed.
    std::string _savedBase64String;
    std::shared_ptr<BackendResult> _lastSave;
    bool _serverCopyUnreadable = false;
};

} // namespace Nimbra
