// The console: the game's fixed log lines ("init CheckFBConnection", "not reachable", ...) and
// the platform's problem reports. Both go to standard error; both are recorded so the runner's
// state and the tests can read them. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace platform {

class Console {
public:
    // One of the game's own console lines, written as given.
    static void log(const std::string& line);
    static const std::vector<std::string>& lines();

    // A problem with outside input (a damaged store, a malformed table, a missing setting),
    // written once with a "wobblecork:" prefix. Not part of lines().
    static void warn(const std::string& message);
    static const std::vector<std::string>& warnings();

    // Forgets both records (tests, Application::reset).
    static void clear();
    // Keeps the records but writes nothing to standard error (tools that read thousands of
    // damaged files on purpose).
    static void setQuiet(bool quiet);
};

} // namespace platform
