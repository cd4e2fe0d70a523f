#include "unzip/LineEnds.h"

void CrLfConverter::convert(QByteArrayView block, QByteArray &out)
{
    out.reserve(out.size() + block.size() * 2);
    for (const char c : block) {
        // A CR was already written as CR LF; its own LF must not add a second line end.
        if (m_skipLf && c == '\n') {
            m_skipLf = false;
            continue;
        }
        m_skipLf = (c == '\r');
        if (c == '\r' || c == '\n')
            out.append("\r\n", 2);
        else
            out.append(c);
    }
}

bool LooksLikeText(QByteArrayView start)
{
    for (const char c : start) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 || u == '\t' || u == '\n' || u == '\r' || u == '\f' || u == '\b' || u == 0x1b)
            continue;
        return false;
    }
    return true;
}
