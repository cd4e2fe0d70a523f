/*
 * Stores one path per top-level item of a single-column tree widget that has no root decoration,
 * sorting or editing. Callers use 1-based positions, which are mapped to 0-based item indices.
 */
#include "inputs/InputList.h"

#include "app/RuntimeError.h"

#include <QHeaderView>

InputList::InputList(QWidget *parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setStretchLastSection(false);
}

void InputList::Append(const QString &path)
{
    auto *item = new QTreeWidgetItem(this);
    item->setText(0, path);
}

bool InputList::Contains(const QString &path) const
{
    bool found = false;
    for (int i = 0; i < topLevelItemCount(); ++i)
        found = topLevelItem(i)->text(0) == path || found;
    return found;
}

QString InputList::Text(int position) const
{
    // Valid positions run from 1 to Count(). With three entries, position 3 reads item 2, while 0
    // or 4 throws SubscriptOutOfRange.
    if (position < 1 || position > topLevelItemCount())
        throw RuntimeError(RuntimeError::SubscriptOutOfRange, QStringLiteral("Index out of bounds"));
    return topLevelItem(position - 1)->text(0);
}

void InputList::setText(int position, const QString &path)
{
    if (position < 1 || position > topLevelItemCount())
        throw RuntimeError(RuntimeError::SubscriptOutOfRange, QStringLiteral("Index out of bounds"));
    topLevelItem(position - 1)->setText(0, path);
}

QStringList InputList::paths() const
{
    QStringList result;
    result.reserve(topLevelItemCount());
    for (int i = 0; i < topLevelItemCount(); ++i)
        result.append(topLevelItem(i)->text(0));
    return result;
}
