/*
 * Drives the real external tools for tests: ebook-convert to make books from generated HTML and to
 * provoke its error output, and pdftotext and pdfinfo to read PDFs back. RunConverter is the
 * single path to the converter, with merged output channels and a two-minute wait. MakeBook and
 * MakeChapterBook write an HTML page next to the target and convert it, returning an empty string
 * on any failure. The PdfPages checks work on page texts split as PdfPageTexts splits them, one
 * string per page.
 */
#include "RealConverter.h"

#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <algorithm>

ConverterResult RunConverter(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The flag is added only when the caller's environment does not already set the variable, so a
    // value given from outside wins.
    if (!environment.contains(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS")))
        environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
                           QStringLiteral("--no-sandbox"));
    process.setProcessEnvironment(environment);
    // Merged channels let callers search one text for error lines, whichever stream the converter
    // wrote to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("ebook-convert"), arguments);
    ConverterResult result;
    result.finished = process.waitForFinished(120000);
    result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

QString MakeBook(const QString &folder, const QString &name, const QStringList &paragraphs,
                 const QString &format)
{
    QString body;
    for (const QString &paragraph : paragraphs)
        body += QStringLiteral("<p>%1</p>").arg(paragraph);
    const QString html = folder + QLatin1Char('/') + name + QStringLiteral(".html");
    QFile page(html);
    if (!page.open(QIODevice::WriteOnly) ||
        page.write(QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1>%2"
                                  "</body></html>")
                       .arg(name, body)
                       .toUtf8()) < 0)
        return QString();
    page.close();
    // The book's format follows the extension made from `format`; for example, "epub" gives
    // name.epub.
    const QString book = folder + QLatin1Char('/') + name + QLatin1Char('.') + format;
    const ConverterResult result = RunConverter({html, book});
    if (!result.finished || result.exitCode != 0 || !QFile::exists(book)) {
        // The converter's whole output goes to the test log, to show why no book was made.
        qWarning() << result.output;
        return QString();
    }
    return book;
}

QString MakeChapterBook(const QString &folder, const QString &name, const QStringList &chapters,
                        const QString &paragraph, int paragraphs)
{
    QString body;
    for (const QString &chapter : chapters) {
        // Each heading forces a page break, so every chapter begins on a page of its own.
        body += QStringLiteral("<h1 style=\"page-break-before: always\">%1</h1>").arg(chapter);
        for (int i = 0; i < paragraphs; ++i)
            body += QStringLiteral("<p>%1</p>").arg(paragraph);
    }
    const QString html = folder + QLatin1Char('/') + name + QStringLiteral(".html");
    QFile page(html);
    if (!page.open(QIODevice::WriteOnly) ||
        page.write(QStringLiteral("<html><head><title>%1</title></head><body>%2</body></html>")
                       .arg(name, body)
                       .toUtf8()) < 0)
        return QString();
    page.close();
    const QString book = folder + QLatin1Char('/') + name + QStringLiteral(".azw3");
    // The option keeps the converter from inserting its own table of contents into the book.
    const ConverterResult result = RunConverter({html, book, QStringLiteral("--no-inline-toc")});
    if (!result.finished || result.exitCode != 0 || !QFile::exists(book)) {
        qWarning() << result.output;
        return QString();
    }
    return book;
}

QString ConvertersOwnErrorLine(const QString &input, const QString &scratch)
{
    const ConverterResult result = RunConverter({input, scratch + QStringLiteral("/x.pdf")});
    QString found;
    // Keeps the last line that mentions "error" in any case; if two lines do, the second one is
    // returned.
    for (const QString &line : result.output.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("error"), Qt::CaseInsensitive))
            found = line.trimmed();
    }
    // A converter that timed out yields an empty string, even if a line was found.
    return result.finished ? found : QString();
}

QString PdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    // Lines are broken where the page breaks them; compare running text.
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

std::optional<QSizeF> PdfPageSize(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return std::nullopt;
    // "Page size:       594.96 x 841.92 pts (A4)"
    static const QRegularExpression pageSize(
        QStringLiteral("^Page size:\\s+([0-9.]+) x ([0-9.]+) pts"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match =
        pageSize.match(QString::fromUtf8(process.readAllStandardOutput()));
    if (!match.hasMatch())
        return std::nullopt;
    // Only the first "Page size" line in the output is used, since match stops there.
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

QStringList PdfPageTexts(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    // Splits on form feeds, which pdftotext writes between pages.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    // pdftotext ends the last page with a form feed too.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

int PdfPages::mostWordsOnAPage() const
{
    qsizetype most = 0;
    for (const QString &page : texts)
        most = std::max(
            most,
            page.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size());
    return static_cast<int>(most);
}

bool PdfPages::numberedAtTheFoot() const
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QStringList lines = texts[i].trimmed().split(QLatin1Char('\n'));
        // Page i must end with the number i + 1; for example, the first page's last non-blank line
        // must read 1.
        if (lines.last().trimmed() != QString::number(i + 1))
            return false;
    }
    // With no pages the loop checks nothing, so an empty list counts as not numbered.
    return !texts.isEmpty();
}

bool PdfPages::lastPageListsChapters(const QStringList &chapters) const
{
    // Needs at least one content page besides the last page, which holds the list.
    if (texts.size() < 2)
        return false;
    const QString last = texts.last();
    for (const QString &chapter : chapters) {
        // The page the chapter starts on, before the list.
        qsizetype start = -1;
        // Searches every page before the last for the first one that names the chapter; index 0
        // counts as page 1.
        for (qsizetype i = 0; i + 1 < texts.size() && start < 0; ++i) {
            if (texts[i].contains(chapter))
                start = i + 1;
        }
        const QRegularExpressionMatch entry =
            QRegularExpression(QRegularExpression::escape(chapter) + QStringLiteral("\\s+(\\d+)"))
                .match(last);
        // Every chapter must be both found in the text and listed with that page number, or the
        // whole check fails.
        if (start < 0 || !entry.hasMatch() || entry.captured(1).toInt() != start)
            return false;
    }
    return true;
}
