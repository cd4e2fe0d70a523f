/*
 * Cuts trailing words off a product name until it fits 40 characters or no space is left.
 */
#include "app/AppEnvironment.h"

QString AppTitleFrom(const QString &productName)
{
    QString title = productName;
    do {
        const qsizetype lastSpace = title.lastIndexOf(QLatin1Char(' '));
        if (lastSpace < 0)
            break;
        title.truncate(lastSpace);
    } while (title.size() > 40);
    return title;
}
