#include "vxmessagebox.h"

#include "vxboxframe_p.h"

#include <vxwidget/vxshadowframe.h>

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>

#include <QCursor>
#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

VxMessageBox::VxMessageBox(const QString &title, const QString &text, int buttons,
                           QWidget *parent, int placement)
    : QDialog(parent)
    , m_title(title)
    , m_text(text)
    , m_buttons(buttons)
    , m_frame(new vxwidget::BoxFrame)
{
    setObjectName(QStringLiteral("VxMessageBox"));
    m_frame->build(this);

    m_textEdit = new QTextEdit(m_frame->frameWork);
    m_textEdit->setObjectName(QStringLiteral("textEdit_message"));
    m_textEdit->setReadOnly(true);
    m_textEdit->setAlignment(Qt::AlignCenter);
    m_textEdit->setFixedWidth(370);
    m_frame->addBody(m_textEdit);

    auto *buttonLayout = new QHBoxLayout();
    buttonLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_okButton = new QPushButton(m_frame->frameWork);
    m_okButton->setObjectName(QStringLiteral("pushButton_ok"));
    buttonLayout->addWidget(m_okButton);
    m_cancelButton = new QPushButton(m_frame->frameWork);
    m_cancelButton->setObjectName(QStringLiteral("pushButton_cancel"));
    buttonLayout->addWidget(m_cancelButton);
    m_frame->workLayout->addLayout(buttonLayout);

    m_frame->labelTitle->setText(m_title);
    setMessageText(m_text);

    m_okButton->hide();
    m_cancelButton->hide();
    if (m_buttons & 1) {
        m_okButton->setText(QStringLiteral("确认"));
        m_okButton->show();
    }
    if (m_buttons & 2) {
        m_cancelButton->setText(QStringLiteral("取消"));
        m_cancelButton->show();
    }
    if (m_buttons & 4) {
        m_okButton->setText(QStringLiteral("是"));
        m_okButton->show();
    }
    if (m_buttons & 8) {
        m_cancelButton->setText(QStringLiteral("否"));
        m_cancelButton->show();
    }
    m_okButton->setFocus();
    connect(m_okButton, &QPushButton::clicked, this, &VxMessageBox::on_pushButton_clicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &VxMessageBox::on_pushButton_cancel_clicked);

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(420, 162);
    m_dragging = false;
    HCore::instance()->addStyle2View(this, Constants::SKIN_SYSTEM
                                               + QStringLiteral("vxwidget/vxmessagebox.css"));

    if (placement > 0)
        place(placement);

    installEventFilter(this);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
}

VxMessageBox::~VxMessageBox()
{
    qDebug() << "~VxMessageBox()" << m_text;
}

void VxMessageBox::place(int placement)
{
    QWidget *reference = nullptr;
    if (placement == 1)
        reference = parentWidget();
    else if (placement == 2 && parentWidget())
        reference = parentWidget()->window();

    QRect area;
    if (reference && reference->width() >= 20) {
        area = reference->frameGeometry();
        if (reference->parentWidget())
            area.moveTopLeft(reference->parentWidget()->mapToGlobal(area.topLeft()));
    } else {
        QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen)
            area = screen->availableGeometry();
    }
    if (area.isValid())
        move(area.center() - rect().center());
}

void VxMessageBox::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

void VxMessageBox::setMessageText(const QString &text)
{
    m_text = text;
    m_textEdit->setText(text);
    m_textEdit->setAlignment(Qt::AlignCenter);
}

void VxMessageBox::setDefaultFocusButton(int button)
{
    m_defaultFocusButton = button;
}

void VxMessageBox::setMarginPropety(const int &margin)
{
    m_frame->setMargin(margin);
}

void VxMessageBox::setRadiusPropety(const int &radius)
{
    m_frame->setRadius(radius);
}

void VxMessageBox::setTitleHeight(const int &height)
{
    m_frame->setTitleHeight(height);
}

bool VxMessageBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            done(0);
            return true;
        }
        if (event->type() == QEvent::Show) {
            if (m_defaultFocusButton == 1 || m_defaultFocusButton == 4)
                m_okButton->setFocus();
            else if (m_defaultFocusButton == 2 || m_defaultFocusButton == 8)
                m_cancelButton->setFocus();
            else if (!m_okButton->isHidden())
                m_okButton->setFocus(); // focus given before the box was shown does not hold
            raise();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void VxMessageBox::mousePressEvent(QMouseEvent *event)
{
    vxwidget::dragPress(this, event, m_dragging, m_dragOffset);
    QDialog::mousePressEvent(event);
}

void VxMessageBox::mouseMoveEvent(QMouseEvent *event)
{
    vxwidget::dragMove(this, event, m_dragging, m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void VxMessageBox::on_pushButton_clicked()
{
    done(1);
}

void VxMessageBox::on_pushButton_cancel_clicked()
{
    done(0);
}
