#include "vxcomfirmdialog.h"

#include "vxboxframe_p.h"

#include <vxwidget/vxheaderview.h>
#include <vxwidget/vxitemmodeldeletage.h>
#include <vxwidget/vxshadowframe.h>
#include <vxwidget/vxtablemodel.h>

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>
#include <QVBoxLayout>

VxComfirmDialog::VxComfirmDialog(const QString &title, int buttons, QWidget *parent,
                                 int placement)
    : QDialog(parent ? parent : HCore::instance()->mainWindow())
    , m_title(title)
    , m_buttons(buttons)
    , m_frame(new vxwidget::BoxFrame)
{
    HCore::instance()->addStyle2View(this, Constants::SKIN_SYSTEM
                                               + QStringLiteral("vxwidget/vxcomfirmdialog.css"));

    setObjectName(QStringLiteral("VxMessageBox"));
    m_frame->build(this);

    auto *view = new QTableView(m_frame->frameWork);
    view->setObjectName(QStringLiteral("user_dataView"));
    view->setEnabled(false);
    view->setShowGrid(false);
    view->setFrameShape(QFrame::NoFrame);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    view->setAutoScroll(false);
    view->setMinimumWidth(150);
    view->setFixedHeight(200);
    view->verticalHeader()->setDefaultSectionSize(m_rowHeight);

    auto *header = new VxHeaderView(Qt::Horizontal, view);
    header->setMinimumSectionSize(100);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->setHorizontalHeader(header);

    auto *model = new VxTableModel(view);
    QVariantMap nameHead;
    nameHead.insert(QStringLiteral("Head_DisplayRole"), QStringLiteral("name"));
    nameHead.insert(QStringLiteral("Head_ColumnIndex"), 0);
    QVariantMap valueHead;
    valueHead.insert(QStringLiteral("Head_DisplayRole"), QStringLiteral("value"));
    valueHead.insert(QStringLiteral("Head_ColumnIndex"), 1);
    model->setHeaderData({nameHead, valueHead});
    view->setModel(model);
    view->setItemDelegate(new VxItemModelDeletage(view));
    m_frame->addBody(view);

    auto *buttonLayout = new QHBoxLayout();
    buttonLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_okButton = new QPushButton(QStringLiteral("确认"), m_frame->frameWork);
    m_okButton->setObjectName(QStringLiteral("pushButton"));
    buttonLayout->addWidget(m_okButton);
    m_cancelButton = new QPushButton(QStringLiteral("取消"), m_frame->frameWork);
    m_cancelButton->setObjectName(QStringLiteral("pushButton_cancel"));
    buttonLayout->addWidget(m_cancelButton);
    m_frame->workLayout->addLayout(buttonLayout);

    m_frame->labelTitle->setText(m_title);
    m_okButton->setVisible(m_buttons & 1);
    m_cancelButton->setVisible(m_buttons & 2);
    m_okButton->setFocus();
    connect(m_okButton, &QPushButton::clicked, this, &VxComfirmDialog::on_pushButton_OK_clicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &VxComfirmDialog::on_pushButton_Cancel_clicked);

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(420, 162);
    m_dragging = false;

    QWidget *reference = nullptr;
    if (placement == 1)
        reference = parentWidget();
    else if (placement == 2)
        reference = HCore::instance()->mainWindow();
    if (reference) {
        QRect area = reference->frameGeometry();
        if (reference->parentWidget())
            area.moveTopLeft(reference->parentWidget()->mapToGlobal(area.topLeft()));
        move(area.center() - rect().center());
    }
}

VxComfirmDialog::~VxComfirmDialog() = default;

void VxComfirmDialog::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

void VxComfirmDialog::setComfirmData(const QList<QVariantList> &rows)
{
    auto *view = findChild<QTableView *>(QStringLiteral("user_dataView"));
    if (!view)
        return;
    view->horizontalHeader()->hide();
    view->setFixedHeight(rows.size() * m_rowHeight);

    auto *model = qobject_cast<VxTableModel *>(view->model());
    if (!model)
        return;
    QList<QMap<int, QVariantMap>> records;
    records.reserve(rows.size());
    const QString displayRole = QString::number(Qt::DisplayRole);
    const QString userRole = QString::number(Qt::UserRole);
    for (const QVariantList &row : rows) {
        QMap<int, QVariantMap> record;
        for (int column = 0; column < row.size(); ++column) {
            QVariantMap cell;
            cell.insert(displayRole, row.at(column));
            cell.insert(userRole, row.at(column));
            record.insert(column, cell);
        }
        records.append(record);
    }
    model->updateRecordDataList(records);
}

void VxComfirmDialog::setMarginPropety(const int &margin)
{
    m_frame->setMargin(margin);
}

void VxComfirmDialog::setRadiusPropety(const int &radius)
{
    m_frame->setRadius(radius);
}

void VxComfirmDialog::setTitleHeight(const int &height)
{
    m_frame->setTitleHeight(height);
}

void VxComfirmDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus given before the dialog was shown does not hold.
    if (!m_okButton->isHidden())
        m_okButton->setFocus();
}

void VxComfirmDialog::mousePressEvent(QMouseEvent *event)
{
    vxwidget::dragPress(this, event, m_dragging, m_dragOffset);
    QDialog::mousePressEvent(event);
}

void VxComfirmDialog::mouseMoveEvent(QMouseEvent *event)
{
    vxwidget::dragMove(this, event, m_dragging, m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void VxComfirmDialog::on_pushButton_OK_clicked()
{
    done(1);
}

void VxComfirmDialog::on_pushButton_Cancel_clicked()
{
    done(0);
}
