/*
 * Keeps preferences in memory and saves the changes to an SQLite file. Open checks the file,
 * replaces a damaged one, loads the rows into _entries and then makes a backup copy. Reads use
 * _entries alone; changes go to _entries and also to _dirty, which Flush writes in one transaction
 * and empties only once that is committed. ProfileLock is separate: the store does not take it, so
 * the caller has to hold it around the use of a profile.
 */
#include "engine/prefs/prefs_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/format.h>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr const char* kFile = "profile.db";
constexpr const char* kBackup = "profile.db.last-good";

// Opening read-only keeps the check from creating a file or changing the one it examines.
// quick_check answers with the single row "ok", or with rows of problems, of which the first
// becomes the error.
bool CheckIntegrity(const fs::path& file, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "cannot open";
        // SQLite can hand back a handle even when opening fails, and it must be closed; closing
        // null does nothing.
        sqlite3_close(db);
        return false;
    }
    bool ok = false;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        ok = text && std::strcmp(text, "ok") == 0;
        if (!ok) error = text ? text : "integrity check failed";
    } else {
        error = sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    if (ok) {
        // The table must be there and readable.
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &stmt, nullptr) != SQLITE_OK ||
            sqlite3_step(stmt) != SQLITE_ROW) {
            ok = false;
            error = sqlite3_errmsg(db);
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return ok;
}

std::string Stamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}
}  // namespace

PrefsStore::~PrefsStore() {
    Close();
}

// Close comes first so that changes pending for an open file are still written there before _dirty
// is cleared and the store turns memory-only.
void PrefsStore::OpenInMemory() {
    Close();
    _entries.clear();
    _dirty.clear();
    _memoryOnly = true;
    _open = true;
}

PrefsStore::OpenReport PrefsStore::Open(const fs::path& folder) {
    Close();
    _memoryOnly = false;
    _entries.clear();
    _dirty.clear();
    OpenReport report;
    _path = folder / kFile;
    const fs::path backup = folder / kBackup;
    std::error_code ec;

    // A missing file is not damage: the check is skipped and the open further down creates a new
    // one.
    if (fs::exists(_path, ec)) {
        std::string why;
        if (!CheckIntegrity(_path, why)) {
            const fs::path aside = folder / fmt::format("profile.db.damaged-{}", Stamp());
            // The damaged file is renamed, not deleted, so its data can still be recovered. If
            // that fails, Open stops here, before anything could write to it.
            fs::rename(_path, aside, ec);
            if (ec) {
                report.message = fmt::format(
                    "profile.db is damaged ({}) and cannot be moved aside ({}); move it "
                    "away by hand to keep it, or start with another --profile",
                    why, ec.message());
                return report;
            }
            // The write-ahead log belongs to the damaged database and must not stay beside a new
            // file of the same name. It takes the matching new name, so the pair still fits
            // together. The shm file is only an index that SQLite can rebuild. Either may be
            // absent, so errors are ignored.
            fs::rename(folder / "profile.db-wal", folder / (aside.filename().string() + "-wal"), ec);
            fs::remove(folder / "profile.db-shm", ec);
            std::string bad;
            // The backup gets the same check before use, since it may be damaged too. Without a
            // usable one, no file is left at _path and the store starts empty.
            if (fs::exists(backup) && CheckIntegrity(backup, bad)) {
                fs::copy_file(backup, _path, fs::copy_options::overwrite_existing, ec);
                report.message = fmt::format(
                    "profile.db was damaged ({}); it was moved to {} and the copy from the last good start "
                    "is used",
                    why, aside.filename().string());
            } else {
                report.message =
                    fmt::format("profile.db was damaged ({}); it was moved to {} and a new game begins", why,
                                aside.filename().string());
            }
        }
    }

    if (sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        report.message = fmt::format("cannot open {}: {}", _path.string(), _db ? sqlite3_errmsg(_db) : "?");
        sqlite3_close(_db);
        _db = nullptr;
        return report;
    }
    std::string error;
    // The order matters: LoadAll needs the table, which a new file gets here. With the WAL
    // journal, FULL syncs the log at each commit, so a committed save survives a power loss. The
    // value column has no declared type, so SQLite keeps integers, floats and text as they were
    // bound, and the typed getters rely on that.
    if (!Exec("PRAGMA journal_mode=WAL", error) || !Exec("PRAGMA synchronous=FULL", error) ||
        !Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)", error) || !LoadAll(error)) {
        report.message = fmt::format("cannot use {}: {}", _path.string(), error);
        sqlite3_close(_db);
        _db = nullptr;
        return report;
    }
    _open = true;
    report.ok = true;

    // Keep this good state for a later start that finds the file damaged.
    fs::remove(backup, ec);
    // %Q quotes the path and doubles any quote inside it, so an apostrophe in a folder name does
    // not break the statement.
    char* copy = sqlite3_mprintf("VACUUM INTO %Q", backup.c_str());
    std::string ignored;
    // A failed backup does not fail Open: the store itself is loaded and usable.
    Exec(copy, ignored);
    sqlite3_free(copy);
    return report;
}

// The last flush has to run while _db is still open. _entries is left alone, so reads still work
// after closing, until the next open clears it.
void PrefsStore::Close() {
    if (_db) {
        if (!_dirty.empty()) Flush();
        sqlite3_close(_db);
        _db = nullptr;
    }
    _open = false;
}

bool PrefsStore::Exec(const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        error = message ? message : "unknown";
        // sqlite3_exec allocates the message, which has to be released with SQLite's own free.
        sqlite3_free(message);
        return false;
    }
    return true;
}

// Fills _entries directly, not through Set, so that loaded rows do not count as changes to save.
bool PrefsStore::LoadAll(std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(_db, "SELECT key, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(_db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // SQLite allows NULL in a text primary key; such a row has no name to store it under.
        if (!key) continue;
        switch (sqlite3_column_type(stmt, 1)) {
            case SQLITE_INTEGER:
                _entries[key] = Value(static_cast<int64_t>(sqlite3_column_int64(stmt, 1)));
                break;
            case SQLITE_FLOAT:
                _entries[key] = Value(sqlite3_column_double(stmt, 1));
                break;
            case SQLITE_TEXT:
                _entries[key] =
                    Value(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))));
                break;
            // NULL and blob values have no place in Value; the key reads as missing and its row
            // stays in the file.
            default:
                break;
        }
    }
    // The loop ends on any code but a row, so this tells the end of the table from a read error.
    // The message is fetched before finalize, as later calls on the connection can replace it.
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(_db);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

// The copy is made before the move; the other way round, _entries would get an emptied string.
// Several changes to one key before a flush leave only the last to write.
void PrefsStore::Set(const std::string& key, Value value) {
    _entries[key] = value;
    _dirty[key] = std::move(value);
}

void PrefsStore::DeleteKey(const std::string& key) {
    // A key that is not in memory leaves no mark, so deleting it causes no write.
    if (_entries.erase(key)) _dirty[key] = std::nullopt;
}

void PrefsStore::DeleteAll() {
    // Keys are marked before the map is cleared, since it is the only list of them. _dirty is not
    // reset first: it may hold earlier deletions of keys no longer in _entries.
    for (auto& [k, v] : _entries) _dirty[k] = std::nullopt;
    _entries.clear();
}

std::optional<PrefsStore::Value> PrefsStore::GetRaw(const std::string& key) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return std::nullopt;
    return it->second;
}

int PrefsStore::GetInt(const std::string& key, int fallback) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return fallback;
    const auto* v = std::get_if<int64_t>(&it->second);
    // A stored number that does not fit an int gives the fallback and is not cut down: 3000000000
    // reads as the default.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return fallback;
    return static_cast<int>(*v);
}

float PrefsStore::GetFloat(const std::string& key, float fallback) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return fallback;
    // Only entries stored as floats match; one written with SetInt reads as the fallback.
    if (const auto* v = std::get_if<double>(&it->second)) return static_cast<float>(*v);
    return fallback;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = _entries.find(key);
    if (it == _entries.end()) return fallback;
    if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

// Returns true when nothing is pending, even with no database open. A memory-only store takes the
// short branch, which keeps the counters and the simulated failure working without SQLite.
bool PrefsStore::Flush() {
    _saveRequested = false;
    if (_dirty.empty()) return true;
    if (_memoryOnly) {
        if (_simulateFailure) {
            _lastError = "simulated write failure";
            ++_failedSaves;
            return false;
        }
        _dirty.clear();
        ++_successfulSaves;
        return true;
    }
    if (!_db) return false;
    std::string error;
    // IMMEDIATE takes the write lock at once, so a competing writer shows up here and not halfway
    // through the entries.
    bool ok = !_simulateFailure && Exec("BEGIN IMMEDIATE", error);
    if (_simulateFailure) error = "simulated write failure";
    sqlite3_stmt* put = nullptr;
    sqlite3_stmt* del = nullptr;
    if (ok) {
        ok = sqlite3_prepare_v2(_db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", -1, &put,
                                nullptr) == SQLITE_OK &&
             sqlite3_prepare_v2(_db, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
        if (!ok) error = sqlite3_errmsg(_db);
    }
    for (auto it = _dirty.begin(); ok && it != _dirty.end(); ++it) {
        sqlite3_stmt* stmt = it->second ? put : del;
        // A statement that has been stepped must be reset before it takes new values. Old bindings
        // outlive a reset, but every parameter the chosen statement uses is bound again below.
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, it->first.c_str(), -1, SQLITE_TRANSIENT);
        if (it->second) {
            const Value& v = *it->second;
            if (const auto* i = std::get_if<int64_t>(&v))
                sqlite3_bind_int64(stmt, 2, *i);
            else if (const auto* d = std::get_if<double>(&v))
                sqlite3_bind_double(stmt, 2, *d);
            else
                sqlite3_bind_text(stmt, 2, std::get<std::string>(v).c_str(), -1, SQLITE_TRANSIENT);
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            ok = false;
            error = sqlite3_errmsg(_db);
        }
    }
    // Finalizing null does nothing, so this also serves when preparing failed or was never
    // reached.
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    if (ok && !Exec("COMMIT", error)) ok = false;
    if (!ok) {
        std::string ignored;
        // Autocommit is off only inside a transaction. BEGIN may have failed, or SQLite may have
        // rolled back by itself after an error, and a ROLLBACK would then be an error of its own.
        if (_db && !sqlite3_get_autocommit(_db)) Exec("ROLLBACK", ignored);
        _lastError = error;
        ++_failedSaves;
        _saveRequested = true;  // try again next frame
        return false;
    }
    // Reached only after COMMIT; on any failure above, _dirty is untouched and the next flush
    // writes the same changes again.
    _dirty.clear();
    _lastError.clear();
    _failedSaves = 0;
    ++_successfulSaves;
    return true;
}

ProfileLock::~ProfileLock() {
    Release();
}

bool ProfileLock::Acquire(const fs::path& folder, std::string& error) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = fmt::format("cannot create the profile folder {}: {}", folder.string(), ec.message());
        return false;
    }
    const fs::path file = folder / "profile.lock";
    // The lock belongs to the open descriptor, so O_CLOEXEC keeps a program started from the game
    // from inheriting it and holding the profile after the game has quit.
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0) {
        error =
            fmt::format("cannot write in the profile folder {}: {}", folder.string(), std::strerror(errno));
        return false;
    }
    // LOCK_NB makes a taken lock fail at once instead of waiting. The lock counts, not the file:
    // the system drops it when the process ends, so a lock file left by a crash blocks nobody.
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(_fd);
        // Release, which the destructor also calls, takes -1 to mean nothing is held and so does
        // not close this descriptor again.
        _fd = -1;
        error =
            fmt::format("another copy of Bedside is using the profile in {}; close it or pass --profile DIR",
                        folder.string());
        return false;
    }
    return true;
}

// Can be called repeatedly, as only the first call after a successful Acquire finds a descriptor.
// The lock file itself stays in the folder.
void ProfileLock::Release() {
    if (_fd >= 0) {
        ::flock(_fd, LOCK_UN);
        ::close(_fd);
        _fd = -1;
    }
}

}  // namespace engine
