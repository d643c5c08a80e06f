#include "engine/movie/movie.h"

#include <algorithm>
#include <memory>
#include <set>

#include "engine/base/asset_root.h"
#include "engine/base/log.h"
#include "engine/base/scratch.h"
#include "engine/base/shortfall.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"

namespace engine {

namespace {
std::vector<Movie*>& registry() {
    static std::vector<Movie*> movies;
    return movies;
}

MovieObserver& observer() {
    static MovieObserver o;
    return o;
}

// The frame a segment was started in. A segment started during a frame
// (its input or its tick) shows its first frame in that frame and first
// advances in the next; one started between frames (a scene built by a scene
// change, or while the loop stands still) first advances in the next frame
// too, exactly as a delay started with it first counts there.
unsigned long long currentFrame() { return Director::getInstance()->getScheduler()->frameSerial(); }

// The scheduler keeps our tick in its list; the token dies with that list,
// which tells us when a new scheduler (after Director::purge) needs it again.
std::weak_ptr<int>& tickToken() {
    static std::weak_ptr<int> token;
    return token;
}

unsigned long long nextRevision() {
    static unsigned long long last = 0;
    return ++last;
}

// Paths already warned about in this run: a snowflake made every second
// from a missing movie says so once.
std::set<std::string>& warned() {
    static std::set<std::string> paths;
    return paths;
}

void ensureTick() {
    if (!tickToken().expired()) return;
    // A new scheduler is a new run (Director::purge): warn afresh.
    warned().clear();
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (!scheduler) return;
    auto token = std::make_shared<int>(0);
    tickToken() = token;
    scheduler->addSystemTick([token] { Movie::tickAll(); });
}

// What a movie whose file cannot be read plays: nothing.
const std::shared_ptr<const MovieDescription>& noDescription() {
    static const std::shared_ptr<const MovieDescription> none = std::make_shared<const MovieDescription>();
    return none;
}

}  // namespace

Movie::Movie() : description_(noDescription()), revision_(nextRevision()) { registry().push_back(this); }

Movie::~Movie() {
    auto& r = registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Movie* Movie::create(const std::string& lwfPath) {
    auto* m = new Movie();
    m->initWithFile(lwfPath);
    m->autorelease();
    return m;
}

bool Movie::initWithFile(const std::string& lwfPath) {
    Node::init();
    // Drawn rightward and downward from the position: the anchor is the
    // top-left corner.
    setAnchorPoint({0.0f, 1.0f});
    path_ = lwfPath;
    ensureTick();
    std::string error;
    description_ = sharedMovieDescription(lwfPath, error);
    loaded_ = description_ != nullptr;
    if (!loaded_ && warned().insert(assetPath(lwfPath)).second) {
        log("warning: cannot load movie \"%s\": %s", lwfPath.c_str(), error.c_str());
        static Shortfall movies{"movie", "movies", "are left out"};
        movies.add(lwfPath, assetMissing(lwfPath));
    }
    if (!description_) description_ = noDescription();
    setContentSize(description_->size);

    revision_ = nextRevision();
    tracks_.clear();
    for (const MovieTimeline& tl : description_->timelines) {
        Track t;
        t.present = tl.present;
        tracks_.push_back(t);
    }
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const MovieTimeline& tl = description_->timelines[i];
        if (!tracks_[i].present || tracks_[i].playing) continue;
        if (tl.name == MovieDescription::kRoot) {
            if (description_->autoplay && !tl.labels.empty())
                startSegment(i, tl.start.empty() ? 0 : tl.labelIndex(tl.start), 0);
        } else if (!tl.start.empty()) {
            startSegment(i, tl.labelIndex(tl.start), 0);
        }
    }
    return true;
}

int Movie::trackOf(const std::string& instance) const {
    return description_->indexOf(instance);
}

void Movie::startSegment(size_t track, int label, int offset) {
    if (label < 0) return;
    // A label played again over itself (an idle loop) shows the same: the
    // stand-in box's caption is not made again for it.
    const bool sameLabel = tracks_[track].label == label;
    {
        Track& t = tracks_[track];
        t.label = label;
        t.offset = offset;
        t.frame = offset;
        t.ticks = 0;
        t.playing = true;
        t.requested = currentFrame();
        ++t.serial;
    }
    if (!sameLabel) revision_ = nextRevision();
    const MovieLabel& l = description_->timelines[track].labels[static_cast<size_t>(label)];
    for (const std::string& name : l.loads) {
        int k = trackOf(name);
        if (k >= 0 && !tracks_[static_cast<size_t>(k)].present) appear(static_cast<size_t>(k));
    }
}

void Movie::appear(size_t track) {
    tracks_[track].present = true;
    revision_ = nextRevision();
    const MovieTimeline& tl = description_->timelines[track];
    if (!tl.start.empty()) startSegment(track, tl.labelIndex(tl.start), 0);
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (it->instance == tl.name) {
            Request r = *it;
            pending_.erase(it);
            carryOut(track, r);
            break;
        }
    }
}

void Movie::carryOut(size_t track, const Request& r) {
    const MovieTimeline& tl = description_->timelines[track];
    if (r.frame < 0) {
        // An unknown label on a held instance changes nothing.
        startSegment(track, tl.labelIndex(r.label), 0);
        return;
    }
    int total = tl.totalFrames();
    if (total == 0) return;
    int f = std::min(std::max(r.frame, 0), total - 1);
    int label = tl.labelAtFrame(f);
    if (label >= 0) startSegment(track, label, f - tl.labels[static_cast<size_t>(label)].start);
}

void Movie::gotoAndPlay(const std::string& instance, const std::string& label) {
    request({instance, label, -1}, label);
}

void Movie::gotoAndPlay(const std::string& instance, int frame) {
    request({instance, std::string(), frame < 0 ? 0 : frame}, std::to_string(frame));
}

void Movie::request(const Request& r, const std::string& traced) {
    MovieObserver obs = observer();
    if (obs.played) obs.played(path_, r.instance, traced);
    int k = trackOf(r.instance);
    if (k >= 0 && tracks_[static_cast<size_t>(k)].present) {
        carryOut(static_cast<size_t>(k), r);
        return;
    }
    // Kept for an instance that may yet appear; the latest request wins.
    for (Request& p : pending_)
        if (p.instance == r.instance) {
            p = r;
            return;
        }
    pending_.push_back(r);
}

int Movie::addEventHandler(const std::string& event, EventHandler handler) {
    int id = nextHandlerId_++;
    handlers_.push_back({id, event, std::make_shared<const EventHandler>(std::move(handler))});
    return id;
}

void Movie::removeEventHandler(int id) {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [id](const Handler& h) { return h.id == id; }),
                    handlers_.end());
}

void Movie::removeEventHandlers(const std::string& event) {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [&](const Handler& h) { return h.event == event; }),
                    handlers_.end());
}

void Movie::raiseEvent(const std::string& event) {
    RefPtr<Movie> keep(this);
    MovieObserver obs = observer();
    if (obs.raised) obs.raised(path_, event);
    // Handlers added while these run wait for the next event; removed ones
    // are skipped.
    Scratch<std::pair<int, std::shared_ptr<const EventHandler>>> due;
    std::vector<std::pair<int, std::shared_ptr<const EventHandler>>>& run = *due;
    for (const Handler& h : handlers_)
        if (h.event == event) run.emplace_back(h.id, h.fn);
    for (auto& r : run) {
        bool still = std::any_of(handlers_.begin(), handlers_.end(), [&](const Handler& h) { return h.id == r.first; });
        if (still && *r.second) (*r.second)(this);
    }
}

void Movie::tick() {
    RefPtr<Movie> keep(this);
    const long long fps = description_->fps;
    const unsigned long long now = currentFrame();
    for (size_t i = 0; i < tracks_.size(); ++i) {
        // A handler may have taken the movie off the stage: it has stopped.
        if (!isRunning()) return;
        Track& t = tracks_[i];
        if (!t.present || !t.playing || t.requested == now) continue;
        ++t.ticks;
        const MovieTimeline& tl = description_->timelines[i];
        const MovieLabel& l = tl.labels[static_cast<size_t>(t.label)];
        long long pos = t.offset + t.ticks * fps / 60;
        if (pos < l.length) {
            t.frame = static_cast<int>(pos);
            continue;
        }
        t.frame = l.length - 1;
        t.playing = false;
        unsigned serial = t.serial;
        if (!l.event.empty()) raiseEvent(l.event);
        if (tracks_[i].serial != serial || l.then.empty() || !isRunning()) continue;
        startSegment(i, tl.labelIndex(l.then), 0);
    }
}

void Movie::tickAll() {
    // Held while they tick (an event may remove one); the pooled list keeps
    // its room from frame to frame, so a steady frame allocates nothing, and
    // a tick called again from a handler borrows a list of its own.
    Scratch<RefPtr<Movie>> movies;
    movies->assign(registry().begin(), registry().end());
    for (auto& m : *movies)
        if (m->isRunning()) m->tick();
}

void Movie::onExit() {
    for (Track& t : tracks_) t.playing = false;
    Node::onExit();
}

void Movie::setObserver(MovieObserver o) { observer() = std::move(o); }

int Movie::raiseOnLive(const std::string& pathSubstring, const std::string& event) {
    std::vector<RefPtr<Movie>> movies(registry().begin(), registry().end());
    int count = 0;
    for (auto& m : movies) {
        if (!m->isRunning() || m->path_.find(pathSubstring) == std::string::npos) continue;
        m->raiseEvent(event);
        ++count;
    }
    return count;
}

std::vector<Movie*> Movie::liveMovies() { return registry(); }

std::vector<Movie::InstanceState> Movie::getInstances() const {
    std::vector<InstanceState> out;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        const Track& t = tracks_[i];
        const MovieTimeline& tl = description_->timelines[i];
        InstanceState s;
        s.name = tl.name;
        s.present = t.present;
        if (t.label >= 0) s.label = tl.labels[static_cast<size_t>(t.label)].name;
        s.frame = t.frame;
        s.playing = t.playing;
        out.push_back(s);
    }
    for (const Request& r : pending_) {
        auto it = std::find_if(out.begin(), out.end(), [&](const InstanceState& s) { return s.name == r.instance; });
        if (it == out.end()) {
            InstanceState s;
            s.name = r.instance;
            out.push_back(s);
            it = out.end() - 1;
        }
        it->pending = r.frame >= 0 ? "@" + std::to_string(r.frame) : r.label;
    }
    return out;
}

Movie::InstanceState Movie::getInstance(const std::string& name) const {
    for (const InstanceState& s : getInstances())
        if (s.name == name) return s;
    InstanceState none;
    none.name = name;
    return none;
}

bool Movie::hasInstance(const std::string& name) const {
    int k = trackOf(name);
    return k >= 0 && tracks_[static_cast<size_t>(k)].present;
}

std::string Movie::describe() const {
    std::string out = path_ + "[";
    if (!loaded_) return out + "unreadable]";
    bool first = true;
    for (const InstanceState& s : getInstances()) {
        if (!first) out += ",";
        first = false;
        out += s.name;
        if (!s.present) {
            out += ":absent";
        } else {
            out += ":" + (s.label.empty() ? std::string("-") : s.label) + "@" + std::to_string(s.frame);
            out += s.playing ? ":playing" : ":stopped";
        }
        if (!s.pending.empty()) out += ":pending=" + s.pending;
    }
    return out + "]";
}

}  // namespace engine
