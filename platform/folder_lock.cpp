#include "platform/folder_lock.h"

#include <cerrno>
#include <cstring>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#define BW_HAS_FLOCK 1
#endif

namespace bw {

FolderLock::~FolderLock() {
#ifdef BW_HAS_FLOCK
    if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor
#endif
}

FolderLock::Outcome FolderLock::take(const std::string& folder, std::string& error) {
#ifdef BW_HAS_FLOCK
    // The folder itself is locked, so no lock file is left behind and a folder the game may
    // only read can still be held. Not inherited by what the game starts (a web browser).
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return Outcome::unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        ::close(fd);
        error = std::strerror(why);
        return why == EWOULDBLOCK ? Outcome::busy : Outcome::unavailable;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    return Outcome::held;
#else
    (void)folder;
    error = "no folder locks on this system";
    return Outcome::unavailable;
#endif
}

}  // namespace bw
