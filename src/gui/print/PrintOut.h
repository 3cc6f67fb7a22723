#pragma once

#include "core/print/PrintLayout.h"

#include <QFont>
#include <QPageLayout>
#include <QString>

#include <cstdint>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace rv {
class CRV6200_Document;
}

namespace rv::gui {

// Draws the core's print-out layout with a QPainter, so that the printer, the preview and the
// PDF file all show the same pages.
class PrintOut {
public:
    // The printer font: small enough that the longest row label ends before the first value
    // column on a portrait page.
    static QFont Font();

    // The device as the layout needs it, with the line height of Font() on that device.
    static PrintDevice DeviceOf(QPaintDevice& device);

    // The footer facts of the configuration at path (empty: not saved yet), as of now.
    static PrintFooterInfo FooterFor(const QString& path);

    // Draws one page of the layout; the painter is active on the device the layout was made for.
    static void DrawPage(QPainter& painter, const PrintPage& page, const PrintMetrics& metrics);

    // Lays out the module's print-out for device and draws pages first..last (1-based; 0 for
    // either end means the whole print-out), each on a page of its own. False when the device
    // could not be opened for painting (a printer that refuses the job, a file not writable).
    static bool Print(QPagedPaintDevice& device, const CRV6200_Document& document, std::uint8_t module,
                      const PrintFooterInfo& footer, int first = 0, int last = 0);

    // The whole print-out as a PDF file on pages of the given layout. The file is written
    // beside its final name and renamed over it only when complete, so a failure leaves an
    // older file of that name as it was.
    static bool WritePdf(const QString& path, const QPageLayout& pageLayout, const CRV6200_Document& document,
                         std::uint8_t module, const PrintFooterInfo& footer);
};

} // namespace rv::gui
