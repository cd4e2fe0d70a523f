#pragma once

#include <QString>
#include <QTreeWidget>

// The list of input files: one full path per entry and nothing else, in the order they were
// added, duplicates allowed, never sorted. Shown as a single-column report view.
class InputList : public QTreeWidget
{
    Q_OBJECT
public:
    explicit InputList(QWidget *parent = nullptr);

    void Append(const QString &path);
    int Count() const { return topLevelItemCount(); }
    // Exact, case-sensitive comparison with every entry.
    bool Contains(const QString &path) const;
    // The path at position 1..Count().
    QString Text(int position) const;
    void setText(int position, const QString &path);
    QStringList paths() const;
};
