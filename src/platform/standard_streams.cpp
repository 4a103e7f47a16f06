// StandardStreams: descriptors 0, 1 and 2 held from the start of the program.
#include "platform/standard_streams.h"

#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace {

bool isOpen(int fd)
{
    return fcntl(fd, F_GETFD) != -1;
}

// `fd` on /dev/null, opened with `flags`.
void holdOnNull(int fd, int flags)
{
    const int null = open("/dev/null", flags);
    if (null < 0)
        return;
    if (null != fd) {
        dup2(null, fd);
        close(null);
    }
}

} // namespace

void StandardStreams::hold()
{
    // The output streams first: with all three closed, their /dev/null opens as 0 and is
    // moved onto 1 or 2; then 0 gets its own, read-only.
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO})
        if (!isOpen(fd))
            holdOnNull(fd, O_WRONLY);
    holdOnNull(STDIN_FILENO, O_RDONLY);
}
