// See ImageHeader.h. Only the two formats the game's art comes in: PNG (size in the IHDR chunk,
// which must come first) and baseline or progressive JPEG (size in the first start-of-frame
// marker, found by walking the marker segments). The file is read with plain positioned reads,
// a few hundred bytes at a time: a run opens hundreds of pictures.
#include "backend/sdl/ImageHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace backend {

namespace {

uint32_t bigEndian(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

// The file's bytes from an offset on, read a block at a time.
class Reader {
public:
    explicit Reader(int fd) : fd_(fd) {}
    // The byte at `at`, or -1 past the end (or on a read error).
    int at(off_t at) {
        if (at < start_ || at >= start_ + length_) {
            const ssize_t got = ::pread(fd_, block_, sizeof block_, at);
            start_ = at;
            length_ = got > 0 ? got : 0;
            if (length_ == 0) return -1;
        }
        return block_[at - start_];
    }
    bool read(off_t at, unsigned char* out, int n) {
        for (int i = 0; i < n; ++i) {
            const int b = this->at(at + i);
            if (b < 0) return false;
            out[i] = static_cast<unsigned char>(b);
        }
        return true;
    }

private:
    int fd_;
    unsigned char block_[512];
    off_t start_ = 0;
    off_t length_ = 0;
};

bool pngSize(Reader& in, int& width, int& height, std::string& error) {
    // Signature (8), then the IHDR chunk: length (4), type (4), width (4), height (4).
    unsigned char head[24];
    if (!in.read(0, head, 24)) {
        error = "PNG file ends inside its header";
        return false;
    }
    if (bigEndian(&head[8], 4) != 13 || std::memcmp(&head[12], "IHDR", 4) != 0) {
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

bool jpegSize(Reader& in, int& width, int& height, std::string& error) {
    off_t at = 2;
    while (true) {
        int byte = in.at(at++);
        if (byte < 0) break;
        if (byte != 0xFF) {
            error = "JPEG file has no marker where one belongs";
            return false;
        }
        // Any number of fill bytes may precede a marker.
        while ((byte = in.at(at++)) == 0xFF) {}
        if (byte < 0) break;
        const int marker = byte;
        // Markers without a segment: restart markers and the padding byte.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (marker == 0xD9 || marker == 0xDA) break; // end of image, or scan data before any frame
        unsigned char length[2];
        if (!in.read(at, length, 2)) break;
        const uint32_t segment = bigEndian(length, 2);
        if (segment < 2) {
            error = "JPEG file has a segment shorter than its own length field";
            return false;
        }
        // Start of frame: every 0xC0-0xCF except DHT (C4), JPG (C8) and DAC (CC).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            unsigned char frame[7];
            if (!in.read(at, frame, 7)) break;
            height = static_cast<int>(bigEndian(&frame[3], 2));
            width = static_cast<int>(bigEndian(&frame[5], 2));
            if (width == 0 || height == 0) {
                error =
                    "JPEG frame gives a size of " + std::to_string(width) + " by " + std::to_string(height);
                return false;
            }
            return true;
        }
        at += segment;
    }
    error = "JPEG file ends before its frame header";
    return false;
}

} // namespace

bool ImageHeader::readSize(const std::string& path, int& width, int& height, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "Couldn't open " + path;
        return false;
    }
    Reader in(fd);
    unsigned char magic[8] = {};
    bool ok = false;
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (in.read(0, magic, 8) && std::equal(magic, magic + 8, kPng))
        ok = pngSize(in, width, height, error);
    else if (in.read(0, magic, 3) && magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF)
        ok = jpegSize(in, width, height, error);
    else
        error = "Unsupported image format";
    ::close(fd);
    return ok;
}

} // namespace backend
