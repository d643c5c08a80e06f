/*
 * Runs the game as a scripted session and records what happens as text. start sets the wall clock,
 * random source, audio and host to repeatable or recording ones and installs observers that write
 * through Impl::emit, then has the start hook build the application and launches it. After that
 * the caller queues touches and keys, moves time on with frames or wait, and reads trace lines,
 * the node tree or the stored settings. The observers are global and refer to this session's Impl,
 * so the destructor removes them, and two sessions cannot run side by side.
 */
#include "engine/platform/headless_session.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <typeinfo>

#include "engine/audio/audio.h"
#include "engine/base/asset_root.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/graphics/describe.h"
#include "engine/graphics/sprite_frame_cache.h"
#include "engine/graphics/texture_cache.h"
#include "engine/input/event_dispatcher.h"
#include "engine/movie/movie.h"
#include "engine/platform/application.h"
#include "engine/platform/host.h"
#include "engine/platform/settings.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"
#include "engine/ui/menu_item.h"
#include "engine/ui/video_player.h"

#ifndef HH_PLACEHOLDER_ASSETS
// The asset root used when the options name none; a build can define it beforehand.
#define HH_PLACEHOLDER_ASSETS ""
#endif

namespace engine {

namespace {

// __cxa_demangle allocates its result with malloc, so it is released with free once copied; on
// failure the pointer is null, which free accepts, and the mangled name is returned instead.
std::string demangle(const char* mangled) {
    int status = 0;
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : mangled;
    std::free(out);
    return name;
}

// "f1_main"; "LoadingScene" for any LoadingScene<T>; "Sprite" for engine::Sprite.
std::string className(const Node* node) {
    // typeid on the dereferenced pointer gives the object's real class, not Node. The template
    // arguments are cut first, then the eight characters of "engine::".
    std::string name = demangle(typeid(*node).name());
    if (auto lt = name.find('<'); lt != std::string::npos) name.resize(lt);
    if (name.rfind("engine::", 0) == 0) name = name.substr(8);
    return name;
}

// Tests the start of the full name, so a game template with an engine type as its argument, such
// as Foo<engine::Bar>, does not count as an engine class.
bool isEngineClass(const Node* node) {
    return demangle(typeid(*node).name()).rfind("engine::", 0) == 0;
}

// Values smaller than 0.00005 in size print as "0", so rounding noise and negative zero do not
// show up as "-1e-05" or "-0" and make two dumps differ.
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", std::fabs(v) < 5e-5f ? 0.0f : v);
    return buf;
}

void describeTree(const Node* node, int depth, std::ostringstream& out) {
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << className(node);
    out << " tag=" << node->getTag() << " z=" << node->getLocalZOrder();
    out << " pos=" << num(node->getPositionX()) << "," << num(node->getPositionY());
    if (node->getScaleX() == node->getScaleY())
        out << " scale=" << num(node->getScaleX());
    else
        out << " scale=" << num(node->getScaleX()) << "," << num(node->getScaleY());
    out << " rotation=" << num(node->getRotation());
    out << " visible=" << (node->isVisible() ? "true" : "false");
    out << " opacity=" << static_cast<int>(node->getOpacity());
    Size size = node->getContentSize();
    out << " size=" << num(size.width) << "," << num(size.height);
    Rect box = node->getNodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
    out << " box=" << num(box.minX()) << "," << num(box.minY()) << "," << num(box.size.width) << ","
        << num(box.size.height);
    // A disabled button looks like any other picture: say so.
    if (auto* item = dynamic_cast<const MenuItem*>(node); item && !item->isEnabled()) out << " enabled=false";
    std::string extras = describeNodeExtras(node);
    if (!extras.empty()) out << " " << extras;
    out << "\n";
    for (const Node* child : node->getChildren()) describeTree(child, depth + 1, out);
    // A fade holds its two scenes outside its children: show them under it.
    if (auto* fade = dynamic_cast<const TransitionFade*>(node)) {
        if (fade->outScene()) describeTree(fade->outScene(), depth + 1, out);
        describeTree(fade->inScene(), depth + 1, out);
    }
}

// "KIND DETAILS" of a trace line "FRAME KIND DETAILS".
std::string withoutFrame(const std::string& line) { return line.substr(line.find(' ') + 1); }

}  // namespace

// Null gives an empty string; className would make typeid throw on it.
std::string nodeClassName(const Node* node) { return node ? className(node) : std::string(); }

bool parseLocalTime(const std::string& text, std::tm& out) {
    out = {};
    int y, mo, d, h, mi, s;
    char tail;
    // The extra %c must find nothing: a complete time converts six fields, and any character after
    // the seconds makes it seven and is refused.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6) return false;
    if (y < 1970 || y > 9999 || mo < 1 || mo > 12 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return false;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    int days = kDays[mo - 1] + (mo == 2 && leap ? 1 : 0);
    if (d < 1 || d > days) return false;  // 31 February is no date, not 3 March
    // tm counts years from 1900 and months from 0, so 2016-06-01 is stored as year 116, month 5,
    // day 1.
    out.tm_year = y - 1900;
    out.tm_mon = mo - 1;
    out.tm_mday = d;
    out.tm_hour = h;
    out.tm_min = mi;
    out.tm_sec = s;
    return true;
}

// `nth` counts from 0 in draw order. With nth 1 the first match compares 0 and raises `seen` to 1,
// and the second match is taken. The visit runs on to its end, but `found` keeps later nodes out.
// Null when there is no running scene or too few matches.
Node* findNodeByClass(const std::string& name, int nth) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    Node* found = nullptr;
    int seen = 0;
    scene->visitInDrawOrder(
        [&](Node* n) {
            if (!found && className(n) == name && seen++ == nth) found = n;
        },
        false);
    return found;
}

struct HeadlessSession::Impl {
    HeadlessOptions options;
    std::vector<std::string> trace;
    std::function<void(const std::string&)> sink;
    std::function<bool(const std::string&)> shotHandler;
    // Owned by the session although the director is given the pointer too; freed at the end of the
    // destructor.
    View* view = nullptr;
    bool started = false;
    bool ended = false;

    // Puts the current frame number in front, as in "12 quit". The sink gets the line first,
    // because keeping it moves the string away. With keepTrace off the sink still hears everything
    // but the stored trace stays empty.
    void emit(const std::string& kindAndDetails) {
        std::string line = std::to_string(FrameClock::frames()) + " " + kindAndDetails;
        if (sink) sink(line);
        if (options.keepTrace) trace.push_back(std::move(line));
    }
};

HeadlessSession::HeadlessSession(HeadlessOptions options) : impl_(new Impl) {
    impl_->options = std::move(options);
}

HeadlessSession::~HeadlessSession() {
    // Goes first, while the application and observers are still in place, so that whatever this
    // teardown reports still has somewhere to go.
    Director::purge();
    // The application lives as long as the "process": this session.
    delete Application::getInstance();
    // The callbacks from here on were given a reference to this session's Impl and would dangle
    // once it is freed.
    Movie::setObserver({});
    setStageObserver({});
    setLogSink({});
    Settings::get().setObserver({});
    Settings::get().useMemory();
    Audio::get().setBackend(nullptr);
    setHost(nullptr);
    // Cached frames hold textures: they go first.
    SpriteFrameCache::purge();
    TextureCache::purge();
    WallClock::useSystem();
    FrameClock::reset();
    delete impl_->view;
}

bool HeadlessSession::start(const std::function<void()>& startHook) {
    Impl& s = *impl_;
    const HeadlessOptions& o = s.options;
    std::tm startTime{};
    // The options are checked before any global is touched, so a bad time or window size returns
    // false with nothing replaced.
    if (!parseLocalTime(o.time.empty() ? "2016-06-01 10:00:00" : o.time, startTime)) {
        log("headless: bad --time \"%s\" (want YYYY-MM-DD HH:MM:SS)", o.time.c_str());
        return false;
    }
    if (o.windowSize.width <= 0 || o.windowSize.height <= 0) {
        log("headless: bad window size");
        return false;
    }

    FrameClock::reset();
    WallClock::useVirtual(startTime);
    unsigned seed = o.seed;
    setRandomDeviceSource([seed]() mutable {
        // A small, fixed sequence: runs with one seed repeat exactly.
        seed = seed * 1664525u + 1013904223u;
        return seed;
    });
    setAssetRoot(o.assets.empty() ? HH_PLACEHOLDER_ASSETS : o.assets);

    setLogSink([&s](const std::string&, const std::string& line) { s.emit("log " + line); });
    Settings::Observer store;
    store.write = [&s](const std::string& key, const std::string& value) { s.emit("store " + key + " " + value); };
    store.flush = [&s] { s.emit("store-flush"); };
    // The observer is taken off while the store is switched and the new one set afterwards, so the
    // switch itself cannot write store lines into the trace.
    Settings::get().setObserver({});
    if (o.storeFile.empty())
        Settings::get().useMemory();
    else
        Settings::get().useFile(o.storeFile);
    Settings::get().setObserver(store);

    // A new run is a new process: the music volume starts at its default,
    // set before anything records it, and the effects count from 1.
    Audio::get().setBackend(nullptr);
    Audio::get().setBackgroundMusicVolume(1.0f);
    Audio::get().restartEffectIds();
    auto recorder = std::make_unique<RecordingAudio>();
    recorder->setObserver([&s](const std::string& line) { s.emit(line); });
    Audio::get().setBackend(std::move(recorder));
    std::set<std::string> without(o.without.begin(), o.without.end());
    setHost(std::make_unique<RecordingHost>(o.lang, without, [&s](const std::string& line) { s.emit(line); }));

    Movie::setObserver({
        [&s](const std::string& path, const std::string& instance, const std::string& label) {
            s.emit("lwf " + path + " " + instance + " " + label);
        },
        [&s](const std::string& path, const std::string& event) { s.emit("lwf-event " + path + " " + event); },
    });
    // The parent has to be a Scene at the time of the call; a node with no parent gives a null
    // cast and is left out.
    setStageObserver([&s](Node* node, bool entered) {
        // The game's scene layers and popups: game classes straight under a scene.
        if (isEngineClass(node) || !dynamic_cast<Scene*>(node->getParent())) return;
        s.emit(std::string(entered ? "enter " : "exit ") + className(node));
    });

    Director* director = Director::getInstance();
    // frames looks at `ended` before each step, so the frame in which the game quits is the last
    // one run.
    director->setEndCallback([&s] {
        s.ended = true;
        s.emit("quit");
    });

    // The host: start hook, context attributes, then launch finished.
    startHook();
    Application* app = Application::getInstance();
    if (!app) {
        log("headless: the start hook created no application");
        return false;
    }
    // Called before the view exists, so that the game can set its context attributes first;
    // launching comes last, when the director has a view.
    app->initGLContextAttrs();
    s.view = new View("", o.windowSize);
    if (!director->getOpenGLView()) director->setOpenGLView(s.view);
    app->didFinishLaunching();
    s.started = true;
    return true;
}

// The clock moves before the director runs, so lines emitted during the frame carry the new
// number. Zero or a negative count does nothing.
void HeadlessSession::frames(int n) {
    for (int i = 0; i < n && !impl_->ended; ++i) {
        FrameClock::advance();
        Director::getInstance()->frame();
    }
}

void HeadlessSession::wait(double seconds) { frames(static_cast<int>(std::lround(seconds * 60.0))); }

long long HeadlessSession::frame() const { return FrameClock::frames(); }

// This and the other touch calls only queue; no frame runs here, so the caller has to move time on
// afterwards.
void HeadlessSession::down(float x, float y, int id) {
    Director::getInstance()->getInputQueue()->pushTouch(id, TouchPhase::Began, {x, y});
}
void HeadlessSession::move(float x, float y, int id) {
    Director::getInstance()->getInputQueue()->pushTouch(id, TouchPhase::Moved, {x, y});
}
void HeadlessSession::up(float x, float y, int id) {
    Director::getInstance()->getInputQueue()->pushTouch(id, TouchPhase::Ended, {x, y});
}
void HeadlessSession::cancel(int id) {
    Director::getInstance()->getInputQueue()->pushTouch(id, TouchPhase::Cancelled, {});
}

// Both touches are queued with no frame between them.
void HeadlessSession::tap(float x, float y) {
    down(x, y);
    up(x, y);
}

// Runs steps + 1 frames. From x 0 to 100 in 4 steps the moves are at 25, 50, 75 and 100, each
// queued after a frame of its own, then one more frame passes before the release. The release is
// still queued on return. With 0 steps there is no move, just the press, one frame and the release
// at the end point.
void HeadlessSession::drag(float x1, float y1, float x2, float y2, int steps) {
    down(x1, y1);
    for (int i = 1; i <= steps; ++i) {
        frames(1);
        float t = static_cast<float>(i) / static_cast<float>(steps);
        move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
    }
    frames(1);
    up(x2, y2);
}

void HeadlessSession::key(int code) {
    Director::getInstance()->getInputQueue()->pushKey(code, true);
    Director::getInstance()->getInputQueue()->pushKey(code, false);
}

// Only tells the application; the frame clock is not stopped, and frames still runs if called.
void HeadlessSession::pause() {
    if (Application* app = Application::getInstance()) app->didEnterBackground();
}

void HeadlessSession::resume() {
    if (Application* app = Application::getInstance()) app->willEnterForeground();
}

void HeadlessSession::raiseMovieEvent(const std::string& movie, const std::string& name) {
    Movie::raiseOnLive(movie, name);
}

void HeadlessSession::raiseVideoEvent(int code) {
    VideoPlayer::raiseOnLive(code);
}

const std::vector<std::string>& HeadlessSession::trace() const { return impl_->trace; }
void HeadlessSession::clearTrace() { impl_->trace.clear(); }

// Searches the stored trace with the frame numbers removed and returns the lines without them:
// prefix "store " finds "12 store a 1" and gives "store a 1". With keepTrace off there is nothing
// to find.
std::vector<std::string> HeadlessSession::linesStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& line : impl_->trace) {
        std::string rest = withoutFrame(line);
        if (rest.rfind(prefix, 0) == 0) out.push_back(rest);
    }
    return out;
}

// Compares everything after the frame number, so a mere beginning of a line does not match.
bool HeadlessSession::hasLine(const std::string& kindAndDetails) const {
    for (const std::string& line : impl_->trace)
        if (withoutFrame(line) == kindAndDetails) return true;
    return false;
}

// Empty when no scene is running.
std::string HeadlessSession::tree() const {
    std::ostringstream out;
    if (Scene* scene = Director::getInstance()->getRunningScene()) describeTree(scene, 0, out);
    return out.str();
}

std::string HeadlessSession::store() const {
    std::string out;
    for (const auto& [key, value] : Settings::get().entries()) out += key + " " + value + "\n";
    return out;
}

bool HeadlessSession::ended() const { return impl_->ended; }

// Lines are not replayed to a new sink, so set it before start to hear the launch as well.
void HeadlessSession::setTraceSink(std::function<void(const std::string&)> sink) { impl_->sink = std::move(sink); }
void HeadlessSession::setShotHandler(std::function<bool(const std::string&)> handler) {
    impl_->shotHandler = std::move(handler);
}
// False without a handler, and the refusal is logged, which after start also puts it in the trace;
// otherwise the handler's own answer is returned.
bool HeadlessSession::shot(const std::string& file) {
    if (!impl_->shotHandler) {
        log("headless: no drawing backend, screenshot \"%s\" not taken", file.c_str());
        return false;
    }
    return impl_->shotHandler(file);
}

}  // namespace engine
