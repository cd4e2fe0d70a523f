#pragma once

#include "convert/output/RunLeftovers.h"

#include <QProcess>

// The identity of a run on this machine whose process has ended, so that its id names no process
// now (until the id is reused): what a killed run leaves in the names of its files.
inline RunIdentity EndedRunIdentity()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForFinished();
    RunIdentity identity = ThisRunIdentity();
    identity.processId = process.processId() > 0 ? process.processId() : 999999;
    identity.startTicks = 1;
    return identity;
}
