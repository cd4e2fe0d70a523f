#pragma once

#include "unzip/ZipExtractor.h"

#include <QString>
#include <vector>

// Extracts the planned entries on `threads` threads. The calling thread works with the caller's
// open archive and target folder (null when only testing); every other thread opens its own, as
// libzip handles must not be shared. The threads take the next entry from a shared counter, so
// large and small entries spread evenly. Used only when no event handler is attached: every
// question then gets its default answer, whichever thread asks, so the outcome equals that of a
// serial run. True when no entry failed. An exception thrown on a worker reaches the caller.
bool ExtractInParallel(ZipArchive &archive, TargetFolder *target,
                       const std::vector<PlannedEntry> &plan, const ExtractOptions &options,
                       int threads);

// Whether a parallel run writes exactly what a serial one would: false when two entries write the
// same path, or one writes a file (or link) where another needs a folder, as then the order of the
// entries decides the outcome.
bool CanExtractInParallel(const std::vector<PlannedEntry> &plan, const ExtractOptions &options);
