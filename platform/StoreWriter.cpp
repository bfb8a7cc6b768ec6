// The order of a write is what makes it crash-safe:
//   1. the whole new store is written to a new file of a name no other file has
//      ("defaults.plist.saving-XXXXXX") and fsync'ed,
//   2. it is renamed over "defaults.plist" (atomic on one file system),
//   3. the folder is fsync'ed so the rename itself survives a power cut.
// A crash before 2 leaves the old store and a stray ".saving-" file, which the next open removes.
#include "platform/StoreWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// A write past the process's file-size limit raises SIGXFSZ, which ends the process unless it is
// ignored; ignored, the write fails with EFBIG like a full disk's and the save is reported as
// failed. A handler someone else installed is left alone.
bool ignoreFileSizeSignal() {
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, nullptr);
    }
    return true;
}

} // namespace

bool StoreWriter::writeAll(int fd, const char* data, size_t size) {
    [[maybe_unused]] static const bool signalIgnored = ignoreFileSizeSignal();
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

StoreWriter::~StoreWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void StoreWriter::write(std::string directory, std::string path, std::string bytes, RenameFunction rename,
                        bool durable) {
    {
        std::lock_guard lock(mutex_);
        pending_ = Job{std::move(directory), std::move(path), std::move(bytes),
                       std::move(rename),    durable,         ++asked_};
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    changed_.notify_all();
}

bool StoreWriter::flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return done_ == asked_; });
    return !failed_;
}

bool StoreWriter::lastFailed() {
    std::lock_guard lock(mutex_);
    return failed_;
}

std::vector<std::string> StoreWriter::takeProblems() {
    std::lock_guard lock(mutex_);
    return std::exchange(problems_, {});
}

void StoreWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return; // stopping, and nothing left to write
        Job job = std::move(*pending_);
        pending_.reset();
        lock.unlock();
        std::string problem = writeFile(job.directory, job.path, job.bytes, job.rename, job.durable);
        lock.lock();
        failed_ = !problem.empty();
        if (failed_) problems_.push_back(std::move(problem));
        done_ = job.number;
        changed_.notify_all();
    }
}

std::string StoreWriter::writeFile(const std::string& directory, const std::string& path,
                                   const std::string& bytes, const RenameFunction& rename, bool durable) {
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);

    // A name of its own for every save, so nothing else in the folder, and no other save, is
    // ever written through.
    std::string saving = path + ".saving-XXXXXX";
    auto fail = [&](const char* step, int error) {
        return saving + ": " + step + " failed (" + std::strerror(error) + "); the store was not saved";
    };
    const int fd = ::mkostemp(saving.data(), O_CLOEXEC);
    if (fd < 0) return fail("creating the file", errno);
    if (!writeAll(fd, bytes.data(), bytes.size()) || (durable && ::fsync(fd) != 0)) {
        const int saved = errno;
        ::close(fd);
        ::unlink(saving.c_str());
        return fail("writing", saved);
    }
    if (::close(fd) != 0) {
        const int saved = errno;
        ::unlink(saving.c_str());
        return fail("closing", saved);
    }
    const int renamed =
        rename ? rename(saving.c_str(), path.c_str()) : std::rename(saving.c_str(), path.c_str());
    if (renamed != 0) {
        const int saved = errno;
        ::unlink(saving.c_str());
        return path + ": replacing the store failed (" + std::strerror(saved) +
               "); the previous save is kept";
    }
    // Makes the rename durable; a failure here loses nothing already written.
    if (!durable) return {};
    const int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
}

} // namespace platform
