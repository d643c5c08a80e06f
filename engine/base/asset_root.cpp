/*
 * Holds one process-wide folder and joins relative asset paths to it; file reads go through the
 * same join, so they follow whichever root was set last.
 */
#include "engine/base/asset_root.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {
std::string& root() {
    static std::string dir;
    return dir;
}
}  // namespace

const std::string& assetRoot() { return root(); }

void setAssetRoot(const std::string& dir) {
    // Trailing slashes go so that the join adds just one: "data//" is kept as "data". A lone "/"
    // stays.
    root() = dir;
    while (root().size() > 1 && root().back() == '/') root().pop_back();
}

std::string assetPath(const std::string& relative) {
    if (relative.empty() || relative[0] == '/' || root().empty()) return relative;
    return root() + "/" + relative;
}

std::string assetFolder(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool readAssetFile(const std::string& path, std::string& out, std::string& error, size_t maxBytes) {
    out.clear();
    std::string file = assetPath(path);
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    char buf[16384];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        // Tested before the append, so `out` never exceeds maxBytes; a file of exactly maxBytes
        // still passes.
        if (out.size() + n > maxBytes) {
            std::fclose(f);
            out.clear();
            error = "file too large";
            return false;
        }
        out.append(buf, n);
    }
    // fread gives 0 at the end of the file and on an error alike; only ferror tells them apart.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        out.clear();
        error = "read error";
        return false;
    }
    return true;
}

}  // namespace engine
