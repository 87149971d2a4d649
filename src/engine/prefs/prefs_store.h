#pragma once
// The preferences store: entries in memory, saved to profile.db (SQLite) at the end of a frame, all saves
// asked for in one frame as one transaction, so the disk always holds a whole frame's state.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

class PrefsStore {
public:
    using Value = std::variant<int64_t, double, std::string>;

    /// What Open found; the app prints Message when it is not empty.
    struct OpenReport {
        bool ok = false;
        std::string message;
    };

    PrefsStore() = default;
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;

    /// Opens (or creates) profile.db in folder. A damaged file is moved aside and the copy taken at the last
    /// good start is used, or a new store; a good one is copied for next time.
    OpenReport Open(const std::filesystem::path& folder);
    /// An in-memory store that never touches a disk (tests).
    void OpenInMemory();
    void Close();
    bool IsOpen() const { return _open; }

    bool HasKey(const std::string& key) const { return _entries.contains(key); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// A missing entry, or one of another type, reads as the default.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    std::optional<Value> GetRaw(const std::string& key) const;

    void SetInt(const std::string& key, int64_t value) { Set(key, Value(value)); }
    void SetFloat(const std::string& key, double value) { Set(key, Value(value)); }
    void SetString(const std::string& key, std::string value) { Set(key, Value(std::move(value))); }

    /// Asks for a save; it happens at the end of the frame (Flush).
    void Save() { _saveRequested = true; }
    bool SaveRequested() const { return _saveRequested; }
    /// Writes the changed entries in one transaction. On failure they stay pending and the next Flush tries
    /// again; false and a message until it succeeds.
    bool Flush();
    const std::string& LastError() const { return _lastError; }
    int FailedSaves() const { return _failedSaves; }
    int64_t SuccessfulSaves() const { return _successfulSaves; }
    /// Tests make the disk fail.
    void SimulateWriteFailure(bool fail) { _simulateFailure = fail; }

    const std::map<std::string, Value>& Entries() const { return _entries; }
    const std::filesystem::path& Path() const { return _path; }

private:
    void Set(const std::string& key, Value value);
    bool LoadAll(std::string& error);
    bool Exec(const char* sql, std::string& error);

    sqlite3* _db = nullptr;
    bool _open = false;
    bool _memoryOnly = false;
    std::filesystem::path _path;
    std::map<std::string, Value> _entries;
    std::map<std::string, std::optional<Value>> _dirty;  // nullopt: deleted
    bool _saveRequested = false;
    bool _simulateFailure = false;
    std::string _lastError;
    int _failedSaves = 0;
    int64_t _successfulSaves = 0;
};

/// Keeps a second copy of the game away from a profile: an exclusive flock on a lock file.
class ProfileLock {
public:
    ~ProfileLock();
    /// False with a message when the folder cannot be used or another copy holds it.
    bool Acquire(const std::filesystem::path& folder, std::string& error);
    void Release();

private:
    int _fd = -1;
};

}  // namespace engine
