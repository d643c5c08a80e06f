#pragma once
// Property lists (the XML form): the format of sprite sheets and particle
// files, read into a small value tree.
#include <string>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

class PlistValue {
public:
    enum class Type { None, String, Integer, Real, Bool, Date, Data, Array, Dict };

    Type type() const { return type_; }
    bool isDict() const { return type_ == Type::Dict; }
    bool isArray() const { return type_ == Type::Array; }
    bool isNone() const { return type_ == Type::None; }

    // Lenient readers: numbers from strings and the other way round, as the
    // files in the wild mix them.
    std::string asString(const std::string& fallback = {}) const;
    double asNumber(double fallback = 0) const;
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const;
    // Data values hold their decoded bytes.
    const std::string& bytes() const { return text_; }

    // Dictionary members in file order; null (or a None value) when absent.
    const PlistValue* find(const std::string& key) const;
    const PlistValue& operator[](const std::string& key) const;
    const std::vector<std::pair<std::string, PlistValue>>& members() const { return dict_; }
    const std::vector<PlistValue>& items() const { return array_; }

    static PlistValue makeString(std::string s, Type t = Type::String);
    static PlistValue makeNumber(double n, Type t);
    static PlistValue makeBool(bool b);
    static PlistValue makeArray(std::vector<PlistValue> items);
    static PlistValue makeDict(std::vector<std::pair<std::string, PlistValue>> members);

private:
    Type type_ = Type::None;
    std::string text_;
    double number_ = 0;
    bool boolean_ = false;
    std::vector<PlistValue> array_;
    std::vector<std::pair<std::string, PlistValue>> dict_;
};

// The top value of a plist document (normally a dictionary). Returns false
// and says why for anything that is not a well-formed plist.
bool parsePlist(const std::string& xml, PlistValue& out, std::string& error);
// `path` is an asset path.
bool loadPlistFile(const std::string& path, PlistValue& out, std::string& error);

// The brace notations sheets use: "{1,2}" and "{{x,y},{w,h}}".
bool parseVec2String(const std::string& s, Vec2& out);
bool parseSizeString(const std::string& s, Size& out);
bool parseRectString(const std::string& s, Rect& out);

// Base64 as plists and particle files carry it; whitespace is skipped.
bool base64Decode(const std::string& in, std::string& out);

}  // namespace engine
