#pragma once

#include "app/CaptionedProgressBar.h"

#include <QList>
#include <QStringList>
#include <QTimer>

// Records everything the bar shows while a run goes on: every value it is set to, and each
// caption in turn. The run changes the caption only between events, so sampling it from the event
// loop sees each one (a conversion lasts seconds).
struct BarRecorder {
    explicit BarRecorder(CaptionedProgressBar *bar)
    {
        QObject::connect(bar, &QProgressBar::valueChanged, &timer,
                         [this](int value) { values.append(value); });
        QObject::connect(&timer, &QTimer::timeout, &timer, [this, bar] {
            if (captions.isEmpty() || captions.last() != bar->caption())
                captions.append(bar->caption());
        });
        timer.start(10);
    }
    QTimer timer;
    QList<int> values;
    QStringList captions;
};
