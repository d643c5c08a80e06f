/*
 * Turns UTF-8 text into coverage bitmaps with FreeType, finding fonts through fontconfig. A
 * style's font name is resolved to a file, the file to a cached face, and the decoded text is laid
 * out into lines of glyphs; measuring stops there, while rendering rasterizes each glyph into the
 * bitmap. Faces are shared between calls and carry the current pixel size as state, so glyphs must
 * be drawn right after the layout that set that size. Failed lookups are cached like successful
 * ones, and a missing font gives blank output instead of an error.
 */
#include "engine/graphics/gl/text_rasterizer.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <set>
#include <cstring>
#include <strings.h>

#include "engine/base/log.h"

namespace engine::gl {

// Owns one FreeType face. It must be destroyed while the library that opened it is still alive.
struct TextRasterizer::Face {
    FT_Face ft = nullptr;
    ~Face() { if (ft) FT_Done_Face(ft); }
};

// One laid-out character. The face pointer is borrowed from faces_, and it can differ between
// neighbours on a line when the fallback font supplies a character.
struct TextRasterizer::Glyph {
    Face* face = nullptr;
    unsigned index = 0;
    int advance = 0;  // pixels
    char32_t cp = 0;
};

// The width is the sum of the glyph advances, so code that removes or moves glyphs has to correct
// it as well.
struct TextRasterizer::Line {
    std::vector<Glyph> glyphs;
    int width = 0;
};

namespace {

bool looksLikeFile(const std::string& font) {
    auto ends = [&](const char* ext) {
        size_t n = std::strlen(ext);
        // The length test comes first so that a name shorter than the extension never yields a
        // pointer before its start. Case is ignored, so "Title.TTF" counts as a file.
        return font.size() >= n && strcasecmp(font.c_str() + font.size() - n, ext) == 0;
    };
    return font.find('/') != std::string::npos || ends(".ttf") || ends(".ttc") || ends(".otf");
}

// Marks where a family's own aliases end in a fontconfig pattern; resolveFont stops collecting
// acceptable names at the first of these.
bool isGenericFamily(const char* f) {
    static const char* const kGeneric[] = {"sans-serif", "serif", "monospace", "sans", "mono",
                                           "system-ui", "emoji", "math", "cursive", "fantasy"};
    for (const char* g : kGeneric)
        if (strcasecmp(f, g) == 0) return true;
    return false;
}

// Lines may break after a space and around ideographs and syllables of the
// scripts that do not separate words.
bool breaksAround(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF);
}

void warnOnce(const std::string& what) {
    static std::set<std::string> warned;
    // insert reports true only for a message not seen before, so a label redrawn every frame logs
    // its font problem once.
    if (warned.insert(what).second) engine::log("%s", what.c_str());
}

}  // namespace

// The lead byte gives the number of continuation bytes, and each of those adds six bits. For
// example C3 A9 has extra 1 and starts with cp 3, then (3 << 6) | 0x29 gives U+00E9.
std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t extra = 0;
        char32_t cp = 0;
        if (c < 0x80) { cp = c; }
        else if ((c >> 5) == 6) { extra = 1; cp = c & 0x1F; }
        else if ((c >> 4) == 14) { extra = 2; cp = c & 0x0F; }
        else if ((c >> 3) == 30) { extra = 3; cp = c & 0x07; }
        else { out.push_back(0xFFFD); ++i; continue; }
        // A sequence cut off by the end of the string fails here, before any byte past the end is
        // read.
        bool ok = i + extra < n;
        for (size_t k = 1; ok && k <= extra; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d >> 6) != 2) ok = false;
            else cp = (cp << 6) | (d & 0x3F);
        }
        // Only the lead byte is replaced and skipped, so decoding resumes at the very next byte:
        // C3 41 becomes U+FFFD followed by 'A'.
        if (!ok) { out.push_back(0xFFFD); ++i; continue; }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

TextRasterizer& TextRasterizer::shared() {
    static TextRasterizer instance;
    return instance;
}

// If FreeType fails to start, library_ stays null and face() returns null for every file, which
// the callers treat as having no font.
TextRasterizer::TextRasterizer() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        engine::log("text: FreeType does not start; labels stay blank");
        return;
    }
    library_ = lib;
}

TextRasterizer::~TextRasterizer() {
    // FT_Done_FreeType also destroys the faces still open in the library. Left to ordinary member
    // destruction, the Face destructors would run after it and release them a second time.
    faces_.clear();
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
    // Fontconfig keeps its configuration until told to let go; nothing
    // else in the program uses it, and this runs at exit.
    if (fontconfigStarted_) FcFini();
}

// A failed start is tried again on the next call; a successful one is remembered, which also tells
// the destructor to call FcFini.
bool TextRasterizer::startFontconfig() {
    if (!fontconfigStarted_) fontconfigStarted_ = FcInit() == FcTrue;
    return fontconfigStarted_;
}

// The returned pointer stays owned by faces_ and is valid as long as the rasterizer, since entries
// are not removed before its destructor. Null means the file could not be opened, or the name was
// empty.
TextRasterizer::Face* TextRasterizer::face(const std::string& file) {
    auto it = faces_.find(file);
    if (it != faces_.end()) return it->second.get();
    std::unique_ptr<Face> f;
    FT_Face ft = nullptr;
    if (library_ && !file.empty() && FT_New_Face(static_cast<FT_Library>(library_), file.c_str(), 0, &ft) == 0) {
        f = std::make_unique<Face>();
        f->ft = ft;
    }
    Face* raw = f.get();
    faces_[file] = std::move(f);  // a failure is remembered too, so it is tried once
    return raw;
}

TextRasterizer::Face* TextRasterizer::fallback() {
    if (!fallbackLooked_) {
        // Set before the search, so a search that finds nothing is not repeated for each label.
        fallbackLooked_ = true;
        if (startFontconfig()) {
            FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(":lang=ko"));
            FcConfigSubstitute(nullptr, pat, FcMatchPattern);
            FcDefaultSubstitute(pat);
            FcResult result;
            // The fonts come sorted by closeness to the Korean pattern. The loop takes the first
            // that has 'A', a Hangul syllable and a Chinese character; if none has all three, the
            // first font with a file name is used.
            FcFontSet* set = FcFontSort(nullptr, pat, FcFalse, nullptr, &result);
            std::string first;
            for (int i = 0; set && i < set->nfont; ++i) {
                FcChar8* file = nullptr;
                FcCharSet* cs = nullptr;
                if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
                if (first.empty()) first = reinterpret_cast<const char*>(file);
                if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &cs) != FcResultMatch) continue;
                if (FcCharSetHasChar(cs, 'A') && FcCharSetHasChar(cs, 0xAC00) && FcCharSetHasChar(cs, 0x4E2D)) {
                    fallbackFile_ = reinterpret_cast<const char*>(file);
                    break;
                }
            }
            if (fallbackFile_.empty()) fallbackFile_ = first;
            // The file names point into the set, so they had to be copied into strings before
            // this.
            if (set) FcFontSetDestroy(set);
            FcPatternDestroy(pat);
        }
        if (fallbackFile_.empty()) engine::log("text: no installed font found; labels stay blank");
    }
    return fallbackFile_.empty() ? nullptr : face(fallbackFile_);
}

// The result is cached under the requested name, fallback included, so a font installed while the
// program runs is not picked up for a name already asked for.
std::string TextRasterizer::resolveFont(const std::string& font) {
    auto it = resolved_.find(font);
    if (it != resolved_.end()) return it->second;
    std::string file;
    if (looksLikeFile(font)) {
        if (face(font)) file = font;
        else warnOnce("text: font file " + font + " not found or unreadable; using an installed font");
    } else if (!font.empty() && startFontconfig()) {
        FcPattern* pat = FcPatternCreate();
        FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(font.c_str()));
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        // The families that stand for the name: itself and its aliases,
        // up to the generic families fontconfig appends.
        std::vector<std::string> wanted;
        FcChar8* fam = nullptr;
        for (int i = 0; FcPatternGetString(pat, FC_FAMILY, i, &fam) == FcResultMatch; ++i) {
            if (isGenericFamily(reinterpret_cast<const char*>(fam))) break;
            wanted.emplace_back(reinterpret_cast<const char*>(fam));
        }
        FcDefaultSubstitute(pat);
        FcResult result;
        // fontconfig returns its nearest font even when the family is not installed. The match is
        // therefore accepted only if its family is one of the wanted names; otherwise the common
        // fallback is used.
        FcPattern* match = FcFontMatch(nullptr, pat, &result);
        if (match) {
            FcChar8* matchedFamily = nullptr;
            FcChar8* matchedFile = nullptr;
            if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
                FcPatternGetString(match, FC_FILE, 0, &matchedFile) == FcResultMatch) {
                for (const std::string& w : wanted)
                    if (strcasecmp(w.c_str(), reinterpret_cast<const char*>(matchedFamily)) == 0)
                        file = reinterpret_cast<const char*>(matchedFile);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
        if (file.empty()) warnOnce("text: no installed font \"" + font + "\"; using an installed font");
    }
    if (file.empty() && fallback()) file = fallbackFile_;
    resolved_[font] = file;
    return file;
}

// Breaks text into lines no wider than the box, and sets the pixel size on both faces, which
// render() relies on afterwards. The primary face must not be null. The result has at least one
// line, so empty text still has the height of one.
std::vector<TextRasterizer::Line> TextRasterizer::layout(const std::u32string& text, const TextStyle& style,
                                                         float scale, Face* primary, int& lineHeight,
                                                         int& ascender) {
    Face* backup = fallback();
    // Rounded to whole pixels and at least 1: size 12 at scale 1.5 gives 18.
    FT_UInt px = static_cast<FT_UInt>(std::max(1.0f, std::round(style.size * scale)));
    FT_Set_Pixel_Sizes(primary->ft, 0, px);
    if (backup && backup != primary) FT_Set_Pixel_Sizes(backup->ft, 0, px);
    // FreeType's metrics are in 1/64 pixel, hence the shift: 1088 becomes 17. Line spacing comes
    // from the primary face alone, even on lines with fallback glyphs.
    lineHeight = static_cast<int>(primary->ft->size->metrics.height >> 6);
    ascender = static_cast<int>(primary->ft->size->metrics.ascender >> 6);
    if (lineHeight <= 0) lineHeight = static_cast<int>(px);

    const int maxWidth = style.boxWidth > 0 ? static_cast<int>(std::lround(style.boxWidth * scale)) : 0;
    std::vector<Line> lines(1);
    size_t lastBreak = 0;  // glyphs before this index can end the line; 0: none yet
    for (char32_t cp : text) {
        if (cp == '\n') {
            lines.emplace_back();
            lastBreak = 0;
            continue;
        }
        if (cp == '\r') continue;
        Glyph g;
        g.cp = cp;
        g.face = primary;
        g.index = FT_Get_Char_Index(primary->ft, cp);
        // Index 0 means the face lacks the character. If the fallback lacks it too, the primary's
        // missing-glyph shape stays.
        if (g.index == 0 && backup && backup != primary) {
            FT_UInt alt = FT_Get_Char_Index(backup->ft, cp);
            if (alt != 0) {
                g.face = backup;
                g.index = alt;
            }
        }
        if (FT_Load_Glyph(g.face->ft, g.index, FT_LOAD_DEFAULT) == 0)
            g.advance = static_cast<int>(g.face->ft->glyph->advance.x >> 6);
        Line* line = &lines.back();
        // A space never starts a new line; it may hang past the edge and is trimmed later. The
        // check for an empty line lets a glyph wider than the box stand alone instead of wrapping
        // forever onto empty lines.
        if (maxWidth > 0 && !line->glyphs.empty() && line->width + g.advance > maxWidth && cp != ' ') {
            Line next;
            // The unfinished word moves down with the new glyph. With 10-pixel advances and a
            // 50-pixel box, the 'e' of "ab cdef" would reach 60; lastBreak is 3, so "cd" moves,
            // "ab" keeps width 20 and the next line grows to 40. With no break yet, or before an
            // ideograph, the line is cut right here.
            if (lastBreak > 0 && !breaksAround(cp)) {
                next.glyphs.assign(line->glyphs.begin() + static_cast<long>(lastBreak), line->glyphs.end());
                line->glyphs.resize(lastBreak);
            }
            while (!line->glyphs.empty() && line->glyphs.back().cp == ' ') line->glyphs.pop_back();
            while (!next.glyphs.empty() && next.glyphs.front().cp == ' ') next.glyphs.erase(next.glyphs.begin());
            line->width = 0;
            for (const Glyph& k : line->glyphs) line->width += k.advance;
            for (const Glyph& k : next.glyphs) next.width += k.advance;
            lines.push_back(std::move(next));
            // push_back may have moved the lines in memory, so the old pointer can't be used.
            // lastBreak counted glyphs of the previous line and has to start over too.
            line = &lines.back();
            lastBreak = 0;
        }
        if (breaksAround(cp) && !line->glyphs.empty()) lastBreak = line->glyphs.size();
        line->glyphs.push_back(g);
        line->width += g.advance;
        if (cp == ' ' || breaksAround(cp)) lastBreak = line->glyphs.size();
    }
    // Wrapped lines were trimmed when they were cut; this catches those ended by a newline or by
    // the end of the text.
    for (Line& l : lines) {
        // Trailing spaces neither count for alignment nor widen the text.
        while (!l.glyphs.empty() && l.glyphs.back().cp == ' ') {
            l.width -= l.glyphs.back().advance;
            l.glyphs.pop_back();
        }
    }
    return lines;
}

// Lays out at scale 1, where a pixel equals a point. A box width in the style still wraps the
// lines, but the box height plays no part.
void TextRasterizer::measure(const std::string& utf8, const TextStyle& style, float& width, float& height) {
    width = height = 0;
    Face* primary = face(resolveFont(style.font));
    if (!primary) return;
    int lineHeight = 0, ascender = 0;
    std::vector<Line> lines = layout(decodeUtf8(utf8), style, 1, primary, lineHeight, ascender);
    int w = 0;
    for (const Line& l : lines) w = std::max(w, l.width);
    width = static_cast<float>(w);
    height = static_cast<float>(lineHeight * static_cast<int>(lines.size()));
}

TextBitmap TextRasterizer::render(const std::string& utf8, const TextStyle& style, float scale) {
    TextBitmap out;
    if (scale <= 0) scale = 1;
    Face* primary = face(resolveFont(style.font));
    int lineHeight = 0, ascender = 0;
    std::vector<Line> lines;
    // Without a usable font there are no lines: a style with both box sides set gives a blank
    // bitmap of that size, any other an empty one.
    if (primary) lines = layout(decodeUtf8(utf8), style, scale, primary, lineHeight, ascender);
    int textWidth = 0;
    for (const Line& l : lines) textWidth = std::max(textWidth, l.width);
    int textHeight = lineHeight * static_cast<int>(lines.size());
    out.width = style.boxWidth > 0 ? static_cast<int>(std::lround(style.boxWidth * scale)) : textWidth;
    out.height = style.boxHeight > 0 ? static_cast<int>(std::lround(style.boxHeight * scale)) : textHeight;
    if (out.width <= 0 || out.height <= 0) {
        out.width = out.height = 0;
        return out;
    }
    out.coverage.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);

    int top = 0;
    // Negative when the text is taller than the box: 32 pixels of text in 20 start at -6, so the
    // overflow is clipped at both ends. The horizontal offset works the same way.
    if (style.vAlign == VAlign::Center) top = (out.height - textHeight) / 2;
    else if (style.vAlign == VAlign::Bottom) top = out.height - textHeight;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& line = lines[li];
        int x = 0;
        if (style.hAlign == HAlign::Center) x = (out.width - line.width) / 2;
        else if (style.hAlign == HAlign::Right) x = out.width - line.width;
        int baseline = top + static_cast<int>(li) * lineHeight + ascender;
        for (const Glyph& g : line.glyphs) {
            if (FT_Load_Glyph(g.face->ft, g.index, FT_LOAD_RENDER) == 0) {
                FT_GlyphSlot slot = g.face->ft->glyph;
                const FT_Bitmap& bm = slot->bitmap;
                int ox = x + slot->bitmap_left;
                // bitmap_top is measured upwards from the baseline while rows count downwards, so
                // it is subtracted.
                int oy = baseline - slot->bitmap_top;
                for (unsigned r = 0; r < bm.rows; ++r) {
                    int py = oy + static_cast<int>(r);
                    if (py < 0 || py >= out.height) continue;
                    for (unsigned c = 0; c < bm.width; ++c) {
                        int pxl = ox + static_cast<int>(c);
                        if (pxl < 0 || pxl >= out.width) continue;
                        uint8_t v = 0;
                        // Gray bitmaps hold one byte a pixel, mono ones one bit with the leftmost
                        // pixel highest: column 10 is bit 5 of byte 1. Other pixel modes leave no
                        // coverage.
                        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) v = bm.buffer[r * static_cast<unsigned>(bm.pitch) + c];
                        else if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                            v = (bm.buffer[r * static_cast<unsigned>(bm.pitch) + c / 8] >> (7 - c % 8)) & 1 ? 255 : 0;
                        uint8_t& dst = out.coverage[static_cast<size_t>(py) * static_cast<size_t>(out.width) +
                                                    static_cast<size_t>(pxl)];
                        // Taking the larger value keeps a glyph's empty pixels from erasing a
                        // neighbour it overlaps.
                        dst = std::max(dst, v);
                    }
                }
            }
            // Advances even when the glyph failed to render, so positions stay in step with the
            // line width used for alignment.
            x += g.advance;
        }
    }
    return out;
}

}  // namespace engine::gl
