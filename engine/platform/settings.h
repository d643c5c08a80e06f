#pragma once
// The stored settings: a small key-value store of ints and bools.
//
// The game reads and writes through the one store `Settings::get()`. The
// front end decides where it lives: a file (`useFile`) or memory only
// (`useMemory`, the default). An absent int reads 0 and an absent bool false.
//
// A file store belongs to one process at a time: it holds an advisory lock
// on NAME.lock beside the store while it uses it, and a second copy of the
// game on the same store reads it but writes nothing. Each flush writes a
// temporary file of its own and renames it over the store, through a
// symbolic link to the link's target.
//
// File form: <map><int name="language" value="1"/><boolean name="xmas" value="true"/></map>
// Elements of other kinds, or ints and bools whose value cannot be read, are
// kept as they stand and written back, so a newer or older build sharing the
// file loses nothing.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Settings {
public:
    // Told about every write and every flush (the headless trace).
    struct Observer {
        std::function<void(const std::string& key, const std::string& value)> write;
        std::function<void()> flush;
    };

    static Settings& get();

    int getInt(const std::string& key) const;
    bool getBool(const std::string& key) const;
    void setInt(const std::string& key, int v);
    void setBool(const std::string& key, bool v);
    // Writes pending changes to the file (nothing to do for a memory store).
    void flush();

    // Loads the store from path. A missing file is an empty store. A regular
    // file that is unreadable or malformed is moved aside (path +
    // ".corrupt-N"), one warning is logged, and the store starts empty. Any
    // other kind of path (a folder, a device, a FIFO, a socket, a path
    // through a file), or a store another process holds, gets one warning
    // and the store runs from memory, touching nothing there.
    void useFile(const std::string& path);
    // A fresh, empty store that is never written anywhere.
    void useMemory();

    void setObserver(Observer observer);

    // Every int and bool, sorted by key; values as "12" or "true"/"false".
    std::vector<std::pair<std::string, std::string>> entries() const;

    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;
    ~Settings();

private:
    Settings();

    struct Value {
        bool isBool = false;
        int number = 0;
        bool flag = false;
        std::string text() const;
    };

    void set(const std::string& key, Value v);
    // Writes the file store if it has changes it may write.
    void saveIfDirty();
    // Empty values, nothing kept from a file, writable.
    void startEmpty();
    void load();
    // Takes the store's lock, or says the store is in use and stops writes.
    void lock();
    void unlock();
    // Reads the store into the values; false with a reason when it cannot.
    bool read(std::string& problem);
    void setAside(const std::string& problem);
    bool writeFile();

    std::map<std::string, Value> values_;
    // Elements of the file this build does not understand, written back as read.
    struct Unknown;
    std::unique_ptr<Unknown> unknown_;
    std::string path_;        // empty: memory only; else the file written (a link's target)
    int lockFd_ = -1;         // the open lock file while this process owns the store
    bool dirty_ = false;
    bool writable_ = true;    // false when the store is not ours to write
    bool warnedWrite_ = false;
    Observer observer_;
};

}  // namespace engine
