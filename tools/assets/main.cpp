// hh-placeholders: makes the placeholder asset pack from the manifest.
//
//     hh-placeholders --manifest assets/manifest --out build/assets [--strict]
//
// Only entries whose manifest lines changed (or whose files are gone) are
// made again; the rest of the pack stays as it is.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "manifest.h"
#include "pack.h"

namespace fs = std::filesystem;

namespace {

// Bump when the generator draws differently, so every file is made anew.
constexpr const char* kVersion = "placeholders 3";

int usage() {
    std::fputs("usage: hh-placeholders --manifest DIR --out DIR [--strict]\n"
               "  --strict  a bad manifest line is an error, not a warning\n",
               stderr);
    return 2;
}

// The key covers the version, the path and the manifest source, so a change in any of them remakes
// the entry. std::hash need not give equal values across library builds; a differing value only
// costs a remake.
std::string keyOf(const placeholders::Entry& e) {
    return std::to_string(std::hash<std::string>()(std::string(kVersion) + "\n" + e.path + "\n" + e.source));
}

}  // namespace

int main(int argc, char** argv) {
    std::string manifestDir, outDir;
    bool strict = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // A flag given last without its value fails this test and ends in usage().
        if (a == "--manifest" && i + 1 < argc) manifestDir = argv[++i];
        else if (a == "--out" && i + 1 < argc) outDir = argv[++i];
        else if (a == "--strict") strict = true;
        else return usage();
    }
    if (manifestDir.empty() || outDir.empty()) return usage();

    placeholders::Manifest m = placeholders::readManifest(manifestDir);
    for (const std::string& w : m.warnings) std::fprintf(stderr, "placeholders: warning: %s\n", w.c_str());

    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "placeholders: cannot make %s: %s\n", outDir.c_str(), ec.message().c_str());
        return 1;
    }
    const fs::path indexFile = fs::path(outDir) / ".placeholder-index";
    std::map<std::string, std::string> made;  // path -> key of what made it
    {
        // On a first run the index does not open, the loop reads nothing, and every entry counts
        // as new.
        std::ifstream in(indexFile);
        for (std::string line; std::getline(in, line);) {
            size_t tab = line.find('\t');
            if (tab != std::string::npos) made[line.substr(0, tab)] = line.substr(tab + 1);
        }
    }

    int fresh = 0, failed = 0;
    // Built only from entries of the current manifest, so a path removed from it drops out of the
    // index; its old output files are not deleted here.
    std::map<std::string, std::string> now;
    for (const placeholders::Entry& e : m.entries) {
        const std::string key = keyOf(e);
        bool present = true;
        // One missing output is enough to remake the whole entry. With ec passed, exists() reports
        // an error as absent instead of throwing.
        for (const std::string& f : placeholders::outputsOf(e))
            if (!fs::exists(fs::path(outDir) / f, ec)) present = false;
        auto it = made.find(e.path);
        if (present && it != made.end() && it->second == key) {
            // The key must be carried over, or the next run would find no record and make the
            // entry again.
            now[e.path] = key;
            continue;
        }
        std::string error;
        if (placeholders::make(e, outDir, error)) {
            now[e.path] = key;
            ++fresh;
        } else {
            // A failed entry gets no key in the new index, so the next run tries it again even if
            // its manifest lines stay the same.
            std::fprintf(stderr, "placeholders: %s: %s: %s\n", e.where.c_str(), e.path.c_str(), error.c_str());
            ++failed;
        }
    }
    // Written only after the loop, so a run that is cut short leaves the old index and its changed
    // entries are made again.
    std::ofstream out(indexFile, std::ios::trunc);
    for (const auto& [path, key] : now) out << path << '\t' << key << '\n';
    out.close();
    std::printf("placeholders: %zu entries, %d made now, in %s\n", m.entries.size(), fresh, outDir.c_str());
    // Without --strict, failed entries and warnings are only printed and the exit status stays 0;
    // with it, either one gives 1.
    if (failed > 0 || (strict && !m.warnings.empty())) return strict ? 1 : 0;
    return 0;
}
