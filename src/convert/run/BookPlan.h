#pragma once

#include "base/FolderHandle.h"
#include "base/GuardedSteps.h"
#include "base/ListedBook.h"
#include "convert/book/Reasons.h"
#include "convert/output/OutputLocation.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

// Where each book's PDF goes, asked as the book is named.
using OutputRule = std::function<OutputChoice()>;

// What each book of a run becomes before any converter starts: which books repeat an earlier
// one's path, the PDF each is given (its name, and its kept sub-folder when the folder tree is
// kept), whether that PDF is already up to date, and whether the book may start at all. Books
// are named in the run's order whatever order they start in, so the same list always gives the
// same names. It makes the kept sub-folders it needs and holds them until releaseFolders().
class BookPlan
{
public:
    // `report` takes the failed statements; `stillWanted` says whether the run that asked is still
    // the one going on, since a report may end it.
    BookPlan(const QList<ListedBook> &books, OutputRule outputRule, bool keepFolderTree,
             PdfNaming naming, StepFailureReport report, std::function<bool()> stillWanted);

    int size() const { return static_cast<int>(m_books.size()); }
    const QString &input(int index) const { return m_books[index].path; }
    // The first book of the run with the same file as the book at `index` (itself when none came
    // before); a repeat is converted once, with its first.
    int firstOf(int index) const { return m_firstIndex[index]; }
    bool isRepeat(int index) const { return m_firstIndex[index] != index; }

    // Names every book up to `index`, in the run's order. The output rule is asked once a book.
    void nameUpTo(int index);
    // The PDF the book at `index` is given, once named (its first's for a repeat); empty when it
    // has none.
    QString givenPath(int index) const { return m_naming[m_firstIndex[index]].given; }
    // Whether the book's PDF is already there and up to date for it, made with the options
    // `layoutKey` stands for: at the name it was given, or at a numbered name beside it that it
    // took in an earlier run because another book's PDF held that name (then its name now).
    bool isUpToDate(int index, const QByteArray &layoutKey);

    // Why the book at `index` may not start, with the PDF path its outcome names; nothing when
    // it may, and then `outputFolder` gets the folder its PDF goes into, held open below the
    // output folder as the run made it (a link put in the place of a level since stops the
    // book). It is named first. `notPrepared`: why the converter could not be prepared, if so.
    // A book that may start holds its folder until releaseFolderOf(): a locked empty file of the
    // run's own in it (a holder) keeps another run ending meanwhile from removing the folder, and
    // one sweeping it from taking the run for dead; a kept sub-folder another run took away
    // since the book was named is made again.
    struct Refusal {
        Reason reason;
        QString outputPath;
    };
    std::optional<Refusal> checkBeforeStart(int index, const Wording &notPrepared,
                                            std::shared_ptr<const FolderHandle> *outputFolder);
    // What the book at `index` asked for and the room its folder has for a name, for the next
    // free name should its PDF not take the one it was given.
    QString requestedPath(int index) const { return m_naming[index].output; }
    int nameMax(int index) const { return m_naming[index].nameMax; }
    // The next free name for `outputPath`, taken; empty when none fits.
    QString takeName(const QString &outputPath, int nameMax)
    {
        return m_names.take(outputPath, nameMax);
    }

    // Lets go of the folder the book at `index` wrote its PDF into (see checkBeforeStart).
    void releaseFolderOf(int index);
    // Takes the run's holders out of the folders it writes into, then removes the kept
    // sub-folders it made that no PDF went into.
    void releaseFolders();

private:
    // The PDF each book asked for, the room its folder has for a name, and the path it was given
    // (or why none could be: its kept sub-folder could not be made). Into an output folder,
    // `root` is that folder and `below` the kept sub-folder, if any.
    struct Naming {
        QString output;
        int nameMax = 0;
        QString given;
        std::optional<Reason> failure;
        QString root;
        QString below;
    };
    void name(int book);
    // The folder the book's PDF goes into, opened below its output folder as the run holds it,
    // one level at a time; `error` gets why not.
    std::shared_ptr<const FolderHandle> heldFolderOf(const Naming &naming, int *error = nullptr);
    // Holds the folder of the book at `index` (see checkBeforeStart): 0, or why its kept
    // sub-folder cannot be made, with the levels down to the one that failed.
    int holdFolderOf(int index, QString *stoppedAt);

    QList<ListedBook> m_books;
    OutputRule m_outputRule;
    bool m_keepFolderTree = false;
    PdfNaming m_pdfNaming = PdfNaming::File;
    StepFailureReport m_report;
    std::function<bool()> m_stillWanted;
    QList<int> m_firstIndex;
    QList<Naming> m_naming;
    int m_named = 0;
    OutputNames m_names;
    // The output folders, held open from the moment the run first names a book into them.
    QHash<QString, std::shared_ptr<const FolderHandle>> m_roots;
    // The folders cleared of the temporary PDFs of killed runs.
    QSet<QString> m_swept;
    // The kept sub-folders made, by the output folder they were made below.
    QHash<QString, QStringList> m_madeFolders;
    // The folders books are converting into, by their path, with the run's holder in each and
    // how many books hold it; and the folder each such book holds.
    struct FolderHold {
        KeptFolderHolder holder;
        int books = 0;
    };
    std::map<QString, FolderHold> m_holds;
    QHash<int, QString> m_heldBy;
    QString m_holderName;
};
