#include "rklineedit.h"

#include "rkeditmenu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTimer>

RkLineEdit::RkLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_loadingColor(QStringLiteral("#E9F2FF"))
    , m_normalBgColor(QStringLiteral("#FFFFFF"))
    , m_leadingAction(new QAction(this))
{
    setNormalBgColor(palette().color(QPalette::Base));
    // The field paints its own background and progress; the frame's panel
    // stays transparent so that both show.
    QPalette transparent = palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparent);
    addAction(m_leadingAction, QLineEdit::LeadingPosition);
}

RkLineEdit::~RkLineEdit() = default;

void RkLineEdit::setLoadingColor(const QColor &color)
{
    m_loadingColor = color;
    update();
}

void RkLineEdit::setNormalBgColor(const QColor &color)
{
    m_normalBgColor = color;
    update();
}

QRect RkLineEdit::progressRect() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
}

int RkLineEdit::progressBarWidth() const
{
    if (m_progress == 100)
        return -1;
    return int(m_progress * (progressRect().width() / 100.0));
}

void RkLineEdit::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        const QRect contents = progressRect();
        painter.fillRect(contents, m_normalBgColor);
        if (m_progress != 100) {
            QLinearGradient gradient(0, 0, 0, height());
            gradient.setColorAt(0, m_normalBgColor);
            gradient.setColorAt(0.05, m_loadingColor);
            gradient.setColorAt(0.95, m_loadingColor);
            gradient.setColorAt(1, m_normalBgColor);
            painter.setPen(Qt::transparent);
            painter.setBrush(gradient);
            painter.drawRect(QRect(contents.left(), contents.top(), progressBarWidth(),
                                   contents.height()));
        }
    }
    QLineEdit::paintEvent(event);
}

void RkLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason && !text().isEmpty())
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void RkLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    RkEditMenu::exec(this, event->globalPos(), nullptr);
}

void RkLineEdit::slotPageUrlChanged(const QUrl &url)
{
    setText(QString::fromUtf8(url.toEncoded(QUrl::FullyEncoded)));
    setCursorPosition(0);
}

void RkLineEdit::slotPageIconChanged(const QIcon &icon)
{
    m_leadingAction->setIcon(icon);
}

void RkLineEdit::slotPageProgressChanged(int progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    update();
}
