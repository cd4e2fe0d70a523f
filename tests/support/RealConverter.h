#pragma once

#include <QString>
#include <QStringList>

// The outside tools the end-to-end tests use: the real converter and pdftotext.

struct ConverterResult {
    bool finished = false;
    int exitCode = -1;
    QString output; // standard output and standard error together
};

// Runs ebook-convert with the arguments, as root too (its browser engine then needs no sandbox).
ConverterResult RunConverter(const QStringList &arguments);

// The text pdftotext finds in a PDF, line breaks turned into spaces; empty when it fails.
QString PdfText(const QString &pdf);
