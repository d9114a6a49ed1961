#include "dazazaexecwidget.h"

#include <TradeUtils/tradeutils.h>
#include <vxcore/hcore.h>
#include <vxdefine/quorix_fields.h>
#include <vxdefine/quorix_values.h>
#include <vxwidget/vxpluginbasewidget.h>

#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

DazazaExecWidget::DazazaExecWidget(QWidget *parent) : QWidget(parent) {}

DazazaExecWidget::~DazazaExecWidget() = default;

bool DazazaExecWidget::widgetModal()
{
    return true;
}

int DazazaExecWidget::buttonType()
{
    return 0;
}

bool DazazaExecWidget::sizeCanChange()
{
    return false;
}

bool DazazaExecWidget::titleCanChange()
{
    return false;
}

int DazazaExecWidget::exec()
{
    if (!m_dialog) {
        m_dialog = new VxDialog(title(), true, parentWidget(), buttonType(), true, true, 2);
        setFixedSize(fixedSize());
        m_dialog->addWidget(this);
        m_margin = m_dialog->size() - fixedSize() + QSize(0, 30);
        qDebug().noquote() << "DazazaExecWidget::exec" << QStringLiteral("外框增加大小：") << m_margin;
        m_dialog->setFixedSize(m_dialog->size());
        m_dialog->setContentsMargins(0, 0, 0, 0);
        m_dialog->setResizeFlag(true);
        if (m_dialog->layout())
            m_dialog->layout()->setSizeConstraint(QLayout::SetMinAndMaxSize);
        if (!widgetModal())
            m_dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        connect(this, &DazazaExecWidget::signalAccepcted, m_dialog.data(), &QDialog::accept);
        connect(this, &DazazaExecWidget::signalRejected, m_dialog.data(), &QDialog::reject);
    }
    if (sizeCanChange()) {
        setFixedSize(fixedSize());
        m_dialog->setFixedSize(fixedSize() + m_margin);
    }
    if (titleCanChange())
        m_dialog->setTitle(title());
    m_dialog->move(TradeUtils::GetWidgetPos(m_dialog, PosCenter));
    if (widgetModal())
        return m_dialog->exec();
    m_dialog->show();
    return 0;
}

DazazaPluginDataDialog::DazazaPluginDataDialog(const QString &title, bool closeOnCloseButton, QWidget *parent,
                                               int buttons, bool titleShown, bool shadow, int placement)
    : VxDialog(title, closeOnCloseButton, parent, buttons, titleShown, shadow, placement)
{
}

void DazazaPluginDataDialog::doAccepted()
{
    QLayout *content = findChild<QLayout *>(QStringLiteral("verticalLayout_2"));
    QWidget *page = (content && content->count() > 0) ? content->itemAt(0)->widget() : nullptr;
    if (auto *plugin = qobject_cast<VxPluginBaseWidget *>(page)) {
        QString reason;
        if (plugin->isCloseable(reason) > 0)
            return;
        const QVariant data = plugin->getPluginData();
        if (data.toMap().value(Quorix_Fields::System::requestExeStatus).toString()
            == Quorix_Values::RequestExeStatus::fail)
            return;
        emit signalPluginDataGet(data);
    }
    VxDialog::doAccepted();
}

warningDialog::warningDialog(QWidget *parent) : QDialog(parent)
{
    setupForm();
}

warningDialog::warningDialog(const QString &text, const QString &windowTitle, QWidget *parent) : QDialog(parent)
{
    setupForm();
    m_text->setText(text);
    setWindowTitle(windowTitle);
}

void warningDialog::setupForm()
{
    setObjectName(QStringLiteral("warningDialog"));
    resize(392, 138);
    setWindowTitle(QStringLiteral("Dialog"));
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(1);
    outer->setContentsMargins(1, 1, 1, 9);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    outer->addWidget(frame);
    auto *inner = new QVBoxLayout(frame);
    inner->setObjectName(QStringLiteral("verticalLayout"));
    inner->setContentsMargins(0, 0, 0, 0);

    auto *titleFrame = new QFrame(frame);
    titleFrame->setObjectName(QStringLiteral("frame_title"));
    titleFrame->setMinimumHeight(25);
    auto *h5 = new QHBoxLayout(titleFrame);
    h5->setObjectName(QStringLiteral("horizontalLayout_5"));
    h5->setSpacing(0);
    h5->setContentsMargins(9, 0, 0, 0);
    auto *h4 = new QHBoxLayout;
    h4->setObjectName(QStringLiteral("horizontalLayout_4"));
    m_title = new QLabel(QStringLiteral("提示"), titleFrame);
    m_title->setObjectName(QStringLiteral("label_title"));
    m_exit = new QPushButton(titleFrame);
    m_exit->setObjectName(QStringLiteral("pushButton_exit"));
    h4->addWidget(m_title);
    h4->addStretch();
    h4->addWidget(m_exit);
    h5->addLayout(h4);
    inner->addWidget(titleFrame);

    auto *h2 = new QHBoxLayout;
    h2->setObjectName(QStringLiteral("horizontalLayout_2"));
    h2->setContentsMargins(9, 0, 9, 0);
    m_image = new QLabel(frame);
    m_image->setObjectName(QStringLiteral("label_image"));
    m_text = new QLabel(frame);
    m_text->setObjectName(QStringLiteral("label_text"));
    h2->addStretch();
    h2->addWidget(m_image);
    h2->addWidget(m_text);
    h2->addStretch();
    inner->addLayout(h2);

    auto *h = new QHBoxLayout;
    h->setObjectName(QStringLiteral("horizontalLayout"));
    h->setSpacing(20);
    h->setContentsMargins(0, 0, 9, 0);
    m_cancel = new QPushButton(QStringLiteral("不，再想想"), frame);
    m_cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    m_ensure = new QPushButton(QStringLiteral("去绑定"), frame);
    m_ensure->setObjectName(QStringLiteral("pushButton_ensure"));
    h->addStretch();
    h->addWidget(m_cancel);
    h->addWidget(m_ensure);
    inner->addLayout(h);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    HCore::instance()->addStyle2View(this, QStringLiteral("Dazaza/warningDialog.css"));
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ensure, &QPushButton::clicked, this, &QDialog::accept);
}

void warningDialog::setWarningText(const QString &text)
{
    m_text->setText(text);
}

void warningDialog::setButtonText(const QString &text)
{
    m_ensure->setText(text);
}

void warningDialog::loadSkin(const QVariant &skinData)
{
    if (!skinData.isNull())
        setStyleSheet(skinData.toString());
}

void warningDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_pressPos = event->globalPos();
        m_windowPos = frameGeometry().topLeft();
    }
    QDialog::mousePressEvent(event);
}

void warningDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton))
        move(m_windowPos + event->globalPos() - m_pressPos);
    QDialog::mouseMoveEvent(event);
}

void warningDialog::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}
