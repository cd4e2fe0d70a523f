#include "app/BookStates.h"

#include "base/Translations.h"

#include <QCoreApplication>
#include <QHash>
#include <QTextDocument>
#include <QTreeWidgetItem>

namespace
{

// The status lives in the entry's first column beside its text.
constexpr int StateRole = Qt::UserRole + 10;
constexpr int DetailRole = Qt::UserRole + 11;

QString iconFile(BookState state)
{
    switch (state) {
    case BookState::Waiting:
        return QStringLiteral(":/states/waiting.svg");
    case BookState::Converting:
        return QStringLiteral(":/states/converting.svg");
    case BookState::Converted:
        return QStringLiteral(":/states/converted.svg");
    case BookState::NotConverted:
        return QStringLiteral(":/states/not-converted.svg");
    case BookState::UpToDate:
        return QStringLiteral(":/states/up-to-date.svg");
    case BookState::None:
        break;
    }
    return QString();
}

} // namespace

QString BookStatusText(const BookStatus &status)
{
    switch (status.state) {
    case BookState::Waiting:
        return QCoreApplication::translate("BookStates", "Waiting");
    case BookState::Converting:
        return QCoreApplication::translate("BookStates", "Converting");
    case BookState::Converted:
        return QCoreApplication::translate("BookStates", "Converted: %1")
            .arg(PathAmongWords(status.detail));
    case BookState::NotConverted:
        return status.detail.isEmpty()
                   ? QCoreApplication::translate("BookStates", "Not converted")
                   : QCoreApplication::translate("BookStates", "Not converted: %1")
                         .arg(status.detail);
    case BookState::UpToDate:
        return QCoreApplication::translate("BookStates", "Up to date: %1")
            .arg(PathAmongWords(status.detail));
    case BookState::None:
        break;
    }
    return QString();
}

QIcon BookStateIcon(BookState state)
{
    // One icon a state, shared by every entry in it: a list of ten thousand books then holds six
    // pictures, not ten thousand, and draws each of them once a size.
    static QHash<int, QIcon> icons;
    const auto known = icons.constFind(static_cast<int>(state));
    if (known != icons.constEnd())
        return *known;
    const QString file = iconFile(state);
    const QIcon icon = file.isEmpty() ? QIcon() : QIcon(file);
    icons.insert(static_cast<int>(state), icon);
    return icon;
}

BookStatus EntryStatus(const QTreeWidgetItem *entry)
{
    const QVariant state = entry->data(0, StateRole);
    if (!state.isValid())
        return {};
    return {static_cast<BookState>(state.toInt()), entry->data(0, DetailRole).toString()};
}

void SetEntryStatus(QTreeWidgetItem *entry, const BookStatus &status)
{
    if (status.state == BookState::None) {
        for (const int role : {StateRole, DetailRole, int(Qt::DecorationRole), int(Qt::ToolTipRole),
                               int(Qt::AccessibleDescriptionRole)})
            entry->setData(0, role, QVariant());
        return;
    }
    const QString text = BookStatusText(status);
    entry->setData(0, StateRole, static_cast<int>(status.state));
    entry->setData(0, DetailRole, status.detail);
    entry->setIcon(0, BookStateIcon(status.state));
    // A tooltip that looks like markup is shown as markup: a file named "<b>Title.azw3", or a
    // reason with "&lt;" in it, would lose part of its name or words.
    entry->setToolTip(
        0, Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap) : text);
    entry->setData(0, Qt::AccessibleDescriptionRole, text);
}
