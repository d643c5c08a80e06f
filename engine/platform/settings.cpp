#include "engine/platform/settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <pugixml.hpp>

#include "engine/base/log.h"

namespace engine {

struct Settings::Unknown {
    pugi::xml_document doc;  // holds the kept elements as children, in file order
};

namespace {

bool parseInt(const char* text, int& out) {
    if (!text || !*text) return false;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool parseBool(const char* text, bool& out) {
    if (!text) return false;
    if (std::strcmp(text, "true") == 0) { out = true; return true; }
    if (std::strcmp(text, "false") == 0) { out = false; return true; }
    return false;
}

std::string parentOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

// What a path that is not a regular file is, for the warning.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// The file a chain of symbolic links ends at (it may not exist yet), so a
// flush replaces the target rather than the link.
bool followLinks(std::string path, std::string& out, std::string& error) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            out = path;
            return true;
        }
        std::string target(PATH_MAX, '\0');
        ssize_t n = readlink(path.c_str(), target.data(), target.size());
        if (n < 0) {
            error = std::strerror(errno);
            return false;
        }
        target.resize(static_cast<size_t>(n));
        path = target.front() == '/' ? target : parentOf(path) + "/" + target;
    }
    error = std::strerror(ELOOP);
    return false;
}

// The nearest folder on the way to `path` that is in fact a file.
std::string fileInTheWay(const std::string& path) {
    std::string dir = parentOf(path);
    for (;;) {
        struct stat st;
        if (stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? path : dir;
        std::string up = parentOf(dir);
        if (up == dir) return dir;
        dir = up;
    }
}

// mkdir -p: every missing folder on the way, 0755.
bool makeFolders(const std::string& dir, std::string& error) {
    struct stat st;
    if (stat(dir.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        error = dir + " is not a directory";
        return false;
    }
    std::string parent = parentOf(dir);
    if (parent != dir && !makeFolders(parent, error)) return false;
    if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
        error = "cannot create " + dir + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// Reads the whole of a regular file. Opened without blocking, so a FIFO put
// in the store's place since it was looked at cannot hang the start.
bool readWhole(const std::string& path, std::string& out, std::string& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file";
        ::close(fd);
        return false;
    }
    char buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string Settings::Value::text() const {
    if (isBool) return flag ? "true" : "false";
    return std::to_string(number);
}

Settings& Settings::get() {
    static Settings instance;
    return instance;
}

Settings::Settings() : unknown_(std::make_unique<Unknown>()) {}
Settings::~Settings() { unlock(); }

int Settings::getInt(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && !it->second.isBool ? it->second.number : 0;
}

bool Settings::getBool(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.isBool ? it->second.flag : false;
}

void Settings::setInt(const std::string& key, int v) {
    Value value;
    value.number = v;
    set(key, value);
}

void Settings::setBool(const std::string& key, bool v) {
    Value value;
    value.isBool = true;
    value.flag = v;
    set(key, value);
}

void Settings::set(const std::string& key, Value v) {
    values_[key] = v;
    dirty_ = true;
    // A key we now own replaces any element of the same name we could not read.
    pugi::xml_node kept = unknown_->doc.find_child_by_attribute("name", key.c_str());
    while (kept) {
        unknown_->doc.remove_child(kept);
        kept = unknown_->doc.find_child_by_attribute("name", key.c_str());
    }
    if (observer_.write) observer_.write(key, v.text());
}

void Settings::saveIfDirty() {
    if (!path_.empty() && dirty_ && writable_ && writeFile()) dirty_ = false;
}

void Settings::startEmpty() {
    values_.clear();
    unknown_ = std::make_unique<Unknown>();
    dirty_ = false;
    writable_ = true;
    warnedWrite_ = false;
}

void Settings::flush() {
    saveIfDirty();
    if (observer_.flush) observer_.flush();
}

void Settings::useFile(const std::string& path) {
    // Whatever the previous file store had not written yet is not lost.
    saveIfDirty();
    unlock();
    path_ = path;
    load();
}

void Settings::useMemory() {
    saveIfDirty();
    unlock();
    path_.clear();
    startEmpty();
}

void Settings::setObserver(Observer observer) { observer_ = std::move(observer); }

std::vector<std::pair<std::string, std::string>> Settings::entries() const {
    std::vector<std::pair<std::string, std::string>> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.emplace_back(key, value.text());
    return out;  // std::map keeps them sorted by key
}

void Settings::load() {
    startEmpty();
    // From here on a store we cannot use stays in memory: nothing is written.
    auto refuse = [this](const std::string& why) {
        writable_ = false;
        warn("settings: %s; running from memory, nothing will be saved", why.c_str());
    };

    std::string target, error;
    if (!followLinks(path_, target, error)) return refuse("cannot follow the link " + path_ + ": " + error);
    path_ = target;

    struct stat st;
    const bool found = lstat(path_.c_str(), &st) == 0;
    if (!found && errno == ENOTDIR) return refuse(fileInTheWay(path_) + " is not a directory");
    if (!found && errno != ENOENT) return refuse(format("cannot look at %s: %s", path_.c_str(), std::strerror(errno)));
    if (found && !S_ISREG(st.st_mode))
        return refuse(format("%s is %s, not a settings file", path_.c_str(), kindOf(st.st_mode)));

    lock();
    if (!found) return;  // first run

    std::string problem;
    if (read(problem)) return;
    if (writable_) return setAside(problem);
    // Another copy of the game holds it: not ours to move.
    warn("settings: %s is not a usable store (%s); starting from empty settings", path_.c_str(), problem.c_str());
}

void Settings::lock() {
    std::string error;
    // The lock lives in a file of its own: the store itself is replaced at
    // every flush, and a lock on a replaced file guards nothing.
    if (!makeFolders(parentOf(path_), error)) return;  // the first flush will say why it cannot save
    const std::string name = path_ + ".lock";
    int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return;  // a read-only folder: nothing can be saved there anyway
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        lockFd_ = fd;
        return;
    }
    const int err = errno;
    ::close(fd);
    writable_ = false;
    if (err == EWOULDBLOCK)
        warn("settings: %s is in use by another copy of the game; running from memory, nothing will be saved",
            path_.c_str());
    else
        warn("settings: cannot lock %s (%s); running from memory, nothing will be saved", name.c_str(),
            std::strerror(err));
}

void Settings::unlock() {
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
}

bool Settings::read(std::string& problem) {
    std::string data;
    pugi::xml_document doc;
    if (!readWhole(path_, data, problem)) {
        problem = "cannot read it: " + problem;
        return false;
    }
    pugi::xml_parse_result parsed = doc.load_buffer(data.data(), data.size());
    if (!parsed) {
        problem = format("malformed XML: %s at offset %td", parsed.description(), parsed.offset);
        return false;
    }
    if (std::strcmp(doc.document_element().name(), "map") != 0) {
        problem = "the root element is not <map>";
        return false;
    }
    for (pugi::xml_node e : doc.document_element().children()) {
        if (e.type() != pugi::node_element) continue;
        const char* name = e.attribute("name").as_string(nullptr);
        const char* value = e.attribute("value").as_string(nullptr);
        Value v;
        bool known = false;
        if (name && std::strcmp(e.name(), "int") == 0) {
            known = parseInt(value, v.number);
        } else if (name && std::strcmp(e.name(), "boolean") == 0) {
            v.isBool = true;
            known = parseBool(value, v.flag);
        }
        if (known)
            values_[name] = v;
        else
            unknown_->doc.append_copy(e);
    }
    return true;
}

void Settings::setAside(const std::string& problem) {
    // Keep the bad file for whoever wants to look at it, never over an earlier one.
    std::string aside;
    for (int n = 1; n < 10000; ++n) {
        std::string candidate = path_ + ".corrupt-" + std::to_string(n);
        if (!exists(candidate)) {
            aside = candidate;
            break;
        }
    }
    int moveError = 0;
    if (!aside.empty()) moveError = std::rename(path_.c_str(), aside.c_str()) == 0 ? 0 : errno;
    if (!aside.empty() && moveError == 0) {
        warn("settings: %s is not a usable store (%s); moved it to %s and starting from empty settings",
            path_.c_str(), problem.c_str(), aside.c_str());
        return;
    }
    // It could not be kept aside: never write over it, so nothing of it is lost.
    writable_ = false;
    warn("settings: %s is not a usable store (%s) and cannot be moved aside (%s); "
        "starting from empty settings that will not be saved",
        path_.c_str(), problem.c_str(), aside.empty() ? "no free name" : std::strerror(moveError));
}

bool Settings::writeFile() {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    decl.append_attribute("standalone") = "yes";
    pugi::xml_node map = doc.append_child("map");
    for (const auto& [key, value] : values_) {
        pugi::xml_node e = map.append_child(value.isBool ? "boolean" : "int");
        e.append_attribute("name") = key.c_str();
        e.append_attribute("value") = value.text().c_str();
    }
    for (pugi::xml_node kept : unknown_->doc.children()) map.append_copy(kept);
    std::ostringstream text;
    doc.save(text, "    ", pugi::format_default, pugi::encoding_utf8);
    const std::string data = text.str();

    // A whole new file of our own beside the old one, then one rename: a
    // crash at any point leaves either the old store or the new one, never
    // half of one. Temporary files of other names are never touched.
    std::string error;
    const std::string dir = parentOf(path_);
    std::string tmp = path_ + ".tmp-XXXXXX";
    bool ok = makeFolders(dir, error);
    if (ok) {
        int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
        if (fd < 0) {
            ok = false;
            error = "cannot create a file beside " + path_ + ": " + std::strerror(errno);
        } else {
            // The store keeps its permissions (mkostemp makes files private).
            struct stat st;
            ::fchmod(fd, stat(path_.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
            if (!writeAll(fd, data) || ::fsync(fd) != 0) {
                ok = false;
                error = "cannot write " + tmp + ": " + std::strerror(errno);
            }
            if (::close(fd) != 0 && ok) {
                ok = false;
                error = "cannot write " + tmp + ": " + std::strerror(errno);
            }
            if (ok && std::rename(tmp.c_str(), path_.c_str()) != 0) {
                ok = false;
                error = "cannot replace " + path_ + ": " + std::strerror(errno);
            }
            if (!ok) ::unlink(tmp.c_str());
        }
    }
    if (!ok) {
        // Once per run of failures: the game flushes often and the values stay in memory.
        if (!warnedWrite_)
            warn("settings: could not save the settings (%s); they are kept in memory and saved at the next flush",
                error.c_str());
        warnedWrite_ = true;
        return false;
    }
    warnedWrite_ = false;
    // Make the rename itself durable.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace engine
