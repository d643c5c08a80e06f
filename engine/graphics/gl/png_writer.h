#pragma once
// Writes 8-bit RGBA pixels as a PNG file (screenshots, the placeholder pack).
#include <cstdint>
#include <string>

namespace engine::gl {

// Rows top to bottom, 4 bytes a pixel. With `withAlpha` false the file is
// RGB and the alpha channel is dropped. False (and one log line naming the
// path) when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const uint8_t* rgba, bool withAlpha);

}  // namespace engine::gl
