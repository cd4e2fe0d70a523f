#pragma once

#include <QList>
#include <QPoint>

class InputList;

// The centre of the list's entry at `row`, in the viewport's coordinates, where mouse events go.
QPoint EntryCentre(const InputList &list, int row);

// Drags an entry as a user does: presses on the entry at the first of `rows`, passes over each
// of the others in turn and lets go on the last.
void DragThroughRows(InputList &list, const QList<int> &rows);
