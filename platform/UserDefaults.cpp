// The store's file handling. A save is written by StoreWriter, crash-safe: a crash leaves the old
// store and at most a stray ".saving-" file, which the next open removes; whatever else bears such
// a name (a folder, say) is named and left alone, and saves go on.
#include "platform/UserDefaults.h"

#include "platform/Application.h"
#include "platform/Console.h"
#include "platform/PropertyList.h"

#include <plist/plist.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Saves are written to "<store>.saving-XXXXXX"; earlier versions used "<store>.saving".
constexpr const char* kSavingSuffix = ".saving";

// A key as a message shows it: bytes outside printable ASCII as '?'.
std::string shownKey(const std::string& key) {
    std::string out = "\"";
    for (char c : key.substr(0, 64)) out += (c >= 0x20 && c < 0x7F) ? c : '?';
    return out + (key.size() > 64 ? "...\"" : "\"");
}

// Local time as eight digits, a hyphen and six digits: 15 characters, well within the buffer. Two
// calls in the same second give the same text, so damagedCopyName() has to tell such names apart
// itself.
std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

} // namespace

UserDefaults& UserDefaults::standard() {
    static UserDefaults store;
    return store;
}

std::string UserDefaults::filePath() const {
    return directory_.empty() ? std::string() : (fs::path(directory_) / kFileName).string();
}

void UserDefaults::open(const std::string& directory) {
    finishWrites();
    directory_ = directory;
    values_.clear();
    readBytes_.clear();
    unsaveable_.clear();
    fileUnsaveable_.clear();
    keptCopy_.clear();
    dirty_ = false;
    saveBlocked_ = false;
    opened_ = true;
    load();
}

void UserDefaults::reset() {
    // The game that asked is gone: what the last writes report goes to the console only.
    listener_ = nullptr;
    finishWrites();
    directory_.clear();
    values_.clear();
    readBytes_.clear();
    unsaveable_.clear();
    fileUnsaveable_.clear();
    keptCopy_.clear();
    opened_ = false;
    dirty_ = false;
    saveBlocked_ = false;
    rename_ = nullptr;
    durable_ = true;
    saveFailureTold_ = false;
}

void UserDefaults::ensureOpen() {
    if (opened_) return;
    std::string directory = directory_, problem;
    if (directory.empty()) {
        directory = Application::get().dataDirectory();
        problem = Application::get().dataDirectoryProblem();
    }
    if (directory.empty()) Console::warn("there is no data folder; progress will not be kept");
    open(directory);
    if (!problem.empty() && listener_) {
        std::error_code ec;
        const fs::path where = fs::absolute(directory, ec);
        listener_("Saving Progress", "This computer has no folder for saved games (" + problem +
                                         "),\nso your progress is saved in the current folder:\n" +
                                         (ec ? directory : where.lexically_normal().string()));
    }
}

// The first failed save of the session is told to the player; answers false for the caller.
bool UserDefaults::saveFailed() {
    if (saveFailureTold_ || !listener_) return false;
    saveFailureTold_ = true;
    listener_("Progress Not Saved",
              directory_.empty() ? std::string("Your progress cannot be saved: there is no folder for it.\n"
                                               "You can keep playing, but it will not be kept.")
                                 : "Your progress cannot be saved in\n" + directory_ +
                                       "\nYou can keep playing, but it will not be kept.");
    return false;
}

void UserDefaults::load() {
    if (directory_.empty()) return;
    const std::string path = filePath();

    removeUnfinishedSaves();

    std::string bytes, problem;
    switch (PropertyList::readFile(path, kMaxFileBytes, bytes, problem)) {
    case PropertyList::FileStatus::Missing: return; // a first launch
    case PropertyList::FileStatus::Unreadable: moveAside(problem); return;
    case PropertyList::FileStatus::Read: break;
    }
    std::string error;
    std::vector<std::pair<std::string, std::string>> unsaveable;
    std::optional<PlistValue> root = PropertyList::parse(bytes, &error, &unsaveable);
    if (!root) {
        moveAside(error);
        return;
    }
    if (!root->isDict()) {
        moveAside("its root is not a dictionary");
        return;
    }
    for (auto& [key, why] : unsaveable) {
        if (key.empty())
            fileUnsaveable_ = std::move(why);
        else
            unsaveable_[key] = std::move(why);
    }
    for (const auto& [key, value] : root->asDict()) {
        // A name twice: one value would be lost by the save.
        auto [at, fresh] = values_.try_emplace(key, value);
        if (fresh) continue;
        at->second = value; // the last one counts, as it always has
        unsaveable_[key] = "appears more than once";
    }
    readBytes_ = std::move(bytes);
}

// A free name beside the store, or "" with `problem` set: any error while looking (a folder that
// cannot be searched, a name too long for the system) ends the search, as does a long run of taken
// names, so the start never spins here.
std::string UserDefaults::damagedCopyName(std::string& problem) const {
    const std::string path = filePath();
    const std::string stem = path + ".damaged-" + timestamp();
    constexpr int kMaxTries = 1000;
    for (int n = 1; n <= kMaxTries; ++n) {
        const std::string target = n == 1 ? stem : stem + "-" + std::to_string(n);
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(target, ec);
        if (status.type() == fs::file_type::not_found) return target;
        if (ec) {
            problem = "no name for a copy could be found beside it (" + target + ": " + ec.message() + ")";
            return {};
        }
    }
    problem = "no free name for a copy was found beside it (" + stem + " and " +
              std::to_string(kMaxTries - 1) + " more are taken)";
    return {};
}

// Saves that never reached their rename; the store file itself is still whole. Only regular files
// are removed, and the message says what was there.
void UserDefaults::removeUnfinishedSaves() {
    const std::string prefix = std::string(kFileName) + kSavingSuffix;
    std::error_code ec;
    std::vector<fs::path> found;
    // Paths are collected before any is removed, because changing a folder while iterating over it
    // leaves unspecified what the iterator still sees. An error ends the loop with what was found
    // so far.
    for (fs::directory_iterator it(directory_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Matches "defaults.plist.saving" itself and "defaults.plist.saving-Ab12Cd", but not
        // "defaults.plist.savings".
        if (name == prefix || name.rfind(prefix + "-", 0) == 0) found.push_back(it->path());
    }
    for (const fs::path& leftover : found) {
        // Looks at the entry itself: a symbolic link to a regular file is not regular here and
        // stays.
        const fs::file_type type = fs::symlink_status(leftover, ec).type();
        if (type != fs::file_type::regular) {
            Console::warn(
                leftover.string() + ": " +
                (type == fs::file_type::directory ? "a folder" : "something that is not a file") +
                " bears the name of an unfinished save; left it as it is (saves do not need its name)");
            continue;
        }
        if (!fs::remove(leftover, ec))
            Console::warn(leftover.string() +
                          ": an unfinished save was left behind and could not be removed (" + ec.message() +
                          "); the store is unchanged");
        else
            Console::warn(leftover.string() +
                          ": an unfinished save was left behind; removed it (the store is unchanged)");
    }
}

void UserDefaults::moveAside(const std::string& problem) {
    const std::string path = filePath();
    std::string why;
    const std::string target = damagedCopyName(why);
    const int renamed = target.empty() ? -1
                        : rename_      ? rename_(path.c_str(), target.c_str())
                                       : std::rename(path.c_str(), target.c_str());
    if (renamed != 0) {
        if (why.empty()) why = std::strerror(errno);
        saveBlocked_ = true;
        Console::warn(path + ": the saved progress is unreadable (" + problem +
                      ") and could not be moved aside (" + why +
                      "); starting as on a first launch without saving, so the file is kept");
        return;
    }
    Console::warn(path + ": the saved progress is unreadable (" + problem + "); kept it as " + target +
                  " and starting as on a first launch");
}

bool UserDefaults::keepCopyAside(const std::string& problem, const std::string& consequence) {
    const std::string path = filePath();
    std::string why;
    const std::string target = damagedCopyName(why);
    // A new file of its own (never over another), flushed before the save that replaces the store.
    const int fd =
        target.empty() ? -1 : ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool kept =
        fd >= 0 && StoreWriter::writeAll(fd, readBytes_.data(), readBytes_.size()) && ::fsync(fd) == 0;
    const int saved = errno;
    if (fd >= 0 && ::close(fd) != 0) kept = false;
    if (!kept) {
        if (fd >= 0) ::unlink(target.c_str());
        if (why.empty()) why = std::strerror(saved);
        saveBlocked_ = true;
        Console::warn(path + ": " + problem + "; a copy could not be kept (" + why +
                      "), so the game will not save over the file");
        return false;
    }
    keptCopy_ = target;
    Console::warn(path + ": " + problem + "; kept a copy as " + target + " and " + consequence);
    return true;
}

int64_t UserDefaults::integerForKey(const std::string& key) {
    ensureOpen();
    auto it = values_.find(key);
    // find() rather than operator[], so that asking for a missing key does not add it to the next
    // save.
    return it == values_.end() ? 0 : it->second.asInteger();
}

void UserDefaults::setInteger(int64_t value, const std::string& key) {
    ensureOpen();
    values_[key] = PlistValue(value);
    unsaveable_.erase(key);
    dirty_ = true;
}

float UserDefaults::floatForKey(const std::string& key) {
    ensureOpen();
    auto it = values_.find(key);
    return it == values_.end() ? 0.0f : toFloat(it->second.asReal());
}

// 1e39 becomes infinity and -1e39 minus infinity. NaN fails both comparisons and stays NaN through
// the cast.
float UserDefaults::toFloat(double d) {
    // Converting a double beyond a float's range would be undefined.
    if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (d < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

void UserDefaults::setFloat(float value, const std::string& key) {
    ensureOpen();
    values_[key] = PlistValue(static_cast<double>(value));
    unsaveable_.erase(key);
    dirty_ = true;
}

bool UserDefaults::boolForKey(const std::string& key) {
    ensureOpen();
    auto it = values_.find(key);
    return it != values_.end() && it->second.asBool();
}

void UserDefaults::setBool(bool value, const std::string& key) {
    ensureOpen();
    values_[key] = PlistValue(value);
    unsaveable_.erase(key);
    dirty_ = true;
}

bool UserDefaults::hasValue(const std::string& key) {
    ensureOpen();
    return values_.count(key) != 0;
}

// The pointer leads into values_. Setting other keys leaves it valid; removing this key, open() or
// reset() makes it dangle, and setting this key changes what it shows.
const PlistValue* UserDefaults::valueForKey(const std::string& key) {
    ensureOpen();
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void UserDefaults::removeValue(const std::string& key) {
    ensureOpen();
    unsaveable_.erase(key);
    if (values_.erase(key)) dirty_ = true;
}

bool UserDefaults::synchronize() {
    ensureOpen();
    reportProblems();
    if (!dirty_ && !(writer_ && writer_->lastFailed())) return true;
    if (directory_.empty()) return saveFailed();
    if (saveBlocked_) {
        Console::warn(filePath() + ": not saving, so as not to overwrite the store that could not be read");
        return saveFailed();
    }
    const std::string path = filePath();
    if (!fileUnsaveable_.empty()) {
        // Something of the file is lost to any save: it is kept as it was first.
        if (keptCopy_.empty() &&
            !keepCopyAside("the saved file " + fileUnsaveable_, "saving the store as read"))
            return saveFailed();
        fileUnsaveable_.clear();
    }
    if (!unsaveable_.empty() && !leaveOutUnsaveable()) return saveFailed();
    const PlistDict entries(values_.begin(), values_.end());
    std::string error;
    std::optional<std::string> xml = PropertyList::toXml(entries, &error);
    if (!xml) {
        Console::warn(path + ": " + error + "; not saved");
        return saveFailed();
    }
    std::string bytes = std::move(*xml);

    // A store that is a link to a file (kept in a synced folder, say) is saved through the link:
    // the new file replaces the link's target in the target's folder, and the link stays.
    std::string target = path, targetFolder = directory_;
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        const fs::path resolved = fs::canonical(path, ec);
        if (!ec) {
            target = resolved.string();
            targetFolder = resolved.parent_path().string();
        }
    }
    if (!writer_) writer_ = std::make_unique<StoreWriter>();
    writer_->write(targetFolder, target, std::move(bytes), rename_, durable_);
    dirty_ = false;
    return true;
}

// Values read from the file that a save would not write back as they are (a damaged number, text
// an XML file cannot hold, a kind the writer renders otherwise): the file is kept as a copy before
// the first save, and the store goes on without them.
bool UserDefaults::leaveOutUnsaveable() {
    std::string problem;
    for (const auto& [key, why] : unsaveable_)
        problem += (problem.empty() ? "" : ", ") + shownKey(key) + " " + why;
    problem = "the saved " + problem;
    const std::string consequence =
        "leaving " + std::string(unsaveable_.size() == 1 ? "it" : "them") + " out of the store";
    if (keptCopy_.empty()) {
        if (!keepCopyAside(problem, consequence)) return false;
    } else {
        Console::warn(filePath() + ": " + problem + "; the copy kept as " + keptCopy_ + " holds " +
                      (unsaveable_.size() == 1 ? "it" : "them") + ", " + consequence);
    }
    for (const auto& entry : unsaveable_) values_.erase(entry.first);
    unsaveable_.clear();
    return true;
}

bool UserDefaults::flush() {
    if (!writer_) return true;
    // Waits before reporting, so failures of the writes just waited for are included.
    const bool written = writer_->flush();
    reportProblems();
    return written;
}

void UserDefaults::reportProblems() {
    if (!writer_) return;
    const std::vector<std::string> problems = writer_->takeProblems();
    for (const std::string& problem : problems) Console::warn(problem);
    if (!problems.empty()) saveFailed();
}

void UserDefaults::poll() {
    if (writer_) reportProblems();
}

void UserDefaults::finishWrites() {
    // The writer's destructor would also finish the queue, but its problems would be lost with it.
    // The next writer starts without a failure, so one folder's failed save causes no retry in
    // another.
    flush();
    writer_.reset();
}

} // namespace platform
