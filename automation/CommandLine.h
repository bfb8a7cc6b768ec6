// The command line of the game's one program:
//   wobblecork                                   the game in a window, for a player
//   wobblecork --script FILE                     the script played in a window, in real time
//   wobblecork --headless --script FILE [--data-dir DIR] [--seed N] [--resources DIR]
// Exit codes: 0 every expectation held (or the player closed the game), 1 an expectation failed,
// 2 a script error, a bad command line, or a game that cannot start (its resource folder missing,
// its data folder in use by another game), 128 + the signal's number for a headless run stopped by
// SIGTERM (143) or SIGINT (130), which saves first as a closed window does. `--help` lists the
// options and the script commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace automation {

struct CommandLineOptions {
    bool help = false;
    bool headless = false;
    std::string script;
    std::string dataDir;
    std::string resourceDir;
    std::optional<uint32_t> seed;
};

// The options, or a message saying what is wrong with the arguments.
std::variant<CommandLineOptions, std::string> parseCommandLine(const std::vector<std::string>& args);

std::string commandLineHelp();

// `defaultResourceDir` is the build's resource folder, used unless --resources says otherwise.
int runFromCommandLine(int argc, char** argv, const std::string& defaultResourceDir);

} // namespace automation
