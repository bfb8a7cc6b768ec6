// See ImageHeader.h. Only the two formats the game's art comes in: PNG (size in the IHDR chunk,
// which must come first) and baseline or progressive JPEG (size in the first start-of-frame
// marker, found by walking the marker segments).
#include "backend/sdl/ImageHeader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

namespace backend {

namespace {

uint32_t bigEndian(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

bool pngSize(std::ifstream& in, int& width, int& height, std::string& error) {
    // Signature (8), then the IHDR chunk: length (4), type (4), width (4), height (4).
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) {
        error = "PNG file ends inside its header";
        return false;
    }
    if (bigEndian(&head[8], 4) != 13 || std::string(reinterpret_cast<const char*>(&head[12]), 4) != "IHDR") {
        error = "PNG file does not start with its header chunk";
        return false;
    }
    const uint32_t w = bigEndian(&head[16], 4), h = bigEndian(&head[20], 4);
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) {
        error = "PNG header gives a size of " + std::to_string(w) + " by " + std::to_string(h);
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool jpegSize(std::ifstream& in, int& width, int& height, std::string& error) {
    in.seekg(2);
    while (true) {
        int byte = in.get();
        if (byte == EOF) break;
        if (byte != 0xFF) {
            error = "JPEG file has no marker where one belongs";
            return false;
        }
        // Any number of fill bytes may precede a marker.
        while ((byte = in.get()) == 0xFF) {}
        if (byte == EOF) break;
        const int marker = byte;
        // Markers without a segment: restart markers and the padding byte.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (marker == 0xD9 || marker == 0xDA) break; // end of image, or scan data before any frame
        unsigned char length[2];
        if (!in.read(reinterpret_cast<char*>(length), 2)) break;
        const uint32_t segment = bigEndian(length, 2);
        if (segment < 2) {
            error = "JPEG file has a segment shorter than its own length field";
            return false;
        }
        // Start of frame: every 0xC0-0xCF except DHT (C4), JPG (C8) and DAC (CC).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            unsigned char frame[5];
            if (!in.read(reinterpret_cast<char*>(frame), 5)) break;
            height = static_cast<int>(bigEndian(&frame[1], 2));
            width = static_cast<int>(bigEndian(&frame[3], 2));
            if (width == 0 || height == 0) {
                error =
                    "JPEG frame gives a size of " + std::to_string(width) + " by " + std::to_string(height);
                return false;
            }
            return true;
        }
        in.seekg(segment - 2, std::ios::cur);
    }
    error = "JPEG file ends before its frame header";
    return false;
}

} // namespace

bool ImageHeader::readSize(const std::string& path, int& width, int& height, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "Couldn't open " + path;
        return false;
    }
    unsigned char magic[8] = {};
    in.read(reinterpret_cast<char*>(magic), 8);
    const std::streamsize got = in.gcount();
    in.clear();
    in.seekg(0);
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (got == 8 && std::equal(magic, magic + 8, kPng)) return pngSize(in, width, height, error);
    if (got >= 3 && magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF)
        return jpegSize(in, width, height, error);
    error = "Unsupported image format";
    return false;
}

} // namespace backend
