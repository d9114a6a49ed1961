// Writes the seed corpora of the quote targets from the fake server's
// sample replies: quoteseeds <corpus folder>.
#include <fakequoteserver/quoteframes.h>

#include <finance/rkframecodec.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool write(const QString &dir, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(dir);
    QFile f(dir + QLatin1Char('/') + name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: quoteseeds <corpus folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QList<QByteArray> replies = FakeQuote::sampleReplies();
    QByteArray stream(1, '\x07');
    int n = 0;
    for (const QByteArray &frame : replies) {
        const int code = quint8(frame.at(10));
        const bool first = frame.at(6) == 1;
        QByteArray seed(1, char((first ? 0 : 0x80) | (quint8(frame.at(13)) & 7)));
        seed.append(frame.mid(14));
        if (!write(root + QStringLiteral("/quote%1").arg(code), QStringLiteral("seed-%1").arg(++n), seed))
            return 1;
        write(root + QStringLiteral("/quoteinflate"), QStringLiteral("seed-%1").arg(n),
              RkFinance::deflateStream(frame.mid(6)));
        stream.append(frame).append(FakeQuote::heartbeat());
    }
    write(root + QStringLiteral("/quoteframes"), QStringLiteral("seed-mix"), stream);
    const QByteArray compressedMix = QByteArray(1, '\x30') + FakeQuote::compressed(replies.first())
                                     + FakeQuote::compressed(replies.at(2), true);
    write(root + QStringLiteral("/quoteframes"), QStringLiteral("seed-compressed"), compressedMix);
    return 0;
}
