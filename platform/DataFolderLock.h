// An exclusive lock on the game's data folder, held for as long as a game runs on it, so that two
// games never save over each other's store. It is flock(2) on the folder itself: nothing is
// created in the folder, and the system lets go of the lock when the process ends however it
// ends. A second lock on a locked folder (from another process, or another object of this one)
// is refused at once; nothing waits.
#pragma once

#include <string>

namespace platform {

class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock() { unlock(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock on `directory` (which must exist); false, with `problem` saying why, when
    // another game holds it or the folder cannot be opened.
    bool lock(const std::string& directory, std::string& problem);
    void unlock();
    bool isLocked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace platform
