#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// How far a batch is while several books convert at once, as the window's bar and the command
// line's progress line both say it: how many are done of how many, and the names of those being
// converted, as many as `fits` lets the caption hold (the rest counted, the one left cut in the
// middle when even it does not fit). `extra` (the time left, say) ends it when there is room.
QString ParallelCaption(int done, int total, const QStringList &converting, const QString &extra,
                        const std::function<bool(const QString &)> &fits);
