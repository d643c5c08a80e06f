/*
 * Turns a property list's XML into a tree of PlistValue, and reads the small text notations its
 * values carry. loadPlistFile() fetches the text, parsePlist() finds the top value, and convert()
 * walks down from it, copying the text it needs so that the tree outlives the XML document. The
 * first error stops the walk, puts its reason in `error` and leaves parsePlist()'s `out` a None
 * value. The lookups and readers fall back instead of failing, so callers can chain them without
 * checks.
 */
#include "engine/graphics/plist.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

#include "engine/base/asset_root.h"

namespace engine {

namespace {
// Deeper nesting than this is refused: no real sheet comes near it.
constexpr int kMaxDepth = 64;

// Calls itself for the values inside dictionaries and arrays, one deeper each time. The top value
// has depth 0, so depth 64 still passes and 65 is refused. `out` is written just before returning
// true, so a failed call leaves it as it was.
bool convert(const pugi::xml_node& node, PlistValue& out, std::string& error, int depth) {
    if (depth > kMaxDepth) {
        error = "nested too deeply";
        return false;
    }
    std::string name = node.name();
    if (name == "dict") {
        std::vector<std::pair<std::string, PlistValue>> members;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") != 0) {
                error = std::string("expected <key> in <dict>, found <") + child.name() + ">";
                return false;
            }
            std::string key = child.text().get();
            pugi::xml_node value = child.next_sibling();
            while (value && value.type() != pugi::node_element) value = value.next_sibling();
            if (!value) {
                error = "key \"" + key + "\" has no value";
                return false;
            }
            PlistValue v;
            if (!convert(value, v, error, depth + 1)) return false;
            members.emplace_back(std::move(key), std::move(v));
            // Key and value are neighbours, so the loop moves onto the value and its next step
            // lands on the following key. Otherwise the value just read would be taken for a key.
            child = value;
        }
        out = PlistValue::makeDict(std::move(members));
        return true;
    }
    if (name == "array") {
        std::vector<PlistValue> items;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            PlistValue v;
            if (!convert(child, v, error, depth + 1)) return false;
            items.push_back(std::move(v));
        }
        out = PlistValue::makeArray(std::move(items));
        return true;
    }
    if (name == "string") {
        out = PlistValue::makeString(node.text().get());
        return true;
    }
    if (name == "date") {
        out = PlistValue::makeString(node.text().get(), PlistValue::Type::Date);
        return true;
    }
    if (name == "data") {
        std::string bytes;
        if (!base64Decode(node.text().get(), bytes)) {
            error = "bad base64 in <data>";
            return false;
        }
        out = PlistValue::makeString(std::move(bytes), PlistValue::Type::Data);
        return true;
    }
    if (name == "integer" || name == "real") {
        const char* text = node.text().get();
        char* end = nullptr;
        double v = std::strtod(text, &end);
        // strtod leaves `end` at the start when it finds no number, as for empty text. Text after
        // a number is ignored: "12px" gives 12.
        if (end == text) {
            error = "bad number \"" + std::string(text) + "\"";
            return false;
        }
        out = PlistValue::makeNumber(v, name == "integer" ? PlistValue::Type::Integer : PlistValue::Type::Real);
        return true;
    }
    if (name == "true" || name == "false") {
        out = PlistValue::makeBool(name == "true");
        return true;
    }
    error = "unknown element <" + name + ">";
    return false;
}

const PlistValue& noneValue() {
    static const PlistValue none;
    return none;
}

// Numbers out of a brace string, in order: "{{1,2},{3,4}}" gives 1 2 3 4.
bool braceNumbers(const std::string& s, float* out, int count) {
    // For "{1,2}" and count 2: the brace is skipped, 1 stored, the comma skipped, 2 stored, and
    // the trailing loop eats the last brace. "{1,2,3}" stops at the second comma and is refused,
    // as is "{1}", which has too few numbers.
    int found = 0;
    const char* p = s.c_str();
    while (*p && found < count) {
        if (*p == '-' || *p == '+' || *p == '.' || (*p >= '0' && *p <= '9')) {
            char* end = nullptr;
            double v = std::strtod(p, &end);
            if (end == p) return false;
            out[found++] = static_cast<float>(v);
            p = end;
        } else if (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t') {
            ++p;
        } else {
            return false;
        }
    }
    while (*p == '}' || *p == ' ') ++p;
    return found == count && *p == '\0';
}
}  // namespace

std::string PlistValue::asString(const std::string& fallback) const {
    switch (type_) {
    case Type::String: case Type::Date: case Type::Data: return text_;
    case Type::Integer: return std::to_string(static_cast<long long>(number_));
    case Type::Real: return std::to_string(number_);
    case Type::Bool: return boolean_ ? "true" : "false";
    default: return fallback;
    }
}

double PlistValue::asNumber(double fallback) const {
    switch (type_) {
    case Type::Integer: case Type::Real: return number_;
    case Type::Bool: return boolean_ ? 1 : 0;
    case Type::String: {
        char* end = nullptr;
        double v = std::strtod(text_.c_str(), &end);
        return end == text_.c_str() ? fallback : v;
    }
    default: return fallback;
    }
}

int PlistValue::asInt(int fallback) const {
    double v = asNumber(fallback);
    // v != v is true just for NaN. Converting a double outside int's range is undefined behaviour,
    // so both cases return the fallback before the cast, which cuts toward zero: -2.9 gives -2.
    if (v != v || v > 2147483647.0 || v < -2147483648.0) return fallback;
    return static_cast<int>(v);
}

bool PlistValue::asBool(bool fallback) const {
    switch (type_) {
    case Type::Bool: return boolean_;
    case Type::Integer: case Type::Real: return number_ != 0;
    case Type::String:
        if (text_ == "true" || text_ == "YES" || text_ == "yes" || text_ == "1") return true;
        if (text_ == "false" || text_ == "NO" || text_ == "no" || text_ == "0") return false;
        return fallback;
    default: return fallback;
    }
}

// Searches in file order, so the first of two equal keys wins. A value that is not a dictionary
// has no members and gives null. The pointer leads into this value's own list, so it must not be
// used after that list is gone.
const PlistValue* PlistValue::find(const std::string& key) const {
    for (const auto& m : dict_)
        if (m.first == key) return &m.second;
    return nullptr;
}

// An absent key gives None, so lookups chain: v["a"]["b"].asInt(5) gives 5 when either key is
// missing.
const PlistValue& PlistValue::operator[](const std::string& key) const {
    const PlistValue* v = find(key);
    return v ? *v : noneValue();
}

// The make functions set the type and the one field it uses; the rest keep their defaults, so
// items() of a dictionary is empty. Text, dates and decoded data share text_ and are told apart by
// the type.
PlistValue PlistValue::makeString(std::string s, Type t) {
    PlistValue v;
    v.type_ = t;
    v.text_ = std::move(s);
    return v;
}

PlistValue PlistValue::makeNumber(double n, Type t) {
    PlistValue v;
    v.type_ = t;
    v.number_ = n;
    return v;
}

PlistValue PlistValue::makeBool(bool b) {
    PlistValue v;
    v.type_ = Type::Bool;
    v.boolean_ = b;
    return v;
}

PlistValue PlistValue::makeArray(std::vector<PlistValue> items) {
    PlistValue v;
    v.type_ = Type::Array;
    v.array_ = std::move(items);
    return v;
}

PlistValue PlistValue::makeDict(std::vector<std::pair<std::string, PlistValue>> members) {
    PlistValue v;
    v.type_ = Type::Dict;
    v.dict_ = std::move(members);
    return v;
}

bool parsePlist(const std::string& xml, PlistValue& out, std::string& error) {
    out = PlistValue();
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        error = std::string("not XML: ") + result.description();
        return false;
    }
    pugi::xml_node top = doc.child("plist");
    if (!top) {
        error = "no <plist> element";
        return false;
    }
    pugi::xml_node value = top.first_child();
    while (value && value.type() != pugi::node_element) value = value.next_sibling();
    if (!value) {
        error = "empty <plist>";
        return false;
    }
    return convert(value, out, error, 0);
}

bool loadPlistFile(const std::string& path, PlistValue& out, std::string& error) {
    std::string xml;
    // A file that cannot be read leaves `out` untouched, as parsePlist() is not reached.
    if (!readAssetFile(path, xml, error)) return false;
    return parsePlist(xml, out, error);
}

bool parseVec2String(const std::string& s, Vec2& out) {
    float v[2];
    // Read into a local first: braceNumbers() may have stored some numbers before it fails, and
    // `out` must not be half changed.
    if (!braceNumbers(s, v, 2)) return false;
    out = {v[0], v[1]};
    return true;
}

bool parseSizeString(const std::string& s, Size& out) {
    float v[2];
    if (!braceNumbers(s, v, 2)) return false;
    out = {v[0], v[1]};
    return true;
}

bool parseRectString(const std::string& s, Rect& out) {
    float v[4];
    if (!braceNumbers(s, v, 4)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// Each character adds 6 bits, and a byte is taken once 8 are there. In "TWFu" (19, 22, 5, 46), 19
// and 22 make 12 bits: the top 8 are 77, 'M', and 4 wait for the next character; the whole gives
// "Man". In "TQ==" the 4 bits left after 'M' are dropped. On false, `out` may hold the bytes
// decoded so far.
bool base64Decode(const std::string& in, std::string& out) {
    out.clear();
    out.reserve(in.size() * 3 / 4);
    unsigned buffer = 0;
    int bits = 0;
    size_t padding = 0;
    for (char c : in) {
        int v;
        if (c >= 'A' && c <= 'Z') v = c - 'A';
        else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
        else if (c >= '0' && c <= '9') v = c - '0' + 52;
        else if (c == '+' || c == '-') v = 62;
        else if (c == '/' || c == '_') v = 63;
        else if (c == '=') { ++padding; continue; }
        else if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        else return false;
        if (padding) return false;  // data after the padding
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((buffer >> bits) & 0xff));
        }
    }
    return padding <= 2;
}

}  // namespace engine
