// Reads the command line and starts the game for a player (the application host alone), or under a
// script (the runner's Game on the same host). Bad options and
// unreadable or malformed scripts end with exit code 2 and a message naming what was wrong,
// before the game starts, so nothing saved is touched.
#include "automation/CommandLine.h"

#include "automation/Game.h"
#include "automation/Script.h"
#include "automation/ScriptRunner.h"
#include "automation/StopSignal.h"

#include "app/AppHost.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace automation {

namespace {

// Far above any script a person or a generator writes, and small enough to hold.
constexpr std::uintmax_t kLongestScript = 64u << 20;

// Reads the whole script into `source`; answers what was wrong, or "". Only a regular file or a
// pipe is read (a device such as /dev/zero never ends), and never more than kLongestScript bytes.
std::string readScript(const std::string& path, std::string& source) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A folder opens as a stream that reads nothing, which would run as an empty script.
    if (fs::is_directory(status)) return "the script " + path + " is a folder, not a file";
    if (!ec && !fs::is_regular_file(status) && !fs::is_fifo(status))
        return "the script " + path + " is not a regular file or a pipe";
    if (fs::is_regular_file(status) && fs::file_size(path, ec) > kLongestScript && !ec)
        return "the script " + path + " is longer than " + std::to_string(kLongestScript >> 20) + " MiB";
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read the script " + path + " (" + std::strerror(errno) + ")";
    char buffer[1 << 16];
    while (in) {
        in.read(buffer, sizeof buffer);
        source.append(buffer, static_cast<size_t>(in.gcount()));
        if (source.size() > kLongestScript)
            return "the script " + path + " is longer than " + std::to_string(kLongestScript >> 20) + " MiB";
    }
    if (in.bad()) return "reading the script " + path + " failed";
    return "";
}

// What makes a folder unusable as the game's resources, or "": without its table and its
// pictures a run would play every screen empty and still call it a success.
std::string resourceFolderProblem(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const bool hasTable = fs::is_regular_file(fs::path(dir) / "Stages.plist", ec);
    bool hasPictures = false;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end && !hasPictures; it.increment(ec)) {
        const std::string ext = it->path().extension().string();
        hasPictures = ext == ".png" || ext == ".jpg";
    }
    if (!hasTable && !hasPictures) return "holds neither the stage table (Stages.plist) nor any picture";
    if (!hasTable) return "has no stage table (Stages.plist)";
    if (!hasPictures) return "holds no picture (.png or .jpg)";
    return "";
}

} // namespace

// Reads the arguments from left to right and stops at the first problem. A repeated option keeps
// its last value. The program's own name must already be removed, or it would be reported as an
// unknown option.
std::variant<CommandLineOptions, std::string> parseCommandLine(const std::vector<std::string>& args) {
    CommandLineOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so the loop does not read it again as an
        // option. A missing or empty argument gives nullopt. A leading dash is not checked:
        // "--script --headless" makes "--headless" the script's name.
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= args.size() || args[i + 1].empty()) return std::nullopt;
            (void)what;
            return args[++i];
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--script" || a == "--data-dir" || a == "--resources" || a == "--seed") {
            // The reference a was bound before this call moves i, so the tests and the message
            // below still see the option's name.
            auto v = value(a.c_str());
            if (!v) return a + " needs a value";
            if (a == "--script")
                o.script = *v;
            else if (a == "--data-dir")
                o.dataDir = *v;
            else if (a == "--resources")
                o.resourceDir = *v;
            else {
                uint32_t seed = 0;
                auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), seed);
                // Both tests are needed: "4294967296" sets ec because it is out of range, while
                // "12x" parses as 12 and is caught only because end stops at the x.
                if (ec != std::errc() || end != v->data() + v->size())
                    return "--seed needs a whole number from 0 to 4294967295, not '" + *v + "'";
                // Seed 0 is a real seed; only an empty optional makes Game seed from the clock.
                o.seed = seed;
            }
        } else {
            return "unknown option '" + a + "'";
        }
    }
    // Checked after the loop so that the order of options does not matter. Help is exempt because
    // it runs nothing.
    if (o.headless && o.script.empty() && !o.help) return "--headless needs --script FILE";
    return o;
}

std::string commandLineHelp() {
    std::string text = R"(Usage:
  wobblecork                              play the game in a window
  wobblecork --script FILE [options]      play a script in a window, in real time
  wobblecork --headless --script FILE [options]
                                          run a script with no window, as fast as possible

Options:
  --headless         no window, no sound; a virtual clock of exactly 1/60 s per frame
  --script FILE      the script to play (commands below)
  --data-dir DIR     the folder of the saved progress (defaults.plist); a script without it runs
                     in a fresh temporary folder, a player's game in the per-user folder
  --seed N           seed the random source (default: from the clock)
  --resources DIR    the game's resources (default: the build's resource folder)
  --help             this text

Exit codes: 0 every expectation held, 1 an expectation failed, 2 a script error, bad options or a
game that cannot start (its resources missing, its data folder in use by another game); a headless
run stopped by SIGTERM or SIGINT saves as a closed window does and ends with 128 + the signal's
number (143 for SIGTERM, 130 for SIGINT).

)";
    return text + Script::reference();
}

int runFromCommandLine(int argc, char** argv, const std::string& defaultResourceDir) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = parseCommandLine(args);
    if (auto* message = std::get_if<std::string>(&parsed)) {
        std::cerr << "wobblecork: " << *message << "\n(wobblecork --help lists the options)\n";
        return ScriptRunner::kScriptError;
    }
    const CommandLineOptions& o = std::get<CommandLineOptions>(parsed);
    if (o.help) {
        std::cout << commandLineHelp();
        return 0;
    }

    Game::Options game;
    game.resourceDir = o.resourceDir.empty() ? defaultResourceDir : o.resourceDir;
    // Without its resources the game would start with every picture missing and call it a success.
    std::error_code ec;
    if (!std::filesystem::is_directory(game.resourceDir, ec)) {
        std::cerr << "wobblecork: the resource folder " << game.resourceDir
                  << (std::filesystem::exists(game.resourceDir, ec) ? " is not a folder\n"
                                                                    : " does not exist\n");
        return ScriptRunner::kScriptError;
    }
    if (const std::string problem = resourceFolderProblem(game.resourceDir); !problem.empty()) {
        std::cerr << "wobblecork: the resource folder " << game.resourceDir << " " << problem << "\n";
        return ScriptRunner::kScriptError;
    }
    game.dataDir = o.dataDir;
    game.seed = o.seed;
    game.windowed = !o.headless;

    try {
        if (o.script.empty()) {
            // A player's game: the application host alone, on the player's own store.
            app::AppHost::Options player;
            player.resourceDir = game.resourceDir;
            player.dataDir = o.dataDir;
            if (!player.dataDir.empty()) std::filesystem::create_directories(player.dataDir);
            player.seed = o.seed;
            app::AppHost host(std::move(player));
            host.run();
            return 0;
        }

        std::string source;
        if (const std::string problem = readScript(o.script, source); !problem.empty()) {
            std::cerr << "wobblecork: " << problem << "\n";
            return ScriptRunner::kScriptError;
        }
        auto script = Script::parse(source);
        if (auto* error = std::get_if<ScriptError>(&script)) {
            std::cerr << o.script << ":" << error->line << ": script error: " << error->message << "\n";
            return ScriptRunner::kScriptError;
        }
        // A window's game hears these as its window closing; a headless one has no window.
        if (o.headless) StopSignal::install();
        Game session(game);
        ScriptRunner runner(session, o.script, std::cout, std::cerr);
        return runner.run(std::get<Script>(script));
    } catch (const std::exception& e) {
        std::cerr << "wobblecork: " << e.what() << "\n";
        return ScriptRunner::kScriptError;
    }
}

} // namespace automation
