#include "app/PagePreview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{

constexpr double MillimetresPerPoint = 25.4 / 72.0;
// A line of running text is about 1.2 times its type size high; the lower-case letters fill
// half of the type size, and an average letter is half as wide as the type is high.
constexpr double LineHeightEms = 1.2;
constexpr double LetterHeightEms = 0.5;
constexpr double LetterWidthEms = 0.5;
constexpr double SpaceEms = 0.3;
// Paragraphs of seven lines, the last one ending early.
constexpr int LinesPerParagraph = 7;
constexpr double LastLineShare = 0.45;
// Word lengths in letters, over and over: the rhythm of ordinary prose.
constexpr int WordLetters[] = {3, 5, 2, 7, 4, 6, 3, 8, 2, 5, 4, 9, 3, 6, 5, 2, 7, 4, 10, 3};
// Below this type size in the screen's pixels words no longer show apart, and below this line
// pitch lines do not either.
constexpr double LeastWordEm = 3;
constexpr double LeastLinePitch = 2;
// Margins that differ by less are the same margin (they are kept to the hundredth).
constexpr double SameMarginMm = 0.005;

// `share` of `one` and the rest of `other`.
QColor mixed(const QColor &one, const QColor &other, double share)
{
    const auto channel = [share](double a, double b) { return share * a + (1 - share) * b; };
    return QColor::fromRgbF(float(channel(one.redF(), other.redF())),
                            float(channel(one.greenF(), other.greenF())),
                            float(channel(one.blueF(), other.blueF())));
}

// On whole pixels, so that the sheet's edge is a sharp line at every scale.
QRectF snapped(const QRectF &rect)
{
    return QRectF(QPointF(std::round(rect.left()), std::round(rect.top())),
                  QPointF(std::round(rect.right()), std::round(rect.bottom())));
}

QAccessibleInterface *previewAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("PagePreview") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

PageDrawing DrawPage(const PdfLayout &layout, const PaperMillimetres &size, const QRectF &room,
                     qreal pixelRatio)
{
    PageDrawing drawing;
    if (!(size.width > 0 && size.height > 0) || !room.isValid() || room.isEmpty())
        return drawing;
    const double scale = std::min(room.width() / size.width, room.height() / size.height);
    const QSizeF sheet(size.width * scale, size.height * scale);
    drawing.page = QRectF(room.center() - QPointF(sheet.width(), sheet.height()) / 2, sheet);

    // Margins as far as the page has room for them; the dialog names what is wrong with them.
    const double top = std::clamp(layout.marginTopMm, 0.0, size.height);
    const double bottom = std::clamp(layout.marginBottomMm, 0.0, size.height - top);
    const double left = std::clamp(layout.marginLeftMm, 0.0, size.width);
    const double right = std::clamp(layout.marginRightMm, 0.0, size.width - left);
    const QRectF text =
        drawing.page.adjusted(left * scale, top * scale, -right * scale, -bottom * scale);
    if (text.width() > 0 && text.height() > 0)
        drawing.textArea = text;

    const double em = std::max(0, layout.fontSizePoints) * MillimetresPerPoint * scale;
    if (em <= 0)
        return drawing;
    const double letterHeight = LetterHeightEms * em;
    if (layout.pageNumbers) {
        const QRectF across = drawing.textArea.isEmpty() ? drawing.page : drawing.textArea;
        const double footCentre = drawing.page.bottom() - bottom * scale / 2;
        // Two figures wide.
        const double width = 2 * LetterWidthEms * em;
        drawing.pageNumber = QRectF(across.center().x() - width / 2, footCentre - letterHeight / 2,
                                    width, letterHeight);
    }
    if (drawing.textArea.isEmpty())
        return drawing;

    const double pitch = LineHeightEms * em;
    drawing.lines = static_cast<int>(std::min(text.height() / pitch + 1e-9, 1e6));
    if (pitch * pixelRatio < LeastLinePitch) {
        drawing.dense = drawing.lines > 0;
        if (drawing.dense)
            drawing.words.append(text);
        return drawing;
    }
    const bool wholeLines = em * pixelRatio < LeastWordEm;
    const double space = SpaceEms * em;
    std::size_t word = 0;
    for (int line = 0; line < drawing.lines; ++line) {
        // The letters sit a little below the middle of their line.
        const double y = text.top() + line * pitch + (pitch - letterHeight) * 0.6;
        const bool last = line % LinesPerParagraph == LinesPerParagraph - 1;
        const double end = last ? text.left() + text.width() * LastLineShare : text.right();
        if (wholeLines) {
            drawing.words.append(QRectF(text.left(), y, end - text.left(), letterHeight));
            continue;
        }
        double x = text.left();
        while (x < end) {
            const double width = WordLetters[word % std::size(WordLetters)] * LetterWidthEms * em;
            if (x + width > end) {
                // A word wider than the whole line is cut; any other starts the next line.
                if (x == text.left()) {
                    drawing.words.append(QRectF(x, y, end - x, letterHeight));
                    ++word;
                }
                break;
            }
            drawing.words.append(QRectF(x, y, width, letterHeight));
            x += width + space;
            ++word;
        }
    }
    return drawing;
}

QString PageDescription(const PdfLayout &layout, const std::optional<PaperMillimetres> &localePaper)
{
    QString paper;
    QString name = layout.paper == AutoPaper ? PaperSizeNameFor(AutoPaper, localePaper)
                                             : ConverterPaperSizeName(layout.paper);
    // Without a named size for the locale the converter takes its own default.
    if (layout.paper == AutoPaper && name.isEmpty())
        name = QStringLiteral("letter");
    if (layout.paper != CustomPaper && !name.isEmpty()) {
        paper = PaperTitle(name);
    } else {
        paper = PaperSizeText(PageSizeOf(layout, localePaper));
    }

    const auto same = [](double one, double other) { return std::abs(one - other) < SameMarginMm; };
    QString margins;
    if (same(layout.marginTopMm, layout.marginBottomMm) &&
        same(layout.marginLeftMm, layout.marginRightMm)) {
        margins = same(layout.marginTopMm, layout.marginLeftMm)
                      ? PagePreview::tr("%1 mm margins").arg(ShownMillimetres(layout.marginTopMm))
                      : PagePreview::tr("%1 mm margins at top and bottom, %2 mm at the sides")
                            .arg(ShownMillimetres(layout.marginTopMm),
                                 ShownMillimetres(layout.marginLeftMm));
    } else {
        margins =
            PagePreview::tr("margins of %1 mm at the top, %2 mm at the bottom, %3 mm on the "
                            "left and %4 mm on the right")
                .arg(ShownMillimetres(layout.marginTopMm), ShownMillimetres(layout.marginBottomMm),
                     ShownMillimetres(layout.marginLeftMm), ShownMillimetres(layout.marginRightMm));
    }
    const QString sentence = layout.pageNumbers
                                 ? PagePreview::tr("%1 page, %2, %3 pt type, page numbers")
                                 : PagePreview::tr("%1 page, %2, %3 pt type, no page numbers");
    return sentence.arg(paper, margins, QString::number(layout.fontSizePoints));
}

PagePreview::PagePreview(QWidget *parent) : QWidget(parent)
{
    static const bool accessibleAsPicture = [] {
        QAccessible::installFactory(previewAccessible);
        return true;
    }();
    Q_UNUSED(accessibleAsPicture)
    setObjectName(QStringLiteral("PagePreview"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void PagePreview::showLayout(const PdfLayout &layout,
                             const std::optional<PaperMillimetres> &localePaper)
{
    m_layout = layout;
    m_size = PageSizeOf(layout, localePaper);
    const QString description = PageDescription(layout, localePaper);
    if (description != accessibleName()) {
        setAccessibleName(description);
        setToolTip(description);
    }
    update();
}

PageDrawing PagePreview::drawing(qreal pixelRatio) const
{
    return DrawPage(m_layout, m_size, QRectF(rect()).adjusted(1, 1, -1, -1), pixelRatio);
}

QSize PagePreview::sizeHint() const
{
    const int line = fontMetrics().height();
    return {11 * line, 14 * line};
}

QSize PagePreview::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {6 * line, 8 * line};
}

void PagePreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The screen's pixels to one of the widget's: 2 at scale 2.
    const qreal ratio = std::max<qreal>(painter.deviceTransform().m22(), 1);
    const PageDrawing drawn = drawing(ratio);
    if (drawn.page.isEmpty())
        return;
    const QPalette &colours = palette();
    const QColor paper = colours.color(QPalette::Base);
    const QColor ink = colours.color(QPalette::Text);
    // The sheet's edge, a line as wide as one of the widget's pixels inside it, on whole pixels
    // at every scale.
    const QRectF page = snapped(drawn.page);
    painter.fillRect(page, mixed(ink, colours.color(QPalette::Window), 0.5));
    painter.fillRect(page.adjusted(1, 1, -1, -1), paper);

    painter.setRenderHint(QPainter::Antialiasing);
    if (!drawn.textArea.isEmpty()) {
        // The margins' edge, just outside the text.
        QPen guide(mixed(colours.color(QPalette::Highlight), paper, 0.6), 1, Qt::DotLine);
        painter.setPen(guide);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(drawn.textArea.adjusted(-1, -1, 1, 1));
    }
    // Lines of type a few pixels high are set on whole rows of the screen's pixels, so that they
    // show as sharp as text would rather than as a grey blur.
    const auto onRows = [ratio, &drawn](QRectF bar) {
        if (drawn.dense)
            return bar;
        const qreal top = std::round(bar.top() * ratio) / ratio;
        const qreal height = std::max<qreal>(1, std::round(bar.height() * ratio)) / ratio;
        bar.moveTop(top);
        bar.setHeight(height);
        return bar;
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(mixed(ink, paper, drawn.dense ? 0.25 : 0.55));
    for (const QRectF &word : drawn.words)
        painter.drawRect(onRows(word));
    if (!drawn.pageNumber.isEmpty()) {
        painter.setBrush(ink);
        painter.drawRect(onRows(drawn.pageNumber));
    }
}

void PagePreview::changeEvent(QEvent *event)
{
    // A theme changed while the dialog is open: the page follows its colours.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}
