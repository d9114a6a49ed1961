#pragma once

// The one reader of received bytes. Every read checks the remaining length;
// the first read that does not fit sets the failed flag, returns 0 and
// consumes nothing, and every later read fails as well. Positions and
// lengths are kept in 64 bits so no count can wrap them.

#include "finance_global.h"

#include <cstdint>
#include <cstring>
#include <string>

class FINANCE_EXPORT ByteCursor
{
public:
    ByteCursor(const unsigned char *data, std::int64_t length)
        : m_data(data), m_length(length < 0 ? 0 : length)
    {
    }

    std::int64_t pos() const { return m_pos; }
    std::int64_t length() const { return m_length; }
    std::int64_t remaining() const { return m_length - m_pos; }
    bool atEnd() const { return m_pos >= m_length; }
    bool failed() const { return m_failed; }
    const unsigned char *data() const { return m_data; }

    // True when n more bytes can be read; a false answer marks the cursor failed.
    bool need(std::int64_t n)
    {
        if (m_failed || n < 0 || n > remaining()) {
            m_failed = true;
            return false;
        }
        return true;
    }
    bool skip(std::int64_t n)
    {
        if (!need(n))
            return false;
        m_pos += n;
        return true;
    }

    // Big-endian unsigned integer of 1 to 8 bytes.
    std::uint64_t readUnsigned(int width)
    {
        if (width <= 0 || width > 8 || !need(width))
            return (width <= 0 ? 0 : (m_failed = true, 0));
        std::uint64_t v = 0;
        for (int i = 0; i < width; ++i)
            v = (v << 8) | m_data[m_pos + i];
        m_pos += width;
        return v;
    }
    // Big-endian signed integer of 1 to 8 bytes (sign taken from the top byte read).
    std::int64_t readSigned(int width)
    {
        const std::uint64_t v = readUnsigned(width);
        if (width <= 0 || width >= 8)
            return std::int64_t(v);
        const std::uint64_t sign = std::uint64_t(1) << (width * 8 - 1);
        return std::int64_t((v ^ sign) - sign);
    }

    std::uint8_t u8() { return std::uint8_t(readUnsigned(1)); }
    std::int16_t i16() { return std::int16_t(readUnsigned(2)); }
    std::uint16_t u16() { return std::uint16_t(readUnsigned(2)); }
    std::int32_t i32() { return std::int32_t(readUnsigned(4)); }
    std::int64_t i64() { return std::int64_t(readUnsigned(8)); }
    std::uint64_t u64() { return readUnsigned(8); }

    // A fixed field of n bytes, cut at its first NUL.
    std::string fixedText(std::int64_t n)
    {
        if (!need(n))
            return std::string();
        const char *p = reinterpret_cast<const char *>(m_data + m_pos);
        const void *nul = std::memchr(p, 0, std::size_t(n));
        const std::size_t len = nul ? std::size_t(static_cast<const char *>(nul) - p) : std::size_t(n);
        m_pos += n;
        return std::string(p, len);
    }

    // Stop-bit integer: 7 value bits a byte, most significant group first,
    // 0x80 marks the last byte, 0x40 of the first byte is the sign. At most
    // maxBytes bytes (5 for 32 bits, 10 for 64 bits) are taken; a longer
    // number fails the cursor.
    std::int64_t stopBit(int maxBytes)
    {
        std::int64_t acc = 0;
        for (int i = 0; i < maxBytes; ++i) {
            if (!need(1))
                return 0;
            const unsigned char b = m_data[m_pos++];
            if (i == 0 && (b & 0x40))
                acc = -1;
            acc = std::int64_t(std::uint64_t(acc) << 7) | (b & 0x7F);
            if (b & 0x80)
                return acc;
        }
        m_failed = true;
        return 0;
    }

private:
    const unsigned char *m_data = nullptr;
    std::int64_t m_length = 0;
    std::int64_t m_pos = 0;
    bool m_failed = false;
};
