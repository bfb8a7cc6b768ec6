// The kill test: the real game saving in a loop, killed at random moments. The store it leaves is
// always a whole one, the last save or the one before, never damaged, and the next start reads it
// as it is (a damaged store would be set aside, and the test looks for that too).
//
//   store_kill_test WOBBLECORK [--kills N] [--seed S]
//
// make test kills the game 12 times; by hand, a long run:
//   build/debug/tests/store_kill_test build/debug/wobblecork --kills 2000 --seed 7
// Each round starts the game headless on one data folder with a script that enters a stage and
// sends "event background" (two saves each) every other frame while the bar drains, waits for its
// first save, lets it run for a random 0 to 40 ms more and kills it (SIGKILL). Every fourth round a
// second game is started on the same folder while the first runs: it must refuse with exit code 2
// and say why. Exit code 0 when every round held, 1 otherwise.
#include "Data.h"

#include "platform/PlistValue.h"
#include "platform/PropertyList.h"
#include "platform/UserDefaults.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;
using platform::PropertyList;
using platform::UserDefaults;

namespace {

using Clock = std::chrono::steady_clock;

// Starts the game headless on `dataDir`; its output goes to `log`.
pid_t start(const std::string& game, const std::string& script, const std::string& dataDir,
            const std::string& log, unsigned seed) {
    std::vector<std::string> args = {game,         "--headless", "--script", script,
                                     "--data-dir", dataDir,      "--seed",   std::to_string(seed)};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "SDL_VIDEODRIVER=", 16) != 0 && std::strncmp(*e, "SDL_AUDIODRIVER=", 16) != 0)
            env.push_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, game.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        std::cerr << "store_kill_test: cannot start " << game << ": " << std::strerror(rc) << "\n";
        std::exit(2);
    }
    return pid;
}

// The exit code once the process has ended within `limit`, or nullopt (still running).
std::optional<int> waitFor(pid_t pid, std::chrono::milliseconds limit) {
    const auto until = Clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (Clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

ino_t storeInode(const fs::path& store) {
    struct stat st {};
    return ::lstat(store.c_str(), &st) == 0 ? st.st_ino : 0;
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// What is wrong with the folder a killed game left, or "". At most one unfinished save may lie
// beside the store (the next start removes it); the store must be the game's whole record.
std::string damage(const std::string& dataDir, int& unfinished) {
    unfinished = 0;
    for (const auto& e : fs::directory_iterator(dataDir)) {
        const std::string name = e.path().filename().string();
        if (name == UserDefaults::kFileName) continue;
        if (name.rfind(std::string(UserDefaults::kFileName) + ".saving-", 0) == 0) {
            ++unfinished;
            continue;
        }
        return "the folder holds " + name;
    }
    if (unfinished > 1) return std::to_string(unfinished) + " unfinished saves lie in the folder";
    std::string bytes, problem;
    const fs::path store = fs::path(dataDir) / UserDefaults::kFileName;
    if (PropertyList::readFile(store.string(), UserDefaults::kMaxFileBytes, bytes, problem) !=
        PropertyList::FileStatus::Read)
        return "the store cannot be read: " + (problem.empty() ? std::string("it is missing") : problem);
    std::string error;
    const auto root = PropertyList::parse(bytes, &error);
    if (!root || !root->isDict()) return "the store is not a whole property list: " + error;
    for (const char* key : Data::storedKeys()) {
        const platform::PlistValue* v = root->find(key);
        if (!v || !(v->isInteger() || v->isReal() || v->isBool()))
            return std::string("the store lacks \"") + key + "\"";
    }
    const double life = root->find("life")->asReal(), iq = root->find("iq")->asReal();
    if (!(life >= Data::kLowestLife && life <= Data::kHighestLife) ||
        !(iq >= Data::kLowestIq && iq <= Data::kHighestIq))
        return "the store holds a life of " + std::to_string(life) + " and an IQ of " + std::to_string(iq);
    return "";
}

unsigned long number(const char* text, const char* what) {
    char* end = nullptr;
    const unsigned long v = std::strtoul(text, &end, 10);
    if (!text[0] || *end) {
        std::cerr << "store_kill_test: " << what << " needs a whole number, not '" << text << "'\n";
        std::exit(2);
    }
    return v;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: store_kill_test WOBBLECORK [--kills N] [--seed S]\n";
        return 2;
    }
    const std::string game = argv[1];
    unsigned long kills = 12, seed = 1;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--kills" || a == "--seed") && i + 1 < argc)
            (a == "--kills" ? kills : seed) = number(argv[++i], a.c_str());
        else {
            std::cerr << "usage: store_kill_test WOBBLECORK [--kills N] [--seed S]\n";
            return 2;
        }
    }

    std::string pattern = (fs::temp_directory_path() / "wobblecork-kill-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::cerr << "store_kill_test: cannot make a temporary folder\n";
        return 2;
    }
    const fs::path work = pattern;
    const fs::path data = work / "data";
    fs::create_directory(data);
    const std::string saving = (work / "saving.wcs").string(), second = (work / "second.wcs").string();
    {
        std::ofstream out(saving);
        out << "# Enters the stage shown by the stored progress and saves every other frame.\n"
               "frames 2\ntapon main-play-btn.png\nframes 30\n";
        for (int i = 0; i < 20000; ++i) out << "frames 2\nevent background\n";
        std::ofstream(second) << "frames 1\nevent background\n";
    }

    std::mt19937_64 rng(seed);
    unsigned long failures = 0, midSave = 0, refusals = 0;
    auto fail = [&](unsigned long round, const std::string& what) {
        ++failures;
        std::cerr << "store_kill_test: round " << round << " (seed " << seed << "): " << what << "\n";
    };
    for (unsigned long round = 0; round < kills; ++round) {
        const fs::path store = data / UserDefaults::kFileName;
        const ino_t before = storeInode(store);
        const pid_t pid =
            start(game, saving, data.string(), (work / "game.log").string(), static_cast<unsigned>(rng()));

        // Its first save of this round replaces the store (a new inode).
        const auto until = Clock::now() + std::chrono::seconds(60);
        std::optional<int> ended;
        while (storeInode(store) == before && !(ended = waitFor(pid, std::chrono::milliseconds(0))) &&
               Clock::now() < until)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (ended) {
            fail(round, "the game ended by itself with " + std::to_string(*ended) + ":\n" +
                            readAll(work / "game.log"));
            continue;
        }

        if (round % 4 == 3) {
            const std::string log = (work / "second.log").string();
            const pid_t other = start(game, second, data.string(), log, 1);
            const std::optional<int> code = waitFor(other, std::chrono::seconds(60));
            const std::string said = readAll(log);
            if (!code) {
                ::kill(other, SIGKILL);
                ::waitpid(other, nullptr, 0);
                fail(round, "a second game on the folder did not end");
            } else if (*code != 2 ||
                       said.find("another Wobblecork is already running") == std::string::npos) {
                fail(round, "a second game on the folder ended with " + std::to_string(*code) + ":\n" + said);
            } else {
                ++refusals;
            }
        }

        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 40000));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        int unfinished = 0;
        if (const std::string what = damage(data.string(), unfinished); !what.empty()) fail(round, what);
        midSave += unfinished;
    }

    // The next start reads the store as it is and clears the unfinished save.
    const std::string check = (work / "check.wcs").string();
    std::ofstream(check) << "frames 1\nexpect saved/stageIdx >= 0\n";
    const pid_t last = start(game, check, data.string(), (work / "check.log").string(), 1);
    const std::optional<int> code = waitFor(last, std::chrono::seconds(60));
    int unfinished = 0;
    const std::string said = readAll(work / "check.log");
    if (!code || *code != 0 || said.find("unreadable") != std::string::npos ||
        said.find("kept a copy") != std::string::npos)
        fail(kills, "the next start did not read the store cleanly:\n" + said);
    else if (const std::string what = damage(data.string(), unfinished); !what.empty() || unfinished)
        fail(kills, what.empty() ? "the unfinished save is still there" : what);
    if (!code) {
        ::kill(last, SIGKILL);
        ::waitpid(last, nullptr, 0);
    }
    fs::remove_all(work);

    std::cout << "store_kill_test: " << kills << " kills (seed " << seed << "), " << midSave
              << " in the middle of a save, " << refusals << " second games refused; " << failures
              << " damaged or failed\n";
    return failures == 0 ? 0 : 1;
}
