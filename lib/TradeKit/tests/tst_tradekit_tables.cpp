// Column configuration files (administrator and user), the trading table
// with its header menu, write-back, row moves, Ctrl+C and export, the
// settings panel, and the tree.

#include <TradeKit/dazazatablecfgfileassist.h>
#include <TradeKit/dazazatablecfgpanel.h>
#include <TradeKit/dazazatableview.h>
#include <TradeKit/dazazatreeview.h>

#include <TradeUtils/tradeutils.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxdefine/quorix_fields.h>
#include <vxtesting/modalresponder.h>
#include <vxtesting/testmain.h>
#include <vxtradefixtures/staticconfigfixture.h>
#include <vxwidget/vxmessagebox.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTreeView>
#include <QtTest>

namespace {
// A default configuration with the "ColumnData" variants, a title holding a
// comma, an unknown key, per-field groups and edit data.
const char kFixture[] =
    "[General]\n"
    "version=1.230101.2\n"
    "XMargin=6\n"
    "SerialFormat=2\n"
    "SortOn=true\n"
    "CfgPanelOff=false\n"
    "UserHide=2||5|\n"
    "MyOwnKey=kept\n"
    "\n"
    "[ColumnData]\n"
    "0=0|Code|80||||1\n"
    "1=2|Price|100|1\n"
    "2=1|Remark|150\n"
    "3=3||0\n"
    "4=4|Amount|90|1|0\n"
    "5=5|\"Name, full\"|120|2|2|1||1\n"
    "\n"
    "[ColumnField]\n"
    "0=code\n"
    "1=price|p2|p3\n"
    "2=remark\n"
    "3=rowKey\n"
    "7=orphan\n"
    "\n"
    "[price]\n"
    "digits=2\n"
    "\n"
    "[ColumnEdit]\n"
    "1=spin\n"
    "9=ignored\n"
    "\n"
    "[ColumnEditRela]\n"
    "1=0|4\n"
    "\n"
    "[Stray]\n"
    "x=1\n";

QMap<QString, QString> allValues(const QString &path)
{
    QSettings s(path, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    QMap<QString, QString> out;
    for (const QString &key : s.allKeys()) {
        const QVariant v = s.value(key);
        out.insert(key, v.type() == QVariant::StringList ? v.toStringList().join(QLatin1Char(',')) : v.toString());
    }
    return out;
}

QMap<int, QVariantMap> row(const QString &code, const QString &price, const QString &remark)
{
    return {{0, {{"0", code}}}, {1, {{"0", price}}}, {2, {{"0", remark}}}, {3, {{"0", code + "k"}}}};
}
} // namespace

class TestTradeKitTables : public QObject
{
    Q_OBJECT

private:
    void login(bool admin)
    {
        CBusinessDataBase::GetInstance()->AddLoginAccount(
            {{Quorix_Fields::UserAccount::userID, QStringLiteral("bob")},
             {Quorix_Fields::UserAccount::userType, admin ? QStringLiteral("02") : QStringLiteral("01")}});
        QCOMPARE(TradeUtils::IsCurUserSysAdmin(), admin);
    }
    QString defaultFile(const QString &name) const
    {
        return m_ws->appPath() + QStringLiteral("/res/dictionary/tableCfg/") + name + QStringLiteral(".cfg");
    }
    QString userFile(const QString &name) const
    {
        return TradeUtils::GetUserCfgFileDir() + QStringLiteral("tableCfg/") + name + QStringLiteral(".cfg");
    }
    void writeDefault(const QString &name, const QByteArray &text)
    {
        m_ws->writeFile(QStringLiteral("app/res/dictionary/tableCfg/") + name + QStringLiteral(".cfg"), text);
    }

private slots:
    void initTestCase()
    {
        m_ws.reset(new VxTesting::TestWorkspace);
        QVERIFY(m_ws->copyResources());
        VxTesting::StaticConfigFixture::load();
        VxTesting::StaticConfigFixture::set(QStringLiteral("TableFormat"), QStringLiteral("0"), QStringLiteral("文本"));
        VxTesting::StaticConfigFixture::set(QStringLiteral("TableFormat"), QStringLiteral("1"), QStringLiteral("数值"));
        VxTesting::StaticConfigFixture::set(QStringLiteral("TableAlignment"), QStringLiteral("0"), QStringLiteral("左"));
        VxTesting::StaticConfigFixture::set(QStringLiteral("TableAlignment"), QStringLiteral("1"), QStringLiteral("右"));
    }

    void versions_data()
    {
        QTest::addColumn<QString>("defaultVersion");
        QTest::addColumn<QString>("userVersion");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("default newer (10 > 2)") << "1.230101.10" << "1.230101.2" << true;
        QTest::newRow("default older") << "1.230101.2" << "1.230101.10" << false;
        QTest::newRow("default without version") << "" << "1.230101.2" << false;
    }

    void versions()
    {
        QFETCH(QString, defaultVersion);
        QFETCH(QString, userVersion);
        QFETCH(bool, replaced);
        login(false);
        const QString name = QStringLiteral("Versions");
        writeDefault(name, QStringLiteral("[General]\nversion=%1\nMark=default\n").arg(defaultVersion).toUtf8());
        QDir().mkpath(QFileInfo(userFile(name)).path());
        QFile user(userFile(name));
        QVERIFY(user.open(QIODevice::WriteOnly | QIODevice::Truncate));
        user.write(QStringLiteral("[General]\nversion=%1\nMark=user\n").arg(userVersion).toUtf8());
        user.close();
        DazazaTableCfgFileAssist cfg;
        cfg.SetCfgFileName(name);
        QCOMPARE(cfg.filePath(), userFile(name));
        QCOMPARE(cfg.m_common.extra.value(QStringLiteral("Mark")).toString(),
                 replaced ? QStringLiteral("default") : QStringLiteral("user"));
    }

    void subFolderAndAdministrator()
    {
        login(false);
        writeDefault(QStringLiteral("orders/Fills"), kFixture);
        {
            DazazaTableCfgFileAssist cfg;
            cfg.SetCfgFileName(QStringLiteral("orders/Fills"));
            QVERIFY(QFile::exists(userFile(QStringLiteral("orders/Fills"))));
            QCOMPARE(cfg.m_columns.size(), 7);
        }
        // Two missing levels: the copy fails and the table starts empty.
        writeDefault(QStringLiteral("a/b/Deep"), kFixture);
        {
            DazazaTableCfgFileAssist cfg;
            cfg.SetCfgFileName(QStringLiteral("a/b/Deep"));
            QVERIFY(cfg.m_columns.isEmpty());
        }
        login(true);
        DazazaTableCfgFileAssist admin;
        admin.SetCfgFileName(QStringLiteral("orders/Fills"));
        QCOMPARE(admin.filePath(), defaultFile(QStringLiteral("orders/Fills")));
    }

    void decoding()
    {
        login(false);
        writeDefault(QStringLiteral("Decode"), kFixture);
        DazazaTableCfgFileAssist cfg;
        cfg.SetCfgFileName(QStringLiteral("Decode"));
        const TableCommonCfg &c = cfg.m_common;
        QCOMPARE(c.version(), QStringLiteral("1.230101.2"));
        QCOMPARE(c.xMargin, 6);
        QVERIFY(c.serialShown);
        QCOMPARE(c.serialFormat, 3);
        QVERIFY(c.cfgPanelAllowed);
        QCOMPARE(c.userHidden, (QList<int>{2, 5}));
        const ColumnCfgStruct code = cfg.m_columns.value(0);
        QVERIFY(code.keyCol);
        QCOMPARE(code.alignment, 0);
        QCOMPARE(cfg.m_columns.value(1).alignment, 1);
        QCOMPARE(cfg.m_columns.value(1).fieldExtra, QStringLiteral("p2|p3"));
        QCOMPARE(cfg.m_columns.value(1).extraProps.value(QStringLiteral("digits")), QStringLiteral("2"));
        QVERIFY(cfg.m_columns.value(1).editable);
        QCOMPARE(cfg.m_columns.value(1).editRela, (QList<int>{0, 4}));
        QCOMPARE(cfg.m_columns.value(4).alignment, 0);
        const ColumnCfgStruct name = cfg.m_columns.value(5);
        QCOMPARE(name.title, QStringLiteral("Name, full"));
        QVERIFY(name.userHidden && name.filterable && name.exportExcluded && !name.keyCol);
        // A "ColumnField" entry without "ColumnData" is keyed by its own key.
        QCOMPARE(cfg.m_columns.value(7).fieldName, QStringLiteral("orphan"));
        QCOMPARE(cfg.GetLogicColByField(QStringLiteral("orphan")), 7);
        QVERIFY(!cfg.m_columns.value(9).editable);
        QCOMPARE(cfg.GetLogicColByField(QStringLiteral("nope")), -1);
        QCOMPARE(cfg.GetFieldByLogicCol(42), QString());
        QVERIFY(!cfg.IsColAnonymity(42));
        QVERIFY(cfg.IsColAnonymity(3));

        QCOMPARE(cfg.GetSwapIndexMap(), (QMap<int, int>{{1, 2}, {2, 1}}));
        QList<int> columns;
        QMap<int, ExportFormat> formats;
        cfg.GetExportLogicColInfo(columns, formats, false);
        QCOMPARE(columns, (QList<int>{0, 1, 4}));
        QCOMPARE(formats, (QMap<int, ExportFormat>{{1, ExportFormat_Number}, {2, ExportFormat_Number}}));
    }

    void encoding_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("short") << "0|Code|80" << "0|Code|80";
        QTest::newRow("number right by default") << "1|Price|100|1" << "1|Price|100|1";
        QTest::newRow("number left") << "1|Price|100|1|0" << "1|Price|100|1|0";
        QTest::newRow("key column") << "0|Code|80||||1" << "0|Code|80||||1";
        QTest::newRow("missing parts") << "3" << "3||100";
    }

    void encoding()
    {
        QFETCH(QString, value);
        QFETCH(QString, written);
        ColumnCfgStruct rec;
        rec.decode(value);
        QCOMPARE(rec.encode(), written);
    }

    void userSaveKeyByKey()
    {
        login(false);
        writeDefault(QStringLiteral("UserSave"), kFixture);
        DazazaTableCfgFileAssist cfg;
        cfg.SetCfgFileName(QStringLiteral("UserSave"));
        cfg.SetColWidth(0, 5000);
        QCOMPARE(cfg.m_columns.value(0).width, 1000);
        cfg.SetColWidth(3, 50); // width 0 never gets a width
        QCOMPARE(cfg.m_columns.value(3).width, 0);
        cfg.MoveSections(1, 3); // Code, Remark, Price, (3) -> Code, Price, (3), Remark
        QCOMPARE(cfg.m_visualMap.values(), (QList<int>{0, 1, 3, 2, 4, 5, 7}));
        cfg.m_columns[5].userHidden = false; // as the panel would give it back
        cfg.SaveAll();
        delete cfg.m_settings.data();
        const QMap<QString, QString> v = allValues(userFile(QStringLiteral("UserSave")));
        QCOMPARE(v.value("version"), QStringLiteral("1.230101.2"));
        QCOMPARE(v.value("SerialFormat"), QStringLiteral("2"));
        QCOMPARE(v.value("MyOwnKey"), QStringLiteral("kept"));
        QCOMPARE(v.value("UserHide"), QStringLiteral("2"));
        QCOMPARE(v.value("ColumnData/0"), QStringLiteral("0|Code|1000||||1"));
        QCOMPARE(v.value("ColumnData/1"), QStringLiteral("1|Price|100|1"));
        QCOMPARE(v.value("ColumnData/2"), QStringLiteral("3|Remark|150"));
        QCOMPARE(v.value("ColumnData/3"), QStringLiteral("2||0"));
        QCOMPARE(v.value("ColumnData/5"), QStringLiteral("5|Name, full|120|2|2|1||1"));
        // A user's save leaves the other groups as copied.
        QCOMPARE(v.value("Stray/x"), QStringLiteral("1"));
        QCOMPARE(v.value("ColumnEdit/9"), QStringLiteral("ignored"));
    }

    void administratorSave()
    {
        login(true);
        writeDefault(QStringLiteral("AdminSave"), kFixture);
        DazazaTableCfgFileAssist cfg;
        cfg.SetCfgFileName(QStringLiteral("AdminSave"));
        cfg.SaveAll();
        delete cfg.m_settings.data();
        const QMap<QString, QString> v = allValues(defaultFile(QStringLiteral("AdminSave")));
        QCOMPARE(v.value("UserHide"), QStringLiteral("2|5"));
        QCOMPARE(v.value("ColumnField/1"), QStringLiteral("price|p2|p3"));
        QCOMPARE(v.value("price/digits"), QStringLiteral("2"));
        QCOMPARE(v.value("ColumnEdit/1"), QStringLiteral("spin"));
        QCOMPARE(v.value("ColumnEditRela/1"), QStringLiteral("0|4"));
        QCOMPARE(v.value("ColumnData/5"), QStringLiteral("5|Name, full|120|2|2|1||1"));
        QCOMPARE(v.value("MyOwnKey"), QStringLiteral("kept"));
        QVERIFY(!v.contains("Stray/x"));
        QVERIFY(!v.contains("ColumnEdit/9"));
        QCOMPARE(v.value("CfgPanelOff"), QStringLiteral("false"));
        // Read back: the same configuration.
        DazazaTableCfgFileAssist again;
        again.SetCfgFileName(QStringLiteral("AdminSave"));
        QCOMPARE(again.m_columns.value(5).title, QStringLiteral("Name, full"));
    }

    void unwritableDefault()
    {
        login(true);
        // The default "file" is a folder: nothing can be written.
        QDir().mkpath(defaultFile(QStringLiteral("Locked")));
        VxTesting::ModalResponder responder;
        QStringList texts;
        responder.answerNext([&texts](QWidget *w) {
            if (auto *box = qobject_cast<VxMessageBox *>(w))
                texts << box->messageText();
            qobject_cast<QDialog *>(w)->accept();
        });
        DazazaTableCfgFileAssist cfg;
        cfg.SetCfgFileName(QStringLiteral("Locked"));
        cfg.m_columns[0].title = QStringLiteral("x");
        cfg.SaveAll();
        QCOMPARE(texts.size(), 1);
        QVERIFY(texts.first().contains(QStringLiteral("保存失败")));
    }

    void tableApplyAndHeaderMenu()
    {
        login(false);
        writeDefault(QStringLiteral("View"), kFixture);
        DazazaTableView view;
        QVERIFY(!view.rowMenu());
        view.SetTableName(QStringLiteral("View"));
        QVERIFY(view.dazazaHeader());
        QCOMPARE(view.dazazaHeader()->contextMenu()->actions().size(), 2);
        QCOMPARE(view.dazazaHeader()->contextMenu()->actions().at(0)->text(), QStringLiteral("隐藏列"));
        QVERIFY(view.SerialNumShow());
        QHeaderView *header = view.getTableView()->horizontalHeader();
        // Serial column first, then Code, Remark, Price in stored order.
        QCOMPARE(header->logicalIndex(1), 1);
        QCOMPARE(header->logicalIndex(2), 3);
        QCOMPARE(header->logicalIndex(3), 2);
        QVERIFY(header->isSectionHidden(1 + 3)); // width 0

        VxTesting::ModalResponder responder;
        QStringList texts;
        auto answer = [&]() {
            responder.answerNext([&texts](QWidget *w) {
                if (auto *box = qobject_cast<VxMessageBox *>(w))
                    texts << box->messageText();
                qobject_cast<QDialog *>(w)->accept();
            });
        };
        answer();
        emit view.dazazaHeader()->signalHideColTriggered(3);
        QCOMPARE(texts.value(0), QStringLiteral("匿名列不支持隐藏！"));
        emit view.dazazaHeader()->signalHideColTriggered(4);
        QVERIFY(view.cfgAssist()->m_common.userHidden.contains(4));
        emit view.dazazaHeader()->signalHideColTriggered(1);
        answer();
        emit view.dazazaHeader()->signalHideColTriggered(0);
        QCOMPARE(texts.value(1), QStringLiteral("必须至少保留显示一个非【序号】列！"));
        QVERIFY(!view.cfgAssist()->m_common.userHidden.contains(0));
        QCOMPARE(allValues(userFile("View")).value("UserHide"), QStringLiteral("2|5|4|1"));

        // Moves and widths are written back, less the serial column.
        header->showSection(3);
        header->moveSection(3, 1);
        QCOMPARE(view.cfgAssist()->m_visualMap.value(0), 1);
        header->resizeSection(1, 77);
        QCOMPARE(view.cfgAssist()->m_columns.value(0).width, 77);
        QCoreApplication::processEvents();
        QCOMPARE(allValues(userFile("View")).value("ColumnData/0"), QStringLiteral("1|Code|77||||1"));
    }

    void rowMovesCopyAndMenu()
    {
        login(false);
        writeDefault(QStringLiteral("Rows"),
                     "[General]\nCheckBoxShow=false\n[ColumnData]\n0=0|Code|80\n1=1|Price|80|1\n2=2|Remark|80\n3=3||0\n");
        DazazaTableView view;
        view.SetTableName(QStringLiteral("Rows"));
        view.SetMenuList({DazazaTableView::CopyLine, DazazaTableView::Separator, DazazaTableView::Export},
                         {{QStringLiteral("mine"), QStringLiteral("我的")}});
        QStringList captions;
        for (QAction *a : view.rowMenu()->actions())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(captions, (QStringList{"复制", "-", "导出", "-", "我的"}));
        QList<QMap<int, QVariantMap>> rows;
        for (int i = 0; i < 5; ++i)
            rows << row(QStringLiteral("c%1").arg(i), QString::number(i), QStringLiteral("r%1").arg(i));
        view.addRecordDataList(rows);
        QSignalSpy moved(&view, &DazazaTableView::signalLinePosChanged);
        view.setCurrentIndex(view.index(0, 0));
        QMetaObject::invokeMethod(&view, "slotMoveUpTriggered");
        QCOMPARE(moved.count(), 0);
        view.setCurrentIndex(view.index(2, 0));
        QMetaObject::invokeMethod(&view, "slotMoveBottomTriggered");
        QCOMPARE(moved.takeFirst(), (QList<QVariant>{2, 4}));
        QCOMPARE(view.getRowData(4).value(0).value("0").toString(), QStringLiteral("c2"));

        // Ctrl+C copies the current cell.
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setCurrentIndex(view.index(1, 2));
        QTest::keyClick(view.getTableView(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("r1"));

        // A drag shorter than 500 ms moves nothing; a longer one moves the row.
        QWidget *viewport = view.getTableView()->viewport();
        const QPoint from = view.getTableView()->visualRect(view.index(0, 0)).center();
        const QPoint to = view.getTableView()->visualRect(view.index(3, 0)).center();
        QCursor::setPos(viewport->mapToGlobal(from));
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        QCOMPARE(moved.count(), 0);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::qWait(550);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
        if (view.underMouse()) {
            QCOMPARE(moved.takeFirst(), (QList<QVariant>{0, 3}));
            QCOMPARE(view.getRowData(3).value(0).value("0").toString(), QStringLiteral("c0"));
        }
    }

    void exportRemarks_data()
    {
        QTest::addColumn<int>("pos");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("caption line") << 0 << ".csv";
        QTest::newRow("first line") << 1 << ".csv";
        QTest::newRow("last line") << 2 << ".xlsx";
        QTest::newRow("second sheet") << 3 << ".xlsx";
        QTest::newRow("second sheet, csv") << 3 << ".csv";
    }

    void exportRemarks()
    {
        QFETCH(int, pos);
        QFETCH(QString, suffix);
        login(false);
        writeDefault(QStringLiteral("Export"),
                     "[ColumnData]\n0=0|Code|80\n1=2|Price|80|1\n2=1|Remark|80|||||1\n3=3||0\n");
        DazazaTableView view;
        view.SetTableName(QStringLiteral("Export"));
        view.addRecordDataList({row("c0", "1.5", "=cmd"), row("c1", "2", "x")});
        view.SetExportRemarkInfo(QStringLiteral("备注"), DazazaTableView::ExportRemarkPos(pos));
        const QString target = m_ws->filePath(QStringLiteral("export%1%2").arg(pos).arg(suffix));
        VxTesting::ModalResponder responder;
        responder.answerNext([&target](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            QVERIFY(dialog);
            dialog->selectFile(target);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QString error;
        const bool ok = view.ExportTableData(error);
        if (pos == 3 && suffix == QLatin1String(".csv")) {
            QVERIFY(!ok);
            QVERIFY(!error.isEmpty());
            return;
        }
        QVERIFY2(ok, qPrintable(error));
        const QList<QPair<QString, QList<QStringList>>> sheets =
            suffix == QLatin1String(".csv")
                ? QList<QPair<QString, QList<QStringList>>>{{QString(), TradeUtils::ReadTableData(target)}}
                : TradeUtils::ReadMultiSheetTables(target, ReadTableCfg_AllRows);
        QVERIFY(!sheets.isEmpty());
        const QList<QStringList> lines = sheets.first().second;
        switch (pos) {
        case 0:
            QCOMPARE(lines.value(0), (QStringList{"Code", "Price", "备注"}));
            QCOMPARE(lines.value(1).value(0), QStringLiteral("c0"));
            break;
        case 1:
            QCOMPARE(lines.value(0).value(0), QStringLiteral("备注"));
            QCOMPARE(lines.value(1), (QStringList{"Code", "Price"}));
            break;
        case 2:
            QCOMPARE(lines.value(0), (QStringList{"Code", "Price"}));
            QCOMPARE(lines.last().value(0), QStringLiteral("备注"));
            break;
        case 3:
            QCOMPARE(sheets.size(), 2);
            QCOMPARE(sheets.at(0).first, QStringLiteral("Sheet1"));
            QCOMPARE(sheets.at(1).first, QStringLiteral("Sheet2"));
            QCOMPARE(sheets.at(1).second.value(0).value(0), QStringLiteral("备注"));
            break;
        }
    }

    void settingsPanelMerges()
    {
        login(true);
        writeDefault(QStringLiteral("PanelT"), kFixture);
        DazazaTableView view;
        view.SetTableName(QStringLiteral("PanelT"));
        VxTesting::ModalResponder responder;
        responder.answerNext([](QWidget *w) {
            auto *panel = w->findChild<DazazaTableCfgPanel *>();
            QVERIFY(panel);
            QVERIFY(panel->managerEnabled());
            // Untick Code (logical 0), then confirm.
            DazazaTableView *table = panel->settingsTable();
            for (int r = 0; r < table->getRowCount(); ++r) {
                if (table->getRowData(r).value(6).value("256").toInt() == 0)
                    table->setCheckStatusByRow(r, false);
            }
            QMetaObject::invokeMethod(panel, "slotConfirmClicked");
        });
        QMetaObject::invokeMethod(&view, "slotHeadSettingMenuTriggered");
        const DazazaTableCfgFileAssist *cfg = view.cfgAssist();
        QVERIFY(cfg->m_columns.value(0).userHidden);
        QCOMPARE(cfg->m_columns.value(1).fieldName, QStringLiteral("price"));
        QCOMPARE(cfg->m_columns.value(1).extraProps.value(QStringLiteral("digits")), QStringLiteral("2"));
        QVERIFY(cfg->m_columns.value(1).editable);
        QCOMPARE(cfg->m_common.dayVer, QDate::currentDate().toString(QStringLiteral("yyMMdd")));
        const QMap<QString, QString> v = allValues(defaultFile(QStringLiteral("PanelT")));
        QCOMPARE(v.value("ColumnField/1"), QStringLiteral("price|p2|p3"));
        QCOMPARE(v.value("ColumnEdit/1"), QStringLiteral("spin"));
        QCOMPARE(v.value("price/digits"), QStringLiteral("2"));
    }

    void settingsPanelValidationAndDelete()
    {
        login(false);
        DazazaTableCfgPanel panel;
        QMap<int, ColumnCfgStruct> columns;
        for (int i = 0; i < 5; ++i) {
            ColumnCfgStruct c;
            c.logicCol = i;
            c.visualPos = i;
            c.title = QStringLiteral("t%1").arg(i);
            columns.insert(i, c);
        }
        columns[4].width = 0;
        panel.SetTableCfg(columns);
        DazazaTableView *table = panel.settingsTable();
        QCOMPARE(table->getRowCount(), 5);
        for (int r = 0; r < 4; ++r)
            table->setCheckStatusByRow(r, false);
        VxTesting::ModalResponder responder;
        QStringList texts;
        responder.answerNext([&texts](QWidget *w) {
            if (auto *box = qobject_cast<VxMessageBox *>(w))
                texts << box->messageText();
            qobject_cast<QDialog *>(w)->accept();
        });
        QMetaObject::invokeMethod(&panel, "slotConfirmClicked");
        QCOMPARE(texts.value(0), QStringLiteral("不允许隐藏所有列！"));
        QCOMPARE(panel.GetCommonCfg().dayVer, QString());

        // Deleting logical column 2 renumbers 3 and 4.
        QAbstractItemModel *model = table->getTableView()->model();
        QCOMPARE(model->rowCount(), 5);
        table->getTableView()->setCurrentIndex(model->index(2, 1));
        QVERIFY(table->currentIndex().isValid());
        responder.acceptNext();
        QMetaObject::invokeMethod(&panel, "slotDeleteBtnClicked");
        const QMap<int, ColumnCfgStruct> after = panel.GetTableCfg();
        QCOMPARE(after.keys(), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(after.value(2).title, QStringLiteral("t3"));
    }

    void treeMenuAndWriteBack()
    {
        login(false);
        writeDefault(QStringLiteral("Tree"),
                     "[General]\nCheckBoxShow=true\nSummaryCol=1\n[ColumnData]\n0=0|A|80\n1=1|B|80\n2=2|C|80\n3=3|D|80\n");
        DazazaTreeView tree;
        tree.SetTableName(QStringLiteral("Tree"));
        tree.SetMenuList({DazazaTableView::CopyLine, DazazaTableView::Export});
        QVERIFY(tree.rowMenu()->actions().isEmpty());
        tree.SetMenuList({DazazaTableView::Separator, DazazaTableView::TableSetting},
                         {{QStringLiteral("id"), QStringLiteral("Mine")}});
        QCOMPARE(tree.rowMenu()->actions().size(), 4);
        QCOMPARE(tree.rowMenu()->actions().at(1)->text(), QStringLiteral("表格设置"));
        // The check box column shifts sections by one.
        tree.getTreeView()->header()->resizeSection(3, 66);
        QCOMPARE(tree.cfgAssist()->m_columns.value(2).width, 66);
    }

private:
    std::unique_ptr<VxTesting::TestWorkspace> m_ws;
};

VX_TEST_MAIN(TestTradeKitTables)
#include "tst_tradekit_tables.moc"
