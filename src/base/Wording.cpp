#include "base/Wording.h"

#include <cstring>

Wording SystemWording(int error)
{
    const char *english = ::strerrordesc_np(error);
    return {QString::fromLocal8Bit(std::strerror(error)),
            english ? QString::fromUtf8(english) : QStringLiteral("error %1").arg(error)};
}
