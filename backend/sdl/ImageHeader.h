// Reads a picture's size in pixels from the first bytes of its file (a PNG's header chunk, a
// JPEG's frame marker) without decoding it: headless runs lay out sprites from this and decode
// the pixels only when a shot draws them.
#pragma once

#include <string>

namespace backend {

class ImageHeader {
public:
    // True with `width` and `height` set, or false with `error` saying what is wrong with the file.
    static bool readSize(const std::string& path, int& width, int& height, std::string& error);
};

} // namespace backend
