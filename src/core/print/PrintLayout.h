#pragma once

#include "core/print/PrintSections.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace rv {

// What the layout needs to know of the printer: the printable area in device pixels, its
// resolution and the height of one line of the chosen font (text height + external leading).
struct PrintDevice {
    int pageWidth = 0;
    int pageHeight = 0;
    int dpiX = 0;
    int dpiY = 0;
    int lineHeight = 0;
};

struct PrintMetrics {
    int pageWidth = 0;
    int pageHeight = 0;
    int L = 0; // line height
    int T = 0; // title height
    int G = 0; // row pitch
    int leftMargin = 0;
    int topMargin = 0;
    int headerHeight = 0;
    int footerTop = 0;
    int areaTop = 0;
    int areaBottom = 0;
    std::array<int, 4> valueColumns{};
};

PrintMetrics ComputePrintMetrics(const PrintDevice& device);

enum class PrintAlign { Left, Centre, Right };

// A text whose top edge is at y. x is its left edge, its centre or its right edge by align.
// maxWidth > 0 asks the renderer to shorten a text that would run wider (long file paths).
struct PrintText {
    int x = 0;
    int y = 0;
    std::string text;
    PrintAlign align = PrintAlign::Left;
    bool emphasis = false;
    int maxWidth = 0;
};

struct PrintLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

struct PrintPage {
    std::vector<PrintText> texts;
    std::vector<PrintLine> lines;
};

struct PrintFooterInfo {
    std::string filePath;
    // " %d.%m.%Y  %X" of the file's modification time; none for a file not saved yet.
    std::optional<std::string> lastChanged;
    std::string printingDate; // " %d.%m.%Y" of today
};

// The footer facts of the configuration at path (empty: never saved) as of now.
PrintFooterInfo MakePrintFooterInfo(const std::string& path, std::time_t now);

struct SectionPlacement {
    int page = 1;
    int y = 0;
};

// Where each section goes. Returns one placement per section; pageCount is the last page used.
std::vector<SectionPlacement> PaginateSections(const PrintMetrics& metrics,
                                               const std::vector<PrintSection>& sections,
                                               int& pageCount);

int SectionHeight(const PrintMetrics& metrics, const PrintSection& section);

// The whole print-out of one module, laid out once when a print job or a preview begins, so
// that the printer, the preview and the PDF all draw the same pages.
class CPrintLayout {
public:
    CPrintLayout(const CRV6200_Document& document, std::uint8_t module, const PrintDevice& device,
                 PrintFooterInfo footer);

    int PageCount() const { return m_pageCount; }
    // Page numbers start at 1.
    PrintPage Page(int page) const;

    const PrintMetrics& Metrics() const { return m_metrics; }
    const std::vector<PrintSection>& Sections() const { return m_sections; }
    const std::vector<SectionPlacement>& Placements() const { return m_placements; }

private:
    void addHeader(PrintPage& out, int page) const;
    void addSection(PrintPage& out, const PrintSection& section, int y) const;
    void addFooter(PrintPage& out) const;

    std::uint8_t m_module;
    PrintMetrics m_metrics;
    PrintFooterInfo m_footer;
    std::vector<PrintSection> m_sections;
    std::vector<SectionPlacement> m_placements;
    int m_pageCount = 1;
};

} // namespace rv
