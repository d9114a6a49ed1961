#include <vxtesting/testmain.h>
#include <vxutils/vxcommonutils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QWidget>

using VxTesting::TestWorkspace;

namespace {

// Builds a small tree below the workspace. An entry ending in "/" is a
// folder, "name->target" a symbolic link, anything else a file holding its
// own name.
void buildTree(const TestWorkspace &ws, const QStringList &entries)
{
    for (const QString &entry : entries) {
        const int arrow = entry.indexOf(QLatin1String("->"));
        if (arrow > 0) {
            const QString link = ws.filePath(entry.left(arrow));
            QDir().mkpath(QFileInfo(link).absolutePath());
            QVERIFY(QFile::link(ws.filePath(entry.mid(arrow + 2)), link));
        } else if (entry.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(ws.filePath(entry)));
        } else {
            QVERIFY(!ws.writeFile(entry, entry.toUtf8()).isEmpty());
        }
    }
}

bool existsInWorkspace(const TestWorkspace &ws, const QString &relative)
{
    return QFileInfo(ws.filePath(relative)).exists() || QFileInfo(ws.filePath(relative)).isSymLink();
}

} // namespace

class tst_VxCommonUtils : public QObject
{
    Q_OBJECT

private slots:
    void delDir_data();
    void delDir();
    void cleanDirectory_data();
    void cleanDirectory();
    void copyFileToPath_data();
    void copyFileToPath();
    void readAndWriteFiles();
    void canCreateJsonDocu_data();
    void canCreateJsonDocu();
    void getMyTipString_data();
    void getMyTipString();
    void listContainsList_data();
    void listContainsList();
    void getIntersection_data();
    void getIntersection();
    void screenShot();
    void machineIdentityShape();
    void macOfAddress();
};

void tst_VxCommonUtils::delDir_data()
{
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("gone");

    QTest::newRow("empty path") << QStringList{"d/f"} << QString() << false
                                << QStringList{"d/f"} << QStringList();
    QTest::newRow("missing folder") << QStringList() << QStringLiteral("nothing") << true
                                    << QStringList() << QStringList();
    QTest::newRow("tree") << QStringList{"d/a", "d/s/b", "d/s/t/c", "d/e/"} << QStringLiteral("d")
                          << true << QStringList() << QStringList{"d"};
    QTest::newRow("hidden file stays")
        << QStringList{"d/a", "d/.hidden", "d/s/b"} << QStringLiteral("d") << false
        << QStringList{"d/.hidden"} << QStringList{"d/a", "d/s"};
    // Parents that the removal leaves empty are not the caller's to lose.
    QTest::newRow("only child of an empty parent")
        << QStringList{"p/q/f"} << QStringLiteral("p/q") << true << QStringList{"p"}
        << QStringList{"p/q"};
    QTest::newRow("link into another folder is not followed")
        << QStringList{"keep/x", "d/a", "d/l->keep"} << QStringLiteral("d") << true
        << QStringList{"keep/x"} << QStringList{"d"};
}

void tst_VxCommonUtils::delDir()
{
    QFETCH(QStringList, tree);
    QFETCH(QString, path);
    QFETCH(bool, result);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, gone);

    TestWorkspace ws;
    buildTree(ws, tree);
    QCOMPARE(VxCommonUtils::DelDir(path.isEmpty() ? path : ws.filePath(path)), result);
    for (const QString &k : kept)
        QVERIFY2(existsInWorkspace(ws, k), qPrintable(k));
    for (const QString &g : gone)
        QVERIFY2(!existsInWorkspace(ws, g), qPrintable(g));
}

void tst_VxCommonUtils::cleanDirectory_data()
{
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("missing folder") << QStringList() << QStringLiteral("nothing") << false
                                    << QStringList();
    QTest::newRow("empty folder") << QStringList{"d/"} << QStringLiteral("d") << true
                                  << QStringList{"d"};
    QTest::newRow("hidden entries and nested folders")
        << QStringList{"d/a", "d/.h", "d/.hd/x", "d/s/t/b"} << QStringLiteral("d") << true
        << QStringList{"d"};
    QTest::newRow("link into another folder is not followed")
        << QStringList{"keep/x", "d/l->keep", "d/f->keep/x"} << QStringLiteral("d") << true
        << QStringList{"d", "keep/x"};
}

void tst_VxCommonUtils::cleanDirectory()
{
    QFETCH(QStringList, tree);
    QFETCH(QString, path);
    QFETCH(bool, result);
    QFETCH(QStringList, kept);

    TestWorkspace ws;
    buildTree(ws, tree);
    // A read-only file inside a subfolder is removed too.
    if (QFileInfo(ws.filePath(QStringLiteral("d/s/t/b"))).exists())
        QVERIFY(QFile::setPermissions(ws.filePath(QStringLiteral("d/s/t/b")),
                                      QFileDevice::ReadOwner));

    QCOMPARE(VxCommonUtils::cleanDirectory(ws.filePath(path)), result);
    for (const QString &k : kept)
        QVERIFY2(existsInWorkspace(ws, k), qPrintable(k));
    if (result) {
        const QStringList left = QDir(ws.filePath(path))
                                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                | QDir::NoDotAndDotDot);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(',')));
    }
}

void tst_VxCommonUtils::copyFileToPath_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("targetContent");

    // src/a.txt holds "source", old.txt holds "old"; the target is read back.
    QTest::newRow("same path in both separator forms")
        << QStringLiteral("src/a.txt") << QStringLiteral("src\\a.txt") << true << true
        << QByteArray("source");
    QTest::newRow("same missing path") << QStringLiteral("C:/a/b.txt")
                                       << QStringLiteral("C:\\a\\b.txt") << false << true
                                       << QByteArray();
    QTest::newRow("missing source") << QStringLiteral("src/none.txt")
                                    << QStringLiteral("new.txt") << true << false
                                    << QByteArray();
    QTest::newRow("new target") << QStringLiteral("src/a.txt") << QStringLiteral("new.txt")
                                << false << true << QByteArray("source");
    QTest::newRow("existing target kept") << QStringLiteral("src/a.txt")
                                          << QStringLiteral("old.txt") << false << false
                                          << QByteArray("old");
    QTest::newRow("existing target replaced") << QStringLiteral("src/a.txt")
                                              << QStringLiteral("old.txt") << true << true
                                              << QByteArray("source");
    QTest::newRow("other spelling of the source")
        << QStringLiteral("src/a.txt") << QStringLiteral("src/../src/a.txt") << true << true
        << QByteArray("source");
}

void tst_VxCommonUtils::copyFileToPath()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(bool, overwrite);
    QFETCH(bool, result);
    QFETCH(QByteArray, targetContent);

    TestWorkspace ws;
    ws.writeFile(QStringLiteral("src/a.txt"), "source");
    ws.writeFile(QStringLiteral("old.txt"), "old");

    QCOMPARE(VxCommonUtils::copyFileToPath(source, target, overwrite), result);
    QCOMPARE(VxCommonUtils::readAll(QStringLiteral("src/a.txt")), QStringLiteral("source"));
    QString readBack = target;
    readBack.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QCOMPARE(VxCommonUtils::readAll(readBack).toUtf8(), targetContent);
}

void tst_VxCommonUtils::readAndWriteFiles()
{
    TestWorkspace ws;
    const QString text = QStringLiteral("line 1\n\u884C\u60C5 2");

    VxCommonUtils::writeall(QStringLiteral("out.txt"), text);
    QFile out(QStringLiteral("out.txt"));
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(out.readAll(), (text + QStringLiteral("\r\n")).toUtf8()); // no byte-order mark
    out.close();
    QVERIFY(VxCommonUtils::isFileExist(QStringLiteral("out.txt")));
    QCOMPARE(VxCommonUtils::readAll(QStringLiteral("out.txt")), text + QStringLiteral("\r\n"));

    VxCommonUtils::writeall(QStringLiteral("out.txt"), QStringLiteral("short"));
    QCOMPARE(VxCommonUtils::readAll(QStringLiteral("out.txt")), QStringLiteral("short\r\n"));

    VxCommonUtils::writeall(QString(), text);
    VxCommonUtils::writeall(QStringLiteral("no/such/folder/out.txt"), text);
    QCOMPARE(QDir().entryList(QDir::Files), QStringList{QStringLiteral("out.txt")});

    QVERIFY(!VxCommonUtils::isFileExist(QStringLiteral("missing.txt")));
    QVERIFY(VxCommonUtils::readAll(QStringLiteral("missing.txt")).isEmpty());
    QVERIFY(VxCommonUtils::readAll(QString()).isEmpty());
}

void tst_VxCommonUtils::canCreateJsonDocu_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("member"); // value of "k" when an object

    QTest::newRow("object") << QStringLiteral("{\"k\":\"\u4E70\u5165\"}") << true
                            << QStringLiteral("\u4E70\u5165");
    QTest::newRow("array") << QStringLiteral("[1,2]") << true << QString();
    QTest::newRow("truncated") << QStringLiteral("{") << false << QString();
    QTest::newRow("empty") << QString() << false << QString();
    QTest::newRow("trailing garbage") << QStringLiteral("{} x") << false << QString();
}

void tst_VxCommonUtils::canCreateJsonDocu()
{
    QFETCH(QString, text);
    QFETCH(bool, result);
    QFETCH(QString, member);

    QJsonDocument doc = QJsonDocument::fromJson("{\"old\":1}");
    QCOMPARE(VxCommonUtils::canCreateJsonDocu(doc, text), result);
    QCOMPARE(doc.isNull(), !result);
    if (!member.isEmpty())
        QCOMPARE(doc.object().value(QStringLiteral("k")).toString(), member);
}

void tst_VxCommonUtils::getMyTipString_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("breaksAfter");

    QTest::newRow("empty") << 0 << QList<int>();
    QTest::newRow("100") << 100 << QList<int>();
    QTest::newRow("101") << 101 << QList<int>{100};
    QTest::newRow("250") << 250 << QList<int>{100, 200};
    QTest::newRow("301") << 301 << QList<int>{100, 200, 300};
}

void tst_VxCommonUtils::getMyTipString()
{
    QFETCH(int, length);
    QFETCH(QList<int>, breaksAfter);

    QString text;
    for (int i = 0; i < length; ++i)
        text += QChar(u'a' + i % 26);
    QString expected = text;
    for (int k = breaksAfter.size() - 1; k >= 0; --k)
        expected.insert(breaksAfter.at(k) + 1, QLatin1Char('\n'));
    QCOMPARE(VxCommonUtils::getMyTipString(text), expected);
}

void tst_VxCommonUtils::listContainsList_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("result");

    QTest::newRow("one shared") << QStringList{"a", "b"} << QStringList{"x", "b"} << true;
    QTest::newRow("none shared") << QStringList{"a", "b"} << QStringList{"x", "y"} << false;
    QTest::newRow("case differs") << QStringList{"a"} << QStringList{"A"} << false;
    QTest::newRow("empty items") << QStringList{"a"} << QStringList() << false;
    QTest::newRow("empty list") << QStringList() << QStringList{"a"} << false;
}

void tst_VxCommonUtils::listContainsList()
{
    QFETCH(QStringList, list);
    QFETCH(QStringList, items);
    QFETCH(bool, result);
    QCOMPARE(VxCommonUtils::listContainsList(list, items), result);
}

void tst_VxCommonUtils::getIntersection_data()
{
    QTest::addColumn<QList<QStringList>>("lists");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("no lists") << QList<QStringList>() << QStringList();
    QTest::newRow("repeats of the shortest list kept")
        << QList<QStringList>{{"a", "a", "b"}, {"b", "a", "c"}} << QStringList{"a", "a", "b"};
    QTest::newRow("shortest list gives the order")
        << QList<QStringList>{{"c", "b", "a", "d"}, {"b", "c", "a"}, {"a", "b", "c", "e"}}
        << QStringList{"b", "c", "a"};
    QTest::newRow("one empty list") << QList<QStringList>{{"a"}, {}, {"a"}} << QStringList();
    QTest::newRow("single list") << QList<QStringList>{{"x", "y"}} << QStringList{"x", "y"};
}

void tst_VxCommonUtils::getIntersection()
{
    QFETCH(QList<QStringList>, lists);
    QFETCH(QStringList, expected);

    QList<QList<std::string>> texts;
    QList<QList<QVariant>> variants;
    for (const QStringList &list : lists) {
        QList<std::string> t;
        QList<QVariant> v;
        for (const QString &s : list) {
            t.append(s.toStdString());
            v.append(s);
        }
        texts.append(t);
        variants.append(v);
    }

    QStringList fromTexts;
    for (const std::string &s : VxCommonUtils::getIntersection(texts))
        fromTexts.append(QString::fromStdString(s));
    QStringList fromVariants;
    for (const QVariant &v : VxCommonUtils::getIntersection(variants))
        fromVariants.append(v.toString());
    QCOMPARE(fromTexts, expected);
    QCOMPARE(fromVariants, expected);
}

void tst_VxCommonUtils::screenShot()
{
    QWidget widget;
    widget.resize(120, 80);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    // The headless platform clips the frame allowance to the window itself.
    const QPixmap shot = VxCommonUtils::screenShot(&widget);
    QVERIFY(!shot.isNull());
    QVERIFY(shot.width() <= 124 && shot.height() <= 110);
    VxCommonUtils::screenShot(nullptr); // a desktop grab is empty on the headless platform
}

// The values belong to the machine; only their forms are fixed.
void tst_VxCommonUtils::machineIdentityShape()
{
    const QString cpu = VxCommonUtils::getCpuID();
#if defined(__x86_64__) || defined(__i386__)
    QVERIFY2(QRegularExpression(QStringLiteral("^[1-9A-F][0-9A-F]*$")).match(cpu).hasMatch(),
             qPrintable(cpu));
#endif

    const QString drive = VxCommonUtils::getSystemDiskFlag();
    QVERIFY(!drive.isEmpty());

    const QString serial = VxCommonUtils::getDiskSerialNumber(drive);
    QVERIFY2(QRegularExpression(QStringLiteral("^([0-9A-F]{1,4}|[1-9A-F][0-9A-F]{3}-[0-9A-F]{1,4})$"))
                 .match(serial)
                 .hasMatch(),
             qPrintable(serial));
    const QString decimal = VxCommonUtils::getHardDiskNumer();
    bool ok = false;
    QCOMPARE(QString::number(decimal.toUInt(&ok), 16).toUpper(), QString(serial).remove('-'));
    QVERIFY(ok);

    QVERIFY(VxCommonUtils::getDiskTotalSize(drive) >= 0);
    const QString fsName = VxCommonUtils::getDiskFileSysName(drive);
    QVERIFY(!fsName.isEmpty());
    QVERIFY(!fsName.contains('"') && !fsName.contains('\''));

    for (const QString &unknown : {QStringLiteral("Q"), QStringLiteral("/no/such/volume")}) {
        QCOMPARE(VxCommonUtils::getDiskTotalSize(unknown), 0L);
        QVERIFY(VxCommonUtils::getDiskFileSysName(unknown).isEmpty());
        QVERIFY(VxCommonUtils::getDiskSerialNumber(unknown).isEmpty());
    }
}

void tst_VxCommonUtils::macOfAddress()
{
    QVERIFY(VxCommonUtils::get_localmachine_mac(QStringLiteral("203.0.113.77")).isEmpty());
    QVERIFY(VxCommonUtils::get_localmachine_mac(QString()).isEmpty());

    for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        if (entries.isEmpty() || iface.hardwareAddress().size() != 17)
            continue;
        const QString mac = VxCommonUtils::get_localmachine_mac(entries.first().ip().toString());
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9A-F]{12}$")).match(mac).hasMatch(),
                 qPrintable(mac));
    }
}

VX_TEST_MAIN(tst_VxCommonUtils)
#include "tst_vxcommonutils.moc"
