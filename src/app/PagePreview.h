#pragma once

#include "convert/layout/PaperSize.h"
#include "convert/layout/PdfLayout.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

// A page of the layout as the preview draws it, in the coordinates of the room it is fitted in:
// the sheet to scale, the margins, and the running text as bars of its words, line by line, at
// the type's size relative to the sheet.
struct PageDrawing {
    // The sheet, as large as the room allows in its own shape; empty for a page with no size.
    QRectF page;
    // Inside the margins; empty when they leave nothing.
    QRectF textArea;
    // How many lines of the type the text area holds.
    int lines = 0;
    // The words of those lines; one bar a line where the type is too small for words to show,
    // and with `dense` one bar for the whole text where even lines would not.
    QList<QRectF> words;
    bool dense = false;
    // The page number at the foot, centred in the bottom margin; empty without page numbers.
    QRectF pageNumber;
};

// Fits the page of that size with the layout's margins, type and page number into the middle of
// the room. `pixelRatio` is the screen's pixels to one of the room's (2 at scale 2): it decides
// how small words and lines can be and still show apart.
PageDrawing DrawPage(const PdfLayout &layout, const PaperMillimetres &size, const QRectF &room,
                     qreal pixelRatio = 1);

// The page in one sentence, as a screen reader reads the preview: "A5 page, 15 mm margins, 12 pt
// type, page numbers".
QString PageDescription(const PdfLayout &layout,
                        const std::optional<PaperMillimetres> &localePaper);

// The options dialog's picture of a PDF's page: its shape, its margins, a few lines of text at
// the chosen type size and the page number at the foot. It follows the theme's colours and is
// drawn sharp at every scale; its accessible name is the page's description.
class PagePreview : public QWidget
{
    Q_OBJECT
public:
    explicit PagePreview(QWidget *parent = nullptr);

    void showLayout(const PdfLayout &layout, const std::optional<PaperMillimetres> &localePaper);

    const PdfLayout &shownLayout() const { return m_layout; }
    // What is drawn at the widget's present size, on a screen of that pixel ratio.
    PageDrawing drawing(qreal pixelRatio = 1) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    PdfLayout m_layout;
    PaperMillimetres m_size;
};
