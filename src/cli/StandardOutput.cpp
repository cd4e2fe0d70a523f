#include "cli/StandardOutput.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace
{

bool OutputClosedAtStart = false;

} // namespace

void ReserveStandardStreams()
{
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (stream == STDOUT_FILENO)
            OutputClosedAtStart = true;
        // The lowest free number is this one.
        const int placeholder = ::open("/dev/null", O_RDWR);
        if (placeholder >= 0 && placeholder != stream)
            ::close(placeholder);
    }
}

int WriteToStandardOutput(const QByteArray &bytes)
{
    if (OutputClosedAtStart)
        return EBADF;
    const char *next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            // A non-blocking pipe whose reader is busy: wait until it takes more. Its flags belong
            // to the parent's end too, so they are left as they are.
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd ready = {STDOUT_FILENO, POLLOUT, 0};
                if (::poll(&ready, 1, -1) < 0 && errno != EINTR)
                    return errno;
                continue;
            }
            return errno;
        }
        next += written;
        left -= written;
    }
    return 0;
}
