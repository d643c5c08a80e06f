/*
 * Keeps a label's text, font, box and alignment, and turns a change in them into a content size
 * and a new revision number. Setters return early when the value is the same. Otherwise those that
 * can affect the size go through updateSize, while alignment only takes a new revision. The size
 * worked out here is an estimate from rough character widths; setMeasuredSize can replace it until
 * the next change computes it again.
 */
#include "engine/graphics/label.h"

#include <algorithm>

namespace engine {

namespace {
Label* make(const std::string& text, const std::string& font, bool system, float size, const Size& dims,
            TextHAlignment h, TextVAlignment v) {
    auto* l = new Label();
    l->init();
    if (system)
        l->setSystemFontName(font);
    else
        l->setTTFFont(font);
    l->setFontSize(size);
    l->setDimensions(dims.width, dims.height);
    l->setAlignment(h, v);
    // Set last, so the text is measured with its final size and box; the setters before it work on
    // an empty text.
    l->setString(text);
    l->autorelease();
    return l;
}

// One counter serves all labels, which is what keeps two labels from ever holding the same number.
// The first value given out is 1.
unsigned long long nextRevision() {
    static unsigned long long last = 0;
    return ++last;
}

// Decodes one UTF-8 code point, advancing i; malformed bytes count as one.
unsigned nextCodePoint(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
    // Keeps the payload bits of the lead byte. E4 B8 AD has two extra bytes: E4 gives 4, then B8
    // makes 0x138 and AD makes 0x4E2D.
    unsigned cp = extra ? (c & (0x3f >> extra)) : c;
    for (int k = 0; k < extra && i < s.size(); ++k) {
        unsigned char d = static_cast<unsigned char>(s[i]);
        // The byte that breaks the sequence is not consumed, so it starts the next code point.
        if ((d & 0xc0) != 0x80) break;
        cp = (cp << 6) | (d & 0x3f);
        ++i;
    }
    return cp;
}

// A rough advance width: CJK and Hangul are square, Latin about half.
float advance(unsigned cp, float size) {
    bool wide = (cp >= 0x1100 && cp <= 0x115f) || (cp >= 0x2e80 && cp <= 0xa4cf) ||
                (cp >= 0xac00 && cp <= 0xd7a3) || (cp >= 0xf900 && cp <= 0xfaff) ||
                (cp >= 0xff00 && cp <= 0xff60);
    // At size 20 a wide character takes 20, a space 6 and anything else 11.
    if (wide) return size;
    if (cp == ' ') return size * 0.3f;
    return size * 0.55f;
}
}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    return make(text, fontFile, false, fontSize, dimensions, h, v);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    return make(text, fontName, true, fontSize, dimensions, h, v);
}

Label* Label::create() { return make("", "", true, 12, {}, TextHAlignment::LEFT, TextVAlignment::TOP); }

Label::Label() : revision_(nextRevision()) {}

bool Label::init() {
    Node::init();
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

// Setting what a label already has changes nothing, so a label set every
// frame to the same text is not shaped again.
void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    updateSize();
}

void Label::setSystemFontName(const std::string& name) {
    if (systemFont_ && name == font_) return;
    font_ = name;
    systemFont_ = true;
    updateSize();
}

void Label::setTTFFont(const std::string& fontFile) {
    if (!systemFont_ && fontFile == font_) return;
    font_ = fontFile;
    systemFont_ = false;
    updateSize();
}

void Label::setFontSize(float size) {
    // Compares the clamped value, so setting a negative size twice counts as no change the second
    // time.
    if ((size > 0 ? size : 0) == fontSize_) return;
    fontSize_ = size > 0 ? size : 0;
    updateSize();
}

void Label::setDimensions(float width, float height) {
    // A negative side becomes 0, which updateSize treats as a side without a limit.
    const Size dims(std::max(0.0f, width), std::max(0.0f, height));
    if (dims == dimensions_) return;
    dimensions_ = dims;
    updateSize();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    if (h == hAlign_ && v == vAlign_) return;
    hAlign_ = h;
    vAlign_ = v;
    revision_ = nextRevision();
}

// Leaves the revision alone: a new one here would ask the backend to shape the same text again.
void Label::setMeasuredSize(const Size& size) { setContentSize(size); }

void Label::updateSize() {
    revision_ = nextRevision();
    if (dimensions_.width > 0 && dimensions_.height > 0) {
        setContentSize(dimensions_);
        return;
    }
    // An estimate until the backend measures: lines of rough advances,
    // wrapped at the box width when only the width is given.
    float lineHeight = fontSize_ * 1.2f;
    float wrap = dimensions_.width;
    float widest = 0, line = 0;
    // Empty text has no lines and so no height; a trailing newline does add one.
    int lines = text_.empty() ? 0 : 1;
    for (size_t i = 0; i < text_.size();) {
        unsigned cp = nextCodePoint(text_, i);
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        float a = advance(cp, fontSize_);
        // Breaks between any two characters, not at words. At size 20 and width 50, "abcde"
        // reaches 44 after four letters, so the fifth starts a second line and the height is 48.
        // The last test keeps a character wider than the box from leaving an empty line before it.
        if (wrap > 0 && line + a > wrap && line > 0) {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
        }
        line += a;
    }
    widest = std::max(widest, line);
    float w = wrap > 0 ? wrap : widest;
    float h = dimensions_.height > 0 ? dimensions_.height : lines * lineHeight;
    setContentSize({w, h});
}

const char* alignmentName(TextHAlignment h) {
    switch (h) {
    case TextHAlignment::LEFT: return "LEFT";
    case TextHAlignment::CENTER: return "CENTER";
    case TextHAlignment::RIGHT: return "RIGHT";
    }
    return "?";
}

const char* alignmentName(TextVAlignment v) {
    switch (v) {
    case TextVAlignment::TOP: return "TOP";
    case TextVAlignment::CENTER: return "CENTER";
    case TextVAlignment::BOTTOM: return "BOTTOM";
    }
    return "?";
}

}  // namespace engine
