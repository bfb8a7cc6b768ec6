// The entry point: reads the command line and starts the application with ZuboAppDelegate, in a
// window for a player or under a script (--headless for no window and a virtual clock).
#include "automation/CommandLine.h"
#include "platform/UserDefaults.h"

int main(int argc, char** argv) {
    const int status = automation::runFromCommandLine(argc, argv, WOBBLECORK_RESOURCE_DIR);
    // Every save asked is on disk before the process ends.
    platform::UserDefaults::standard().flush();
    return status;
}
