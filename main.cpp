// The entry point: reads the command line and starts the application with ZuboAppDelegate, in a
// window for a player or under a script (--headless for no window and a virtual clock).
#include "automation/CommandLine.h"

int main(int argc, char** argv) {
    return automation::runFromCommandLine(argc, argv, WOBBLECORK_RESOURCE_DIR);
}
