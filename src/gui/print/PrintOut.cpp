/*
 * Renders the core's page layout with a QPainter. Print builds a CPrintLayout from the document,
 * the module, the device's size and resolution (DeviceOf) and the footer. It then draws the
 * requested page range with DrawPage, starting a new device page before each page after the first.
 * WritePdf runs Print on a QPdfWriter over a QSaveFile and commits the file only when every page
 * was drawn. Font gives the one font used both to measure and to draw, so the layout and the
 * output agree.
 */
#include "gui/print/PrintOut.h"

#include "core/print/PrintStrings.h"
#include "res/StringTable.h"

#include <QDateTime>
#include <QFile>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <ctime>

namespace rv::gui {

namespace {

// Fine enough that the layout's integer metrics lose nothing visible.
constexpr int kPdfResolution = 600;

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

} // namespace

// If no font is named "Sans Serif", the style hint lets Qt substitute some sans-serif face.
QFont PrintOut::Font()
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.0);
    // No ligatures: a PDF of the print-out must read back and search as the words it shows.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

PrintDevice PrintOut::DeviceOf(QPaintDevice& device)
{
    // Metrics taken on the device itself are in device pixels, so the line height grows with
    // resolution: the same 9-point font spans far more pixels at 600 dpi than on a screen.
    const QFontMetrics fm(Font(), &device);
    return PrintDevice{device.width(), device.height(), device.logicalDpiX(), device.logicalDpiY(),
                       fm.lineSpacing()};
}

PrintFooterInfo PrintOut::FooterFor(const QString& path)
{
    PrintFooterInfo info = MakePrintFooterInfo(QFile::encodeName(path).toStdString(), std::time(nullptr));
    // The path is shown as the user knows it, not in the file system's encoding.
    info.filePath = path.toStdString();
    return info;
}

void PrintOut::DrawPage(QPainter& painter, const PrintPage& page, const PrintMetrics& m)
{
    const QFont normal = Font();
    QFont bold = normal;
    bold.setBold(true);

    QPen pen(Qt::black);
    // The pen width follows resolution: 600 dpi gives 4 pixels, 300 gives 2, and below 300 the max
    // keeps it at 1.
    pen.setWidth(std::max(1, painter.device()->logicalDpiX() / 150));
    painter.setPen(pen);
    for (const PrintLine& line : page.lines)
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);

    // Wide enough for any text of the page; the alignment decides which edge x is.
    const int span = std::max(m.pageWidth, 1) * 2;
    for (const PrintText& t : page.texts) {
        painter.setFont(t.emphasis ? bold : normal);
        QString text = fromStd(t.text);
        // A text wider than maxWidth device pixels is shortened in the middle with an ellipsis; 0
        // or less means no limit.
        if (t.maxWidth > 0)
            text = painter.fontMetrics().elidedText(text, Qt::ElideMiddle, t.maxWidth);
        // Each box is one layout line tall (m.L), and the text is centred vertically within it.
        QRect box(t.x, t.y, span, m.L);
        int flags = Qt::AlignVCenter | Qt::TextSingleLine;
        switch (t.align) {
        case PrintAlign::Left:
            flags |= Qt::AlignLeft;
            break;
        case PrintAlign::Centre:
            box.moveLeft(t.x - span / 2);
            flags |= Qt::AlignHCenter;
            break;
        case PrintAlign::Right:
            box.moveLeft(t.x - span);
            flags |= Qt::AlignRight;
            break;
        }
        painter.drawText(box, flags, text);
    }
}

bool PrintOut::Print(QPagedPaintDevice& device, const CRV6200_Document& document, std::uint8_t module,
                     const PrintFooterInfo& footer, int first, int last)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const CPrintLayout layout(document, module, DeviceOf(device), footer);
    // A value of 0 or less means open-ended. On a 3-page layout, 0..0 gives pages 1..3 and 2..5
    // gives 2..3. A first page beyond the count draws nothing, and end()'s result is returned.
    const int from = first > 0 ? first : 1;
    const int to = last > 0 ? std::min(last, layout.PageCount()) : layout.PageCount();
    for (int page = from; page <= to; ++page) {
        // The first page uses the page that begin() opened. If a later page cannot be started,
        // painting ends and false is returned.
        if (page > from && !device.newPage()) {
            painter.end();
            return false;
        }
        DrawPage(painter, layout.Page(page), layout.Metrics());
    }
    // end() reports whether the painting as a whole succeeded.
    return painter.end();
}

bool PrintOut::WritePdf(const QString& path, const QPageLayout& pageLayout, const CRV6200_Document& document,
                        std::uint8_t module, const PrintFooterInfo& footer)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    bool printed = false;
    {
        // The writer lives in its own scope so that it is destroyed, finishing its output into the
        // file, before the file is committed or cancelled.
        QPdfWriter writer(&file);
        const QString title = QString::fromStdString(LoadString(print_text::ProgramTitle));
        writer.setTitle(title);
        writer.setCreator(title);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(pageLayout);
        printed = Print(writer, document, module, footer);
    }
    if (!printed) {
        // Discards the partly written output; a file already at path stays as it was.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace rv::gui
