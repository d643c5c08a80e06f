#pragma once
// How a picture is mixed with what is already drawn: the two factors of
// the classic source/destination blend equation. The values equal GL's, so
// a drawing backend passes them straight through and particle files (which
// store GL numbers) map onto them directly.
#include <cstdint>
#include <string>

namespace engine {

enum class BlendFactor : uint32_t {
    Zero = 0,
    One = 1,
    SrcColor = 0x0300,
    OneMinusSrcColor = 0x0301,
    SrcAlpha = 0x0302,
    OneMinusSrcAlpha = 0x0303,
    DstAlpha = 0x0304,
    OneMinusDstAlpha = 0x0305,
    DstColor = 0x0306,
    OneMinusDstColor = 0x0307,
};

struct BlendFunc {
    BlendFactor src = BlendFactor::SrcAlpha;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;

    constexpr BlendFunc() = default;
    constexpr BlendFunc(BlendFactor s, BlendFactor d) : src(s), dst(d) {}
    constexpr bool operator==(BlendFunc o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(BlendFunc o) const { return !(*this == o); }

    // Pictures keep straight (not premultiplied) alpha, so this is the default.
    static constexpr BlendFunc alphaNonPremultiplied() { return {}; }
    static constexpr BlendFunc additive() { return {BlendFactor::SrcAlpha, BlendFactor::One}; }
};

// The factor for a GL number, or `fallback` when the number is no factor.
BlendFactor blendFactorFromGL(uint32_t value, BlendFactor fallback);
// "ZERO", "ONE_MINUS_SRC_ALPHA" and so on.
const char* blendFactorName(BlendFactor f);
// "SRC_ALPHA,ONE_MINUS_SRC_ALPHA".
std::string describeBlend(BlendFunc f);

}  // namespace engine
