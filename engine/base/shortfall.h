#pragma once
// Assets the game asked for and could not use: pictures, movies, sounds.
// Each owner names every such path once in its own log line; a Shortfall
// keeps the count of one kind of asset, so that the person playing, who
// sees only warnings, is told once a kind as the first one fails and how
// many there were when the program ends. With the full log on, the paths
// are named already, so only the count is added then.
//
//   Shortfall& missingPictures() { static Shortfall s{"picture", "pictures", "stay blank"}; return s; }
//   if (missingPictures().add(path, assetMissing(path))) log("warning: cannot load picture ...");
#include <cstddef>
#include <mutex>
#include <set>
#include <string>

namespace engine {

class Shortfall {
public:
    // "sound", "sounds", "stay silent": how the warning names them.
    Shortfall(const char* thing, const char* things, const char* effect);
    ~Shortfall();
    Shortfall(const Shortfall&) = delete;
    Shortfall& operator=(const Shortfall&) = delete;

    // One more asset that could not be used: `missing` when the asset
    // folder has no such file, else it could not be read or decoded. True
    // the first time this path fails.
    bool add(const std::string& path, bool missing);
    // The counts, once: a second call says nothing unless more failed.
    void tell();

private:
    struct Kind {
        const char* words;  // "missing from the asset folder"
        std::set<std::string> paths;
        size_t told = 0;
    };
    void tellKind(Kind& kind);

    const char* thing_;
    const char* things_;
    const char* effect_;
    Kind missing_{"missing from the asset folder", {}};
    Kind unreadable_{"the game could not read", {}};
    std::mutex mutex_;  // a picture can fail while another thread decodes
};

// Every Shortfall's counts, for the end of a program that shows warnings.
void tellShortfalls();

// Whether the asset folder has no file at this asset path, to tell a missing
// asset from a broken one once loading it has failed.
bool assetMissing(const std::string& path);

}  // namespace engine
