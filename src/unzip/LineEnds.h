#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Line-end conversion for text entries when ConvertCRToCRLF is set: every line end (LF, CR or
// CR LF) is written as CR LF. The converter keeps one byte of state so an entry can be streamed
// through it in blocks of any size, even when a CR LF pair is split between two blocks.
class CrLfConverter
{
public:
    // Appends the converted form of block to out.
    void convert(QByteArrayView block, QByteArray &out);

private:
    bool m_skipLf = false;
};

// Whether the start of an entry looks like text: no NUL byte and no control characters other
// than those found in ordinary text files (tab, line ends, form feed, backspace, escape).
bool LooksLikeText(QByteArrayView start);
