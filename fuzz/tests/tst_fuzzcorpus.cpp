// Every committed corpus file, reproducers included, runs through the entry
// its fuzz target drives, built with the normal compiler.
#include "entries.h"

#include <vxtesting/testmain.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtTest>

class TestFuzzCorpus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        int argc = 0;
        char **argv = nullptr;
        vxfuzz::initialize(&argc, &argv);
    }

    void replay_data()
    {
        QTest::addColumn<QString>("target");
        for (const vxfuzz::Target &target : vxfuzz::targets())
            QTest::newRow(target.name) << QString::fromLatin1(target.name);
    }

    void replay()
    {
        QFETCH(QString, target);
        const vxfuzz::Entry entry = vxfuzz::entryOf(target.toLatin1().constData());
        QVERIFY(entry);
        QDirIterator it(QStringLiteral(VX_FUZZ_CORPUS_DIR "/") + target, QDir::Files);
        int count = 0;
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            const QByteArray bytes = file.readAll();
            QCOMPARE(entry(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                           std::size_t(bytes.size())),
                     0);
            ++count;
        }
        // Every target keeps a seed corpus in the tree.
        QVERIFY2(count > 0, qPrintable(target));
    }
};

VX_TEST_MAIN(TestFuzzCorpus)
#include "tst_fuzzcorpus.moc"
