#include "convert/run/BookPlan.h"

#include "base/FilePaths.h"
#include "convert/output/OutputPlacement.h"
#include "convert/output/PdfRecord.h"
#include "convert/output/RunLeftovers.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace
{

QString inputKey(const QString &input)
{
    return QDir::cleanPath(QFileInfo(input).absoluteFilePath());
}

QStringList pathsOf(const QList<ListedBook> &books)
{
    QStringList paths;
    paths.reserve(books.size());
    for (const ListedBook &book : books)
        paths.append(book.path);
    return paths;
}

} // namespace

BookPlan::BookPlan(const QList<ListedBook> &books, OutputRule outputRule, bool keepFolderTree,
                   PdfNaming naming, StepFailureReport report, std::function<bool()> stillWanted)
    : m_books(books), m_outputRule(std::move(outputRule)), m_keepFolderTree(keepFolderTree),
      m_pdfNaming(naming), m_report(std::move(report)), m_stillWanted(std::move(stillWanted)),
      m_firstIndex(books.size()), m_naming(books.size()), m_names(pathsOf(books)),
      // Named as a temporary PDF of this run, so that a run killed before removing its holders
      // has them cleared with its other leftovers.
      m_holderName(QStringLiteral(".quiremill-") + TemporaryPdfTag() + QStringLiteral(".pdf"))
{
    QHash<QString, int> seen;
    for (int i = 0; i < books.size(); ++i) {
        const QString key = inputKey(books[i].path);
        m_firstIndex[i] = seen.value(key, i);
        seen.insert(key, m_firstIndex[i]);
    }
}

void BookPlan::nameUpTo(int index)
{
    for (; m_named <= index && m_stillWanted(); ++m_named) {
        // A repeat takes no name: it shares the outcome of the first of its path.
        if (!isRepeat(m_named))
            name(m_named);
    }
}

void BookPlan::name(int book)
{
    Naming &naming = m_naming[book];
    GuardedSteps steps(m_report);
    // The output choice is read afresh for every book, so a change during the run counts.
    const ListedBook &listed = m_books[book];
    OutputChoice choice;
    steps.step(156, [&] {
        choice = m_outputRule();
        naming.output = OutputPathFor(listed, choice, m_keepFolderTree, m_pdfNaming);
    });
    if (!m_stillWanted())
        return;
    // The sub-folder is made before the name is given: names are told apart by their folder as
    // the disk knows it.
    const QString below = choice.intoFolder && m_keepFolderTree ? KeptSubFolder(listed) : QString();
    if (!below.isEmpty()) {
        QString stoppedAt;
        if (const int error = MakeKeptSubFolder(choice.folderText, below, &stoppedAt,
                                                &m_madeFolders[choice.folderText]);
            error != 0) {
            naming.failure = KeptFolderReason(
                QDir::cleanPath(choice.folderText + QLatin1Char('/') + stoppedAt), error);
            return;
        }
    }
    if (choice.intoFolder) {
        naming.root = choice.folderText;
        naming.below = below;
    }
    // The first book of the run that goes into a folder clears the temporary PDFs that runs
    // killed meanwhile left there, in that folder as it is reached from the output folder.
    if (const QString folder = FolderOf(naming.output, QLatin1Char('/'));
        !folder.isEmpty() && !m_swept.contains(folder)) {
        m_swept.insert(folder);
        if (const auto held = heldFolderOf(naming); held->isOpen())
            RemoveDeadRunsTemporaryPdfs(held->descriptor());
    }
    naming.nameMax =
        NameMaxFor(FolderOf(QFileInfo(naming.output).absoluteFilePath(), QLatin1Char('/')));
    naming.given = m_names.take(naming.output, naming.nameMax);
}

bool BookPlan::isUpToDate(int index, const QByteArray &layoutKey)
{
    nameUpTo(index);
    Naming &naming = m_naming[firstOf(index)];
    const QString &book = input(firstOf(index));
    if (naming.given.isEmpty())
        return false;
    if (PdfIsUpToDate(naming.given, book, layoutKey))
        return true;
    // Another book's PDF at the name sent this book's to the next free name when it was placed:
    // the numbered names this run has not given out, as far as other books' PDFs hold them.
    // They all lie in the folder of the name it was given.
    const FolderHandle folder = FolderHandle::open(FolderOf(naming.given, QLatin1Char('/')));
    const QByteArray origin = OriginOf(book);
    QString holder = naming.given;
    for (const QString &candidate : m_names.freeNames(naming.output, naming.nameMax, 100)) {
        const PdfRecord record =
            ReadPdfRecordAt(folder.descriptor(), FileNameOf(holder, QLatin1Char('/')));
        if (record.kind != PdfRecord::Kind::Found || record.origin.isEmpty() ||
            record.origin == origin)
            return false;
        if (PdfIsUpToDate(candidate, book, layoutKey) &&
            m_names.take(candidate, naming.nameMax) == candidate) {
            naming.given = candidate;
            return true;
        }
        holder = candidate;
    }
    return false;
}

std::shared_ptr<const FolderHandle> BookPlan::heldFolderOf(const Naming &naming, int *error)
{
    if (naming.root.isEmpty())
        return std::make_shared<const FolderHandle>(
            FolderHandle::open(FolderOf(naming.output, QLatin1Char('/')), error));
    std::shared_ptr<const FolderHandle> &root = m_roots[naming.root];
    if (!root)
        root = std::make_shared<const FolderHandle>(FolderHandle::open(naming.root));
    if (naming.below.isEmpty()) {
        if (error)
            *error = root->isOpen() ? 0 : ENOENT;
        return root;
    }
    return std::make_shared<const FolderHandle>(root->openBelow(naming.below, error));
}

std::optional<BookPlan::Refusal>
BookPlan::checkBeforeStart(int index, const Wording &notPrepared,
                           std::shared_ptr<const FolderHandle> *outputFolder)
{
    const QString &book = input(index);
    // A book moved or deleted since it was listed: the converter would only end with a status.
    if (!QFileInfo::exists(book))
        return Refusal{NoSuchFileReason(), QString()};
    // A named pipe would hold the converter until something writes to it; a device or socket is
    // no book either.
    if (IsNonRegularFile(book))
        return Refusal{NotRegularFileReason(), QString()};
    // The converter would only say that it could not read a header.
    if (IsEmptyRegularFile(book))
        return Refusal{EmptyFileReason(), QString()};
    // Nor would it say in words that it may not read the book, only with what status it ended.
    if (const int error = FileReadError(book))
        return Refusal{UnreadableFileReason(error), QString()};
    if (!notPrepared.text.isEmpty())
        return Refusal{NotPreparedReason(notPrepared), QString()};

    nameUpTo(index);
    const Naming &naming = m_naming[index];
    if (naming.failure)
        return Refusal{*naming.failure, naming.output};
    if (naming.given.isEmpty())
        return Refusal{NameTooLongReason(naming.output, naming.nameMax), naming.output};
    // A folder that takes no new file would fail the book only once the converter has done all
    // its work, and in words about a hidden temporary file. A PDF already there and up to date
    // never comes here.
    if (const QString folder = QFileInfo(naming.given).absolutePath();
        const int error = FolderWriteError(folder))
        return Refusal{FolderNotWritableReason(folder, error), naming.given};
    // A memory card's file system refuses names with ":" or "?": the converter would fail only at
    // the end of its work, and in words about a hidden file. A file of ours under the name the
    // converter is to write, with the book's characters in it, is made and removed to know.
    if (const int error =
            NewFileError(TemporaryOutputPath(naming.given, TemporaryPdfTag(), naming.nameMax));
        error == EINVAL || error == EILSEQ)
        return Refusal{NameRefusedReason(naming.given), naming.given};
    if (QString stoppedAt; const int error = holdFolderOf(index, &stoppedAt))
        return Refusal{
            KeptFolderReason(QDir::cleanPath(naming.root + QLatin1Char('/') + stoppedAt), error),
            naming.given};
    // The PDF's folder as it was made: a link put in the place of a level since stops the book.
    int folderError = 0;
    std::shared_ptr<const FolderHandle> held = heldFolderOf(naming, &folderError);
    if (!held->isOpen() && !naming.below.isEmpty()) {
        releaseFolderOf(index);
        return Refusal{
            KeptFolderReason(QDir::cleanPath(naming.root + QLatin1Char('/') + naming.below),
                             folderError),
            naming.given};
    }
    if (outputFolder)
        *outputFolder = std::move(held);
    return std::nullopt;
}

int BookPlan::holdFolderOf(int index, QString *stoppedAt)
{
    const Naming &naming = m_naming[index];
    // Into an output folder, that folder and the kept sub-folder below it; beside the book, its
    // own folder.
    const QString outputFolder =
        naming.root.isEmpty()
            ? FolderOf(QFileInfo(naming.output).absoluteFilePath(), QLatin1Char('/'))
            : naming.root;
    if (outputFolder.isEmpty())
        return 0;
    const QString key = QDir::cleanPath(outputFolder + QLatin1Char('/') + naming.below);
    FolderHold &hold = m_holds[key];
    if (hold.books == 0) {
        // Without a holder (a full disk, say) the book still converts: its PDF meets the trouble
        // and reports it. Only a kept sub-folder that cannot be made again fails it here.
        const bool kept = !naming.below.isEmpty();
        if (const int error = MakeKeptSubFolder(outputFolder, naming.below, stoppedAt,
                                                kept ? &m_madeFolders[outputFolder] : nullptr,
                                                m_holderName, &hold.holder);
            error != 0) {
            m_holds.erase(key);
            return kept ? error : 0;
        }
    }
    ++hold.books;
    m_heldBy.insert(index, key);
    return 0;
}

void BookPlan::releaseFolderOf(int index)
{
    const auto heldBy = m_heldBy.constFind(index);
    if (heldBy == m_heldBy.constEnd())
        return;
    const auto hold = m_holds.find(*heldBy);
    m_heldBy.erase(heldBy);
    if (hold == m_holds.end() || --hold->second.books > 0)
        return;
    // Taken away while still locked, so that no sweeping run takes the run for dead meanwhile.
    RemoveKeptFolderHolder(hold->second.holder, m_holderName);
    m_holds.erase(hold);
}

void BookPlan::releaseFolders()
{
    for (const auto &[key, hold] : m_holds)
        RemoveKeptFolderHolder(hold.holder, m_holderName);
    m_holds.clear();
    m_heldBy.clear();
    for (auto made = m_madeFolders.cbegin(); made != m_madeFolders.cend(); ++made)
        RemoveEmptyMadeFolders(made.key(), made.value());
    m_madeFolders.clear();
    m_roots.clear();
}
