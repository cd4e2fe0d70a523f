#include "base/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace
{

int PipeEnds[2] = {-1, -1};
// What each signal's handling was before this program's own, restored at the end.
struct sigaction Previous[NSIG] = {};
// The signals ignored at start, once noted.
std::atomic<bool> StartNoted{false};
bool IgnoredAtStart[NSIG] = {};
std::atomic<bool> Cancelled{false};
std::atomic<int> FirstSignal{0};

static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "the signal handler may only touch lock-free atomics");

extern "C" void onTerminationSignal(int signalNumber)
{
    const int savedErrno = errno;
    int none = 0;
    FirstSignal.compare_exchange_strong(none, signalNumber);
    Cancelled.store(true);
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(PipeEnds[1], &byte, 1);
    errno = savedErrno;
}

bool ignoredNow(int signalNumber)
{
    struct sigaction current = {};
    return ::sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

} // namespace

QList<int> TerminationSignals::commandLineSignals()
{
    // SIGPIPE too: when the reader of the JSON lines goes away, the run ends in the same order
    // rather than dying in the middle and leaving its converters running.
    return {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};
}

QList<int> TerminationSignals::windowSignals()
{
    return {SIGINT, SIGTERM, SIGHUP};
}

void TerminationSignals::noteStartingDispositions()
{
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber)
        IgnoredAtStart[signalNumber] = ignoredNow(signalNumber);
    StartNoted.store(true);
}

bool TerminationSignals::ignoredAtStart(int signalNumber)
{
    if (signalNumber <= 0 || signalNumber >= NSIG)
        return false;
    return StartNoted.load() ? IgnoredAtStart[signalNumber] : ignoredNow(signalNumber);
}

TerminationSignals::TerminationSignals(const QList<int> &signalNumbers, QObject *parent)
    : QObject(parent)
{
    // Close-on-exec, so no converter inherits the pipe; non-blocking, so a full pipe never stalls
    // the handler.
    if (::pipe2(PipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        PipeEnds[0] = PipeEnds[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(PipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : signalNumbers) {
        // Whoever started the program asked for it to go on regardless of this signal.
        if (ignoredAtStart(signalNumber))
            continue;
        if (::sigaction(signalNumber, &action, &Previous[signalNumber]) == 0)
            m_handled.append(signalNumber);
    }
}

TerminationSignals::~TerminationSignals()
{
    for (const int signalNumber : std::as_const(m_handled))
        ::sigaction(signalNumber, &Previous[signalNumber], nullptr);
    delete m_notifier;
    for (int &end : PipeEnds) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
    Cancelled.store(false);
    FirstSignal.store(0);
}

const std::atomic<bool> *TerminationSignals::cancelled()
{
    return &Cancelled;
}

int TerminationSignals::received()
{
    return FirstSignal.load();
}

void TerminationSignals::readPipe()
{
    unsigned char bytes[16];
    while (::read(PipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    if (const int signalNumber = FirstSignal.load())
        emit arrived(signalNumber);
}
