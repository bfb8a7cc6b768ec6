// The console's records. Lines are written unbuffered to standard error as they come, so a crash
// right after a line still shows it.
#include "platform/Console.h"

#include <cstdio>

namespace platform {

namespace {
std::vector<std::string>& lineRecord() {
    static std::vector<std::string> lines;
    return lines;
}
std::vector<std::string>& warningRecord() {
    static std::vector<std::string> warnings;
    return warnings;
}
bool quiet = false;
} // namespace

void Console::log(const std::string& line) {
    if (!quiet) std::fprintf(stderr, "%s\n", line.c_str());
    lineRecord().push_back(line);
}

const std::vector<std::string>& Console::lines() { return lineRecord(); }

void Console::warn(const std::string& message) {
    if (!quiet) std::fprintf(stderr, "wobblecork: %s\n", message.c_str());
    warningRecord().push_back(message);
}

const std::vector<std::string>& Console::warnings() { return warningRecord(); }

void Console::setQuiet(bool q) { quiet = q; }

void Console::clear() {
    lineRecord().clear();
    warningRecord().clear();
}

} // namespace platform
