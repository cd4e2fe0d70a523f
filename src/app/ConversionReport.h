#pragma once

#include "convert/progress/ProgressCaption.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

struct RunSummary;

inline QString NoFilesMessage()
{
    return QCoreApplication::translate("ConversionReport", "No files added.");
}
inline QString PreparingCaption()
{
    return QCoreApplication::translate("ConversionReport", "Preparing, please wait...");
}
inline QString StoppingCaption()
{
    return QCoreApplication::translate("ConversionReport", "Stopping, please wait...");
}
inline QString RestingBarCaption()
{
    return QCoreApplication::translate("ConversionReport", "Progress Bar");
}
inline QString StartConvertingText()
{
    return QCoreApplication::translate("ConversionReport", "Start Converting");
}
inline QString StopConvertingText()
{
    return QCoreApplication::translate("ConversionReport", "Stop Converting");
}
inline QString StopQuestion()
{
    return QCoreApplication::translate("ConversionReport",
                                       "Stop converting? Books already converted keep their PDFs.");
}

// An input as the bar's caption names it: its file name, on one line, kept left to right among
// words read right to left.
QString CaptionBookName(const QString &inputPath);

// The bar's caption while one input is converted: its file name, on one line.
QString ProcessingCaption(const QString &inputPath);

// One line of the not-converted list: CR LF, the input's path and its error detail, each with
// its control characters written as PrintableInLine writes them.
QString NotConvertedEntry(const QString &inputPath, const QString &errorDetail);

// The not-converted list of a run, in the order of its inputs.
QString NotConvertedList(const RunSummary &summary);

// The message that ends a run: "Done." (or "Stopped.") alone, or followed by the list of the
// inputs that were not converted between "These files:" and "were not converted.".
QString FinalMessageText(const QString &notConvertedList, bool stopped = false);
