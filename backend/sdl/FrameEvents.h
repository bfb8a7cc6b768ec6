// What a frame in a window did besides stepping and drawing, counted where it happens, so that a
// benchmark can say why a frame was slow: text lines rendered, fonts opened, pictures decoded on
// the main thread, textures made, picture strips uploaded, drawing states used for the first
// time (OpenGL compiles a shader for each). Main thread only; the runtime starts every frame at
// zero and keeps the finished frame's counts (Runtime::lastFrameEvents).
#pragma once

#include <string>

namespace backend {

struct FrameEvents {
    int textsRendered = 0;
    int fontsOpened = 0;
    int decodes = 0;
    int texturesCreated = 0;
    int stripsUploaded = 0;
    int newStates = 0;

    // The counts of the frame being run.
    static FrameEvents& current() {
        static FrameEvents events;
        return events;
    }
    // "2 texts, 1 font, 1 upload", or "" for a frame that did none of these.
    std::string describe() const {
        std::string out;
        const auto add = [&out](int n, const char* one, const char* many) {
            if (n == 0) return;
            if (!out.empty()) out += ", ";
            out += std::to_string(n) + " " + (n == 1 ? one : many);
        };
        add(textsRendered, "text", "texts");
        add(fontsOpened, "font", "fonts");
        add(decodes, "decode", "decodes");
        add(texturesCreated, "texture made", "textures made");
        add(stripsUploaded, "strip uploaded", "strips uploaded");
        add(newStates, "new drawing state", "new drawing states");
        return out;
    }
};

} // namespace backend
