#pragma once

#include <QString>

namespace rv::gui {

// `rv6200 --print-to-pdf OUT.pdf [--module N] FILE.rvc`: the print-out of one module of a
// configuration file, without a window. Without a module, the lowest installed one.
struct PrintToPdfRequest {
    QString configurationFile;
    QString pdfFile;
    int module = -1; // -1: the lowest installed module
};

inline constexpr int kPrintToPdfDone = 0;
inline constexpr int kPrintToPdfFailed = 2;

// Messages go to standard error; returns the process exit code.
int RunPrintToPdf(const PrintToPdfRequest& request);

} // namespace rv::gui
