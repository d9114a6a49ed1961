#include "vxdateedit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

class VxDateEditPrivate
{
public:
    bool nullable = false;
    bool null = false;
};

namespace {
const QString kInnerEditName = QStringLiteral("qt_spinbox_lineedit");
const QString kCalendarPopupName = QStringLiteral("qt_datetimedit_calendar");
} // namespace

VxDateEdit::VxDateEdit(QWidget *parent)
    : QDateEdit(parent)
    , d(new VxDateEditPrivate)
{
}

VxDateEdit::VxDateEdit(const QDate &date, QWidget *parent)
    : QDateEdit(date, parent)
    , d(new VxDateEditPrivate)
{
}

VxDateEdit::~VxDateEdit() = default;

void VxDateEdit::setNullable(bool nullable)
{
    d->nullable = nullable;
    if (!nullable && d->null) {
        // A field that may no longer be empty shows the value it holds.
        d->null = false;
        QDateEdit::setDateTime(QDateEdit::dateTime());
        if (QLineEdit *edit = findChild<QLineEdit *>(kInnerEditName))
            if (edit->text().isEmpty())
                edit->setText(textFromDateTime(QDateEdit::dateTime()));
    }
    update();
}

bool VxDateEdit::isNullable() const
{
    return d->nullable;
}

bool VxDateEdit::isNull() const
{
    return isEmptyNow();
}

bool VxDateEdit::isEmptyNow() const
{
    return d->nullable && d->null;
}

void VxDateEdit::clearInnerText()
{
    QLineEdit *edit = findChild<QLineEdit *>(kInnerEditName);
    if (edit && !edit->text().isEmpty()) {
        // Quietly: the edit must not read the empty text back as a new value,
        // the old one stays underneath.
        const QSignalBlocker blocker(edit);
        edit->clear();
    }
}

void VxDateEdit::enterNull()
{
    d->null = true;
    clearInnerText();
}

void VxDateEdit::setDate(const QDate &date)
{
    if (d->nullable && !date.isValid()) {
        enterNull();
        return;
    }
    d->null = false;
    QDateEdit::setDate(date);
}

void VxDateEdit::setDateTime(const QDateTime &dateTime)
{
    if (d->nullable && !dateTime.isValid()) {
        enterNull();
        return;
    }
    d->null = false;
    QDateEdit::setDateTime(dateTime);
}

void VxDateEdit::setTime(const QTime &time)
{
    if (d->nullable && !time.isValid()) {
        enterNull();
        return;
    }
    d->null = false;
    QDateEdit::setTime(time);
}

QDate VxDateEdit::date() const
{
    return isEmptyNow() ? QDate() : QDateEdit::date();
}

QDateTime VxDateEdit::dateTime() const
{
    return isEmptyNow() ? QDateTime() : QDateEdit::dateTime();
}

QTime VxDateEdit::time() const
{
    return isEmptyNow() ? QTime() : QDateEdit::time();
}

QSize VxDateEdit::sizeHint() const
{
    const QSize hint = QDateEdit::sizeHint();
    return QSize(hint.width() + 3, hint.height());
}

QSize VxDateEdit::minimumSizeHint() const
{
    const QSize hint = QDateEdit::minimumSizeHint();
    return QSize(hint.width() + 3, hint.height());
}

QValidator::State VxDateEdit::validate(QString &input, int &pos) const
{
    if (isEmptyNow())
        return QValidator::Acceptable;
    return QDateEdit::validate(input, pos);
}

void VxDateEdit::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && isEmptyNow())
        setDateTime(QDateTime::currentDateTime());

    if (key == Qt::Key_Tab && isEmptyNow()) {
        // Skip the section stepping: the focus leaves the field.
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Backspace && d->nullable) {
        QLineEdit *edit = findChild<QLineEdit *>(kInnerEditName);
        if (edit && edit->selectedText() == edit->text()) {
            enterNull();
            event->accept();
            return;
        }
    }
    QDateEdit::keyPressEvent(event);
}

void VxDateEdit::mousePressEvent(QMouseEvent *event)
{
    QDateEdit::mousePressEvent(event);
    if (isEmptyNow()) {
        QWidget *popup = findChild<QWidget *>(kCalendarPopupName);
        if (popup && popup->isVisible())
            setDateTime(QDateTime::currentDateTime());
    }
}

void VxDateEdit::paintEvent(QPaintEvent *event)
{
    if (isEmptyNow())
        clearInnerText();
    QDateEdit::paintEvent(event);
}

void VxDateEdit::showEvent(QShowEvent *event)
{
    QDateEdit::showEvent(event);
    if (isEmptyNow())
        clearInnerText();
}

bool VxDateEdit::focusNextPrevChild(bool next)
{
    if (isEmptyNow())
        return QAbstractSpinBox::focusNextPrevChild(next);
    return QDateEdit::focusNextPrevChild(next);
}
