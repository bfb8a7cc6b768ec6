// The stop signals' handler: one flag, written by the handler and read by the frame loop.
#include "automation/StopSignal.h"

#include <csignal>

namespace automation {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void noteStopSignal(int signal) { stopSignal = signal; }

} // namespace

void StopSignal::install() {
    struct sigaction action {};
    action.sa_handler = noteStopSignal;
    sigemptyset(&action.sa_mask);
    // The handler stays for one signal only: the next one has its usual effect.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int StopSignal::received() { return stopSignal; }

void StopSignal::reset() { stopSignal = 0; }

const char* StopSignal::name(int signal) {
    switch (signal) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    default: return "a stop signal";
    }
}

} // namespace automation
