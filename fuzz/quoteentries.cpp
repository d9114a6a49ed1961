// Entries for the quote protocol client: the frame reassembler, the
// inflater and every reply decoder.
#include "entries.h"

#include <finance/rkanalyzepackage.h>
#include <finance/rkcomfun.h>
#include <finance/rkframecodec.h>

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace vxfuzz {

namespace {

CAnalyzeReport *analyzer()
{
    // Built once: the decoders keep their identity caches across inputs,
    // as they do across frames of one link.
    static CAnalyzeReport *a = new CAnalyzeReport;
    return a;
}

void analyze(const QByteArray &frame)
{
    analyzer()->analyzeReport(reinterpret_cast<const unsigned char *>(frame.constData()), frame.size());
}

} // namespace

int quoteFrames(const std::uint8_t *data, std::size_t size)
{
    // The first byte sets the size of the pieces the stream arrives in.
    if (size == 0)
        return 0;
    const std::size_t piece = std::size_t(data[0] % 64) + 1;
    RkFinance::FrameReassembler reassembler(1 << 20);
    QByteArray frame;
    for (std::size_t at = 1; at < size; at += piece) {
        reassembler.append(reinterpret_cast<const char *>(data + at), std::int64_t(std::min(piece, size - at)));
        for (;;) {
            const auto r = reassembler.next(frame);
            if (r == RkFinance::FrameReassembler::Frame)
                analyze(frame);
            else
                break;
        }
    }
    return 0;
}

int quoteInflate(const std::uint8_t *data, std::size_t size)
{
    QByteArray out;
    std::string error;
    if (RkFinance::inflateStream(data, std::int64_t(size), out, error, 4 << 20) == RkFinance::InflateResult::Ok
        && out.size() >= 8) {
        // Inflated bytes go on as the tail of a frame, as a compressed frame's do.
        QByteArray frame("\0\0\0\0\1\2", 6);
        frame.append(out);
        const quint32 l = quint32(frame.size() - 5);
        frame[0] = char(l >> 24);
        frame[1] = char(l >> 16);
        frame[2] = char(l >> 8);
        frame[3] = char(l);
        analyze(frame);
    }
    return 0;
}

int quoteReply(int funCode, const std::uint8_t *data, std::size_t size)
{
    // Byte 0 picks first packet or continuation and a request id; the rest is the body.
    if (size == 0)
        return 0;
    const std::size_t n = std::min<std::size_t>(size - 1, 1 << 20);
    QByteArray frame(int(14 + n), '\0');
    const quint32 l = quint32(frame.size() - 5);
    frame[0] = char(l >> 24);
    frame[1] = char(l >> 16);
    frame[2] = char(l >> 8);
    frame[3] = char(l);
    frame[4] = 1;
    frame[5] = 2;
    frame[6] = char((data[0] & 0x80) ? 0 : 1);
    frame[10] = char(funCode);
    frame[13] = char(data[0] & 0x07);
    std::memcpy(frame.data() + 14, data + 1, n);
    analyze(frame);
    return 0;
}

} // namespace vxfuzz
