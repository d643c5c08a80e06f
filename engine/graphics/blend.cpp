/*
 * Converts blend factors from raw GL numbers to the enum and from the enum to readable names.
 */
#include "engine/graphics/blend.h"

namespace engine {

// The labels match the enum's values one for one, so the cast cannot yield an unnamed factor; 2 or
// 0x0308 gives the fallback. A new enumerator needs a label here too.
BlendFactor blendFactorFromGL(uint32_t value, BlendFactor fallback) {
    switch (value) {
    case 0: case 1:
    case 0x0300: case 0x0301: case 0x0302: case 0x0303:
    case 0x0304: case 0x0305: case 0x0306: case 0x0307:
        return static_cast<BlendFactor>(value);
    default:
        return fallback;
    }
}

const char* blendFactorName(BlendFactor f) {
    // Without a default case, compiler warnings can point out an enumerator that has no name yet.
    switch (f) {
    case BlendFactor::Zero: return "ZERO";
    case BlendFactor::One: return "ONE";
    case BlendFactor::SrcColor: return "SRC_COLOR";
    case BlendFactor::OneMinusSrcColor: return "ONE_MINUS_SRC_COLOR";
    case BlendFactor::SrcAlpha: return "SRC_ALPHA";
    case BlendFactor::OneMinusSrcAlpha: return "ONE_MINUS_SRC_ALPHA";
    case BlendFactor::DstAlpha: return "DST_ALPHA";
    case BlendFactor::OneMinusDstAlpha: return "ONE_MINUS_DST_ALPHA";
    case BlendFactor::DstColor: return "DST_COLOR";
    case BlendFactor::OneMinusDstColor: return "ONE_MINUS_DST_COLOR";
    }
    return "?";
}

std::string describeBlend(BlendFunc f) {
    return std::string(blendFactorName(f.src)) + "," + blendFactorName(f.dst);
}

}  // namespace engine
