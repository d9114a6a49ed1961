#include "rkecharts.h"

#include "rkchartdialogs.h"
#include "rkechartsview.h"

#include <rkcore/rkcore.h>
#include <rkcore/rkcustommenu.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDebug>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QSplitter>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>

RkECharts::RkECharts(QWidget *parent)
    : QWidget(parent)
{
    setupUi();
    m_mute->hide();
    findChild<QToolButton *>(QStringLiteral("tbHideRight"))->setChecked(false);
    on_tbHideRight_toggled(false);
    findChild<QToolButton *>(QStringLiteral("tbLegend"))->setChecked(true);
    createConnect();
    m_exportMenu = new RkCustomMenu(this);
    connect(m_exportMenu->addAction(QStringLiteral("导出图片")), &QAction::triggered, this,
            &RkECharts::exportImage);
    connect(m_exportMenu->addAction(QStringLiteral("导出到剪切板")), &QAction::triggered, this,
            &RkECharts::copyImage);
    changeTheme(RkCore::instance()->getCurrentSkinId());
}

QToolButton *RkECharts::toolButton(const char *name, const QString &icon, const QString &tip,
                                   bool checkable, const QString &text)
{
    auto *b = new QToolButton(m_top);
    b->setObjectName(QLatin1String(name));
    b->setIcon(QIcon(icon));
    b->setIconSize(QSize(22, 22));
    b->setToolTip(tip);
    b->setCheckable(checkable);
    b->setAutoRaise(true);
    if (!text.isEmpty()) {
        b->setText(text);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    m_top->layout()->addWidget(b);
    return b;
}

void RkECharts::setupUi()
{
    setObjectName(QStringLiteral("RkECharts"));
    setWindowTitle(QStringLiteral("Form"));
    resize(977, 564);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_top = new QFrame(this);
    m_top->setObjectName(QStringLiteral("fmTop"));
    m_top->setMaximumHeight(34);
    m_top->setStyleSheet(QStringLiteral(
        "QFrame#fmTop{background:#ffffff;border-bottom:1px solid #E2E2E2;}"
        "QToolButton{border:none;}"
        "QToolButton:hover{border:1px solid rgba(98,179,255,100);}"
        "QToolButton:checked{background:rgba(98,179,255,100);}"));
    auto *bar = new QHBoxLayout(m_top);
    bar->setSpacing(3);
    bar->setContentsMargins(9, 2, 9, 2);
    layout->addWidget(m_top);

    m_typeGroup = new QButtonGroup(this);
    m_typeGroup->setObjectName(QStringLiteral("buttonGroup"));
    m_typeGroup->setExclusive(true);
    toolButton("tbRefresh", QStringLiteral(":/images/icon1.png"), QStringLiteral("还原"), false);
    const struct {
        const char *name;
        const char *icon;
        QString tip;
    } types[] = {
        {"tbLine", ":/images/icon2.png", QStringLiteral("折线图")},
        {"tbBar", ":/images/icon3.png", QStringLiteral("柱状图")},
        {"tbMultBar", ":/images/icon4.png", QStringLiteral("多层柱状图")},
        {"tbHBar", ":/images/icon5.png", QStringLiteral("横柱图")},
        {"tbScatter", ":/images/icon6.png", QStringLiteral("散点图")},
        {"tbArea", ":/images/icon7.png", QStringLiteral("面积图")},
    };
    for (const auto &t : types)
        m_typeGroup->addButton(toolButton(t.name, QLatin1String(t.icon), t.tip, true));
    toolButton("tbDbAxis", QStringLiteral(":/images/icon8.png"), QStringLiteral("双轴显示"), false);
    toolButton("tbSingle", QStringLiteral(":/images/icon9.png"), QStringLiteral("多图/单图"), true);
    toolButton("tbMinMax", QStringLiteral(":/images/icon10.png"), QStringLiteral("最大值最小值"), true);
    toolButton("tbLabel", QStringLiteral(":/images/icon11.png"), QStringLiteral("数值标签显示"), true);
    toolButton("tbLog", QStringLiteral(":/images/icon12.png"), QStringLiteral("对数坐标"), true);
    toolButton("tbLegend", QStringLiteral(":/images/icon13.png"), QStringLiteral("显示图例"), true);
    toolButton("tbHSplitLine", QStringLiteral(":/images/icon14.png"), QStringLiteral("显示水平栅格"), true);
    toolButton("tbColor", QStringLiteral(":/images/icon15.png"), QStringLiteral("单色"), true);
    toolButton("tbTitle", QStringLiteral(":/images/icon16.png"), QStringLiteral("标题"), false,
               QStringLiteral("标题"));
    toolButton("tbExport", QStringLiteral(":/images/icon17.png"), QStringLiteral("导出"), false,
               QStringLiteral("导出"));
    bar->addItem(new QSpacerItem(400, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QToolButton *hideRight = toolButton("tbHideRight", QStringLiteral(":/images/expand-l-d.png"),
                                        QString(), true);
    hideRight->setText(QStringLiteral("."));
    QIcon expand;
    expand.addFile(QStringLiteral(":/images/expand-l-d.png"), QSize(), QIcon::Normal, QIcon::Off);
    expand.addFile(QStringLiteral(":/images/expand-l-n.png"), QSize(), QIcon::Normal, QIcon::On);
    hideRight->setIcon(expand);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("splitter"));
    m_splitter->setHandleWidth(1);
    layout->addWidget(m_splitter);
    m_view = new RkEChartsView(m_splitter);
    m_view->setObjectName(QStringLiteral("chartView"));
    m_view->setMinimumHeight(32);
    m_splitter->addWidget(m_view);

    m_right = new QFrame(m_splitter);
    m_right->setObjectName(QStringLiteral("fmRight"));
    m_right->setMaximumWidth(350);
    m_right->setStyleSheet(QStringLiteral(
        "QFrame#fmRight{border-left:1px solid #e2e2e2;background:transparent;}"
        "QListWidget{border:none;color:#555555;padding-left:5px;background:transparent;}"
        "QListWidget::item{height:30px;padding-left:3px;}"));
    auto *side = new QVBoxLayout(m_right);
    side->setSpacing(2);
    side->setContentsMargins(1, 0, 2, 2);
    m_list = new QListWidget(m_right);
    m_list->setObjectName(QStringLiteral("listWidget"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setWordWrap(false);
    m_list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    side->addWidget(m_list);
    auto *boxes = new QHBoxLayout;
    boxes->setContentsMargins(6, 0, 6, 0);
    m_allSelected = new QCheckBox(QStringLiteral("全选"), m_right);
    m_allSelected->setObjectName(QStringLiteral("cbAllSelected"));
    m_mute = new QCheckBox(m_right);
    m_mute->setObjectName(QStringLiteral("cbMute"));
    m_allCancel = new QCheckBox(QStringLiteral("全部不选中"), m_right);
    m_allCancel->setObjectName(QStringLiteral("cbAllCancel"));
    boxes->addWidget(m_allSelected);
    boxes->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    boxes->addWidget(m_mute);
    boxes->addWidget(m_allCancel);
    for (QCheckBox *cb : {m_allSelected, m_mute, m_allCancel})
        cb->setAutoExclusive(true);
    side->addLayout(boxes);
    m_splitter->addWidget(m_right);
    QMetaObject::connectSlotsByName(this);
}

void RkECharts::createConnect()
{
    connect(m_view, &RkEChartsView::signalConnected, this, [this] {
        findChild<QToolButton *>(QStringLiteral("tbLine"))->click();
        emit signalInited();
    });
    connect(m_typeGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &RkECharts::onChartTypeClicked);
    connect(m_list, &QListWidget::itemClicked, this, [this] {
        m_mute->setChecked(true);
        updateChartsData();
    });
    connect(RkCore::instance(), &RkCore::signalSkinChanged, this, &RkECharts::changeTheme);
}

void RkECharts::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void RkECharts::onChartTypeClicked(QAbstractButton *button)
{
    const QString name = button->objectName();
    const bool multBar = name == QLatin1String("tbMultBar");
    findChild<QToolButton *>(QStringLiteral("tbSingle"))->setEnabled(!multBar);
    findChild<QToolButton *>(QStringLiteral("tbDbAxis"))->setEnabled(!multBar);
    const bool area = name == QLatin1String("tbArea");
    const bool hBar = name == QLatin1String("tbHBar");
    QString type = QStringLiteral("line");
    if (multBar || hBar || name == QLatin1String("tbBar"))
        type = QStringLiteral("bar");
    else if (name == QLatin1String("tbScatter"))
        type = QStringLiteral("scatter");
    m_view->setShowArea(area);
    m_view->setBarStack(multBar);
    m_view->setHBar(hBar);
    m_view->setSeriesType(type);
}

void RkECharts::updateChartsData()
{
    QJsonArray data;
    QJsonArray axes;
    for (int i = 0; i < m_list->count(); ++i) {
        const QListWidgetItem *item = m_list->item(i);
        if (item->checkState() != Qt::Checked)
            continue;
        data.append(item->data(RowRole).toJsonArray());
        axes.append(item->data(AxisRole).toJsonArray());
    }
    if (!data.isEmpty())
        data.prepend(m_list->property("data").toJsonArray());
    m_view->setAxisSettings(axes);
    m_view->setDatas(data);
    // The web view lays out and paints again after a size change.
    resize(width(), height() + 1);
    resize(width(), height() - 1);
}

void RkECharts::setChartData(const QJsonArray &table)
{
    if (table == m_table)
        return;
    m_table = table;
    m_list->clear();
    m_list->setProperty("data", QVariant());
    m_mute->setChecked(true);
    m_list->setProperty("data", table.at(0).toArray());
    for (int r = 1; r < table.size(); ++r) {
        const QJsonArray row = table.at(r).toArray();
        const QString caption = row.at(0).toVariant().toString();
        auto *item = new QListWidgetItem(caption, m_list);
        item->setData(RowRole, row);
        item->setData(AxisRole, QJsonArray{caption, 0, 0});
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(r == 1 ? Qt::Checked : Qt::Unchecked);
    }
    updateChartsData();
}

void RkECharts::setCheckedIndex(QList<int> indexes)
{
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(indexes.contains(i) ? Qt::Checked : Qt::Unchecked);
    updateChartsData();
}

void RkECharts::setCheckedByCaption(const QStringList &captions)
{
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        item->setCheckState(captions.contains(item->text()) ? Qt::Checked : Qt::Unchecked);
    }
    updateChartsData();
}

void RkECharts::selectAllDefault()
{
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        item->setCheckState(item->text().contains(QStringLiteral("均价(")) ? Qt::Checked
                                                                          : Qt::Unchecked);
    }
    updateChartsData();
}

void RkECharts::checkAll(bool on)
{
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    updateChartsData();
}

void RkECharts::clearAllSelect()
{
    checkAll(false);
}

QStringList RkECharts::allCaptions() const
{
    QStringList result;
    for (int i = 0; i < m_list->count(); ++i)
        result << m_list->item(i)->text();
    return result;
}

QStringList RkECharts::checkedCaptions() const
{
    QStringList result;
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->checkState() == Qt::Checked)
            result << m_list->item(i)->text();
    }
    return result;
}

QJsonArray RkECharts::getChartData() const
{
    return m_table;
}

void RkECharts::changeTheme(const QString &name)
{
    qDebug() << "changeTheme:" << name;
    if (name == m_theme)
        return;
    m_theme = name;
    m_view->changeTheme(name);
}

QString RkECharts::getTheme() const
{
    return m_theme;
}

QJsonArray RkECharts::getAxisSettings() const
{
    QJsonArray result;
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->item(i)->checkState() == Qt::Checked)
            result.append(m_list->item(i)->data(AxisRole).toJsonArray());
    }
    return result;
}

void RkECharts::setAxisSettings(const QJsonArray &settings)
{
    for (const QJsonValue &entry : settings) {
        const QString caption = entry.toArray().at(0).toString();
        for (int i = 0; i < m_list->count(); ++i) {
            if (m_list->item(i)->text() == caption)
                m_list->item(i)->setData(AxisRole, entry.toArray());
        }
    }
}

void RkECharts::resetAxisSettings()
{
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        item->setData(AxisRole, QJsonArray{item->text(), 0, 0});
    }
}

void RkECharts::on_tbRefresh_clicked()
{
    findChild<QToolButton *>(QStringLiteral("tbLine"))->click();
    for (const char *name : {"tbMinMax", "tbLabel", "tbSingle", "tbColor"})
        findChild<QToolButton *>(QLatin1String(name))->setChecked(false);
    findChild<QToolButton *>(QStringLiteral("tbLegend"))->setChecked(true);
    for (const char *name : {"tbHSplitLine", "tbLog"})
        findChild<QToolButton *>(QLatin1String(name))->setChecked(false);
    resetAxisSettings();
    updateChartsData();
}

void RkECharts::on_tbSingle_toggled(bool checked)
{
    m_view->setShowSingle(!checked);
    findChild<QToolButton *>(QStringLiteral("tbMultBar"))->setEnabled(!checked);
}

void RkECharts::on_tbMinMax_toggled(bool checked)
{
    m_view->setShowMinMax(checked);
}

void RkECharts::on_tbLabel_toggled(bool checked)
{
    m_view->setShowLabel(checked);
}

void RkECharts::on_tbLog_toggled(bool checked)
{
    m_view->setShowLogAxis(checked);
}

void RkECharts::on_tbLegend_toggled(bool checked)
{
    qDebug() << "--------------->legend:" << checked;
    m_view->setShowLegned(checked);
}

void RkECharts::on_tbHSplitLine_toggled(bool checked)
{
    m_view->setShowHSplitLine(checked);
}

void RkECharts::on_tbColor_toggled(bool checked)
{
    m_view->setMonochrome(checked);
}

void RkECharts::on_tbDbAxis_clicked()
{
    const QJsonArray before = getAxisSettings();
    RkAxisSetDlg dlg(before);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QJsonArray after = dlg.axisSettings();
    if (after == before)
        return;
    // Stacked bars live in the shared grid, where a right-side series gets
    // an axis of its own: they are offered only while every series is on
    // the left.
    bool anyRight = false;
    for (const QJsonValue &entry : after)
        anyRight = anyRight || entry.toArray().at(2).toInt() == 2;
    findChild<QToolButton *>(QStringLiteral("tbMultBar"))->setEnabled(!anyRight);
    setAxisSettings(after);
    updateChartsData();
}

void RkECharts::on_cbAllSelected_toggled(bool checked)
{
    qDebug() << "all selected changed!";
    if (checked)
        checkAll(true);
}

void RkECharts::on_cbAllCancel_toggled(bool checked)
{
    if (checked)
        checkAll(false);
}

void RkECharts::on_tbTitle_clicked()
{
    RkTitleSetDlg dlg;
    dlg.setWindowTitle(QStringLiteral("设置标题"));
    dlg.setGlobalTitle(m_view->globalTitle());
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_view->setGlobalTitle(dlg.globalTitle());
    m_view->setShowGlobalTitle(dlg.isShowTitle());
}

void RkECharts::on_tbExport_clicked()
{
    auto *button = findChild<QToolButton *>(QStringLiteral("tbExport"));
    m_exportMenu->exec(button->mapToGlobal(QPoint(0, button->height())));
}

void RkECharts::exportImage()
{
    const QPixmap pixmap = m_view->grab();
    const QString name = QFileDialog::getSaveFileName(this, tr("Save File"), QString(),
                                                      tr("Images (*.png )"));
    if (!name.isEmpty())
        pixmap.save(name, "PNG");
}

void RkECharts::copyImage()
{
    QApplication::clipboard()->setPixmap(m_view->grab());
}

void RkECharts::on_tbHideRight_toggled(bool checked)
{
    m_splitter->setCollapsible(1, !checked);
    m_right->setVisible(checked);
    const int w = m_splitter->width();
    m_splitter->setSizes(checked ? QList<int>{w - 300, 300} : QList<int>{w, 0});
}
