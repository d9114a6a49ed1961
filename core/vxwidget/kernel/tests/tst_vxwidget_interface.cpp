// The signals, slots and properties that pages, style sheets and the
// framework reach by name, checked through the meta-object system, and the
// construction of the column visibility style dialog.

#include <vxtesting/testmain.h>

#include <vxwidget/usercustomviewhidesetdialog.h>
#include <vxwidget/vxcomfirmdialog.h>
#include <vxwidget/vxdateedit.h>
#include <vxwidget/vxlineedit.h>
#include <vxwidget/vxlinkagecombox.h>
#include <vxwidget/vxloadingframe.h>
#include <vxwidget/vxmenu.h>
#include <vxwidget/vxmessagebox.h>
#include <vxwidget/vxpluginbaseobject.h>
#include <vxwidget/vxpluginbasewidget.h>
#include <vxwidget/vxpluginbasewidget_p.h>
#include <vxwidget/vxpresenterclass.h>
#include <vxwidget/vxpresenterclass_p.h>
#include <vxwidget/vxpushbutton.h>
#include <vxwidget/vxsearchbox.h>
#include <vxwidget/vxsearchbox_p.h>
#include <vxwidget/vxsecurityaskbidpanel.h>
#include <vxwidget/vxshadowframe.h>
#include <vxwidget/vxslidingstackedwidget.h>
#include <vxwidget/vxtabwidget.h>

#include <QLayout>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QThread>
#include <QtTest>

#include <functional>

namespace {

QString describe(const QMetaMethod &method)
{
    QString text;
    if (method.methodType() == QMetaMethod::Signal) {
        text = QStringLiteral("signal ");
    } else {
        switch (method.access()) {
        case QMetaMethod::Private: text = QStringLiteral("private "); break;
        case QMetaMethod::Protected: text = QStringLiteral("protected "); break;
        case QMetaMethod::Public: text = QStringLiteral("public "); break;
        }
        text += method.methodType() == QMetaMethod::Slot ? QStringLiteral("slot ") : QStringLiteral("method ");
    }
    return text + QString::fromLatin1(method.typeName()) + QLatin1Char(' ')
           + QString::fromLatin1(method.methodSignature());
}

QStringList ownMethods(const QMetaObject *meta)
{
    QStringList list;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        list << describe(meta->method(i));
    return list;
}

QStringList ownProperties(const QMetaObject *meta)
{
    QStringList list;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        QString flags;
        flags += p.isReadable() ? QLatin1Char('r') : QLatin1Char('-');
        flags += p.isWritable() ? QLatin1Char('w') : QLatin1Char('-');
        flags += p.isDesignable() ? QLatin1Char('d') : QLatin1Char('-');
        flags += p.isScriptable() ? QLatin1Char('s') : QLatin1Char('-');
        flags += p.isStored() ? QLatin1Char('t') : QLatin1Char('-');
        list << QString::fromLatin1(p.typeName()) + QLatin1Char(' ') + QString::fromLatin1(p.name())
                    + QLatin1Char(' ') + flags;
    }
    return list;
}

// Properties set from style sheets are all read, written, designable,
// scriptable and stored.
QStringList styled(const QStringList &props)
{
    QStringList list;
    for (const QString &p : props)
        list << p + QStringLiteral(" rwdst");
    return list;
}

const QMetaObject *tabBarButtonMeta()
{
    static const QMetaObject *meta = [] {
        VXTabWidget tabs;
        tabs.addNewTabWidget(QStringLiteral("a"), new QWidget, false);
        for (QObject *child : tabs.findChildren<QObject *>()) {
            if (qstrcmp(child->metaObject()->className(), "VxTabBarButton") == 0)
                return child->metaObject();
        }
        return static_cast<const QMetaObject *>(nullptr);
    }();
    return meta;
}

} // namespace

class TestVxWidgetInterface : public QObject
{
    Q_OBJECT

private slots:
    void metaObjects_data();
    void metaObjects();
    void writeOnlyStyleProperties_data();
    void writeOnlyStyleProperties();
    void slotsByName();
    void waitObject();
    void columnStyleDialogConstruction();
};

void TestVxWidgetInterface::metaObjects_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("methods");
    QTest::addColumn<QStringList>("properties");

    QTest::newRow("VxDateEdit") << "VxDateEdit"
        << QStringList{"public slot void setDateTime(QDateTime)", "public slot void setDate(QDate)",
                       "public slot void setTime(QTime)"}
        << QStringList{};
    QTest::newRow("VXTabWidget") << "VXTabWidget"
        << QStringList{"signal void currentChanged(int)", "signal void signalAddTabButtonClicked()",
                       "signal void signalRemoveTabButtonClicked(int)", "signal void tabTextChanged(int,QString)",
                       "signal void signalTabDragOut(int)", "signal void signalTabWidgetChange(int)",
                       "public slot void setCurrentIndex(int)", "public slot void setCurrentWidget(QWidget*)",
                       "private slot void slotAddButtonClicked()", "private slot void slotPreButtonClicked()",
                       "private slot void slotNextButtonClicked()", "private slot void slotTabButtonClicked()",
                       "private slot void slotCloseTabWidget()", "private slot void slotTabDragOut()",
                       "private slot void slotTabTextChanged(QString)"}
        << QStringList{};
    QTest::newRow("VxTabBarButton") << "VxTabBarButton"
        << QStringList{"signal void clicked()", "signal void signalCloseTabWidget()",
                       "signal void signalTabTextChanged(QString)", "signal void signalTabDragOut()"}
        << styled({"bool checked"});
    QTest::newRow("VxPushButton") << "VxPushButton" << QStringList{}
        << styled({"int margin", "int raduis", "QColor bgColor", "QColor borderColor"});
    QTest::newRow("VxShadowFrame") << "VxShadowFrame" << QStringList{}
        << styled({"int margin", "int radius", "QColor bgColor", "QColor shadowColor", "QColor borderColor"});
    QTest::newRow("VxMessageBox") << "VxMessageBox"
        << QStringList{"private slot void on_pushButton_clicked()", "private slot void on_pushButton_cancel_clicked()"}
        << styled({"int margin", "int radius", "int titleheight"});
    QTest::newRow("VxComfirmDialog") << "VxComfirmDialog"
        << QStringList{"private slot void on_pushButton_OK_clicked()", "private slot void on_pushButton_Cancel_clicked()"}
        << styled({"int margin", "int radius", "int titleheight"});
    QTest::newRow("VxLoadingFrame") << "VxLoadingFrame"
        << QStringList{"public slot void slotTimerOut()"}
        << styled({"QColor backgroundcolor", "int loadingimagecount", "int timerinterval", "QUrl imagepath"});
    QTest::newRow("VxPluginBaseWidget") << "VxPluginBaseWidget"
        << QStringList{"signal void signalClosePluginWidget()", "signal void signalPluginWidgetSizeChanged()",
                       "signal void signalPluginDialogExecReturn(int)",
                       "signal void signalAddPluginDialogTitleWidget(QWidget*)",
                       "signal void signalPluginWidgetMinimumSizeChanged()",
                       "signal void signalSendDataToMainFrame(QVariant)",
                       "public slot void slotPluginDataLoadFinished()", "public slot void slotDataLoading()",
                       "public slot void slotDataLoadTimeout()"}
        << QStringList{};
    QTest::newRow("VxPluginBaseWidgetPrivate") << "VxPluginBaseWidgetPrivate"
        << QStringList{"signal void signalPluginPropetyChanged(QString)",
                       "signal void signalAddPluginCustomWidget(QString,QWidget*,bool)",
                       "signal void signalDeletePluginCustomWidget(QString,QWidget*)",
                       "signal void signalSetCurrentAccount(QString,QVariantMap)",
                       "signal void signalPressCustomConfigration()",
                       "signal void signalPluginViewColumnVisiableProperityChanged()",
                       "signal void signalPluginViewHeadIndexOrderProperityChanged()",
                       "public slot void removePluginView(QWidget*)",
                       "public slot void slotPluginCurrentAccountChanged(QVariantMap)",
                       "public slot void slotPluginSettingBtnClicked()",
                       "public slot void slotExportFileFinished(bool,QString,QString)",
                       "private slot void slotSkinChanged(QString)",
                       "private slot void slotLinkConmboxCurrentChanged(int)"}
        << QStringList{};
    QTest::newRow("VxPluginBaseObject") << "VxPluginBaseObject" << QStringList{} << QStringList{};
    QTest::newRow("VxMenu") << "VxMenu" << QStringList{} << QStringList{};
    QTest::newRow("VxLinkageCombox") << "VxLinkageCombox" << QStringList{} << QStringList{};
    QTest::newRow("VxPresenterClass") << "VxPresenterClass"
        << QStringList{"signal void signalDataLoadFinished()", "signal void signalDataLoading()",
                       "signal void signalDataLoadTimeout()", "signal void signalDestroying(VxPresenterClass*)",
                       "public slot void deleteLater()", "private slot void slotTimerOut()"}
        << QStringList{};
    QTest::newRow("VxPresenterClassPrivate") << "VxPresenterClassPrivate"
        << QStringList{"signal void signalSyncResponse(qlonglong,QVariant)"}
        << QStringList{};
    QTest::newRow("VxEventLoop") << "VxEventLoop"
        << QStringList{"public slot void slotReceiveResp(qlonglong,QVariant)"}
        << QStringList{};
    QTest::newRow("VXSearch") << "VXSearch"
        << QStringList{"public slot void doneCompletion()", "public slot void preventSuggest()",
                       "public slot void autoSuggest()", "public slot void slotRspCodeSearchs()"}
        << QStringList{};
    QTest::newRow("VxSearchBox") << "VxSearchBox"
        << QStringList{"signal void selectStockNameChange(QString)", "signal void selectStockCodeChange(QString)",
                       "signal void signalStockCodeClear()", "signal void signalErrorCode()",
                       "private slot void slotSetCompleter(QString)", "private slot void slotCompleteText(QModelIndex)",
                       "private slot void completerFocusOutEvent()", "private slot void slotErrorCode()"}
        << QStringList{};
    QTest::newRow("VxSecurityAskBidPanel") << "VxSecurityAskBidPanel"
        << QStringList{"signal void signalCurrentPriceInfo(VxSecurityAskBidData)",
                       "signal void signalCurrentClicked(VxSecurityAskBidData)",
                       "signal void signalPanelBarClicked(int,VxSecurityAskBidData)",
                       "public slot VxSecurityAskBidData getCurrentPriceInfo()"}
        << styled({"QBrush brushColor", "QColor panelBgColor", "QColor upColor", "QColor downColor",
                   "QColor lastPriceColor", "QColor buyColor", "QColor sellColor", "int painterFont",
                   "double currentMargins", "bool showLastPrice", "int dishShowType"});
    QTest::newRow("VxSlidingStackedWidget") << "VxSlidingStackedWidget"
        << QStringList{"signal void animationFinished()", "signal void animationStarted()",
                       "public slot void setSpeed(int)", "public slot void setAnimation(QEasingCurve::Type)",
                       "public slot void setVerticalMode(bool)", "public slot void setVerticalMode()",
                       "public slot void setWrap(bool)", "public slot bool hasNext()", "public slot void slideInNext()",
                       "public slot bool hasPrev()", "public slot void slideInPrev()",
                       "public slot void slideInIdx(int,t_direction)", "public slot void slideInIdx(int)",
                       "protected slot void animationDoneSlot()"}
        << QStringList{};
    QTest::newRow("VxLineEdit") << "VxLineEdit" << QStringList{"signal void signalComplete(QString)"}
        << QStringList{};
    QTest::newRow("UserCustomViewHideSetDialog") << "UserCustomViewHideSetDialog"
        << QStringList{"public slot void slotAddTabButtonClicked()",
                       "public slot void slotRemoveTabButtonClicked(int)"}
        << QStringList{};
}

void TestVxWidgetInterface::metaObjects()
{
    QFETCH(QString, className);
    QFETCH(QStringList, methods);
    QFETCH(QStringList, properties);

    static const QHash<QString, const QMetaObject *> metas = {
        {"VxDateEdit", &VxDateEdit::staticMetaObject},
        {"VXTabWidget", &VXTabWidget::staticMetaObject},
        {"VxTabBarButton", tabBarButtonMeta()},
        {"VxPushButton", &VxPushButton::staticMetaObject},
        {"VxShadowFrame", &VxShadowFrame::staticMetaObject},
        {"VxMessageBox", &VxMessageBox::staticMetaObject},
        {"VxComfirmDialog", &VxComfirmDialog::staticMetaObject},
        {"VxLoadingFrame", &VxLoadingFrame::staticMetaObject},
        {"VxPluginBaseWidget", &VxPluginBaseWidget::staticMetaObject},
        {"VxPluginBaseWidgetPrivate", &VxPluginBaseWidgetPrivate::staticMetaObject},
        {"VxPluginBaseObject", &VxPluginBaseObject::staticMetaObject},
        {"VxMenu", &VxMenu::staticMetaObject},
        {"VxLinkageCombox", &VxLinkageCombox::staticMetaObject},
        {"VxPresenterClass", &VxPresenterClass::staticMetaObject},
        {"VxPresenterClassPrivate", &VxPresenterClassPrivate::staticMetaObject},
        {"VxEventLoop", &VxEventLoop::staticMetaObject},
        {"VXSearch", &VXSearch::staticMetaObject},
        {"VxSearchBox", &VxSearchBox::staticMetaObject},
        {"VxSecurityAskBidPanel", &VxSecurityAskBidPanel::staticMetaObject},
        {"VxSlidingStackedWidget", &VxSlidingStackedWidget::staticMetaObject},
        {"VxLineEdit", &VxLineEdit::staticMetaObject},
        {"UserCustomViewHideSetDialog", &UserCustomViewHideSetDialog::staticMetaObject},
    };
    const QMetaObject *meta = metas.value(className);
    QVERIFY(meta);
    // Every class carries its own meta-object, so qobject_cast sees its name.
    QCOMPARE(QString::fromLatin1(meta->className()), className);
    QCOMPARE(ownMethods(meta), methods);
    QCOMPARE(ownProperties(meta), properties);
}

void TestVxWidgetInterface::writeOnlyStyleProperties_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("message box") << "box";
    QTest::newRow("confirmation dialog") << "confirm";
}

// Style sheets write margin, radius and title height; reading them gives 0
// while the frames keep what was written.
void TestVxWidgetInterface::writeOnlyStyleProperties()
{
    QFETCH(QString, kind);
    QScopedPointer<QDialog> dialog;
    if (kind == QLatin1String("box"))
        dialog.reset(new VxMessageBox(QStringLiteral("t"), QStringLiteral("x"), 1));
    else
        dialog.reset(new VxComfirmDialog(QStringLiteral("t")));
    QVERIFY(dialog->setProperty("margin", 6));
    QVERIFY(dialog->setProperty("radius", 4));
    QVERIFY(dialog->setProperty("titleheight", 40));
    QCOMPARE(dialog->property("margin").toInt(), 0);
    QCOMPARE(dialog->property("radius").toInt(), 0);
    QCOMPARE(dialog->property("titleheight").toInt(), 0);
    auto *frame = dialog->findChild<VxShadowFrame *>(QStringLiteral("frame_main"));
    QVERIFY(frame);
    QCOMPARE(frame->margin(), 6);
    QCOMPARE(frame->radius(), 4);
    QCOMPARE(frame->layout()->contentsMargins(), QMargins(7, 7, 7, 7));
    auto *title = dialog->findChild<QFrame *>(QStringLiteral("frame_title"));
    QVERIFY(title);
    QCOMPARE(title->minimumHeight(), 40);
    QCOMPARE(title->maximumHeight(), 40);
}

void TestVxWidgetInterface::slotsByName()
{
    VxSlidingStackedWidget stack;
    QVERIFY(!stack.isVerticalMode());
    QVERIFY(QMetaObject::invokeMethod(&stack, "setVerticalMode"));
    QVERIFY(stack.isVerticalMode());

    VxSecurityAskBidPanel panel;
    VxSecurityAskBidData data;
    QVERIFY(QMetaObject::invokeMethod(&panel, "getCurrentPriceInfo", Q_RETURN_ARG(VxSecurityAskBidData, data)));
}

// A blocking request's answer may be stored and woken before its sender
// starts to wait; the wait then ends at once with that answer.
void TestVxWidgetInterface::waitObject()
{
    VxWaitCondition answered;
    answered.setResponse(QStringLiteral("rows"));
    answered.wakeWaiters();
    QElapsedTimer clock;
    clock.start();
    QVERIFY(answered.waitForAnswer(5000));
    QVERIFY(clock.elapsed() < 4000);
    QCOMPARE(answered.result(), 0);
    QCOMPARE(answered.response().toString(), QStringLiteral("rows"));

    VxWaitCondition silent;
    QVERIFY(!silent.waitForAnswer(20));
    QCOMPARE(silent.result(), 1);
    QVERIFY(!silent.response().isValid());

    VxWaitCondition later;
    QScopedPointer<QThread> waker(QThread::create([&later] {
        QThread::msleep(50);
        later.setResult(2);
        later.setResponse(QStringLiteral("reject"));
        later.wakeWaiters();
    }));
    waker->start();
    QVERIFY(later.waitForAnswer(5000));
    waker->wait();
    QCOMPARE(later.result(), 2);
    QCOMPARE(later.response().toString(), QStringLiteral("reject"));
}

void TestVxWidgetInterface::columnStyleDialogConstruction()
{
    QWidget view;
    UserCustomViewHideSetDialog dialog(QStringLiteral("委托") + QStringLiteral("表格列显隐样式设置"), true, &view, 3,
                                       true, true, 0);
    QVERIFY(!dialog.tableView());
    QVERIFY(!dialog.treeView());
    QVERIFY(dialog.styles().isEmpty());
    VXTabWidget *tabs = dialog.tabWidget();
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 0);
    QCOMPARE(tabs->parentWidget() ? tabs->parentWidget()->parentWidget() : nullptr,
             dialog.findChild<QFrame *>(QStringLiteral("frame_work")));

    // The content area holds one widget, and that widget only the tab widget.
    QWidget *content = tabs->parentWidget();
    QVERIFY(content->layout());
    QCOMPARE(content->layout()->count(), 1);
    QCOMPARE(content->layout()->itemAt(0)->widget(), tabs);
    QCOMPARE(content->layout()->contentsMargins(), QMargins(6, 6, 6, 6));
    QCOMPARE(content->layout()->spacing(), 6);

}

VX_TEST_MAIN(TestVxWidgetInterface)
#include "tst_vxwidget_interface.moc"
