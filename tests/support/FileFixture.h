#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Files as the end-to-end tests set them up before a run and look at them afterwards.

// Copies `source` to `target`, making its folder and replacing what is there; returns the target,
// or an empty string when the copy failed.
QString copyFile(const QString &source, const QString &target);

// A file's bytes; empty when it cannot be read.
QByteArray readFile(const QString &path);

// Every file and folder below `folder`, hidden ones included.
QStringList entriesBelow(const QString &folder);

// The hidden files in `folder` a converter writes to before its result replaces the PDF.
QStringList temporaryOutputsIn(const QString &folder);
