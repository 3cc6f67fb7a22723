#include "core/model/ConfigurationFile.h"
#include "core/model/RV6200_Document.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Any bytes: the reader refuses them or yields records whose current file reads back to
// itself. Sanitizers catch what the comparison cannot.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using rv::ConfigFileCodec;
    const auto read = ConfigFileCodec::Read({data, size});
    if (read.Status != ConfigFileCodec::ReadStatus::Ok)
        return 0;

    rv::CRV6200_Document doc;
    rv::ConfigurationFile::Apply(doc, read.Data);
    const auto written = ConfigFileCodec::Write(doc);
    const auto again = ConfigFileCodec::Read(written);
    if (again.Status != ConfigFileCodec::ReadStatus::Ok)
        std::abort();
    rv::CRV6200_Document second;
    rv::ConfigurationFile::Apply(second, again.Data);
    if (ConfigFileCodec::Write(second) != written)
        std::abort();
    return 0;
}
