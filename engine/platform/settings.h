#pragma once
// The stored settings: a small key-value store of ints and bools.
//
// The game reads and writes through the one store `Settings::get()`. The
// front end decides where it lives: a file (`useFile`) or memory only
// (`useMemory`, the default). An absent int reads 0 and an absent bool false.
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

    // Loads the store from path. A missing file is an empty store. An
    // unreadable or malformed one is moved aside (path + ".corrupt-N"), one
    // warning is logged, and the store starts empty.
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
    bool writeFile();

    std::map<std::string, Value> values_;
    // Elements of the file this build does not understand, written back as read.
    struct Unknown;
    std::unique_ptr<Unknown> unknown_;
    std::string path_;        // empty: memory only
    bool dirty_ = false;
    bool writable_ = true;    // false when a bad file could not be moved aside
    bool warnedWrite_ = false;
    Observer observer_;
};

}  // namespace engine
