#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A sheet as width by height in millimetres, portrait as the locale describes it.
struct PaperMillimetres {
    double width = 0;
    double height = 0;
};

// The names the converter accepts for --paper-size, in its own lower-case spelling.
QStringList ConverterPaperSizeNames();

// The converter's spelling of a paper name given in any case and with surrounding blanks, or an
// empty string when the converter does not know it.
QString ConverterPaperSizeName(const QString &text);

// A converter's paper name as people write it: "A4", "Letter".
QString PaperTitle(const QString &name);

// A length in millimetres as the user reads it: "4", "5.9" or "5,9" as the locale writes it.
QString ShownMillimetres(double value);
// A sheet's size as the user reads it: "210 × 297 mm".
QString PaperSizeText(const PaperMillimetres &size);

// The size the converter gives a sheet of that name (its own spelling), or nothing.
std::optional<PaperMillimetres> ConverterPaperSize(const QString &name);

// The converter's named size whose sides both match the paper within a millimetre, or an empty
// string when none does.
QString ConverterPaperSizeMatching(const PaperMillimetres &paper);

// The paper of the LC_PAPER locale category (LC_ALL, LC_PAPER, LANG, and LOCPATH honoured), read
// without touching the process's own locale; nothing where it cannot be read.
std::optional<PaperMillimetres> LocalePaperSize();

// The name to pass as --paper-size for the stored setting: a known name as the converter spells
// it; otherwise (missing, "auto" or anything unknown) the size matching the locale's paper. Empty
// leaves the converter's own default in force.
QString PaperSizeNameFor(const QString &settingValue,
                         const std::optional<PaperMillimetres> &localePaper);
