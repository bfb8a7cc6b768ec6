// The data folder's lock: an open descriptor of the folder with an exclusive, non-blocking flock.
#include "platform/DataFolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

bool DataFolderLock::lock(const std::string& directory, std::string& problem) {
    unlock();
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        problem = "the data folder " + directory + " cannot be opened (" + std::strerror(errno) + ")";
        return false;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int saved = errno;
        ::close(fd);
        problem = saved == EWOULDBLOCK
                      ? "another Wobblecork is already running on the data folder " + directory +
                            "; close it first (two games on one folder would save over each other)"
                      : "the data folder " + directory + " cannot be locked (" + std::strerror(saved) + ")";
        return false;
    }
    fd_ = fd;
    return true;
}

void DataFolderLock::unlock() {
    if (fd_ < 0) return;
    ::close(fd_); // closing the last descriptor lets go of the lock
    fd_ = -1;
}

} // namespace platform
