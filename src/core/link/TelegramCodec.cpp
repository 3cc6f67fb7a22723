#include "core/link/TelegramCodec.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace rv {

namespace {
constexpr char kHex[] = "0123456789ABCDEF";
constexpr int kExpWidth = 12;
} // namespace

unsigned CTelegramCodec::HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    return 0;
}

void CTelegramCodec::PutHexDigit(unsigned v)
{
    TxText[Cursor++] = kHex[v % 16];
}

void CTelegramCodec::PutHexByte(unsigned v)
{
    PutHexDigit((v >> 4) & 0xF);
    PutHexDigit(v & 0xF);
}

void CTelegramCodec::PutHexWord(unsigned v)
{
    PutHexByte((v >> 8) & 0xFF);
    PutHexByte(v & 0xFF);
}

void CTelegramCodec::PutHexLong(uint32_t v)
{
    PutHexWord(v >> 16);
    PutHexWord(v & 0xFFFF);
}

std::string CTelegramCodec::FormatExpValue(double x)
{
    // to_chars rather than printf: the GUI runs under the user's locale, and a decimal comma
    // would be a different number to the module.
    std::array<char, 64> buf{};
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), x,
                                   std::chars_format::scientific, 5);
    std::string text(buf.data(), ec == std::errc() ? end : buf.data());
    for (char& c : text)
        if (c == 'e')
            c = 'E';
        else if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (text.empty() || text[0] != '-')
        text.insert(text.begin(), '+');
    // The field has room for two exponent digits only.
    auto e = text.find('E');
    if (e != std::string::npos && text.size() - e == 5)
        text.erase(e + 2, 1);
    // Only a non-finite value can be shorter; keep the field width so that the fields behind
    // it stay where the module expects them.
    if (text.size() < kExpWidth)
        text.insert(0, kExpWidth - text.size(), ' ');
    text.resize(kExpWidth, ' ');
    return text;
}

void CTelegramCodec::PutExpValue(double x)
{
    for (char c : FormatExpValue(x))
        TxText[Cursor++] = c;
}

void CTelegramCodec::PutScaledByte(double x, int mode)
{
    double scaled = x * (mode == 1 ? 10.0 : 100.0);
    // Nearest integer with ties to even, as the "%04.0f" conversion rounds; only the low
    // eight bits travel.
    double rounded = std::isfinite(scaled) ? std::nearbyint(scaled) : 0.0;
    double low = std::fmod(rounded, 256.0);
    if (low < 0)
        low += 256.0;
    PutHexByte(static_cast<unsigned>(low));
}

void CTelegramCodec::PutText(std::string_view s, int width)
{
    for (int i = 0; i < width; ++i)
        TxText[Cursor++] = i < static_cast<int>(s.size()) ? s[static_cast<size_t>(i)] : ' ';
}

unsigned CTelegramCodec::GetHexDigit()
{
    return HexValue(RxText[--Cursor]);
}

unsigned CTelegramCodec::GetHexByte()
{
    unsigned low = GetHexDigit();
    unsigned high = GetHexDigit();
    return high * 16 + low;
}

uint32_t CTelegramCodec::GetHexLong()
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(GetHexByte()) << (8 * i);
    return value;
}

double CTelegramCodec::ParseDecimal(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                               text[i] == '\r' || text[i] == '\f' || text[i] == '\v'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // from_chars takes a minus of its own: "+-30" would pass as a number, which it is not.
    if (i < text.size() && text[i] == '-')
        return 0.0;
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value,
                                     std::chars_format::general);
    if (ec == std::errc::result_out_of_range)
        value = 0.0; // from_chars leaves it untouched; strtod would give ±HUGE_VAL or 0
    else if (ec != std::errc())
        return 0.0;
    // "inf" and "nan" are words, not the numbers a module sends; in a record they would
    // break every display format and mark the module changed on every read.
    if (!std::isfinite(value))
        return 0.0;
    (void)ptr;
    return negative ? -value : value;
}

double CTelegramCodec::GetExpValue()
{
    RxText[Cursor] = 0;
    Cursor = static_cast<uint8_t>(Cursor - kExpWidth);
    const char* start = RxText + Cursor;
    size_t room = sizeof RxText - Cursor;
    return ParseDecimal(std::string_view(start, strnlen(start, room)));
}

double CTelegramCodec::GetScaledByte(int mode)
{
    // Divided rather than multiplied by 0.1: n / 10 is the same double as the value typed in
    // as text, so reading back an unchanged value never marks the module changed.
    return GetHexByte() / (mode == 1 ? 10.0 : 100.0);
}

std::string CTelegramCodec::GetText(int width)
{
    Cursor = static_cast<uint8_t>(Cursor - width);
    std::string text;
    for (int i = 0; i < width; ++i) {
        char c = RxText[static_cast<uint8_t>(Cursor + i)];
        if (c == '\0')
            break;
        if (c != ' ')
            text += c;
    }
    return text;
}

} // namespace rv
