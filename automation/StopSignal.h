// Ends a headless run on SIGTERM or SIGINT (Ctrl-C, `timeout`, a CI time limit). The handler only
// notes the signal; the game sees it between frames, terminates as a closed window does (the
// store is saved) and the runner ends with exit code 128 + the signal's number. A second signal
// of either kind ends the process at once, for a game that no longer reaches its next frame.
#pragma once

namespace automation {

class StopSignal {
public:
    // Takes SIGTERM and SIGINT for this process.
    static void install();
    // The signal that asked the run to stop, or 0.
    static int received();
    // Forgets a signal received (tests).
    static void reset();
    // The runner's exit code for a run stopped by `signal`.
    static int exitCode(int signal) { return 128 + signal; }
    // "SIGTERM", "SIGINT", or the number.
    static const char* name(int signal);
};

} // namespace automation
