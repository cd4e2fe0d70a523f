#pragma once

#include <QString>

inline const QString NoFilesMessage = QStringLiteral("No files added.");
inline const QString PreparingCaption = QStringLiteral("Preparing, please wait...");
inline const QString RestingBarCaption = QStringLiteral("Progress Bar");

// The bar's caption while one input is converted.
QString ProcessingCaption(const QString &inputPath);

// One line of the not-converted list: CR LF, the input's path and its error detail.
QString NotConvertedEntry(const QString &inputPath, const QString &errorDetail);

// The message that ends a run: "Done." alone, or followed by the list of the inputs that were not
// converted between "These files:" and "were not converted.".
QString FinalMessageText(const QString &notConvertedList);
