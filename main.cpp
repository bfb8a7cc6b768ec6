// The entry point: reads the command line and starts the game, for a player through the
// application host (app/AppHost.h: boot, frame loop, teardown), or under a script through the
// runner on the same host (--headless for no window and a virtual clock).
#include "automation/CommandLine.h"
#include "platform/UserDefaults.h"

int main(int argc, char** argv) {
    const int status = automation::runFromCommandLine(argc, argv, WOBBLECORK_RESOURCE_DIR);
    // Every save asked is on disk before the process ends.
    platform::UserDefaults::standard().flush();
    return status;
}
