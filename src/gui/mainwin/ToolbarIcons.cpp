/*
 * Paints every toolbar picture at run time into a 32-by-32 transparent pixmap. ToolbarIcon sets up
 * one antialiased painter with a one-pixel black outline pen, then chooses a drawing by command
 * id. The file commands get drawn shapes (page, folder, disk, printer), the module commands get
 * arrows, and acquisition gets a green circle or a red square. The remaining commands get a
 * coloured rounded tag with a short text. An id with no case returns a fully transparent icon.
 */
#include "gui/mainwin/ToolbarIcons.h"

#include "gui/commands/CommandIds.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace rv::gui {

namespace {

// Edge length of the pixmap in pixels; every coordinate in the drawing helpers assumes this
// 32-pixel square.
constexpr int kSize = 32;

// A sheet with its top-right corner cut off; the two lines after the path draw the inner edges of
// the folded corner.
void drawPage(QPainter& p)
{
    QPainterPath page;
    page.moveTo(8, 4);
    page.lineTo(20, 4);
    page.lineTo(26, 10);
    page.lineTo(26, 28);
    page.lineTo(8, 28);
    page.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.drawLine(20, 4, 20, 10);
    p.drawLine(20, 10, 26, 10);
}

void drawFolder(QPainter& p)
{
    p.setBrush(QColor(0xe8, 0xc0, 0x50));
    p.drawRect(4, 10, 24, 16);
    p.drawRect(4, 7, 10, 3);
}

void drawDisk(QPainter& p)
{
    p.setBrush(QColor(0x30, 0x50, 0x90));
    p.drawRect(5, 5, 22, 22);
    p.setBrush(Qt::white);
    p.drawRect(10, 5, 12, 8);
    p.drawRect(9, 18, 14, 9);
}

// With preview set, a magnifier is drawn over the printer. Its dark blue two-pixel pen stays on
// the shared painter, but ToolbarIcon draws nothing after it.
void drawPrinter(QPainter& p, bool preview)
{
    p.setBrush(Qt::white);
    p.drawRect(10, 4, 12, 10);
    p.setBrush(QColor(0x90, 0x90, 0x90));
    p.drawRect(4, 13, 24, 10);
    p.setBrush(Qt::white);
    p.drawRect(10, 20, 12, 8);
    if (preview) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::darkBlue, 2));
        p.drawEllipse(QPointF(20, 12), 6, 6);
        p.drawLine(24, 16, 29, 21);
    }
}

// right sets which way the triangle points: the apex is at x 24 for right and at x 8 for left,
// both at y 16, the middle of the pixmap.
void drawArrow(QPainter& p, bool right)
{
    QPolygonF tri;
    if (right)
        tri << QPointF(10, 6) << QPointF(24, 16) << QPointF(10, 26);
    else
        tri << QPointF(22, 6) << QPointF(8, 16) << QPointF(22, 26);
    p.setBrush(QColor(0x20, 0x70, 0x20));
    p.drawPolygon(tri);
}

// The tag keeps the black outline because the pen turns white only after the rectangle is drawn.
// Texts longer than two characters get 10-pixel type and shorter ones 13 pixels, so "CMD" fits the
// 28-pixel width while "R" or "SS" are drawn larger.
void drawTag(QPainter& p, const QString& text, const QColor& colour)
{
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(2, 5, 28, 22), 4, 4);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(text.size() > 2 ? 10 : 13);
    p.setFont(font);
    p.drawText(QRectF(2, 5, 28, 22), Qt::AlignCenter, text);
}

} // namespace

QIcon ToolbarIcon(int id)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));

    // One colour shared by the six process and parameter-enable tags, so that they read as a
    // group.
    const QColor process(0x1d, 0x5f, 0x9e);
    switch (id) {
    case cmd::FileNew: drawPage(p); break;
    case cmd::FileOpen: drawFolder(p); break;
    case cmd::FileSave: drawDisk(p); break;
    case cmd::FilePrint: drawPrinter(p, false); break;
    case cmd::FilePrintPreview: drawPrinter(p, true); break;
    case cmd::PreviousModule: drawArrow(p, false); break;
    case cmd::NextModule: drawArrow(p, true); break;
    case cmd::StartAcquisition:
        p.setBrush(QColor(0x20, 0xa0, 0x20));
        p.drawEllipse(QPointF(16, 16), 11, 11);
        break;
    case cmd::StopAcquisition:
        p.setBrush(QColor(0xc0, 0x20, 0x20));
        p.drawRect(6, 6, 20, 20);
        break;
    case cmd::ModuleCommand: drawTag(p, QStringLiteral("CMD"), QColor(0x60, 0x60, 0x60)); break;
    case cmd::ReadParameters: drawTag(p, QStringLiteral("R"), QColor(0x20, 0x80, 0x40)); break;
    case cmd::WriteParameters: drawTag(p, QStringLiteral("W"), QColor(0xb0, 0x40, 0x20)); break;
    case cmd::ProcessSystemSettings: drawTag(p, QStringLiteral("SS"), process); break;
    case cmd::ProcessSensorMonitor: drawTag(p, QStringLiteral("SM"), process); break;
    case cmd::ProcessAnalogOutputs: drawTag(p, QStringLiteral("AO"), process); break;
    case cmd::ProcessLimitValues: drawTag(p, QStringLiteral("LV"), process); break;
    case cmd::ProcessTestValues: drawTag(p, QStringLiteral("TV"), process); break;
    case cmd::ParameterEnable: drawTag(p, QStringLiteral("PE"), process); break;
    case cmd::DeviceInfo: drawTag(p, QStringLiteral("i"), QColor(0x30, 0x30, 0x80)); break;
    case cmd::AppAbout: drawTag(p, QStringLiteral("?"), QColor(0x80, 0x80, 0x20)); break;
    default: break;
    }
    // Ends painting before the icon is built, so the pixmap holds every stroke.
    p.end();
    return QIcon(pixmap);
}

} // namespace rv::gui
