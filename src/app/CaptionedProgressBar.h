#pragma once

#include <QProgressBar>

// A progress bar that shows a caption of the program's choosing instead of a percentage, and
// holds any value to its 0..100 range.
class CaptionedProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit CaptionedProgressBar(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // Rounds to the nearest whole number and holds the result to 0..100.
    void setProgress(double value);

    // Whether the caption would show whole on the bar as it is now.
    bool captionFits(const QString &caption) const;

    // The caption verbatim: no "%p"-style placeholders are expanded in file names.
    QString text() const override { return m_caption; }

private:
    QString m_caption;
};
