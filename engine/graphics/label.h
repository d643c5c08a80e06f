#pragma once
// A line or box of text. This node keeps the text and its settings; the
// drawing backend shapes the glyphs (FreeType) from them.
#include <string>

#include "engine/scene/node.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
public:
    // A font file (asset path, "fonts/HYKANB.TTF"). `dimensions` is the box
    // the text wraps in and aligns to; zero for a free line.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(),
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // An installed font by name ("Arial").
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size(),
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* create();

    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    bool isSystemFont() const { return systemFont_; }
    // The font file for TTF labels, the font name for system-font labels.
    const std::string& getFontName() const { return font_; }
    void setSystemFontName(const std::string& name);
    void setTTFFont(const std::string& fontFile);
    float getFontSize() const { return fontSize_; }
    void setFontSize(float size);

    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    void setAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(hAlign_, v); }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }

    // The glyphs' colour; the node's colour and opacity tint it further.
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }

    // The backend, once it has shaped the text, may set the true size.
    void setMeasuredSize(const Size& size);
    // Changes whenever the text or a setting that shapes it does, and is
    // never the same for two labels: the backend shapes it again only then.
    unsigned long long revision() const { return revision_; }

    Label();

private:
    // The text or its shape changed.
    void updateSize();

    std::string text_;
    std::string font_;
    bool systemFont_ = true;
    float fontSize_ = 12;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::LEFT;
    TextVAlignment vAlign_ = TextVAlignment::TOP;
    Color4B textColor_{255, 255, 255, 255};
    unsigned long long revision_ = 0;
};

// "LEFT", "CENTER", ...
const char* alignmentName(TextHAlignment h);
const char* alignmentName(TextVAlignment v);

}  // namespace engine
