// Texts whose translations below break what a translator must keep: check-translations must name
// each of them.
#include <QCoreApplication>

QString samples(int books)
{
    return QCoreApplication::translate("Sample", "--output needs a folder") +
           QCoreApplication::translate("Sample", "QUIREMILL_EBOOK_CONVERT names %1") +
           QCoreApplication::translate("Sample", "about %n minute(s) left", nullptr, books) +
           QCoreApplication::translate("Sample", "Processing: %1");
}
