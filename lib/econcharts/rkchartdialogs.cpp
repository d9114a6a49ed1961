#include "rkchartdialogs.h"

#include <rkcore/rkcore.h>
#include <rkcore/rkstatebutton.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTableWidget>

namespace {

// The framework dialog set-up both dialogs share.
void setUpFrame(RkBaseDlg *dlg)
{
    dlg->titleBar()->buttonBox()->closeButton()->setShortcut(QKeySequence(Qt::Key_Escape));
    dlg->setWidgetResizable(true);
    dlg->setWidgetMovable(true, 0);
}

QPushButton *button(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

RkDbRadioBox::RkDbRadioBox(QWidget *parent)
    : QWidget(parent)
{
    resize(177, 22);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(3, 3, 3, 3);
    m_rb1 = new QRadioButton(QStringLiteral("左轴"), this);
    m_rb1->setObjectName(QStringLiteral("rb1"));
    m_rb2 = new QRadioButton(QStringLiteral("右轴"), this);
    m_rb2->setObjectName(QStringLiteral("rb2"));
    m_rb3 = new QRadioButton(QStringLiteral("默认"), this);
    m_rb3->setObjectName(QStringLiteral("rb3"));
    auto *group = new QButtonGroup(this);
    for (QRadioButton *rb : {m_rb1, m_rb2, m_rb3}) {
        group->addButton(rb);
        layout->addWidget(rb);
    }
}

int RkDbRadioBox::value() const
{
    if (m_rb1->isChecked())
        return 1;
    if (m_rb2->isChecked())
        return 2;
    return 0;
}

void RkDbRadioBox::setValue(int value)
{
    (value == 1 ? m_rb1 : value == 2 ? m_rb2 : m_rb3)->setChecked(true);
}

void RkDbRadioBox::setTexts(const QString &first, const QString &second)
{
    m_rb1->setText(first);
    m_rb2->setText(second);
}

RkAxisSetDlg::RkAxisSetDlg(const QJsonArray &settings, QWidget *parent)
    : RkBaseDlg(RkTitleBarButtonBox::ShowClose, false, parent, Qt::WindowFlags())
    , m_settings(settings)
{
    setUpFrame(this);
    auto *content = new QFrame;
    auto *grid = new QGridLayout(content);
    m_table = new QTableWidget(content);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->setColumnCount(3);
    grid->addWidget(m_table, 0, 0);
    auto *row = new QHBoxLayout;
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QPushButton *ok = button(content, "pbOk", QStringLiteral("确定"));
    ok->setProperty("state", QStringLiteral("default"));
    row->addWidget(ok);
    row->addWidget(button(content, "pbCancel", QStringLiteral("取消")));
    row->addWidget(button(content, "pbReset", QStringLiteral("重置")));
    grid->addLayout(row, 1, 0);
    content->setWindowTitle(QStringLiteral("坐标轴设置"));
    setCenterWidget(content);
    setWindowTitle(QStringLiteral("坐标轴设置"));

    m_table->setHorizontalHeaderLabels(
        {QStringLiteral("坐标轴"), QStringLiteral("线型设置"), QStringLiteral("轴设置")});
    m_table->setColumnWidth(0, 200);
    m_table->setColumnWidth(1, 190);
    m_table->setColumnWidth(2, 180);
    m_table->horizontalHeader()->setMinimumSectionSize(100);
    m_table->horizontalHeader()->setDefaultSectionSize(200);
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->verticalHeader()->setStretchLastSection(false);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    QMetaObject::connectSlotsByName(this);

    fillTable(m_settings);
    resize(620, 480);
    RkCore::instance()->addStyle2View(this, QStringLiteral("controls/RkAxisSetDlg.css"));
}

void RkAxisSetDlg::fillTable(const QJsonArray &settings)
{
    m_table->setRowCount(settings.size());
    m_table->setColumnCount(3);
    for (int r = 0; r < settings.size(); ++r) {
        const QJsonArray entry = settings.at(r).toArray();
        auto *item = new QTableWidgetItem(entry.at(0).toString());
        item->setTextAlignment(Qt::AlignCenter);
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        m_table->setItem(r, 0, item);
        auto *style = new RkDbRadioBox;
        style->setTexts(QStringLiteral("线性图"), QStringLiteral("柱状图"));
        style->setValue(entry.at(1).toInt(0));
        m_table->setCellWidget(r, 1, style);
        auto *side = new RkDbRadioBox;
        side->setTexts(QStringLiteral("左轴"), QStringLiteral("右轴"));
        side->setValue(entry.at(2).toInt(0));
        m_table->setCellWidget(r, 2, side);
    }
}

QJsonArray RkAxisSetDlg::axisSettings() const
{
    QJsonArray result;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        auto *style = qobject_cast<RkDbRadioBox *>(m_table->cellWidget(r, 1));
        auto *side = qobject_cast<RkDbRadioBox *>(m_table->cellWidget(r, 2));
        const QTableWidgetItem *item = m_table->item(r, 0);
        result.append(QJsonArray{item ? item->text() : QString(), style ? style->value() : 0,
                                 side ? side->value() : 0});
    }
    return result;
}

void RkAxisSetDlg::on_pbOk_clicked(bool)
{
    qInfo() << "RkAxisSetDlg on_pbOk_clicked";
    accept();
}

void RkAxisSetDlg::on_pbCancel_clicked(bool)
{
    qInfo() << "RkAxisSetDlg on_pbCancel_clicked";
    reject();
}

void RkAxisSetDlg::on_pbReset_clicked(bool)
{
    qInfo() << "RkAxisSetDlg on_pbReset_clicked";
    fillTable(m_settings);
}

RkTitleSetDlg::RkTitleSetDlg(QWidget *parent)
    : RkBaseDlg(RkTitleBarButtonBox::ShowClose, false, parent, Qt::WindowFlags())
{
    setUpFrame(this);
    auto *content = new QFrame;
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(content);
    QMargins m = layout->contentsMargins();
    layout->setContentsMargins(m.left(), 0, m.right(), 0);

    auto *row1 = new QHBoxLayout;
    m_show = new QCheckBox(QStringLiteral("显示标题"), content);
    m_show->setObjectName(QStringLiteral("cbShow"));
    m_title = new QLineEdit(content);
    m_title->setObjectName(QStringLiteral("leTitle"));
    row1->addWidget(m_show);
    row1->addWidget(m_title);
    layout->addLayout(row1);

    auto *row2 = new QHBoxLayout;
    row2->addWidget(new QLabel(QStringLiteral("对齐方式："), content));
    m_left = new QCheckBox(QStringLiteral("居左"), content);
    m_left->setObjectName(QStringLiteral("cbLeft"));
    m_middle = new QCheckBox(QStringLiteral("居中"), content);
    m_middle->setObjectName(QStringLiteral("cbMiddle"));
    m_right = new QCheckBox(QStringLiteral("居右"), content);
    m_right->setObjectName(QStringLiteral("cbRight"));
    for (QCheckBox *cb : {m_left, m_middle, m_right}) {
        cb->setAutoExclusive(true);
        row2->addWidget(cb);
    }
    m_middle->setChecked(true);
    layout->addLayout(row2);

    auto *row3 = new QHBoxLayout;
    row3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    QPushButton *ok = button(content, "pbOk", QStringLiteral("确定"));
    ok->setProperty("state", QStringLiteral("default"));
    row3->addWidget(ok);
    row3->addWidget(button(content, "pbCancel", QStringLiteral("取消")));
    layout->addLayout(row3);
    setCenterWidget(content);
    QMetaObject::connectSlotsByName(this);

    resize(405, 189);
    setObjectName(QStringLiteral("TitleSetDlg"));
    RkCore::instance()->addStyle2View(this, QStringLiteral("controls/RkTitleSetDlg.css"));
}

void RkTitleSetDlg::setGlobalTitle(const QJsonObject &title)
{
    const QString left = title.value(QStringLiteral("left")).toString();
    (left == QLatin1String("left") ? m_left
     : left == QLatin1String("right") ? m_right
                                       : m_middle)
        ->setChecked(true);
    m_title->setText(title.value(QStringLiteral("text")).toString());
    m_show->setChecked(title.value(QStringLiteral("show")).toBool(false));
}

QJsonObject RkTitleSetDlg::globalTitle() const
{
    const QString left = m_left->isChecked()    ? QStringLiteral("left")
                         : m_right->isChecked() ? QStringLiteral("right")
                                                : QStringLiteral("center");
    return QJsonObject{{QStringLiteral("left"), left},
                       {QStringLiteral("show"), m_show->isChecked()},
                       {QStringLiteral("text"), m_title->text()}};
}

bool RkTitleSetDlg::isShowTitle() const
{
    return m_show->isChecked();
}

void RkTitleSetDlg::on_pbOk_clicked(bool)
{
    qInfo() << "RkTitleSetDlg on_pbOk_clicked";
    accept();
}

void RkTitleSetDlg::on_pbCancel_clicked(bool)
{
    qInfo() << "RkTitleSetDlg on_pbCancel_clicked";
    reject();
}
