#pragma once

#include <QByteArray>

// Where "quiremill convert" writes its results (the --json lines, the help): standard output,
// written directly so that every failure is seen.

// Called first thing in main(): each of standard input, output and error that was closed when the
// program started is opened on /dev/null, so that no file the program opens later takes its
// number (and receives the results); a standard output closed at start is remembered as such.
void ReserveStandardStreams();

// Writes all of `bytes` to standard output, waiting while a non-blocking standard output is full
// (its reader pausing) rather than taking that for an error. Returns 0 when they were written, else
// the error number: ENOSPC for a full disk, EPIPE when the reader went away and SIGPIPE is ignored,
// EBADF when standard output was closed at start.
int WriteToStandardOutput(const QByteArray &bytes);
