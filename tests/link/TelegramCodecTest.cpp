/*
 * Checks the telegram codec at three levels: request frames, the put encoders that append
 * fixed-width fields at Cursor, and the get decoders that read fields backwards from Cursor toward
 * the start of RxText. It also covers ParseDecimal and the expected-answer-length table. The
 * helper frameFor builds a frame through a fresh link, and loadAnswer places an answer so the
 * getters can consume it from its end.
 */
#include "core/link/AnswerLength.h"
#include "core/link/CommLink.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

using rv::CCommLink;
using rv::CTelegramCodec;

namespace {

std::string frameFor(uint8_t address, char code, const std::string& payload)
{
    CCommLink link;
    // Put calls write at Cursor, so the cursor is reset to place the payload at the start of the
    // buffer.
    link.Cursor = 0;
    link.PutText(payload, static_cast<int>(payload.size()));
    return link.BuildRequestFrame(address, code);
}

void loadAnswer(CTelegramCodec& codec, const std::string& payload)
{
    std::memcpy(codec.RxText, payload.data(), payload.size());
    // Cursor is a uint8_t, so an answer loaded here must be shorter than 256 bytes.
    codec.Cursor = static_cast<uint8_t>(payload.size());
}

} // namespace

TEST(RequestFrame, EmptyPayloadIsNineBytesSummedFromSohToEtx)
{
    // The nine bytes are EOT, SOH, two address digits, STX, the code, ETX and two checksum digits.
    // The sum leaves out EOT: 1+48+48+2+65+3 = 167, which is A7.
    std::string frame = frameFor(0, 'A', "");
    ASSERT_EQ(frame.size(), 9u);
    unsigned sum = 0x01 + '0' + '0' + 0x02 + 'A' + 0x03;
    char check[3];
    std::snprintf(check, sizeof check, "%02X", sum & 0xFF);
    EXPECT_EQ(frame, std::string("\x04\x01" "00\x02" "A\x03") + check);
}

TEST(RequestFrame, AddressDigitsPayloadAndUpperCaseChecksum)
{
    struct Case {
        uint8_t address;
        char code;
        std::string payload;
        std::string expected;
    };
    // Checksums worked out by hand: sum of SOH .. ETX, low byte, upper-case hex.
    const Case cases[] = {
        {7, '=', "0", std::string("\x04\x01" "07\x02" "=0\x03") + "DA"},
        {12, ')', "0", std::string("\x04\x01" "12\x02" ")0\x03") + "C2"},
        {25, '#', "", std::string("\x04\x01" "25\x02" "#\x03") + "90"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frameFor(c.address, c.code, c.payload), c.expected) << int(c.address);
}

TEST(PutCodecs, WriteTheirFieldsAndAdvanceTheCursor)
{
    CTelegramCodec codec;
    codec.PutHexDigit(0x1A);           // only the low digit: "A"
    codec.PutHexByte(0x1F3);           // low 8 bits: "F3"
    codec.PutHexWord(70000);           // low 16 bits: 0x1170
    codec.PutHexLong(0x01234ABCu);
    // PutText pads to the given width with spaces, so "ABCDE" becomes eight characters, and cuts
    // longer text, so "TOOLONGNAME" becomes TOOL.
    codec.PutText("ABCDE", 8);
    codec.PutText("TOOLONGNAME", 4);
    EXPECT_EQ(codec.Payload(), "AF3117001234ABCABCDE   TOOL");
}

TEST(PutCodecs, ExpValueHasTwelveCharactersAndTwoExponentDigits)
{
    const std::pair<double, const char*> cases[] = {
        {1000.0, "+1.00000E+03"}, {-0.0025, "-2.50000E-03"}, {-0.25, "-2.50000E-01"},
        {0.0, "+0.00000E+00"},    {1500.0, "+1.50000E+03"},  {123456.789, "+1.23457E+05"},
        // The field has no room for a third exponent digit; its first one is dropped.
        {1e100, "+1.00000E+00"},  {-1.5e-120, "-1.50000E-20"},
    };
    for (auto [value, text] : cases)
        EXPECT_EQ(CTelegramCodec::FormatExpValue(value), text) << value;
    // For NaN only the field width is fixed; its characters are not checked.
    EXPECT_EQ(CTelegramCodec::FormatExpValue(std::numeric_limits<double>::quiet_NaN()).size(), 12u);
}

TEST(PutCodecs, ExpValueIgnoresTheProcessLocale)
{
    // The German locale uses a comma as the decimal separator, so the encoder and decoder are
    // checked with that locale active.
    const char* german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    if (!german)
        german = std::setlocale(LC_NUMERIC, "de_DE");
    CTelegramCodec codec;
    codec.PutExpValue(1.5);
    const std::string sent(codec.Payload());
    std::strcpy(codec.RxText, " +2.50000E-01");
    // A Cursor of 13 puts the 12-character field directly before the cursor, behind the leading
    // space.
    codec.Cursor = 13;
    double back = codec.GetExpValue();
    // The locale is restored before any assertion, so a failing check cannot leave the process in
    // the German locale.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(sent, "+1.50000E+00");
    EXPECT_DOUBLE_EQ(back, 0.25);
    if (!german)
        GTEST_SKIP() << "no German locale installed; checked in the C locale only";
}

TEST(PutCodecs, ScaledByteRoundsToNearestAndKeepsLowEightBits)
{
    struct Case {
        double value;
        int mode;
        const char* text;
    };
    // Mode 1 counts tenths: 2.5 gives 25 (0x19), 25.5 gives 255 (FF), and 0.25 gives 2.5, which
    // rounds to the even value 2. Mode 2 counts hundredths: 1.00 gives 100 (0x64).
    const Case cases[] = {
        {2.5, 1, "19"},  {0.05, 0, "05"}, {0.01, 2, "01"}, {1.00, 2, "64"},
        {30.0, 1, "2C"}, {25.5, 1, "FF"}, {0.0, 1, "00"},  {0.25, 1, "02"}, // tie to even
    };
    for (const auto& c : cases) {
        CTelegramCodec codec;
        codec.PutScaledByte(c.value, c.mode);
        EXPECT_EQ(codec.Payload(), c.text) << c.value << " mode " << c.mode;
    }
}

TEST(GetCodecs, ParseFromTheEndOfTheAnswer)
{
    CTelegramCodec codec;
    // Fields are read in the reverse order of this string. GetScaledByte(1) takes the final FF,
    // which is 255 tenths or 25.5; GetText(8) returns "AB CD   " without any of its spaces.
    loadAnswer(codec, "AB CD   " "3" "1F" "12345678" "+1.50000E+03" "FF");
    EXPECT_DOUBLE_EQ(codec.GetScaledByte(1), 25.5);
    EXPECT_DOUBLE_EQ(codec.GetExpValue(), 1500.0);
    EXPECT_EQ(codec.GetHexLong(), 0x12345678u); // first byte taken is the least significant
    EXPECT_EQ(codec.GetHexByte(), 0x1Fu);
    EXPECT_EQ(codec.GetHexDigit(), 3u);
    EXPECT_EQ(codec.GetText(8), "ABCD");
    EXPECT_EQ(codec.Cursor, 0);
}

TEST(GetCodecs, ForeignCharactersCountAsZeroAndWrongCursorStaysInside)
{
    CTelegramCodec codec;
    // Reading from the end, "G9" gives 0x09 because G counts as zero. "a?" gives 0x00, so the
    // lower-case a counts as zero too.
    loadAnswer(codec, "a?G9");
    EXPECT_EQ(codec.GetHexByte(), 0x09u);
    EXPECT_EQ(codec.GetHexByte(), 0x00u);
    // Reading past the start wraps the cursor within the buffer: a wrong value, no overrun.
    codec.Cursor = 2;
    // A 12-character field read from cursor 2 takes the cursor to 2 - 12 = -10, which a uint8_t
    // holds as 246.
    codec.GetExpValue();
    EXPECT_EQ(codec.Cursor, 256 - 10);
    // ParseDecimal skips leading spaces, ignores text after the number, and gives 0 for text
    // without a number, for a doubled sign, for infinity, for NaN and for an exponent out of
    // range.
    EXPECT_DOUBLE_EQ(CTelegramCodec::ParseDecimal("  0.18"), 0.18);
    EXPECT_DOUBLE_EQ(CTelegramCodec::ParseDecimal("1500ms"), 1500.0);
    EXPECT_DOUBLE_EQ(CTelegramCodec::ParseDecimal("junk"), 0.0);
    for (const char* notANumber : {"+-30", " inf", "-INF", "nan", "1E999"})
        EXPECT_EQ(CTelegramCodec::ParseDecimal(notANumber), 0.0) << notANumber;
}

TEST(AnswerLength, ByCodeAndSelector)
{
    struct Case {
        char code;
        char selector;
        int length;
    };
    // For '6', 'O', 'Q', 'S' and 'Y' the length depends on the selector. Several pairs, such as
    // '6' with '6' or '#' with a zero selector, give -1, and some codes, such as '(', 'B' and 'Z',
    // give 0.
    const Case cases[] = {
        {'(', '1', 0}, {')', '0', 1},  {'=', '0', 4},  {'<', '0', 34}, {'>', '0', 14},
        {'?', '2', 36}, {'A', '0', 32}, {'C', '1', 21}, {'B', '0', 0},  {'U', '0', 36},
        {'6', '0', 12}, {'6', '4', 36}, {'6', '5', 2},  {'6', '6', -1}, {'O', '0', 6},
        {'O', 'D', 8},  {'O', '3', -1}, {'Q', '0', 20}, {'Q', '4', 36}, {'S', '0', 6},
        {'S', '3', 24}, {'Y', '0', 4},  {'Y', '2', 36}, {'Y', '3', -1}, {'7', '0', -1},
        {'#', 0, -1},   {'8', '1', 8},  {':', '0', 8},  {'W', '0', 12}, {'Z', '0', 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rv::ExpectedAnswerLength(c.code, c.selector), c.length)
            << c.code << " " << c.selector;
}
