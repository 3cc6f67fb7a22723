/*
 * Fuzzes the configuration file reader with a fixed-seed stream of mutated seed files, and checks
 * that whatever the reader accepts survives a write, read and write cycle unchanged. seeds()
 * builds the starting corpus from current files, legacy files and one header whose version text is
 * in the UTF-16 form. mutate() applies one to four random edits to a copy of a seed. The second
 * test writes the same corpus to disk for an external fuzzer, but only when an environment
 * variable names a folder.
 */
#include "core/model/ArchiveWriter.h"
#include "core/model/ConfigurationFile.h"
#include "core/model/RV6200_Document.h"
#include "model/LegacyFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

using namespace rv;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The order here is also the order of the file names in WriteSeedCorpusOnRequest, which indexes
// both by position.
std::vector<Bytes> seeds()
{
    std::vector<Bytes> all = {
        rv::test::CurrentFile(0),      rv::test::CurrentFile(1),
        rv::test::CurrentFile(0x8421), rv::test::LegacyFile("0.05", 3),
        rv::test::LegacyFile("0.04", 15), rv::test::LegacyFile("0.06", 2),
    };
    ArchiveWriter utf16; // a header whose version text is in the UTF-16 form
    utf16.PutString(ConfigFileCodec::kMagic);
    for (int b : {0xFF, 0xFE, 0xFF, 0x04, 0x30, 0, 0x2E, 0, 0x31, 0, 0x31, 0}) // "0.11"
        utf16.PutU8(static_cast<std::uint8_t>(b));
    // An empty installed mask, so this seed is a whole current header with no module records after
    // it.
    utf16.PutU16(0);
    all.push_back(utf16.TakeBytes());
    return all;
}

Bytes mutate(const Bytes& seed, std::mt19937& random)
{
    Bytes bytes = seed;
    // pick(n) is uniform over 0..n inclusive, so pick(3) gives one to four edits and pick(4) below
    // also reaches the default branch as a fifth choice.
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(random); };
    const int edits = 1 + static_cast<int>(pick(3));
    for (int e = 0; e < edits; ++e) {
        switch (pick(4)) {
        case 0: // flip a byte, favouring the header and the first block
            // Half the flips are limited to the first 65 bytes. The XOR value is 1..255, never 0,
            // so the chosen byte always changes.
            if (!bytes.empty())
                bytes[pick(std::min<std::size_t>(bytes.size() - 1, pick(1) ? 64 : 100000))] ^=
                    static_cast<std::uint8_t>(1 + pick(254));
            break;
        case 1: // cut the tail
            // Any length from 0 to the full size, so an empty input is possible.
            bytes.resize(pick(bytes.size()));
            break;
        case 2: // insert a byte that looks like a length prefix
            bytes.insert(bytes.begin() + static_cast<long>(pick(bytes.size())),
                         pick(1) ? std::uint8_t{0xFF} : static_cast<std::uint8_t>(pick(255)));
            break;
        case 3: // delete a byte
            if (!bytes.empty())
                bytes.erase(bytes.begin() + static_cast<long>(pick(bytes.size() - 1)));
            break;
        default: // duplicate a stretch
            if (!bytes.empty()) {
                const std::size_t from = pick(bytes.size() - 1);
                // The length is clipped to the bytes left after from and can be zero, which leaves
                // the input unchanged.
                const std::size_t length = std::min(pick(32), bytes.size() - from);
                Bytes stretch(bytes.begin() + static_cast<long>(from),
                              bytes.begin() + static_cast<long>(from + length));
                bytes.insert(bytes.begin() + static_cast<long>(pick(bytes.size())), stretch.begin(),
                             stretch.end());
            }
        }
    }
    return bytes;
}

} // namespace

// Whatever the bytes, the reader either refuses them or yields records that the writer turns
// into a current file which reads back to the very same file.
TEST(ConfigFileRobustness, MutatedFilesAreRefusedOrReadConsistently)
{
    // A fixed seed makes every run see the same 4000 inputs, so the round number in a failure can
    // be replayed.
    std::mt19937 random(20240611);
    const auto corpus = seeds();
    int accepted = 0;
    for (int round = 0; round < 4000; ++round) {
        const Bytes input = mutate(corpus[static_cast<std::size_t>(round) % corpus.size()], random);
        const auto read = ConfigFileCodec::Read(input);
        if (read.Status != ConfigFileCodec::ReadStatus::Ok)
            continue;
        ++accepted;
        CRV6200_Document doc;
        ConfigurationFile::Apply(doc, read.Data);
        // The later comparison is against this first write, not the input, because a legacy or
        // mutated input need not be in the current byte layout.
        const Bytes written = ConfigFileCodec::Write(doc);
        const auto again = ConfigFileCodec::Read(written);
        ASSERT_EQ(again.Status, ConfigFileCodec::ReadStatus::Ok) << "round " << round;
        CRV6200_Document second;
        ConfigurationFile::Apply(second, again.Data);
        ASSERT_EQ(ConfigFileCodec::Write(second), written) << "round " << round;
    }
    EXPECT_GT(accepted, 0) << "the mutations should leave some files readable";
}

// Regenerates the fuzzer's seed corpus: RV_WRITE_FUZZ_CORPUS=<folder> test_model
TEST(ConfigFileRobustness, WriteSeedCorpusOnRequest)
{
    const char* folder = std::getenv("RV_WRITE_FUZZ_CORPUS");
    if (!folder)
        GTEST_SKIP() << "set RV_WRITE_FUZZ_CORPUS to write the seed corpus";
    const char* names[] = {"v011-empty.rvc", "v011-module0.rvc", "v011-modules-0-5-10-15.rvc",
                           "v005-count3.rvc", "v004-count15.rvc", "v006-count2.rvc",
                           "v011-utf16-version.rvc"};
    const auto corpus = seeds();
    // names holds seven entries, so seeds() cannot grow past seven without a name being added
    // here.
    for (std::size_t i = 0; i < corpus.size(); ++i) {
        std::ofstream out(std::filesystem::path(folder) / names[i], std::ios::binary);
        out.write(reinterpret_cast<const char*>(corpus[i].data()),
                  static_cast<std::streamsize>(corpus[i].size()));
        ASSERT_TRUE(out.good());
    }
}
