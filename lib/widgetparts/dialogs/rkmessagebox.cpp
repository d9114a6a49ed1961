#include "rkmessagebox.h"

#include "../widgets/rkbaseshadowwidget.h"

#include <rkcore/rkcore.h>
#include <rkcore/rkframelesshelper.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace {
struct ButtonText
{
    QDialogButtonBox::StandardButton button;
    const char *text;
};
const ButtonText kButtonTexts[] = {
    {QDialogButtonBox::Ok, "确定"},
    {QDialogButtonBox::Save, "Save"},
    {QDialogButtonBox::SaveAll, "Save All"},
    {QDialogButtonBox::Open, "Open"},
    {QDialogButtonBox::Yes, "确定"},
    {QDialogButtonBox::YesToAll, "Yes to All"},
    {QDialogButtonBox::No, "取消"},
    {QDialogButtonBox::NoToAll, "No to All"},
    {QDialogButtonBox::Abort, "Abort"},
    {QDialogButtonBox::Retry, "Retry"},
    {QDialogButtonBox::Ignore, "Ignore"},
    {QDialogButtonBox::Close, "Close"},
    {QDialogButtonBox::Cancel, "取消"},
    {QDialogButtonBox::Discard, "Discard"},
    {QDialogButtonBox::Help, "Help"},
    {QDialogButtonBox::Apply, "Apply"},
    {QDialogButtonBox::Reset, "Reset"},
    {QDialogButtonBox::RestoreDefaults, "Restore Defaults"},
};
} // namespace

RkMessageBox::RkMessageBox(const QString &title, const QString &text,
                           QDialogButtonBox::StandardButtons buttons, QWidget *parent)
    : QDialog(parent)
{
    setupUi();
    initView();
    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    makeButtonBox(buttons);
    m_titleLabel->setText(title);
    m_contentsLabel->setText(text);
}

RkMessageBox::RkMessageBox(QWidget *parent)
    : QDialog(parent)
{
    setupUi();
    initView();
    makeButtonBox(QDialogButtonBox::NoButton);
    connect(m_closeBtn, &QPushButton::clicked, this, &QDialog::reject);
}

RkMessageBox::~RkMessageBox() = default;

void RkMessageBox::makeButtonBox(QDialogButtonBox::StandardButtons buttons)
{
    m_buttonBox = new QDialogButtonBox(buttons, this);
    m_buttonBox->setObjectName(QStringLiteral("BtnBox"));
    const QList<QAbstractButton *> all = m_buttonBox->buttons();
    for (QAbstractButton *button : all)
        applyTexts(button);
    m_btnLayout->addStretch();
    m_btnLayout->addWidget(m_buttonBox);
    m_btnLayout->addStretch();
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &RkMessageBox::slotButtonClicked);
}

void RkMessageBox::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("RkMessageBox"));
    resize(454, 233);
    setWindowTitle(QCoreApplication::translate("RkMessageBox", "GXMessageBox"));

    auto *outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(4, 4, 4, 4);
    m_baseFrame = new QFrame(this);
    m_baseFrame->setObjectName(QStringLiteral("baseFrame"));
    m_baseFrame->setFrameShape(QFrame::StyledPanel);
    m_baseFrame->setFrameShadow(QFrame::Raised);
    outer->addWidget(m_baseFrame, 0, 0);

    auto *grid = new QGridLayout(m_baseFrame);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(25);
    const QMargins gm = grid->contentsMargins();
    grid->setContentsMargins(0, gm.top(), 0, 35);

    auto *v4 = new QVBoxLayout;
    v4->setObjectName(QStringLiteral("verticalLayout_4"));
    v4->setSpacing(25);
    auto *v3 = new QVBoxLayout;
    v3->setObjectName(QStringLiteral("verticalLayout_3"));
    v3->setSpacing(5);
    auto *h = new QHBoxLayout;
    h->setObjectName(QStringLiteral("horizontalLayout"));
    h->setSpacing(6);
    const QMargins hm = h->contentsMargins();
    h->setContentsMargins(16, 0, 10, hm.bottom());
    m_titleLabel = new QLabel(m_baseFrame);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setMinimumSize(45, 15);
    m_titleLabel->setMaximumSize(16777215, 15);
    h->addWidget(m_titleLabel);
    h->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *v1 = new QVBoxLayout;
    v1->setObjectName(QStringLiteral("verticalLayout"));
    v1->setSpacing(0);
    m_closeBtn = new QPushButton(m_baseFrame);
    m_closeBtn->setObjectName(QStringLiteral("closeBtn"));
    m_closeBtn->setFixedSize(14, 14);
    v1->addWidget(m_closeBtn);
    v1->addItem(new QSpacerItem(8, 6, QSizePolicy::Minimum, QSizePolicy::Expanding));
    h->addLayout(v1);
    v3->addLayout(h);
    m_hLine = new QLabel(m_baseFrame);
    m_hLine->setObjectName(QStringLiteral("hLine"));
    m_hLine->setMinimumSize(0, 1);
    m_hLine->setMaximumSize(16777215, 1);
    v3->addWidget(m_hLine);
    v4->addLayout(v3);
    auto *v2 = new QVBoxLayout;
    v2->setObjectName(QStringLiteral("verticalLayout_2"));
    v2->setSpacing(6);
    v2->setContentsMargins(55, v2->contentsMargins().top(), 55, v2->contentsMargins().bottom());
    m_contentsLabel = new QLabel(m_baseFrame);
    m_contentsLabel->setObjectName(QStringLiteral("contentsLabel"));
    m_contentsLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_contentsLabel->setMinimumSize(320, 45);
    m_contentsLabel->setAlignment(Qt::AlignCenter);
    m_contentsLabel->setWordWrap(true);
    v2->addWidget(m_contentsLabel);
    v2->addItem(new QSpacerItem(14, 25, QSizePolicy::Minimum, QSizePolicy::Expanding));
    v4->addLayout(v2);
    grid->addLayout(v4, 0, 0);

    m_btnLayout = new QHBoxLayout;
    m_btnLayout->setObjectName(QStringLiteral("btnHLayout"));
    m_btnLayout->setSpacing(10);
    m_btnLayout->setContentsMargins(10, m_btnLayout->contentsMargins().top(), 10,
                                    m_btnLayout->contentsMargins().bottom());
    grid->addLayout(m_btnLayout, 1, 0);

    auto *h2 = new QHBoxLayout;
    h2->setObjectName(QStringLiteral("horizontalLayout_2"));
    h2->setSpacing(6);
    h2->setContentsMargins(105, h2->contentsMargins().top(), h2->contentsMargins().right(),
                           h2->contentsMargins().bottom());
    m_checkBox = new QCheckBox(m_baseFrame);
    m_checkBox->setObjectName(QStringLiteral("checkBox"));
    h2->addWidget(m_checkBox);
    grid->addLayout(h2, 2, 0);

    QMetaObject::connectSlotsByName(this);
}

void RkMessageBox::initView()
{
    setAttribute(Qt::WA_TranslucentBackground, true);
    m_contentsLabel->setWordWrap(true);
    setCheckBoxVisible(false);
    m_checkBox->hide();
    setWindowFlags(windowFlags() | Qt::WindowFlags(0x812));
    auto *helper = new RkFramelessHelper(this);
    helper->activateOn(this);
    helper->setWidgetMovable(true, 0);
    helper->setWidgetResizable(false);
    RkCore::instance()->addStyle2View(this, QStringLiteral("controls/messagebox.css"));
}

void RkMessageBox::loadSkin(const QVariant &style)
{
    if (style.isValid())
        setStyleSheet(style.toString());
}

void RkMessageBox::applyTexts(QAbstractButton *button)
{
    const QDialogButtonBox::StandardButton which = m_buttonBox->standardButton(button);
    for (const ButtonText &entry : kButtonTexts) {
        if (entry.button == which) {
            button->setText(QCoreApplication::translate("RkMessageBox", entry.text));
            return;
        }
    }
}

int RkMessageBox::information(const QString &title, const QString &text, QDialogButtonBox::StandardButtons buttons)
{
    RkMessageBox box(title, text, buttons);
    return box.exec();
}

int RkMessageBox::warning(const QString &title, const QString &text, QDialogButtonBox::StandardButtons buttons)
{
    return information(title, text, buttons);
}

int RkMessageBox::question(const QString &title, const QString &text, QDialogButtonBox::StandardButtons buttons)
{
    return information(title, text, buttons);
}

int RkMessageBox::critical(const QString &title, const QString &text, QDialogButtonBox::StandardButtons buttons)
{
    return information(title, text, buttons);
}

int RkMessageBox::exec()
{
    if (QDialog::exec() == -1)
        return QDialogButtonBox::Cancel;
    return execReturnCode(m_clicked);
}

QPushButton *RkMessageBox::addButton(QDialogButtonBox::StandardButton button)
{
    QPushButton *added = m_buttonBox->addButton(button);
    if (added)
        applyTexts(added);
    return added;
}

QDialogButtonBox::StandardButton RkMessageBox::standardButton(QAbstractButton *button) const
{
    return m_buttonBox->standardButton(button);
}

int RkMessageBox::execReturnCode(QAbstractButton *button) const
{
    return button ? int(m_buttonBox->standardButton(button)) : int(QDialogButtonBox::NoButton);
}

void RkMessageBox::slotButtonClicked(QAbstractButton *button)
{
    m_clicked = button;
    done(execReturnCode(button));
}

void RkMessageBox::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

void RkMessageBox::setText(const QString &text)
{
    m_contentsLabel->setText(text);
}

void RkMessageBox::setTextStytle(const QString &objectName)
{
    m_contentsLabel->setObjectName(objectName);
}

void RkMessageBox::setHLineVisible(bool visible)
{
    m_hLine->setVisible(visible);
}

void RkMessageBox::setCheckBoxText(const QString &text)
{
    m_checkBox->setText(text);
}

void RkMessageBox::setCheckBoxVisible(bool visible)
{
    if (visible != m_checkBoxVisible) {
        style()->unpolish(this);
        m_checkBoxVisible = visible;
        style()->polish(this);
        emit sigCheckBoxVisibleChanged(visible);
    }
    m_checkBox->setVisible(visible);
}

bool RkMessageBox::checkBoxChecked() const
{
    return m_checkBox->checkState() == Qt::Checked;
}

void RkMessageBox::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    static const char *const names[] = {"bg/shadow_top_left.png", "bg/shadow_left.png", "bg/shadow_bottom_left.png",
                                        "bg/shadow_top.png", "bg/shadow_bottom.png", "bg/shadow_right.png",
                                        "bg/shadow_top_right.png", "bg/shadow_bottom_right.png"};
    QStringList images;
    for (const char *name : names)
        images << RkCore::instance()->getCurrentSkinPath(QLatin1String(name));
    QPainter painter(this);
    RkBaseShadowWidget::paintShadowFrame(&painter, size(), m_shadowWidth, images);
}
