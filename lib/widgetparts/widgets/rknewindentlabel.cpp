#include "rknewindentlabel.h"

#include <QPainter>
#include <QResizeEvent>

class RkNewIndentLabelPrivate
{
public:
    explicit RkNewIndentLabelPrivate(RkNewIndentLabel *owner)
        : q(owner)
    {
    }
    RkNewIndentLabel *q;
    QString message;
    QString displayText;
    QLabel *linkLabel = nullptr;
    int width = 0;
    int height = 0;
    int lineSpacing = 0;
    int lineCount = 0;
    int indent = 0;
    bool showLink = false;
};

RkNewIndentLabel::RkNewIndentLabel(QWidget *parent)
    : QLabel(parent)
    , d(new RkNewIndentLabelPrivate(this))
{
    d->linkLabel = new QLabel(this);
    d->linkLabel->setObjectName(QStringLiteral("linkLabel"));
}

RkNewIndentLabel::~RkNewIndentLabel() = default;

void RkNewIndentLabel::setMsg(const QString &msg)
{
    d->message = msg;
    setTextIndent(d->indent);
}

void RkNewIndentLabel::setTextIndent(int indent)
{
    d->indent = indent > 0 ? indent : 0;
    d->displayText = QString(d->indent, QLatin1Char(' ')) + d->message.simplified();
}

void RkNewIndentLabel::setLink(const QString &link)
{
    if (!d->linkLabel) {
        d->linkLabel = new QLabel(this);
        d->linkLabel->setObjectName(QStringLiteral("linkLabel"));
    }
    d->linkLabel->setText(link);
    d->linkLabel->adjustSize();
    d->linkLabel->setOpenExternalLinks(true);
}

QLabel *RkNewIndentLabel::linkLabel() const
{
    return d->linkLabel;
}

void RkNewIndentLabel::showLinkTextVisible(bool visible)
{
    d->showLink = visible;
}

QString RkNewIndentLabel::displayText() const
{
    return d->displayText;
}

QString RkNewIndentLabel::getTextOfSpecifiedWidth(QString &text, int width) const
{
    if (text.isEmpty())
        return QString();
    const QFontMetrics fm(font());
    for (int i = 1; i < text.size(); ++i) {
        const QString prefix = text.left(i);
        const int w = fm.horizontalAdvance(prefix);
        if (w >= width) {
            if (w == width) {
                text.remove(0, i);
                return prefix;
            }
            text.remove(0, i - 1);
            return prefix.left(i - 1);
        }
    }
    const QString all = text;
    text.clear();
    return all;
}

void RkNewIndentLabel::resizeEvent(QResizeEvent *event)
{
    if (!event->size().isValid())
        return;
    d->width = event->size().width();
    d->height = event->size().height();
    d->lineSpacing = fontMetrics().lineSpacing();
    if (d->lineSpacing != 0) {
        d->lineCount = d->height / d->lineSpacing;
        d->linkLabel->setFixedHeight(d->lineSpacing);
        d->linkLabel->move(d->width - d->linkLabel->width(), (d->lineCount - 1) * d->lineSpacing - 2);
    }
}

void RkNewIndentLabel::paintEvent(QPaintEvent *)
{
    if (d->message.isEmpty())
        return;
    QPainter painter(this);
    QString rest = d->displayText;
    const int ls = d->lineSpacing;
    int i = 0;
    for (; i <= d->lineCount - 2; ++i) {
        const QString line = getTextOfSpecifiedWidth(rest, d->width);
        painter.drawText(QRectF(0, i * ls, d->width, ls), line, QTextOption());
        if (rest.isEmpty()) {
            d->linkLabel->setVisible(d->showLink);
            return;
        }
    }
    if (rest.isEmpty())
        return;
    const QFontMetrics fm(font());
    const int restWidth = fm.horizontalAdvance(rest);
    if (restWidth > width()) {
        d->linkLabel->show();
        const int room = d->width - d->linkLabel->width();
        painter.drawText(QRectF(0, i * ls, room, ls), fm.elidedText(rest, Qt::ElideRight, room), QTextOption());
    } else {
        d->linkLabel->setVisible(d->showLink);
        painter.drawText(QRectF(0, i * ls, restWidth, ls), rest, QTextOption());
    }
}
