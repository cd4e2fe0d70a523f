#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A stand-in for the e-book converter (the script stand-in-converter), for tests that need a
// converter that succeeds, fails, hangs or is slow on cue. It is a shell script; each "book" is a
// small shell snippet that sets what the stand-in does with it:
//   SLEEP     seconds to wait before the end (default 0)
//   RESULT    pdf (a whole PDF, the default), fail (an error line, exit 1), half (half a PDF,
//             exit 1), hang (never ends, writes nothing), spin (never ends, busy CPU), stubborn
//             (never ends and ignores the request to end), trickle (writes its log for TRICKLE
//             seconds, then a whole PDF)
//   TEXT      a line the PDF holds
// It records in its folder every start ("started": the input path per line), the number of
// copies running at each start ("counts") and every process it starts ("pids").
// Install it by pointing QUIREMILL_EBOOK_CONVERT at path() (the program's launcher honours it).
class StandInConverter
{
public:
    StandInConverter();
    ~StandInConverter();

    QString path() const { return m_dir.filePath(QStringLiteral("ebook-convert")); }
    // Sets QUIREMILL_EBOOK_CONVERT for this process and its children, until destruction.
    void install();

    // Writes a book for the stand-in at `path` (folders made as needed) and returns the path.
    // `commands`, shell lines, run once the stand-in has read the book, before it goes on.
    static QString writeBook(const QString &path, const QString &result = QStringLiteral("pdf"),
                             double sleepSeconds = 0, const QString &text = QString(),
                             const QString &commands = QString());

    QStringList started() const;
    int mostAtOnce() const;
    QList<qint64> processIds() const;

private:
    QTemporaryDir m_dir;
};

// Writes `script` at `path` as a converter its owner may run: a test's own, simpler than the
// stand-in. The path, or nothing when it cannot be written.
QString WriteConverterScript(const QString &path, const QByteArray &script);

// Points QUIREMILL_EBOOK_CONVERT at `path` until destruction, however the test leaves, so that no
// later test of the same program meets this converter.
class ConverterOverride
{
public:
    explicit ConverterOverride(const QString &path);
    ~ConverterOverride();
    ConverterOverride(const ConverterOverride &) = delete;
    ConverterOverride &operator=(const ConverterOverride &) = delete;
};

// The lines of a file, empty ones left out, as a stand-in records them; none when it cannot be
// read.
QStringList LinesOf(const QString &path);

// A whole, small PDF as the stand-in writes it; holds `text` in a comment.
QByteArray StandInPdf(const QString &text = QString());
