#pragma once

#include "convert/ProgressCaption.h"

#include <QString>
#include <QStringList>

#include <functional>

struct RunSummary;

inline const QString NoFilesMessage = QStringLiteral("No files added.");
inline const QString PreparingCaption = QStringLiteral("Preparing, please wait...");
inline const QString StoppingCaption = QStringLiteral("Stopping, please wait...");
inline const QString RestingBarCaption = QStringLiteral("Progress Bar");
inline const QString StartConvertingText = QStringLiteral("Start Converting");
inline const QString StopConvertingText = QStringLiteral("Stop Converting");
inline const QString StopQuestion =
    QStringLiteral("Stop converting? Books already converted keep their PDFs.");

// The bar's caption while one input is converted.
QString ProcessingCaption(const QString &inputPath);

// One line of the not-converted list: CR LF, the input's path and its error detail.
QString NotConvertedEntry(const QString &inputPath, const QString &errorDetail);

// The not-converted list of a run, in the order of its inputs.
QString NotConvertedList(const RunSummary &summary);

// The message that ends a run: "Done." (or "Stopped.") alone, or followed by the list of the
// inputs that were not converted between "These files:" and "were not converted.".
QString FinalMessageText(const QString &notConvertedList, bool stopped = false);
