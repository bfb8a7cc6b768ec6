// The store's writer: one thread that puts snapshots of the store on disk, so a save costs the
// main thread only the copy of a couple of kilobytes. Saves go out in the order they were asked;
// a snapshot still waiting when a newer one arrives is dropped for it (the file only ever needs
// the latest), so the file never goes back to an older store. Each write is the crash-safe
// sequence of the store (a file of its own name, fsync, rename over the store, fsync of the
// folder; a store in a throwaway folder, which nothing outlives, skips the two fsyncs). What went
// wrong is kept for the main thread, which reports it on the console.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

class StoreWriter {
public:
    using RenameFunction = std::function<int(const char* from, const char* to)>;

    StoreWriter() = default;
    // Finishes what was asked, then ends the thread.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Queues `bytes` to become `path` (in `directory`, created if missing); `rename` replaces
    // rename(2) when set; `durable` off skips the fsyncs. Starts the thread on first use.
    void write(std::string directory, std::string path, std::string bytes, RenameFunction rename,
               bool durable = true);
    // Waits until everything asked so far is on disk (or failed). Answers whether the latest
    // write succeeded.
    bool flush();
    // Whether the latest finished write failed (its snapshot is not on disk).
    bool lastFailed();
    // The failures not yet reported, each once (main thread: to the console).
    std::vector<std::string> takeProblems();

    // The crash-safe write itself, on the calling thread. Answers the problem, empty on success.
    static std::string writeFile(const std::string& directory, const std::string& path,
                                 const std::string& bytes, const RenameFunction& rename, bool durable = true);
    // Every byte to the file descriptor, through interrupted and partial writes; false on an error
    // (errno says which).
    static bool writeAll(int fd, const char* data, size_t size);

private:
    struct Job {
        std::string directory;
        std::string path;
        std::string bytes;
        RenameFunction rename;
        bool durable = true;
        uint64_t number = 0;
    };
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> pending_;
    uint64_t asked_ = 0;
    uint64_t done_ = 0;
    bool failed_ = false;
    bool stopping_ = false;
    std::vector<std::string> problems_;
    std::thread thread_;
};

} // namespace platform
