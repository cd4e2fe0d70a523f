#include "app/CaptionedProgressBar.h"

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
    if (caption == m_caption)
        return;
    m_caption = caption;
    setAccessibleName(caption);
    update();
}

void CaptionedProgressBar::setProgress(double value)
{
    const double held = std::clamp(std::nearbyint(value), 0.0, 100.0);
    setValue(static_cast<int>(held));
}
