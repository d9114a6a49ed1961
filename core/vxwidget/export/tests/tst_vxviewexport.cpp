#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>
#include <vxtesting/testworkspace.h>
#include <vxwidget/exportviewdata.h>
#include <vxwidget/vxexportrecordbutton.h>
#include <vxwidget/vxmessagebox.h>
#include <vxwidget/vxsavefiledialog.h>
#include <vxwidget/vxviewexportwriter_p.h>

#include <xlsx/xlsxdocument.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSaveFile>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Row = QMap<int, QVariantMap>;
using Heads = QList<QVariantMap>;
using VxViewExport::Layout;

Q_DECLARE_METATYPE(VxViewExport::Layout)

namespace {

const QString kSuccess = QString::fromUtf8(VxViewExport::kSuccess);
const QString kCannotRewrite = QString::fromUtf8(VxViewExport::kCannotRewrite);
const QString kOpenFailed = QString::fromUtf8(VxViewExport::kOpenFailed);
const QString kUnknownKind = QString::fromUtf8(VxViewExport::kUnknownKind);

// Two shown columns (fields 0 and 2), one hidden, and a last one without a
// shown flag, which counts as hidden.
Heads heads()
{
    return {QVariantMap{{"Head_DisplayRole", QString::fromUtf8("代码")}, {"Head_ShowRole", true},
                        {"Head_ColumnIndex", 0}},
            QVariantMap{{"Head_DisplayRole", "Name"}, {"Head_ShowRole", true}, {"Head_ColumnIndex", 2}},
            QVariantMap{{"Head_DisplayRole", "Hidden"}, {"Head_ShowRole", false}, {"Head_ColumnIndex", 1}},
            QVariantMap{{"Head_DisplayRole", "Unflagged"}, {"Head_ColumnIndex", 3}}};
}

// The export value goes to xlsx only; an empty display text falls back to the
// custom value; a formula-looking text stays a text.
QList<Row> rows()
{
    Row first;
    first[0] = QVariantMap{{"0", "600000"}, {"259", "x"}};
    first[1] = QVariantMap{{"0", "hidden"}};
    first[2] = QVariantMap{{"0", ""}, {"257", "custom"}};
    Row second;
    second[0] = QVariantMap{{"0", "1.5"}};
    second[2] = QVariantMap{{"0", "=1+2"}};
    return {first, second};
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray spaces(int n)
{
    return QByteArray(n, ' ');
}

bool failingCommit(QSaveFile &file)
{
    file.cancelWriting();
    file.commit();
    return false;
}

} // namespace

class TestVxViewExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void csvFields_data();
    void csvFields();
    void fileBytes_data();
    void fileBytes();
    void xlsxReadsBack();
    void fileKindByLastSuffix_data();
    void fileKindByLastSuffix();
    void failedSaveKeepsTheOldFile();
    void exportViewDataRunsOnItsThreadAndEnds();
    void recordButton_data();
    void recordButton();
    void metaObjects_data();
    void metaObjects();

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_workspace;
};

void TestVxViewExport::init()
{
    m_workspace.reset(new VxTesting::TestWorkspace);
}

void TestVxViewExport::cleanup()
{
    VxViewExport::setCommitFunction(nullptr);
    VxSaveFileDialog::setFunction({});
    m_workspace.reset();
}

void TestVxViewExport::csvFields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("integer: two tabs") << "123" << "\"123\t\t\"";
    QTest::newRow("integer with blanks") << " 7 " << "\" 7 \t\t\"";
    QTest::newRow("negative integer") << "-5" << "\"-5\t\t\"";
    QTest::newRow("decimal: one tab") << "1.5" << "\"1.5\t\"";
    QTest::newRow("plain text") << "abc" << "\"abc\"";
    QTest::newRow("empty") << "" << "\"\"";
    QTest::newRow("comma: quoted as it stands") << "a,\"b\"" << "\"a,\"b\"\"";
    QTest::newRow("line break: quoted") << "a\r\nb" << "\"a\r\nb\"";
    QTest::newRow("quote: replaced, unquoted") << "say \"hi\"" << QString::fromUtf8("say ”hi”");
    QTest::newRow("formula") << "=SUM(A1)" << "\"'=SUM(A1)\"";
    QTest::newRow("plus text") << "+x" << "\"'+x\"";
    QTest::newRow("minus alone") << "-" << "\"'-\"";
    QTest::newRow("at") << "@cmd" << "\"'@cmd\"";
    QTest::newRow("tab") << "\tx" << "\"'\tx\"";
    QTest::newRow("carriage return") << "\rx" << "\"'\rx\"";
    QTest::newRow("formula with comma") << "=A1,B1" << "\"'=A1,B1\"";
}

void TestVxViewExport::csvFields()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(VxViewExport::csvField(text), field);
}

void TestVxViewExport::fileBytes_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray code = QString::fromUtf8("代码").toUtf8();
    const QByteArray rowLines = "600000" + spaces(14) + "custom\r\n\r\n"
                                + "1.5" + spaces(17) + "=1+2\r\n\r\n";
    // Two wide characters take four of the twenty columns.
    QTest::newRow("txt, page")
        << Layout::PageExport << "t.txt" << QByteArray(code + spaces(16) + "Name\r\n\r\n" + rowLines);
    // The record button pads every caption but that of the head list's last
    // entry, which is hidden here.
    QTest::newRow("txt, record button")
        << Layout::RecordButton << "t.txt"
        << QByteArray(code + spaces(16) + "Name" + spaces(16) + "\r\n\r\n" + rowLines);
    const QByteArray csv = "\xEF\xBB\xBF\"" + code + "\",\"Name\"\r\n"
                           "\"600000\t\t\",\"custom\"\r\n"
                           "\"1.5\t\",\"'=1+2\"\r\n";
    QTest::newRow("csv, page") << Layout::PageExport << "t.csv" << csv;
    QTest::newRow("csv, record button") << Layout::RecordButton << "t.csv" << csv;
}

void TestVxViewExport::fileBytes()
{
    QFETCH(Layout, layout);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = m_workspace->filePath(name);
    const VxViewExport::Outcome outcome = VxViewExport::writeFile(path, heads(), rows(), layout);
    QVERIFY(outcome.ok);
    QCOMPARE(outcome.info, kSuccess);
    QCOMPARE(readAll(path), bytes);
}

void TestVxViewExport::xlsxReadsBack()
{
    const QString path = m_workspace->filePath("t.xlsx");
    QVERIFY(VxViewExport::writeFile(path, heads(), rows(), Layout::PageExport).ok);
    QXlsx::Document document(path);
    QCOMPARE(document.sheetNames().size(), 1);
    QCOMPARE(document.read(1, 1).toString(), QString::fromUtf8("代码"));
    QCOMPARE(document.read(1, 2).toString(), QString("Name"));
    QVERIFY(!document.read(1, 3).isValid());
    QCOMPARE(document.read(2, 1).toString(), QString("x"));
    QCOMPARE(document.read(2, 2).toString(), QString("custom"));
    QCOMPARE(document.read(3, 1).toString(), QString("1.5"));
    // Kept as the text it is, not a formula.
    QCOMPARE(document.read(3, 2), QVariant(QString("=1+2")));
    QCOMPARE(document.currentWorksheet()->cellAt(3, 2)->hasFormula(), false);
    QCOMPARE(document.dimension().lastRow(), 3);
}

void TestVxViewExport::fileKindByLastSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ok");
    QTest::newRow("two dots") << "a.b.csv" << true;
    QTest::newRow("upper case") << "A.CSV" << true;
    QTest::newRow("mixed case xlsx") << "B.XlSx" << true;
    QTest::newRow("unknown") << "a.doc" << false;
    QTest::newRow("no suffix") << "plain" << false;
    QTest::newRow("kind only in the middle") << "a.csv.bak" << false;
}

void TestVxViewExport::fileKindByLastSuffix()
{
    QFETCH(QString, name);
    QFETCH(bool, ok);
    const QString path = m_workspace->filePath(name);
    const VxViewExport::Outcome outcome = VxViewExport::writeFile(path, heads(), rows(), Layout::PageExport);
    QCOMPARE(outcome.ok, ok);
    QCOMPARE(outcome.info, ok ? kSuccess : kUnknownKind);
    QCOMPARE(QFile::exists(path), ok);
}

void TestVxViewExport::failedSaveKeepsTheOldFile()
{
    for (const QString &name : {QStringLiteral("old.csv"), QStringLiteral("old.txt"), QStringLiteral("old.xlsx")}) {
        const QString path = m_workspace->writeFile(name, "old contents");
        VxViewExport::setCommitFunction(&failingCommit);
        const VxViewExport::Outcome outcome = VxViewExport::writeFile(path, heads(), rows(), Layout::PageExport);
        QVERIFY(!outcome.ok);
        QCOMPARE(outcome.info, kCannotRewrite);
        QCOMPARE(readAll(path), QByteArray("old contents"));
        VxViewExport::setCommitFunction(nullptr);
    }
    // Nothing left behind beside the old files.
    QCOMPARE(QDir(m_workspace->path()).entryList(QDir::Files).size(), 3);

    const VxViewExport::Outcome missing = VxViewExport::writeFile(
        m_workspace->filePath("no/such/folder/x.csv"), heads(), rows(), Layout::PageExport);
    QVERIFY(!missing.ok);
    QCOMPARE(missing.info, kOpenFailed);
}

void TestVxViewExport::exportViewDataRunsOnItsThreadAndEnds()
{
    QObject owner;
    auto *exporter = new ExportViewData(&owner);
    QPointer<QThread> thread = exporter->thread();
    QVERIFY(thread != QThread::currentThread());
    QCOMPARE(thread->objectName(), QString("ExportViewData"));
    QSignalSpy finished(exporter, &ExportViewData::exportFileFinished);
    QSignalSpy destroyed(exporter, &QObject::destroyed);
    const QString path = m_workspace->filePath("view.csv");
    emit exporter->signalSetViewHeadAndData(path, heads(), rows());
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first(), (QVariantList{true, path, kSuccess}));
    QVERIFY(readAll(path).startsWith("\xEF\xBB\xBF"));
    QTRY_COMPARE(destroyed.size(), 1);
    QTRY_VERIFY(thread.isNull());
}

void TestVxViewExport::recordButton_data()
{
    QTest::addColumn<bool>("withRows");
    QTest::addColumn<QString>("answer");     // the save dialog's answer; empty: cancelled
    QTest::addColumn<bool>("dialogAsked");
    QTest::addColumn<QString>("title");      // of the message box; empty: none
    QTest::addColumn<QString>("text");

    QTest::newRow("no rows") << false << "x.csv" << false << QString::fromUtf8("提醒")
                             << QString::fromUtf8("您尚未选择数据进行导出!");
    QTest::newRow("cancelled") << true << "" << true << "" << "";
    QTest::newRow("exported") << true << "r.txt" << true << QString::fromUtf8("文件导出成功")
                              << QString::fromUtf8("文件-%1\n导出成功.");
    QTest::newRow("unknown kind") << true << "r.doc" << true << QString::fromUtf8("文件导出失败")
                                  << QString::fromUtf8("文件-%1导出失败,\n原因:") + kUnknownKind + ".";
}

void TestVxViewExport::recordButton()
{
    QFETCH(bool, withRows);
    QFETCH(QString, answer);
    QFETCH(bool, dialogAsked);
    QFETCH(QString, title);
    QFETCH(QString, text);

    const QString path = answer.isEmpty() ? QString() : m_workspace->filePath(answer);
    QStringList asked;
    VxSaveFileDialog::setFunction([&](QWidget *, const QString &caption, const QString &dir,
                                      const QString &filter) {
        asked << caption << QFileInfo(dir).fileName().left(13) << filter;
        return path;
    });
    VxTesting::ModalResponder responder;
    QStringList shown;
    if (!title.isEmpty()) {
        responder.answerNext([&shown](QWidget *widget) {
            auto *box = qobject_cast<VxMessageBox *>(widget);
            QVERIFY(box);
            shown << box->title() << box->messageText();
            box->accept();
        });
    }

    VxExportRecordButton button;
    button.exportData(withRows ? rows() : QList<Row>(), heads());
    if (dialogAsked)
        QCOMPARE(asked, (QStringList{QString::fromUtf8("输入导出文件名称"), "exportOrders_",
                                     "Excel file (*.xlsx)"}));
    else
        QVERIFY(asked.isEmpty());
    if (!title.isEmpty()) {
        QTRY_COMPARE(responder.answeredCount(), 1);
        QCOMPARE(shown, (QStringList{title, text.contains("%1") ? text.arg(path) : text}));
    }
    QTRY_VERIFY(button.isEnabled());
    QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);
    if (answer.endsWith(".txt"))
        QVERIFY(readAll(path).startsWith(QString::fromUtf8("代码").toUtf8()));
}

void TestVxViewExport::metaObjects_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("methods");
    const QString rowsSignature =
        QStringLiteral("signalSetViewHeadAndData(QString,QList<QVariantMap>,QList<QMap<int,QVariantMap> >)");
    const QStringList worker{rowsSignature, "exportFileFinished(bool,QString,QString)", "slotInited()",
                             QString(rowsSignature).replace("signal", "slot")};
    QTest::newRow("ExportViewData") << "ExportViewData" << worker;
    QTest::newRow("FileExportThread") << "FileExportThread" << worker;
    QTest::newRow("VxExportRecordButton")
        << "VxExportRecordButton" << QStringList{"slotExportFileFinished(bool,QString,QString)"};
}

// Signals and slots in their declaration order; callers connect by name.
void TestVxViewExport::metaObjects()
{
    QFETCH(QString, className);
    QFETCH(QStringList, methods);
    static const QHash<QString, const QMetaObject *> metas{
        {"ExportViewData", &ExportViewData::staticMetaObject},
        {"FileExportThread", &FileExportThread::staticMetaObject},
        {"VxExportRecordButton", &VxExportRecordButton::staticMetaObject}};
    const QMetaObject *meta = metas.value(className);
    QCOMPARE(QString::fromLatin1(meta->className()), className);
    QStringList own;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        own << QString::fromLatin1(meta->method(i).methodSignature());
    QCOMPARE(own, methods);
}

VX_TEST_MAIN(TestVxViewExport)
#include "tst_vxviewexport.moc"
