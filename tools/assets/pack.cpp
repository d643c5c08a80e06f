/*
 * Makes the placeholder files for one manifest entry at a time. make picks a maker by the entry's
 * kind; each maker checks the options it uses, builds its content in memory and writes it below
 * the pack folder, creating folders as needed. Failure travels as a false result with the reason
 * in an error string that the caller supplies. roleOf gives pictures and sheets their default
 * colour, and outputsOf names an entry's files through the same path helpers that the makers use.
 * Sounds and videos produce nothing and count as success.
 */
#include "pack.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "canvas.h"
#include "engine/graphics/gl/text_rasterizer.h"
#include "engine/movie/movie_description.h"

namespace fs = std::filesystem;

namespace placeholders {

namespace {

struct RoleColour {
    const char* role;
    Rgba colour;
};

// Flat colours a person tells apart at a glance.
const RoleColour kRoles[] = {
    {"button", {235, 140, 40, 255}},   {"popup", {240, 225, 190, 255}}, {"background", {92, 120, 150, 255}},
    {"character", {160, 110, 190, 255}}, {"text", {250, 240, 150, 255}}, {"icon", {60, 170, 170, 255}},
    {"effect", {40, 40, 52, 255}},      {"prop", {110, 170, 90, 255}},   {"sheet", {200, 120, 120, 255}},
    {"particle", {255, 255, 255, 255}},
};

// A role outside the table, which role= allows, gets a neutral grey instead of an error.
Rgba roleColour(const std::string& role) {
    for (const RoleColour& r : kRoles)
        if (role == r.role) return r.colour;
    return {170, 170, 170, 255};
}

bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string withExtension(const std::string& path, const std::string& ext) {
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of('/');
    // A dot in a folder name is no extension: img/door.plist becomes img/door.png, but a.b/door
    // becomes a.b/door.png.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ext;
    return path.substr(0, dot) + ext;
}

Rgba shade(Rgba c, float k) {
    // Clamped because a factor above 1 can pass 255: 235 * 1.25 is 293.75, and converting that to
    // a byte without the clamp would be undefined. Alpha is left alone.
    auto ch = [k](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * k, 0.0f, 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

Rgba inkFor(Rgba c) {
    // Weighted brightness decides between dark and light ink. The button colour 235,140,40 gives
    // about 157 and gets dark ink; the background colour 92,120,150 gives about 115 and gets light
    // ink.
    const float lum = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return lum > 140 ? Rgba{30, 30, 30, 255} : Rgba{250, 250, 250, 255};
}

bool ensureFolder(const fs::path& file, std::string& error) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) error = "cannot make " + file.parent_path().string() + ": " + ec.message();
    // Success is judged by ec, because create_directories also returns false when the folder
    // already exists.
    return !ec;
}

bool savePicture(const Canvas& cv, const fs::path& file, std::string& error) {
    if (!ensureFolder(file, error)) return false;
    if (!cv.save(file.string())) return error = "cannot write " + file.string(), false;
    return true;
}

bool writeText(const fs::path& file, const std::string& text, std::string& error) {
    if (!ensureFolder(file, error)) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test, so that a failure while flushing the last bytes is noticed too.
    out.close();
    if (!out) error = "cannot write " + file.string();
    return static_cast<bool>(out);
}

// Starts from the role's colour and lets colour=, or else color=, replace it. A colour is returned
// even on failure, so callers have to look at error.
Rgba colourOf(const Entry& e, std::string& error) {
    Rgba c = roleColour(roleOf(e));
    auto it = e.options.find("colour");
    if (it == e.options.end()) it = e.options.find("color");
    if (it != e.options.end() && !parseColour(it->second, c)) error = "colour is written #rrggbb or #rrggbbaa";
    return c;
}

// One placeholder face: the colour, a darker edge, the name on it.
void paintFace(Canvas& cv, int x, int y, int w, int h, Rgba colour, const std::string& name, bool plain,
               bool background) {
    cv.fill(x, y, w, h, colour);
    // A plain face is the flat colour alone, with no stripes, edge or name.
    if (plain) return;
    if (background) cv.stripes(x, y, w, h, 128, shade(colour, 1.25f));
    // The edge grows with the smaller side, from 1 to 4 pixels: 30x20 gives 0, raised to 1;
    // 100x120 gives 2; 1664x768 gives 19, cut to 4. Faces under 8 pixels on a side have none.
    if (w >= 8 && h >= 8) cv.border(x, y, w, h, std::clamp(std::min(w, h) / 40, 1, 4), shade(colour, 0.6f));
    cv.caption(x + 2, y + 2, w - 4, h - 4, name, inkFor(colour), background ? 64 : 28);
}

bool makePng(const Entry& e, const fs::path& out, std::string& error) {
    Rgba c = colourOf(e, error);
    if (!error.empty()) return false;
    Canvas cv(e.width, e.height);
    const bool plain = e.options.count("plain") > 0;
    paintFace(cv, 0, 0, e.width, e.height, c, baseName(e.path), plain, roleOf(e) == "background");
    // The shape is applied after the face is painted, so it acts on the edge and the name as well.
    // An unknown shape returns before anything is saved.
    auto shape = e.options.find("shape");
    if (shape != e.options.end()) {
        if (shape->second == "circle") cv.keepEllipse(0, 0, e.width, e.height);
        else if (shape->second != "rect") return error = "shape is rect or circle", false;
    }
    return savePicture(cv, out, error);
}

std::string rectText(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," + std::to_string(h) + "}}";
}

// Lays the frames out in a grid, row by row, and writes the picture with a plist that gives each
// frame's rectangle in it. Needs a width of at least 1, which parseSize ensures for parsed
// entries, because the width is a divisor below.
bool makeSheet(const Entry& e, const fs::path& packDir, std::string& error) {
    const int n = static_cast<int>(e.frames.size());
    // As many columns as fit in 4096 pixels, but no more than there are frames and at least one.
    // Ten frames 1024 wide give 4 columns and (10 + 3) / 4 = 3 rows; a frame 5000 wide gives 0,
    // raised to 1.
    const int cols = std::max(1, std::min(n, 4096 / e.width));
    const int rows = (n + cols - 1) / cols;
    Rgba base = colourOf(e, error);
    if (!error.empty()) return false;
    Canvas cv(cols * e.width, rows * e.height);
    std::ostringstream frames;
    for (int i = 0; i < n; ++i) {
        // With 4 columns, frame 5 lands in column 1 of row 1.
        const int x = (i % cols) * e.width, y = (i / cols) * e.height;
        // Each frame a little lighter than the one before, so a frame
        // animation is seen to run.
        Rgba c = shade(base, 0.75f + 0.5f * static_cast<float>(i) / std::max(1, n - 1));
        // The factor above runs from 0.75 for the first frame to 1.25 for the last, so the middle
        // one of five keeps the base colour. A single frame gets 0.75, and max(1, n - 1) keeps its
        // division from being by zero.
        paintFace(cv, x, y, e.width, e.height, c, e.frames[static_cast<size_t>(i)], false, false);
        frames << "\t\t<key>" << e.frames[static_cast<size_t>(i)] << "</key>\n\t\t<dict>\n"
               << "\t\t\t<key>frame</key>\n\t\t\t<string>" << rectText(x, y, e.width, e.height) << "</string>\n"
               << "\t\t\t<key>offset</key>\n\t\t\t<string>{0,0}</string>\n"
               << "\t\t\t<key>rotated</key>\n\t\t\t<false/>\n"
               << "\t\t\t<key>sourceColorRect</key>\n\t\t\t<string>" << rectText(0, 0, e.width, e.height) << "</string>\n"
               << "\t\t\t<key>sourceSize</key>\n\t\t\t<string>{" << e.width << "," << e.height << "}</string>\n"
               << "\t\t</dict>\n";
    }
    // The picture takes the plist's name and folder, so the plist can name it by its bare file
    // name.
    const std::string picture = withExtension(e.path, ".png");
    std::ostringstream plist;
    plist << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
          << "<plist version=\"1.0\">\n<dict>\n\t<key>frames</key>\n\t<dict>\n"
          << frames.str() << "\t</dict>\n\t<key>metadata</key>\n\t<dict>\n"
          << "\t\t<key>format</key>\n\t\t<integer>2</integer>\n"
          << "\t\t<key>realTextureFileName</key>\n\t\t<string>" << baseName(picture) << "</string>\n"
          << "\t\t<key>size</key>\n\t\t<string>{" << cv.width() << "," << cv.height() << "}</string>\n"
          << "\t\t<key>textureFileName</key>\n\t\t<string>" << baseName(picture) << "</string>\n"
          << "\t</dict>\n</dict>\n</plist>\n";
    // The picture goes first: if it cannot be written, no new plist is left naming it.
    if (!savePicture(cv, packDir / picture, error)) return false;
    return writeText(packDir / e.path, plist.str(), error);
}

// Reads a number option that must be finite and not negative. On a bad value it sets error and
// still returns the fallback, so several can be read in a row and error tested once after the
// last.
float number(const Entry& e, const char* key, float fallback, std::string& error) {
    auto it = e.options.find(key);
    if (it == e.options.end()) return fallback;
    char* end = nullptr;
    float v = std::strtof(it->second.c_str(), &end);
    // strtof stops at the first character it cannot use, so 12px leaves end at the p and is
    // refused. The empty text needs its own test, because there end already points at the
    // terminator.
    if (it->second.empty() || *end != '\0' || !std::isfinite(v) || v < 0) {
        error = std::string(key) + "= needs a number";
        return fallback;
    }
    return v;
}

std::string particleTexture(const Entry& e) {
    auto it = e.options.find("texture");
    // Without texture=, particle/star.plist uses star.png.
    return it != e.options.end() ? it->second : baseName(withExtension(e.path, ".png"));
}

// Where the particle picture lands in the pack: a bare name is looked up
// beside the particle file, a path from the pack's root.
std::string particleTextureFile(const Entry& e) {
    const std::string t = particleTexture(e);
    // star.png named by particle/star.plist becomes particle/star.png, while a name with a slash
    // is kept as it is.
    return t.find('/') == std::string::npos ? (fs::path(e.path).parent_path() / t).string() : t;
}

// A burst in the common emitter format: gravity mode, additive blending.
bool makeParticle(const Entry& e, const fs::path& packDir, std::string& error) {
    Rgba c{255, 220, 80, 255};
    auto it = e.options.find("colour");
    if (it != e.options.end() && !parseColour(it->second, c)) return error = "colour is written #rrggbb", false;
    const float count = number(e, "count", 40, error);
    const float life = number(e, "life", 1.0f, error);
    const float duration = number(e, "duration", 0.1f, error);
    const float size = number(e, "size", 32, error);
    const float speed = number(e, "speed", 200, error);
    // If several numbers are bad, the message is about the last one read.
    if (!error.empty()) return false;
    const std::string texture = particleTexture(e);
    // The parser checks an entry's path but not its option values, so texture= is checked here,
    // before it is used to place a file.
    if (!safeRelativePath(texture)) return error = "texture= must be a path inside the pack", false;

    std::ostringstream p;
    auto real = [&p](const char* key, double v) { p << "\t<key>" << key << "</key>\n\t<real>" << v << "</real>\n"; };
    auto integer = [&p](const char* key, int v) { p << "\t<key>" << key << "</key>\n\t<integer>" << v << "</integer>\n"; };
    p << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      << "<plist version=\"1.0\">\n<dict>\n";
    real("angle", 90);
    // 90 plus or minus 180 covers the full circle, so the particles leave in all directions.
    real("angleVariance", 180);
    integer("blendFuncSource", 770);      // source alpha
    integer("blendFuncDestination", 1);   // one
    real("duration", duration);
    integer("emitterType", 0);
    // Start and finish share one colour and differ in alpha, so a particle fades out without
    // changing hue. It also shrinks to a quarter of its size, 32 to 8 by default.
    real("finishColorAlpha", 0);
    real("finishColorBlue", c.b / 255.0);
    real("finishColorGreen", c.g / 255.0);
    real("finishColorRed", c.r / 255.0);
    real("finishParticleSize", size / 4);
    real("gravityx", 0);
    real("gravityy", -150);
    real("maxParticles", count);
    real("particleLifespan", life);
    // The variances scale with their values, so an option changes the spread as well: a life of 1
    // varies by 0.25.
    real("particleLifespanVariance", life / 4);
    real("sourcePositionVariancex", 4);
    real("sourcePositionVariancey", 4);
    real("speed", speed);
    real("speedVariance", speed / 3);
    real("startColorAlpha", 1);
    real("startColorBlue", c.b / 255.0);
    real("startColorGreen", c.g / 255.0);
    real("startColorRed", c.r / 255.0);
    real("startParticleSize", size);
    real("startParticleSizeVariance", size / 4);
    // A bare name is looked up beside the particle file; a path from the pack's root.
    p << "\t<key>textureFileName</key>\n\t<string>" << texture << "</string>\n";
    p << "</dict>\n</plist>\n";

    // The picture: a soft white dot, tinted by the particle colours.
    Canvas cv(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Measured from the pixel's centre in units of the radius, 16, so the dot is symmetric
            // and d is 1 at its rim.
            float dx = (x + 0.5f - 16) / 16, dy = (y + 0.5f - 16) / 16;
            float d = std::sqrt(dx * dx + dy * dy);
            // Full alpha up to d = 0.375, where (1 - d) * 1.6 reaches 1, then a linear fall to 0
            // at the rim. At d = 0.75 it is 0.4, which gives 102. The corners have d above 1 and
            // are clamped to 0.
            auto a = static_cast<uint8_t>(std::clamp((1 - d) * 1.6f, 0.0f, 1.0f) * 255);
            cv.fill(x, y, 1, 1, Rgba{255, 255, 255, a});
        }
    // The dot is the same for every entry, so particle files that share a texture= write the same
    // picture.
    if (!savePicture(cv, packDir / particleTextureFile(e), error)) return false;
    return writeText(packDir / e.path, p.str(), error);
}

// The shorthand "INSTANCE:LABEL:FRAMES[:event=E|:silent|:then=L]..." into
// description sections, in the order the instances first appear.
bool movieBody(const Entry& e, std::string& body, std::string& error) {
    // A written block is taken as it stands, and shorthand items on the same movie line are then
    // not used.
    if (!e.block.empty()) {
        body = e.block;
        return true;
    }
    if (e.frames.empty()) {
        // A movie that only plays itself: one looping label on its root.
        body = "root\n  label play 120 then play\n";
        return true;
    }
    // The map sorts by name, so the order of first appearance is kept separately.
    std::vector<std::string> order;
    std::map<std::string, std::string> sections;
    for (const std::string& item : e.frames) {
        std::vector<std::string> parts;
        std::istringstream in(item);
        // fire_tv:ring:30:event=rang splits into four parts and becomes "label ring 30 event rang"
        // in the section of fire_tv. The frame count is passed on as text; the engine's reader
        // judges it in makeMovie.
        for (std::string part; std::getline(in, part, ':');) parts.push_back(part);
        if (parts.size() < 3 || parts[0].empty() || parts[1].empty()) {
            error = "a movie item is INSTANCE:LABEL:FRAMES[:event=NAME|:silent|:then=LABEL], not \"" + item + "\"";
            return false;
        }
        std::string line = "  label " + parts[1] + " " + parts[2];
        for (size_t i = 3; i < parts.size(); ++i) {
            const std::string& o = parts[i];
            if (o == "silent") line += " silent";
            else if (o.rfind("event=", 0) == 0) line += " event " + o.substr(6);
            else if (o.rfind("then=", 0) == 0) line += " then " + o.substr(5);
            else return error = "unknown movie item option \"" + o + "\"", false;
        }
        // Has to come before the next line, since operator[] there creates the section.
        if (!sections.count(parts[0])) order.push_back(parts[0]);
        sections[parts[0]] += line + "\n";
    }
    // root is a section of its own in the description; any other name is written as an instance.
    for (const std::string& name : order)
        body += (name == "root" ? std::string("root\n") : "instance " + name + "\n") + sections[name];
    return true;
}

bool makeMovie(const Entry& e, const fs::path& packDir, std::string& error) {
    std::string body;
    if (!movieBody(e, body, error)) return false;
    // The header lines come before the sections. fps and autoplay are copied as written, so a
    // wrong value is found by the check below.
    std::string text = "movie-description 1\n# A placeholder made from the manifest (" + e.where + ").\n";
    text += "size " + std::to_string(e.width) + " " + std::to_string(e.height) + "\n";
    auto fps = e.options.find("fps");
    if (fps != e.options.end()) text += "fps " + fps->second + "\n";
    auto autoplay = e.options.find("autoplay");
    if (autoplay != e.options.end()) text += "autoplay " + autoplay->second + "\n";
    text += body;
    // Checked with the engine's own reader, so the pack never holds a
    // description the game would refuse.
    engine::MovieDescription check;
    std::string why;
    if (!engine::parseMovieDescription(text, check, why)) return error = "the movie description is refused: " + why, false;
    return writeText(packDir / e.path, text, error);
}

bool makeFont(const Entry& e, const fs::path& packDir, std::string& error) {
    auto family = e.options.find("family");
    // No family: the installed font that covers Latin, Korean and Chinese.
    std::string file = engine::gl::TextRasterizer::shared().resolveFont(family != e.options.end() ? family->second : "");
    if (file.empty()) return error = "no installed font to stand in", false;
    const fs::path out = packDir / e.path;
    if (!ensureFolder(out, error)) return false;
    std::error_code ec;
    // A link cannot be created over a name that exists, so the result of an earlier run is removed
    // first. The ec of this call is not read; the next call sets it anew.
    fs::remove(out, ec);
    fs::create_symlink(file, out, ec);
    // Where a link cannot be made, the font is copied instead, and ec then tells how the copy
    // went.
    if (ec) fs::copy_file(file, out, fs::copy_options::overwrite_existing, ec);
    if (ec) return error = "cannot place " + out.string() + ": " + ec.message(), false;
    return true;
}

}  // namespace

// The first match wins, so the order of the tests is part of the result: popup_bg.png is a popup
// because that test comes before the background one. Most tests look at the file name, and a few
// at a folder in the path. A role= option is returned unchecked.
std::string roleOf(const Entry& e) {
    auto it = e.options.find("role");
    if (it != e.options.end()) return it->second;
    if (e.kind == "sheet") return "sheet";
    const std::string name = baseName(e.path);
    const std::string& p = e.path;
    if (has(name, "btn") || has(name, "bt_") || has(p, "/btn/") || has(name, "button")) return "button";
    if (has(name, "popup") || has(name, "_pop") || has(p, "/popup/")) return "popup";
    if (has(name, "_bg") || has(name, "bg_") || has(name, "background")) return "background";
    if (has(name, "cha") || has(name, "man") || has(name, "kid") || has(name, "boy") || has(name, "girl"))
        return "character";
    if (has(name, "txt") || has(name, "text") || has(name, "card") || has(p, "/txt/")) return "text";
    if (has(name, "icon")) return "icon";
    if (has(p, "/dummy/") || has(name, "effect")) return "effect";
    return "prop";
}

// Paths are relative to the pack. The list has to match what the makers write, so a maker that
// gains a file needs a change here too.
std::vector<std::string> outputsOf(const Entry& e) {
    if (e.kind == "png" || e.kind == "movie" || e.kind == "font") return {e.path};
    if (e.kind == "sheet") return {e.path, withExtension(e.path, ".png")};
    if (e.kind == "particle") return {e.path, particleTextureFile(e)};
    return {};
}

// Expects an entry as parseManifest makes it, with path and size already checked, and an empty
// error: the picture, sheet and particle makers take any text in it as a failure.
bool make(const Entry& e, const std::string& packDir, std::string& error) {
    const fs::path dir(packDir);
    if (e.kind == "png") return makePng(e, dir / e.path, error);
    if (e.kind == "sheet") return makeSheet(e, dir, error);
    if (e.kind == "particle") return makeParticle(e, dir, error);
    if (e.kind == "movie") return makeMovie(e, dir, error);
    if (e.kind == "font") return makeFont(e, dir, error);
    return true;  // sounds and videos stay absent: the game plays silence
}

}  // namespace placeholders
