#pragma once

#include "unzip/ZipExtractor.h"

#include <QString>
#include <vector>

// Extracts the planned entries on `threads` threads, each with its own libzip handle and its own
// view of the target folder; the threads take the next entry from a shared counter, so large and
// small entries spread evenly. Used only when no event handler is attached: every question then
// gets its default answer, whichever thread asks, so the outcome equals that of a serial run.
// True when no entry failed. An exception thrown on a worker reaches the caller.
bool ExtractInParallel(const QString &archivePath, const QString &targetFolder,
                       const std::vector<PlannedEntry> &plan, const ExtractOptions &options,
                       int threads);
