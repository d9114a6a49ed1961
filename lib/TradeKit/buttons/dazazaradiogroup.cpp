#include "dazazaradiogroup.h"

#include <TradeKit/dazazapushbutton.h>
#include <TradeKit/shortcutregistry.h>

#include <QButtonGroup>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>

namespace {
// Places widgets row by row; a column count of 0 keeps them in one row.
// Returns the next free cell.
QPair<int, int> placeInGrid(QGridLayout *grid, const QList<QWidget *> &widgets, int columns)
{
    int r = 0;
    int c = 0;
    for (QWidget *w : widgets) {
        grid->addWidget(w, r, c);
        ++c;
        if (columns > 0 && c >= columns) {
            ++r;
            c = 0;
        }
    }
    return {r, c};
}

void clearGrid(QGridLayout *grid)
{
    while (QLayoutItem *item = grid->takeAt(0))
        delete item;
}
} // namespace

// ---------------------------------------------------------------- radio group

DazazaRadioGroup::DazazaRadioGroup(QWidget *parent) : QWidget(parent)
{
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_back = new QWidget(this);
    m_back->setObjectName(QStringLiteral("backWidget"));
    outer->addWidget(m_back);
    m_grid = new QGridLayout(m_back);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_none = new QRadioButton(m_back);
    m_none->hide();
    ShortCutRegistry::instance()->insert(this, this);
    relayout();
}

DazazaRadioGroup::~DazazaRadioGroup()
{
    ShortCutRegistry::instance()->remove(this);
}

void DazazaRadioGroup::relayout()
{
    clearGrid(m_grid);
    QList<QWidget *> widgets;
    for (QRadioButton *b : qAsConst(m_buttons))
        widgets << b;
    const QPair<int, int> next = placeInGrid(m_grid, widgets, m_columns);
    m_grid->addWidget(m_none, 0, m_columns == 0 ? 0 : next.second);
    m_none->hide();
}

void DazazaRadioGroup::replaceButtons(const QStringList &texts, const QList<QVariant> &data)
{
    clearGrid(m_grid);
    qDeleteAll(m_buttons);
    m_buttons.clear();
    m_current = nullptr;
    for (int i = 0; i < texts.size(); ++i) {
        auto *b = new QRadioButton(texts.at(i), m_back);
        b->setProperty("radioProp", i < data.size() ? data.at(i) : QVariant());
        connect(b, &QRadioButton::clicked, this, &DazazaRadioGroup::slotRadioBtnClicked);
        b->installEventFilter(this);
        m_buttons << b;
    }
    relayout();
}

void DazazaRadioGroup::SetItems(const QMap<QString, QString> &items)
{
    QList<QVariant> data;
    for (const QString &k : items.keys())
        data << k;
    replaceButtons(items.values(), data);
}

void DazazaRadioGroup::SetItems(const QStringList &texts, const QList<QVariant> &data)
{
    replaceButtons(texts, data);
}

void DazazaRadioGroup::SetColNum(int columns)
{
    if (columns == m_columns)
        return;
    m_columns = qMax(0, columns);
    relayout();
}

void DazazaRadioGroup::SetWidgetMargin(int margin)
{
    m_grid->setContentsMargins(margin, margin, margin, margin);
}

void DazazaRadioGroup::SetWidgetMargin(int left, int top, int right, int bottom)
{
    m_grid->setContentsMargins(left, top, right, bottom);
}

void DazazaRadioGroup::SetWidgetSpacing(int spacing)
{
    m_grid->setSpacing(spacing);
}

QVariant DazazaRadioGroup::CurrentData() const
{
    return m_current ? m_current->property("radioProp") : QVariant();
}

QString DazazaRadioGroup::CurrentText() const
{
    return m_current ? m_current->text() : QString();
}

void DazazaRadioGroup::SetCurrentData(const QVariant &data)
{
    if (m_current && m_current->property("radioProp") == data)
        return;
    for (QRadioButton *b : qAsConst(m_buttons)) {
        if (b->property("radioProp") == data) {
            b->setChecked(true);
            m_current = b;
            return;
        }
    }
}

void DazazaRadioGroup::SetCurrentText(const QString &text)
{
    if (m_current && m_current->text() == text)
        return;
    for (QRadioButton *b : qAsConst(m_buttons)) {
        if (b->text() == text) {
            b->setChecked(true);
            m_current = b;
            return;
        }
    }
}

void DazazaRadioGroup::SetCurrentIndexChecked(int index)
{
    if (index >= m_buttons.size())
        return;
    if (index < 0) {
        m_none->setChecked(true);
        return;
    }
    m_current = m_buttons.at(index);
    m_current->setChecked(true);
}

void DazazaRadioGroup::ClearAll()
{
    m_none->setChecked(true);
    m_current = nullptr;
}

QList<QWidget *> DazazaRadioGroup::GetInnerWidgetList()
{
    QList<QWidget *> out;
    for (QRadioButton *b : qAsConst(m_buttons))
        out << b;
    return out;
}

void DazazaRadioGroup::clickButton(QRadioButton *clicked)
{
    if (!clicked || clicked == m_current)
        return;
    QRadioButton *previous = m_current;
    m_current = clicked;
    if (previous) {
        if (previous->text() != clicked->text()) {
            emit signalCurrentTextChanged(clicked->text(), previous->text());
            qInfo().noquote() << "DazazaRadioGroup::slotRadioBtnClicked"
                              << QStringLiteral("DazazaRadioGroup文本发生变化：%1->%2").arg(previous->text(), clicked->text());
        }
        const QVariant before = previous->property("radioProp");
        const QVariant now = clicked->property("radioProp");
        if (before != now) {
            emit signalCurrentDataChanged(now, before);
            qInfo().noquote() << "DazazaRadioGroup::slotRadioBtnClicked"
                              << QStringLiteral("DazazaRadioGroup值发生变化：%1->%2").arg(before.toString(), now.toString());
        }
        return;
    }
    emit signalCurrentTextChanged(clicked->text(), QString());
    emit signalCurrentDataChanged(clicked->property("radioProp"), QVariant());
    qInfo().noquote() << "DazazaRadioGroup::slotRadioBtnClicked"
                      << QStringLiteral("DazazaRadioGroup由空值变为有值：文本%1，值%2")
                             .arg(clicked->text(), clicked->property("radioProp").toString());
}

void DazazaRadioGroup::slotRadioBtnClicked()
{
    clickButton(qobject_cast<QRadioButton *>(sender()));
}

bool DazazaRadioGroup::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QRadioButton *>(watched);
    if (button && event->type() == QEvent::KeyPress && m_buttons.contains(button)) {
        auto *key = static_cast<QKeyEvent *>(event);
        const int i = m_buttons.indexOf(button);
        switch (key->key()) {
        case Qt::Key_Enter:
        case Qt::Key_Return:
            if (button->isChecked())
                break;
            button->setChecked(true);
            clickButton(button);
            return true;
        case Qt::Key_Left:
            m_buttons.at((i - 1 + m_buttons.size()) % m_buttons.size())->setFocus(Qt::OtherFocusReason);
            return true;
        case Qt::Key_Right:
            m_buttons.at((i + 1) % m_buttons.size())->setFocus(Qt::OtherFocusReason);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DazazaRadioGroup::focusInEvent(QFocusEvent *)
{
    if (!m_buttons.isEmpty())
        m_buttons.first()->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- button group

DazazaButtonGroup::DazazaButtonGroup(QWidget *parent) : QWidget(parent)
{
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    m_none = new DazazaPushButton(this);
    m_none->setCheckable(true);
    m_none->hide();
    m_group->addButton(m_none);
    connect(m_group, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &DazazaButtonGroup::slotBtnClicked);
}

void DazazaButtonGroup::SetButtonList(const QStringList &texts, const QList<QVariant> &data,
                                      const QStringList &objectNames)
{
    if (!data.isEmpty() && data.size() != texts.size())
        return;
    for (DazazaPushButton *b : qAsConst(m_buttons)) {
        m_group->removeButton(b);
        b->hide();
        b->deleteLater();
    }
    m_buttons.clear();
    m_hasData = !data.isEmpty();
    for (int i = 0; i < texts.size(); ++i) {
        auto *b = new DazazaPushButton(texts.at(i), this);
        if (m_hasData)
            b->setProperty("btn", data.at(i));
        if (i < objectNames.size())
            b->setObjectName(objectNames.at(i));
        b->setCheckable(true);
        b->setStyleType(m_styleType);
        m_buttons << b;
        m_group->addButton(b);
    }
    relayout();
    updateEnabled();
}

void DazazaButtonGroup::relayout()
{
    clearGrid(m_grid);
    QList<QWidget *> widgets;
    for (DazazaPushButton *b : qAsConst(m_buttons))
        widgets << b;
    placeInGrid(m_grid, widgets, m_columns);
}

void DazazaButtonGroup::updateEnabled()
{
    for (DazazaPushButton *b : qAsConst(m_buttons))
        b->setEnabled(!(m_emptyDisable && b->property("btn").isNull()));
}

void DazazaButtonGroup::SetCheckable(bool checkable)
{
    if (checkable == m_checkable)
        return;
    m_checkable = checkable;
    for (DazazaPushButton *b : qAsConst(m_buttons))
        b->setCheckable(checkable);
}

void DazazaButtonGroup::SetColumnNum(int columns)
{
    if (columns == m_columns)
        return;
    m_columns = qMax(0, columns);
    relayout();
}

void DazazaButtonGroup::SetSpacing(int horizontal, int vertical)
{
    m_grid->setHorizontalSpacing(horizontal);
    if (vertical >= 0)
        m_grid->setVerticalSpacing(vertical);
    style()->unpolish(this);
    style()->polish(this);
}

void DazazaButtonGroup::SetStyleType(const QString &type)
{
    if (type == m_styleType)
        return;
    m_styleType = type;
    for (DazazaPushButton *b : qAsConst(m_buttons))
        b->setStyleType(type);
}

void DazazaButtonGroup::SetEmptyBtnDisable(bool on)
{
    m_emptyDisable = on;
    updateEnabled();
}

void DazazaButtonGroup::ClearCheckStatus()
{
    m_none->click();
}

int DazazaButtonGroup::checkedIndex() const
{
    auto *checked = qobject_cast<DazazaPushButton *>(m_group->checkedButton());
    return checked ? m_buttons.indexOf(checked) : -1;
}

int DazazaButtonGroup::GetCurrentCheckedIndex(bool *ok) const
{
    const int i = checkedIndex();
    if (ok)
        *ok = i >= 0;
    return i;
}

QString DazazaButtonGroup::GetCurrentCheckedText(bool *ok) const
{
    const int i = checkedIndex();
    if (ok)
        *ok = i >= 0;
    return i >= 0 ? m_buttons.at(i)->text() : QString();
}

QVariant DazazaButtonGroup::GetCurrentCheckedData(bool *ok) const
{
    const int i = checkedIndex();
    const bool has = i >= 0 && m_hasData;
    if (ok)
        *ok = has;
    return has ? m_buttons.at(i)->property("btn") : QVariant();
}

void DazazaButtonGroup::SetCurrentCheckedIndex(int index)
{
    if (index >= 0 && index < m_buttons.size())
        m_buttons.at(index)->setChecked(true);
}

void DazazaButtonGroup::SetCurrentCheckedText(const QString &text)
{
    for (DazazaPushButton *b : qAsConst(m_buttons)) {
        if (b->text() == text) {
            b->setChecked(true);
            return;
        }
    }
}

void DazazaButtonGroup::SetCurrentCheckedData(const QVariant &data)
{
    if (!m_hasData)
        return;
    for (DazazaPushButton *b : qAsConst(m_buttons)) {
        if (b->property("btn") == data) {
            b->setChecked(true);
            return;
        }
    }
}

void DazazaButtonGroup::slotBtnClicked(QAbstractButton *btn)
{
    if (btn == m_none)
        return;
    if (m_hasData)
        emit signalButtonClicked(btn->property("btn"));
    emit signalButtonTextClicked(btn->text());
}
