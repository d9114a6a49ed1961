#pragma once

// The pure parts of the link: the verification answer, the reassembly of
// frames from the byte stream, and the inflation of compressed frames.

#include "rkfinancedefs.h"

#include <QByteArray>

namespace RkFinance {

// The 38-byte answer to a seed message of at least 24 bytes: 00 00 00 18 01 04
// then P(i) = A(i) x K(i) as 16-bit big-endian numbers, with A the first 16
// of the seed's last 24 bytes and K the shared text (padded with NUL to 9
// bytes) followed by the next 7 seed bytes. An empty array for a short seed.
FINANCE_EXPORT QByteArray verificationAnswer(const QByteArray &seed, const QByteArray &sharedText);

FINANCE_EXPORT QByteArray verificationConfirmation();
FINANCE_EXPORT QByteArray heartbeatFrame();
FINANCE_EXPORT QByteArray greeting();

// Cuts whole frames ([L: u32 BE][kind][L bytes]) out of a byte stream. Bare
// heartbeats are consumed and never returned.
class FINANCE_EXPORT FrameReassembler
{
public:
    enum Result { Frame, NeedMore, TooLarge };

    explicit FrameReassembler(std::int64_t maxFrame = kMaxFrameSize) : m_maxFrame(maxFrame) {}

    void append(const char *data, std::int64_t size) { m_buffer.append(data, int(size)); }
    void append(const QByteArray &data) { m_buffer.append(data); }
    // The next whole frame, or why there is none. After TooLarge the link is
    // to be closed; the buffer is cleared.
    Result next(QByteArray &frame);
    void clear();
    std::int64_t pending() const { return m_buffer.size() - m_offset; }

private:
    QByteArray m_buffer;
    std::int64_t m_offset = 0;
    std::int64_t m_maxFrame;
};

enum class InflateResult { Ok, TooLarge, Failed };

// Inflates a zlib or gzip stream (window bits 15 + 32). Output beyond
// maxOut bytes stops the inflation with TooLarge.
FINANCE_EXPORT InflateResult inflateStream(const unsigned char *data, std::int64_t size, QByteArray &out,
                                           std::string &error, std::int64_t maxOut = kMaxInflatedSize);

// Deflates bytes as a zlib stream (used to build compressed frames).
FINANCE_EXPORT QByteArray deflateStream(const QByteArray &data);

// A compressed frame turned back into a plain one: BE(m + 1), 01, the
// received channel byte, then the m inflated bytes. Empty when the frame
// cannot be inflated.
FINANCE_EXPORT InflateResult inflateFrame(const unsigned char *frame, std::int64_t len, QByteArray &plain,
                                          std::string &error);

} // namespace RkFinance
