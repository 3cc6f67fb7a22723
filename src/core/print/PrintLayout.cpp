/*
 * Lays out one module's print-out in device pixels. The metrics come from the printer's line
 * height and resolution. The constructor paginates the sections once, and each page is then
 * produced on demand as lists of texts and lines. Every page gets the same header and footer
 * around the sections placed on it. All sizes are integers, so every fraction of a line height is
 * rounded down by integer division.
 */
#include "core/print/PrintLayout.h"

#include "core/entry/DisplayFormat.h"
#include "core/print/PrintStrings.h"
#include "res/StringTable.h"

#include <sys/stat.h>

namespace rv {

namespace {

namespace pt = print_text;

std::string FormatLocalTime(std::time_t when, const char* format)
{
    // Returns an empty string when the time cannot be converted to local time. It also does so
    // when the text does not fit in 64 bytes, because strftime then returns 0.
    std::tm local{};
    if (!localtime_r(&when, &local))
        return {};
    char buffer[64];
    const std::size_t n = std::strftime(buffer, sizeof buffer, format, &local);
    return std::string(buffer, n);
}

} // namespace

PrintMetrics ComputePrintMetrics(const PrintDevice& d)
{
    PrintMetrics m;
    m.pageWidth = d.pageWidth;
    m.pageHeight = d.pageHeight;
    m.L = d.lineHeight;
    // Example: a line height of 50 gives a title height of 75 and a row pitch of 55.
    m.T = m.L * 3 / 2;
    m.G = m.L * 11 / 10;
    // The third-of-an-inch binding margin goes where a filed sheet is punched: the left edge
    // of a portrait page, the top edge of a landscape one.
    if (d.pageHeight >= d.pageWidth)
        m.leftMargin = d.dpiX / 3;
    else
        m.topMargin = d.dpiY / 3;
    // The header ends 5.1 lines below the top margin, and the footer starts 3.6 lines above the
    // page bottom. The section area keeps one more line clear inside each of them.
    m.headerHeight = m.topMargin + m.L * 51 / 10;
    m.footerTop = d.pageHeight - m.L / 2 - m.L * 31 / 10;
    m.areaTop = m.headerHeight + m.L;
    m.areaBottom = m.footerTop - m.L;
    // 2.4, 3.7, 5.0 and 6.3 inches from the left edge, in whole pixels.
    const int tenths[4] = {24, 37, 50, 63};
    for (int i = 0; i < 4; ++i)
        m.valueColumns[i] = d.dpiX * tenths[i] / 10;
    return m;
}

int SectionHeight(const PrintMetrics& m, const PrintSection& s)
{
    // Example: one title and four row pitches at L = 50 give 75 + 220 + 50 = 345 pixels.
    return s.titleHeights * m.T + s.rowPitches * m.G + m.L;
}

std::vector<SectionPlacement> PaginateSections(const PrintMetrics& m, const std::vector<PrintSection>& sections,
                                               int& pageCount)
{
    std::vector<SectionPlacement> out;
    int page = 1;
    int cursor = m.areaTop;
    for (const PrintSection& s : sections) {
        const int height = SectionHeight(m, s);
        if (s.id == PrintSectionId::ConfigSystem) {
            // The configuration never shares a page with the process parameters. A fresh page
            // is the most room there is: one that still is too short gets no blank page after.
            ++page;
            cursor = m.areaTop;
        } else if (m.areaBottom - cursor <= height && cursor != m.areaTop) {
            ++page;
            cursor = m.areaTop;
        }
        out.push_back({page, cursor});
        // The cursor moves past the section, then one blank line, plus extraLinesAfter more.
        cursor += m.L * (1 + s.extraLinesAfter) + height;
    }
    pageCount = page;
    return out;
}

PrintFooterInfo MakePrintFooterInfo(const std::string& path, std::time_t now)
{
    PrintFooterInfo info;
    info.filePath = path;
    struct stat st{};
    // An empty path or a failed stat leaves lastChanged empty, and the footer then prints the
    // not-saved text.
    if (!path.empty() && ::stat(path.c_str(), &st) == 0)
        info.lastChanged = FormatLocalTime(st.st_mtime, " %d.%m.%Y  %X");
    info.printingDate = FormatLocalTime(now, " %d.%m.%Y");
    return info;
}

CPrintLayout::CPrintLayout(const CRV6200_Document& document, std::uint8_t module, const PrintDevice& device,
                           PrintFooterInfo footer)
    : m_module(module)
    , m_metrics(ComputePrintMetrics(device))
    , m_footer(std::move(footer))
    , m_sections(BuildPrintSections(document, module))
{
    // Runs in the body because it needs both m_metrics and m_sections. It overwrites the initial
    // page count of 1.
    m_placements = PaginateSections(m_metrics, m_sections, m_pageCount);
}

PrintPage CPrintLayout::Page(int page) const
{
    PrintPage out;
    addHeader(out, page);
    // Sections are matched to the page by their placement; a page with no sections still gets its
    // header and footer.
    for (std::size_t i = 0; i < m_sections.size(); ++i)
        if (m_placements[i].page == page)
            addSection(out, m_sections[i], m_placements[i].y);
    addFooter(out);
    return out;
}

void CPrintLayout::addHeader(PrintPage& out, int page) const
{
    const PrintMetrics& m = m_metrics;
    const int left = m.leftMargin;
    const int right = m.pageWidth;
    out.lines.push_back({left, m.topMargin, right, m.topMargin});
    const int y = m.topMargin + m.L / 2;
    out.texts.push_back({left, y, LoadString(pt::ProgramTitle), PrintAlign::Left, true});
    out.texts.push_back({(left + right) / 2, y, FormatString(pt::ModuleAddress, {FormatLong(m_module)}),
                         PrintAlign::Centre, true});
    out.texts.push_back({right, y, FormatString(pt::SideOf, {FormatLong(page), FormatLong(m_pageCount)}),
                         PrintAlign::Right, true});
    const int second = y + m.L * 3 / 2;
    out.lines.push_back({left, second, right, second});
    const int third = second + m.L / 2 + m.G + m.T;
    out.lines.push_back({left, third, right, third});
}

void CPrintLayout::addSection(PrintPage& out, const PrintSection& s, int y) const
{
    const PrintMetrics& m = m_metrics;
    out.texts.push_back({m.leftMargin, y, s.title, PrintAlign::Left, true});
    bool first = true;
    for (const PrintRow& row : s.rows) {
        // The first row sits one title height below the title. Later rows are one row pitch apart,
        // or one title height when marked spaced.
        y += first || row.spaced ? m.T : m.G;
        first = false;
        if (!row.label.empty())
            out.texts.push_back({m.leftMargin, y, row.label});
        for (std::size_t c = 0; c < row.values.size(); ++c)
            if (!row.values[c].empty())
                out.texts.push_back({m.valueColumns[c], y, row.values[c]});
    }
}

void CPrintLayout::addFooter(PrintPage& out) const
{
    const PrintMetrics& m = m_metrics;
    const int left = m.leftMargin;
    const int right = m.pageWidth;
    out.lines.push_back({left, m.footerTop, right, m.footerTop});
    const int first = m.footerTop + m.L / 2;
    // maxWidth spans the whole line, so the renderer can shorten a long path to fit between the
    // margins.
    out.texts.push_back({left, first, LoadString(pt::File) + " " + m_footer.filePath, PrintAlign::Left, false,
                         right - left});
    const int second = first + m.L;
    out.texts.push_back({left, second,
                         m_footer.lastChanged ? LoadString(pt::LastChanged) + *m_footer.lastChanged
                                              : LoadString(pt::FileNotSaved)});
    out.texts.push_back({right, second, LoadString(pt::PrintingDate) + m_footer.printingDate, PrintAlign::Right});
    const int closing = second + m.L + m.L / 2;
    out.lines.push_back({left, closing, right, closing});
}

} // namespace rv
