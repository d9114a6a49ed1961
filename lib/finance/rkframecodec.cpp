#include "rkframecodec.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace RkFinance {

namespace {

std::uint32_t be32(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return (std::uint32_t(u[0]) << 24) | (std::uint32_t(u[1]) << 16) | (std::uint32_t(u[2]) << 8) | u[3];
}

} // namespace

QByteArray verificationAnswer(const QByteArray &seed, const QByteArray &sharedText)
{
    if (seed.size() < kMinSeedSize)
        return QByteArray();
    const QByteArray t = seed.right(kMinSeedSize);
    QByteArray key = sharedText.left(kVerifyTextSize);
    key.append(QByteArray(kVerifyTextSize - key.size(), '\0'));
    key.append(t.mid(16, 16 - kVerifyTextSize));
    QByteArray answer("\x00\x00\x00\x18\x01\x04", 6);
    for (int i = 0; i < 16; ++i) {
        const unsigned p = unsigned(quint8(t.at(i))) * unsigned(quint8(key.at(i)));
        answer.append(char(p >> 8));
        answer.append(char(p & 0xFF));
    }
    return answer;
}

QByteArray verificationConfirmation()
{
    return QByteArray("\x00\x00\x00\x05\x01\x04\xFF\xFF\xFF\xFF", 10);
}

QByteArray heartbeatFrame()
{
    return QByteArray("\x00\x00\x00\x00\x04", 5);
}

QByteArray greeting()
{
    return QByteArrayLiteral("kqbt");
}

FrameReassembler::Result FrameReassembler::next(QByteArray &frame)
{
    for (;;) {
        if (pending() < 5) {
            if (m_offset > 0) {
                m_buffer.remove(0, int(m_offset));
                m_offset = 0;
            }
            return NeedMore;
        }
        const char *p = m_buffer.constData() + m_offset;
        const std::int64_t total = std::int64_t(be32(p)) + 5;
        if (total > m_maxFrame) {
            clear();
            return TooLarge;
        }
        if (total > pending()) {
            // Keep the partial frame at the start of the buffer.
            if (m_offset > 0) {
                m_buffer.remove(0, int(m_offset));
                m_offset = 0;
            }
            return NeedMore;
        }
        const bool heartbeat = total == 5 && quint8(p[4]) == kKindHeartbeat;
        if (!heartbeat)
            frame = QByteArray(p, int(total));
        m_offset += total;
        if (m_offset == m_buffer.size()) {
            m_buffer.clear();
            m_offset = 0;
        }
        if (!heartbeat)
            return Frame;
    }
}

void FrameReassembler::clear()
{
    m_buffer.clear();
    m_offset = 0;
}

InflateResult inflateStream(const unsigned char *data, std::int64_t size, QByteArray &out, std::string &error,
                            std::int64_t maxOut)
{
    out.clear();
    if (size <= 0 || size > kMaxFrameSize) {
        error = "size may use more memory than intended when decompressing";
        return InflateResult::TooLarge;
    }
    z_stream zs;
    std::memset(&zs, 0, sizeof zs);
    if (inflateInit2(&zs, 15 + 32) != Z_OK) {
        error = "inflate init failed";
        return InflateResult::Failed;
    }
    zs.next_in = const_cast<Bytef *>(data);
    zs.avail_in = uInt(size);
    std::int64_t used = 0;
    int ret = Z_OK;
    InflateResult result = InflateResult::Ok;
    while (ret != Z_STREAM_END) {
        if (used == out.size()) {
            const std::int64_t want = std::max<std::int64_t>({4096, 2 * size, 2 * std::int64_t(out.size())});
            const std::int64_t grown = std::min<std::int64_t>(want, maxOut + 1);
            if (grown <= out.size()) {
                error = "size of output string will use more memory then intended when decompressing";
                result = InflateResult::TooLarge;
                break;
            }
            out.resize(int(grown));
        }
        zs.next_out = reinterpret_cast<Bytef *>(out.data() + used);
        zs.avail_out = uInt(out.size() - used);
        ret = inflate(&zs, Z_NO_FLUSH);
        used = std::int64_t(zs.total_out);
        if (used > maxOut) {
            error = "size of output string will use more memory then intended when decompressing";
            result = InflateResult::TooLarge;
            break;
        }
        if (ret == Z_BUF_ERROR && zs.avail_in == 0) {
            error = "truncated stream";
            result = InflateResult::Failed;
            break;
        }
        if (ret != Z_OK && ret != Z_STREAM_END && ret != Z_BUF_ERROR) {
            error = zs.msg ? zs.msg : "inflate failed";
            result = InflateResult::Failed;
            break;
        }
    }
    inflateEnd(&zs);
    if (result != InflateResult::Ok) {
        out.clear();
        return result;
    }
    out.resize(int(used));
    return result;
}

QByteArray deflateStream(const QByteArray &data)
{
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(int(size), '\0');
    if (compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(data.constData()),
                  uLong(data.size()), Z_DEFAULT_COMPRESSION)
        != Z_OK)
        return QByteArray();
    out.resize(int(size));
    return out;
}

InflateResult inflateFrame(const unsigned char *frame, std::int64_t len, QByteArray &plain, std::string &error)
{
    plain.clear();
    if (len < 6) {
        error = "frame too short";
        return InflateResult::Failed;
    }
    QByteArray body;
    const InflateResult r = inflateStream(frame + 6, len - 6, body, error, kMaxInflatedSize);
    if (r != InflateResult::Ok)
        return r;
    const std::uint32_t l = std::uint32_t(body.size()) + 1;
    plain.reserve(body.size() + 6);
    plain.append(char(l >> 24)).append(char(l >> 16)).append(char(l >> 8)).append(char(l));
    plain.append(char(kKindPlain)).append(char(frame[5]));
    plain.append(body);
    return InflateResult::Ok;
}

} // namespace RkFinance
