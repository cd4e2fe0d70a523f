/*
 * Builds and joins Wording pairs, keeping the user-language text and the English text in step.
 */
#include "base/Wording.h"

#include <cstring>

Wording JoinedWordings(const QList<Wording> &parts, const QString &separator)
{
    Wording joined;
    for (const Wording &part : parts) {
        // Parts are compared by address, so a separator goes before every part but the first; an
        // empty list gives two empty texts.
        if (&part != &parts.first()) {
            joined.text += separator;
            joined.english += separator;
        }
        joined.text += part.text;
        joined.english += part.english;
    }
    return joined;
}

Wording SystemWording(int error)
{
    // strerrordesc_np gives the English description, or null for an unknown number; strerror
    // follows the locale.
    const char *english = ::strerrordesc_np(error);
    return {QString::fromLocal8Bit(std::strerror(error)),
            english ? QString::fromUtf8(english) : QStringLiteral("error %1").arg(error)};
}
