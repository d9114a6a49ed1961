#include "dazazaspinbox.h"

#include <TradeKit/shortcutregistry.h>

#include <TradeUtils/tradeutils.h>
#include <vxcore/hcore.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {
const double kEps = 1e-10;
const QString kSheet = QStringLiteral("TradeKit/DazazaSpinBox.css");

// Left/Right of the four boxes in the keyboard chain.
bool sideKeyKept(QAbstractSpinBox *box, QLineEdit *edit, bool sideSwitch, QKeyEvent *event)
{
    const int key = event->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right)
        return false;
    if (edit->selectedText() != box->text()) {
        if (key == Qt::Key_Left)
            return edit->cursorPosition() != 0;
        return edit->cursorPosition() != edit->text().size();
    }
    return sideSwitch;
}

bool returnWithText(QAbstractSpinBox *box, QKeyEvent *event)
{
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !box->text().trimmed().isEmpty();
}

// "+"/"-" always step; Left/Right step with the side switch over a full selection.
bool stepKey(QAbstractSpinBox *box, QLineEdit *edit, bool sideSwitch, QKeyEvent *event)
{
    const bool whole = edit->selectedText() == edit->text();
    switch (event->key()) {
    case Qt::Key_Plus:
        box->stepUp();
        return true;
    case Qt::Key_Right:
        if (sideSwitch && whole) {
            box->stepUp();
            return true;
        }
        return false;
    case Qt::Key_Minus:
        box->stepDown();
        return true;
    case Qt::Key_Left:
        if (sideSwitch && whole) {
            box->stepDown();
            return true;
        }
        return false;
    default:
        return false;
    }
}

// The line-edit variants drop the step keys: "+", "-", Up and Down.
bool dropStepKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Minus:
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->accept();
        return true;
    default:
        return false;
    }
}

QString removeAll(QString text, const QString &part)
{
    if (!part.isEmpty())
        text.remove(part, Qt::CaseSensitive);
    return text;
}
} // namespace

// ---------------------------------------------------------------- integer box

DazazaSpinBox::DazazaSpinBox(QWidget *parent, int singleStep, int maximum, int minimum) : QSpinBox(parent)
{
    setSingleStep(singleStep);
    setMaximum(maximum);
    QSpinBox::setMinimum(minimum);
    resetEmptyMode();
    m_showType = TradeUtils::GetCurrentShowType();
    HCore::instance()->addStyle2View(this, kSheet);
    connect(this, QOverload<int>::of(&QSpinBox::valueChanged), this, &DazazaSpinBox::signalValueChanged);
    connect(lineEdit(), &QLineEdit::textChanged, this, &DazazaSpinBox::slotTextChanged);
    connect(lineEdit(), &QLineEdit::editingFinished, this, &DazazaSpinBox::signalEditFinished);
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this]() { ResetInputStatus(); });
    ShortCutRegistry::instance()->insert(this, this);
    setWidget(this);
}

DazazaSpinBox::~DazazaSpinBox()
{
    ShortCutRegistry::instance()->remove(this);
}

void DazazaSpinBox::SetShowType(ShowType type)
{
    m_showType = type;
    setValue(value());
    // Setting the special text again rebuilds the shown text at once.
    setSpecialValueText(specialValueText());
}

QString DazazaSpinBox::GetStrValue() const
{
    return TradeUtils::RemoveShowType(cleanText().trimmed());
}

void DazazaSpinBox::setEmptyMode(EmptyMode mode)
{
    m_emptyMode = mode;
    resetEmptyMode();
}

void DazazaSpinBox::setEmptyValue(int value)
{
    m_emptyValue = value;
    m_hasEmptyValue = true;
}

void DazazaSpinBox::setMinimum(int minimum)
{
    QSpinBox::setMinimum(minimum);
    resetEmptyMode();
}

void DazazaSpinBox::resetEmptyMode()
{
    const bool blank = m_emptyMode == MinAsEmpty && (minimum() == 0 || m_blankAtAnyMin);
    setSpecialValueText(blank ? QStringLiteral(" ") : QString());
}

void DazazaSpinBox::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

bool DazazaSpinBox::ProcessShortCutKey(QKeyEvent *event)
{
    return event && sideKeyKept(this, lineEdit(), m_sideSwitch, event);
}

bool DazazaSpinBox::AcceptBuddy(QKeyEvent *event)
{
    return event && returnWithText(this, event);
}

void DazazaSpinBox::keyPressEvent(QKeyEvent *event)
{
    if (stepKey(this, lineEdit(), m_sideSwitch, event))
        return;
    QSpinBox::keyPressEvent(event);
}

void DazazaSpinBox::focusInEvent(QFocusEvent *event)
{
    selectAll();
    QSpinBox::focusInEvent(event);
}

QString DazazaSpinBox::stripAffixes(QString text) const
{
    return removeAll(removeAll(text, prefix()), suffix());
}

QValidator::State DazazaSpinBox::validate(QString &input, int &) const
{
    QString rest = stripAffixes(input);
    if (rest == specialValueText())
        return QValidator::Acceptable;
    rest = TradeUtils::RemoveShowType(rest);
    if (rest.isEmpty())
        return QValidator::Intermediate;
    bool ok = false;
    const qlonglong v = rest.toLongLong(&ok);
    if (!ok || v > maximum())
        return QValidator::Invalid;
    if (v < minimum())
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

void DazazaSpinBox::fixup(QString &input) const
{
    const qlonglong v = TradeUtils::RemoveShowType(stripAffixes(input)).toLongLong();
    if (v < minimum())
        input = minimum() != 0 ? QString::number(minimum()) : specialValueText();
    else if (v > maximum())
        input = QString::number(maximum());
}

int DazazaSpinBox::valueFromText(const QString &text) const
{
    return TradeUtils::RemoveShowType(stripAffixes(text)).toInt();
}

QString DazazaSpinBox::textFromValue(int value) const
{
    return TradeUtils::TransQtyShowType(QString::number(value), m_showType);
}

void DazazaSpinBox::slotTextChanged(const QString &)
{
    if (!cleanText().trimmed().isEmpty())
        return;
    setValue(m_hasEmptyValue ? m_emptyValue : minimum());
    lineEdit()->end(false);
    selectAll();
}

DazazaNumLineEdit::DazazaNumLineEdit(QWidget *parent) : DazazaSpinBox(parent, 1, 100000000, 0)
{
    setMaximum(2000000000);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
}

void DazazaNumLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (!dropStepKey(event))
        QAbstractSpinBox::keyPressEvent(event);
}

void DazazaNumLineEdit::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

// ---------------------------------------------------------------- decimal box

DazazaDoubleSpinBox::DazazaDoubleSpinBox(QWidget *parent, double singleStep, double minimum, double maximum,
                                         int decimals)
    : QDoubleSpinBox(parent)
{
    setDecimals(decimals);
    QDoubleSpinBox::setMinimum(minimum);
    resetEmptyMode();
    setMaximum(maximum);
    setSingleStep(singleStep);
    m_showType = TradeUtils::GetCurrentShowType();
    HCore::instance()->addStyle2View(this, kSheet);
    connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &DazazaDoubleSpinBox::signalValueChanged);
    connect(lineEdit(), &QLineEdit::textChanged, this, &DazazaDoubleSpinBox::slotTextChanged);
    connect(lineEdit(), &QLineEdit::editingFinished, this, &DazazaDoubleSpinBox::signalEditFinished);
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this]() { ResetInputStatus(); });
    ShortCutRegistry::instance()->insert(this, this);
    setWidget(this);
}

DazazaDoubleSpinBox::~DazazaDoubleSpinBox()
{
    ShortCutRegistry::instance()->remove(this);
}

void DazazaDoubleSpinBox::SetShowType(ShowType type)
{
    m_showType = type;
    setValue(value());
    setSpecialValueText(specialValueText());
}

QString DazazaDoubleSpinBox::GetStrValue() const
{
    return TradeUtils::RemoveShowType(cleanText().trimmed());
}

void DazazaDoubleSpinBox::setEmptyMode(EmptyMode mode)
{
    m_emptyMode = mode;
    resetEmptyMode();
}

void DazazaDoubleSpinBox::setEmptyValue(double value)
{
    m_emptyValue = value;
    m_hasEmptyValue = true;
}

void DazazaDoubleSpinBox::setMinimum(double minimum)
{
    QDoubleSpinBox::setMinimum(minimum);
    resetEmptyMode();
}

void DazazaDoubleSpinBox::resetEmptyMode()
{
    const bool blank = m_emptyMode == MinAsEmpty && (qAbs(minimum()) < kEps || m_blankAtAnyMin);
    setSpecialValueText(blank ? QStringLiteral(" ") : QString());
}

void DazazaDoubleSpinBox::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

bool DazazaDoubleSpinBox::ProcessShortCutKey(QKeyEvent *event)
{
    return event && sideKeyKept(this, lineEdit(), m_sideSwitch, event);
}

bool DazazaDoubleSpinBox::AcceptBuddy(QKeyEvent *event)
{
    return event && returnWithText(this, event);
}

void DazazaDoubleSpinBox::keyPressEvent(QKeyEvent *event)
{
    if (stepKey(this, lineEdit(), m_sideSwitch, event))
        return;
    QDoubleSpinBox::keyPressEvent(event);
}

void DazazaDoubleSpinBox::focusInEvent(QFocusEvent *event)
{
    selectAll();
    QDoubleSpinBox::focusInEvent(event);
}

QString DazazaDoubleSpinBox::stripAffixes(QString text) const
{
    return removeAll(removeAll(text, prefix()), suffix());
}

QValidator::State DazazaDoubleSpinBox::validate(QString &input, int &) const
{
    QString rest = stripAffixes(input);
    if (rest == specialValueText())
        return QValidator::Acceptable;
    rest = TradeUtils::RemoveShowType(rest);
    if (rest.isEmpty())
        return QValidator::Intermediate;
    const int point = rest.indexOf(QLatin1Char('.'));
    const int after = point < 0 ? 0 : rest.size() - point - 1;
    if (minimum() < -kEps && rest == QLatin1String("-"))
        return QValidator::Intermediate;
    bool ok = false;
    const double v = rest.toDouble(&ok);
    if (!ok || v > maximum() + kEps)
        return QValidator::Invalid;
    if (v < minimum() - kEps)
        return QValidator::Intermediate;
    if (after > decimals())
        return QValidator::Invalid;
    return QValidator::Acceptable;
}

void DazazaDoubleSpinBox::fixup(QString &input) const
{
    const double v = TradeUtils::RemoveShowType(stripAffixes(input)).toDouble();
    if (v < minimum() - kEps) {
        if (qAbs(minimum()) < kEps || m_blankAtAnyMin)
            input = specialValueText();
        else
            input = QString::number(minimum(), 'f', decimals());
    } else if (v > maximum() + kEps) {
        input = QString::number(maximum(), 'f', decimals());
    }
}

double DazazaDoubleSpinBox::valueFromText(const QString &text) const
{
    return TradeUtils::RemoveShowType(stripAffixes(text)).toDouble();
}

QString DazazaDoubleSpinBox::textFromValue(double value) const
{
    return TradeUtils::TransQtyShowType(QString::number(value, 'f', decimals()), m_showType);
}

void DazazaDoubleSpinBox::slotTextChanged(const QString &)
{
    ResetInputStatus();
    if (!cleanText().trimmed().isEmpty())
        return;
    setValue(m_hasEmptyValue ? m_emptyValue : minimum());
    lineEdit()->end(false);
    selectAll();
}

DazazaDecimalLineEdit::DazazaDecimalLineEdit(QWidget *parent) : DazazaDoubleSpinBox(parent, 0.01, 0, 1e13, 2)
{
    setMaximum(1e13);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
}

void DazazaDecimalLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (!dropStepKey(event))
        QAbstractSpinBox::keyPressEvent(event);
}

void DazazaDecimalLineEdit::wheelEvent(QWheelEvent *event)
{
    event->accept();
}
