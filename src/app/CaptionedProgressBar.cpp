/*
 * Keeps a caption of the program's own that text() returns in place of a percentage, mirrors it
 * into the accessible name, and rounds and clamps fractional progress into the 0..100 range set at
 * construction.
 */
#include "app/CaptionedProgressBar.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

CaptionedProgressBar::CaptionedProgressBar(QWidget *parent) : QProgressBar(parent)
{
    setRange(0, 100);
    setValue(0);
    setTextVisible(true);
    setAlignment(Qt::AlignCenter);
}

void CaptionedProgressBar::setCaption(const QString &caption)
{
    // An unchanged caption skips the repaint.
    if (caption == m_caption)
        return;
    m_caption = caption;
    setAccessibleName(caption);
    update();
}

bool CaptionedProgressBar::captionFits(const QString &caption) const
{
    // The style draws the caption inside the bar's frame, with a little room on either side.
    const int room = contentsRect().width() - 2 * fontMetrics().averageCharWidth();
    return fontMetrics().horizontalAdvance(caption) <= room;
}

void CaptionedProgressBar::setProgress(double value)
{
    // 37.5 becomes 38 and -3 becomes 0; under the default rounding mode a half goes to the even
    // neighbour, so 0.5 becomes 0.
    const double held = std::clamp(std::nearbyint(value), 0.0, 100.0);
    setValue(static_cast<int>(held));
}
