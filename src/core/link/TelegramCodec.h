#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rv {

// The request payload being built (TxText) and the answer payload being parsed (RxText), with
// the one Cursor both use. Put codecs write at Cursor and advance it; Get codecs consume the
// characters just before Cursor, so an answer is parsed from its last field to its first.
// Cursor is 8 bits wide and wraps; both buffers cover its whole range, so a wrong cursor can
// only ever produce a wrong value, never a write outside the object.
class CTelegramCodec {
public:
    static constexpr int kTxPayloadMax = 41;
    static constexpr int kRxPayloadMax = 44;

    char TxText[257] = {};
    char RxText[257] = {};
    uint8_t Cursor = 0;

    void PutHexDigit(unsigned v);
    void PutHexByte(unsigned v);
    void PutHexWord(unsigned v);
    void PutHexLong(uint32_t v);
    void PutExpValue(double x);
    void PutScaledByte(double x, int mode);
    void PutText(std::string_view s, int width);

    unsigned GetHexDigit();
    unsigned GetHexByte();
    uint32_t GetHexLong();
    double GetExpValue();
    double GetScaledByte(int mode);
    std::string GetText(int width);

    // The request payload as it stands, TxText up to Cursor.
    std::string_view Payload() const { return {TxText, Cursor}; }

    // Value of one received hex character; anything but 0-9 and A-F counts as 0.
    static unsigned HexValue(char c);
    // The twelve characters PutExpValue writes, independent of the process locale.
    static std::string FormatExpValue(double x);
    // A decimal floating-point number at the start of text (leading blanks skipped), always
    // with "." as the decimal point; 0 when there is none.
    static double ParseDecimal(std::string_view text);
};

} // namespace rv
