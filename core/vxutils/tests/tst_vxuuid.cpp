#include <vxtesting/testmain.h>
#include <vxutils/vxuuid.h>

#include <QRegularExpression>
#include <QSet>
#include <QThread>

class CVxUUIDTestAccess
{
public:
    static QString dataTime() { return CVxUUID::GetInstance()->GetDataTime(); }
    static QString mac() { return CVxUUID::GetInstance()->GetMac(); }
};

class tst_VxUuid : public QObject
{
    Q_OBJECT

private slots:
    void singletonFromAnyThread();
    void idFormat_data();
    void idFormat();
    void timeStampSequence();
    void macShape();
};

void tst_VxUuid::singletonFromAnyThread()
{
    CVxUUID *fromOther = nullptr;
    QThread *thread = QThread::create([&fromOther] { fromOther = CVxUUID::GetInstance(); });
    thread->start();
    QVERIFY(thread->wait(5000));
    delete thread;
    QVERIFY(fromOther);
    QCOMPARE(fromOther, CVxUUID::GetInstance());
}

void tst_VxUuid::idFormat_data()
{
    QTest::addColumn<bool>("setName");
    QTest::addColumn<QString>("loginName");

    QTest::newRow("before login") << false << QString();
    QTest::newRow("user id") << true << QStringLiteral("100234");
    QTest::newRow("name with dash and CJK") << true << QStringLiteral("ab-\u5F20\u4E09");
    QTest::newRow("cleared again") << true << QString();
}

void tst_VxUuid::idFormat()
{
    QFETCH(bool, setName);
    QFETCH(QString, loginName);

    CVxUUID *uuid = CVxUUID::GetInstance();
    if (setName)
        uuid->setLoginName(loginName);
    QCOMPARE(uuid->getLoginName(), loginName);

    const QRegularExpression shape(QLatin1Char('^') + QRegularExpression::escape(loginName)
                                   + QStringLiteral("-[0-9a-f]{32}$"));
    QSet<QString> seen;
    for (int i = 0; i < 2000; ++i) {
        const QString id = uuid->GetUuid();
        QVERIFY2(shape.match(id).hasMatch(), qPrintable(id));
        QVERIFY2(!seen.contains(id), qPrintable(id));
        seen.insert(id);
    }
}

// Stamps are 17 digits of local time and a counter that restarts at 0 in each
// new millisecond and rises by one within the same millisecond.
void tst_VxUuid::timeStampSequence()
{
    const QRegularExpression shape(QStringLiteral("^\\d{17}(\\d+)$"));
    bool sawSameMillisecond = false;
    bool sawNewMillisecond = false;
    QString previous = CVxUUIDTestAccess::dataTime();
    for (int i = 0; i < 200000 && !(sawSameMillisecond && sawNewMillisecond); ++i) {
        const QString current = CVxUUIDTestAccess::dataTime();
        const QRegularExpressionMatch m = shape.match(current);
        QVERIFY2(m.hasMatch(), qPrintable(current));
        const qulonglong sequence = m.captured(1).toULongLong();
        const qulonglong previousSequence = previous.mid(17).toULongLong();
        if (current.left(17) == previous.left(17)) {
            QCOMPARE(sequence, previousSequence + 1);
            sawSameMillisecond = true;
        } else {
            QCOMPARE(sequence, 0ULL);
            sawNewMillisecond = true;
        }
        previous = current;
    }
    QVERIFY(sawSameMillisecond);
    QVERIFY(sawNewMillisecond);
}

// The value depends on the machine: only its form is checked.
void tst_VxUuid::macShape()
{
    const QString mac = CVxUUIDTestAccess::mac();
    QCOMPARE(mac.size() % 12, 0);
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9A-Fa-f]*$")).match(mac).hasMatch(),
             qPrintable(mac));
    for (int i = 0; i < mac.size(); i += 12)
        QVERIFY(mac.mid(i, 12) != QLatin1String("000000000000"));
}

VX_TEST_GUILESS_MAIN(tst_VxUuid)
#include "tst_vxuuid.moc"
