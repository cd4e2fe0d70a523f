#include "cli/StandardOutput.h"

#include <cerrno>
#include <fcntl.h>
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
            return errno;
        }
        next += written;
        left -= written;
    }
    return 0;
}
