// The entry point: reads the command line and starts the application with ZuboAppDelegate,
// in a window or, with --headless, under the scripted runner.
#include "automation/CommandLine.h"

int main(int argc, char** argv) { return automation::runFromCommandLine(argc, argv); }
