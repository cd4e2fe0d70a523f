/*
 * Simulates mouse gestures on an InputList with QTest, aiming every event at the centre of an
 * entry's item rectangle, measured in viewport coordinates.
 */
#include "support/ListGestures.h"

#include "app/InputList.h"

#include <QtTest>

QPoint EntryCentre(const InputList &list, int row)
{
    return list.visualItemRect(list.topLevelItem(row)).center();
}

void DragThroughRows(InputList &list, const QList<int> &rows)
{
    QWidget *viewport = list.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, EntryCentre(list, rows.first()));
    for (const int row : rows.mid(1))
        QTest::mouseMove(viewport, EntryCentre(list, row));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, EntryCentre(list, rows.last()));
}
