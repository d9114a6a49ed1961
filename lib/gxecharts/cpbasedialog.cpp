#include "cpbasedialog.h"

#include <rkcore/rkcore.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QVBoxLayout>

namespace GXEcharts {

namespace {

void paintStyled(QWidget *widget)
{
    QStyleOption option;
    option.initFrom(widget);
    QPainter painter(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}

} // namespace

CPBaseWidget::CPBaseWidget(QWidget *, bool noStyle, const QString &stylePath)
    : QWidget(nullptr)
    , m_stylePath(stylePath)
{
    if (!noStyle)
        RkCore::instance()->addStyle2View(this, stylePath);
}

CPBaseWidget::~CPBaseWidget() = default;

void CPBaseWidget::loadSkin(const QVariant &style)
{
    if (style.isValid())
        setStyleSheet(style.toString());
}

QWidget *CPBaseWidget::widget()
{
    return this;
}

QString CPBaseWidget::pageKey() const
{
    return QString();
}

void CPBaseWidget::paintEvent(QPaintEvent *)
{
    paintStyled(this);
}

CPBaseDialog::CPBaseDialog(QWidget *parent, const QString &title, QWidget *content,
                           const QString &stylePath)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    setMouseTracking(true);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *base = new CPBaseWidget(this, false, stylePath);
    base->setObjectName(QStringLiteral("baseDialog"));
    outer->addWidget(base);
    auto *layout = new QVBoxLayout(base);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *titleFrame = new QFrame(base);
    titleFrame->setObjectName(QStringLiteral("titleFrame"));
    titleFrame->setFixedHeight(38);
    auto *titleRow = new QHBoxLayout(titleFrame);
    auto *label = new QLabel(title.isEmpty() ? QStringLiteral("标题栏") : title, titleFrame);
    label->setObjectName(QStringLiteral("lbTitle"));
    titleRow->addWidget(label);
    titleRow->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *close = new QPushButton(titleFrame);
    close->setObjectName(QStringLiteral("pbClose"));
    close->setMaximumSize(24, 24);
    close->setText(QString());
    close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    titleRow->addWidget(close);
    layout->addWidget(titleFrame);

    auto *formFrame = new QFrame(base);
    formFrame->setObjectName(QStringLiteral("formFrame"));
    auto *form = new QVBoxLayout(formFrame);
    form->setSpacing(0);
    form->setContentsMargins(0, 0, 0, 0);
    if (content) {
        content->setObjectName(QStringLiteral("contentWidget"));
        content->setParent(formFrame);
        form->addWidget(content);
    }
    layout->addWidget(formFrame);
}

void CPBaseDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->pos().y() >= 1 && event->pos().y() <= 29) {
        m_dragging = true;
        m_pressPos = event->pos();
    }
    QDialog::mousePressEvent(event);
}

void CPBaseDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging)
        move(event->globalPos() - m_pressPos);
    QDialog::mouseMoveEvent(event);
}

void CPBaseDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void CPBaseDialog::paintEvent(QPaintEvent *)
{
    paintStyled(this);
}

} // namespace GXEcharts
