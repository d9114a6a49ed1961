#include "dazazacombobox.h"

#include <TradeKit/shortcutregistry.h>

#include <TradeUtils/dazazabusiutils.h>
#include <vxbusinessdata/businessdatabase.h>
#include <vxcore/hcore.h>
#include <vxdatabase/database.h>
#include <vxdefine/constants.h>

#include <QCheckBox>
#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

namespace {
QLineEdit *makeSearchLine(QObject *filter)
{
    auto *line = new QLineEdit;
    line->setPlaceholderText(QStringLiteral("搜索···"));
    line->setClearButtonEnabled(true);
    line->installEventFilter(filter);
    return line;
}

// The search line's focus and hide events, shared by both boxes.
void handleSearchLineEvent(QLineEdit *line, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        line->activateWindow();
    else if (event->type() == QEvent::Hide)
        line->clear();
}

QList<QVariant> toVariants(const QStringList &data)
{
    QList<QVariant> out;
    out.reserve(data.size());
    for (const QString &d : data)
        out << d;
    return out;
}
} // namespace

// ---------------------------------------------------------------- single choice

DazazaComboBox::DazazaComboBox(QWidget *parent) : QComboBox(parent)
{
    ShortCutRegistry::instance()->insert(this, this);
    setView(new QListView(this));
    connect(this, &QComboBox::currentTextChanged, this, [this]() { ResetInputStatus(); });
    setWidget(this);
    HCore::instance()->addStyle2View(this, QStringLiteral("TradeKit/DazazaComboBox.css"));
}

DazazaComboBox::~DazazaComboBox()
{
    ShortCutRegistry::instance()->remove(this);
}

void DazazaComboBox::repolish()
{
    style()->unpolish(this);
    style()->polish(this);
}

void DazazaComboBox::setSelectState(const QString &state)
{
    if (state == m_selectState)
        return;
    m_selectState = state;
    repolish();
}

void DazazaComboBox::appendItems(const QStringList &texts, const QList<QVariant> &data)
{
    if (texts.size() != data.size())
        return;
    for (int i = 0; i < texts.size(); ++i)
        QComboBox::addItem(texts.at(i), data.at(i));
    if (!m_noSelectionText.isEmpty()) {
        const bool onlyNoSelection = count() == 1 && itemText(0) == m_noSelectionText;
        if (!onlyNoSelection) {
            const int at = findText(m_noSelectionText, Qt::MatchExactly);
            if (count() > 0) {
                if (at >= 0)
                    removeItem(at);
            } else {
                QComboBox::addItem(m_noSelectionText, QVariant());
            }
        }
    }
    const bool noSelection = m_noSelectionColour && count() == 1 && itemText(0) == m_noSelectionText;
    setSelectState(noSelection ? QStringLiteral("noSelect") : QString());
    if (m_autoDisable)
        setEnabled(count() >= 2);
}

void DazazaComboBox::AddItemsList(const QStringList &texts, const QList<QVariant> &data)
{
    appendItems(texts, data);
}

void DazazaComboBox::AddItemsList(const QStringList &texts, const QStringList &data)
{
    appendItems(texts, toVariants(data));
}

void DazazaComboBox::AddItemMaps(const QMap<QString, QString> &items)
{
    appendItems(items.values(), toVariants(items.keys()));
}

void DazazaComboBox::ResetItemsList(const QStringList &texts, const QList<QVariant> &data, bool blockSignal,
                                    bool keepCurrent)
{
    const bool wasBlocked = blockSignal ? blockSignals(true) : signalsBlocked();
    const QVariant current = currentData();
    clear();
    appendItems(texts, data);
    int chosen;
    if (!m_defaultData.isNull())
        chosen = findData(m_defaultData);
    else if (!m_defaultText.isEmpty())
        chosen = findText(m_defaultText, Qt::MatchExactly);
    else
        chosen = firstItemIndex();
    if (keepCurrent) {
        const int kept = current.isNull() && current.type() == QVariant::Invalid ? -1 : findData(current);
        if (kept >= firstItemIndex())
            chosen = kept;
    }
    setCurrentIndex(chosen < count() ? chosen : -1);
    if (blockSignal)
        blockSignals(wasBlocked);
}

void DazazaComboBox::ResetItemsList(const QStringList &texts, const QStringList &data, bool blockSignal,
                                    bool keepCurrent)
{
    if (texts.size() != data.size())
        return;
    ResetItemsList(texts, toVariants(data), blockSignal, keepCurrent);
}

void DazazaComboBox::ResetItemMaps(const QMap<QString, QString> &items, bool blockSignal, bool keepCurrent)
{
    ResetItemsList(items.values(), toVariants(items.keys()), blockSignal, keepCurrent);
}

bool DazazaComboBox::ResetUserDataList(const QStringList &data, bool blockSignal, bool keepCurrent)
{
    if (m_dictKey.isEmpty())
        return false;
    QStringList texts;
    for (const QString &d : data)
        texts << CDataBase::GetInstance()->GetStaticCfgValue(m_dictKey, d);
    ResetItemsList(texts, toVariants(data), blockSignal, keepCurrent);
    return true;
}

void DazazaComboBox::SetCurrentData(const QVariant &data)
{
    setCurrentIndex(findData(data));
}

void DazazaComboBox::selectFirstItem()
{
    setCurrentIndex(firstItemIndex());
}

QList<QVariant> DazazaComboBox::GetAllDataList() const
{
    QList<QVariant> out;
    for (int i = 0; i < count(); ++i)
        out << itemData(i);
    return out;
}

QStringList DazazaComboBox::GetAllDataStringList() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemData(i).toString();
    return out;
}

void DazazaComboBox::SetAutoDisable(bool on)
{
    m_autoDisable = on;
    if (on && count() < 2)
        setEnabled(false);
}

void DazazaComboBox::ResetEnable()
{
    setEnabled(m_autoDisable ? count() >= 2 : true);
}

void DazazaComboBox::addSearchRow()
{
    m_searchLine = makeSearchLine(this);
    connect(m_searchLine, &QLineEdit::textChanged, this, &DazazaComboBox::OnSearch);
    auto *item = new QListWidgetItem;
    m_searchList->insertItem(0, item);
    m_searchList->setItemWidget(item, m_searchLine);
}

void DazazaComboBox::clear()
{
    QComboBox::clear();
    if (m_searchEnabled && m_searchList)
        addSearchRow();
}

void DazazaComboBox::setSearchEnabled()
{
    if (m_searchEnabled)
        return;
    m_searchEnabled = true;
    QComboBox::clear();
    if (!m_searchList) {
        m_searchList = new QListWidget(this);
        m_searchList->setMinimumHeight(200);
    }
    setModel(m_searchList->model());
    setView(m_searchList);
    addSearchRow();
}

void DazazaComboBox::OnSearch(const QString &text)
{
    if (!m_searchList)
        return;
    const QString needle = text.trimmed();
    for (int row = firstItemIndex(); row < m_searchList->count(); ++row) {
        const bool shown = needle.isEmpty() || itemText(row).contains(needle, Qt::CaseInsensitive);
        m_searchList->setRowHidden(row, !shown);
    }
}

bool DazazaComboBox::ProcessShortCutKey(QKeyEvent *event)
{
    if (!event)
        return false;
    const int key = event->key();
    if (m_switchMode == LeftRightSwitch)
        return key == Qt::Key_Left || key == Qt::Key_Right;
    if (m_switchMode == UpDownSwitch)
        return key == Qt::Key_Up || key == Qt::Key_Down;
    return false;
}

void DazazaComboBox::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    if (event->isAutoRepeat() || count() == 0)
        return;
    int step = 0;
    const int key = event->key();
    if (m_switchMode == LeftRightSwitch)
        step = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
    else if (m_switchMode == UpDownSwitch)
        step = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
    if (step == 0)
        return;
    int next = currentIndex() + step;
    if (next >= count())
        next = 0;
    else if (next < 0)
        next = count() - 1;
    setCurrentIndex(next);
}

bool DazazaComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_searchLine)
        handleSearchLineEvent(m_searchLine, event);
    return QComboBox::eventFilter(watched, event);
}

QString DazazaComboBox::ClassName() const
{
    return QStringLiteral("QComboBox");
}

void DazazaComboBox::loadSkin(const QVariant &skinData)
{
    if (!skinData.isNull())
        setStyleSheet(skinData.toString());
}

DazazaSideComboBox::DazazaSideComboBox(QWidget *parent) : DazazaComboBox(parent) {}

void DazazaSideComboBox::SetSideList(const QStringList &sideUnions)
{
    QStringList texts;
    for (const QString &side : sideUnions)
        texts << DazazaBusiUtils::GetSideUnionChineseName(side);
    ResetItemsList(texts, sideUnions, true, false);
}

// ---------------------------------------------------------------- previous-index box

DazazaBlockCbx::DazazaBlockCbx(QWidget *parent) : QComboBox(parent)
{
    setProperty("last_index", 0);
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        emit signalLastIndex(property("last_index").toInt());
        setProperty("last_index", index);
    });
}

// ---------------------------------------------------------------- multi choice

DazazaMultiComboBox::DazazaMultiComboBox(QWidget *parent) : QComboBox(parent)
{
    m_list = new QListWidget(this);
    m_edit = new QLineEdit(this);
    m_edit->setReadOnly(true);
    m_list->installEventFilter(this);
    m_edit->installEventFilter(this);
    installEventFilter(this);
    setModel(m_list->model());
    setView(m_list);
    setLineEdit(m_edit);
    m_edit->setFrame(false);
    connect(m_edit, &QLineEdit::textChanged, this, &DazazaMultiComboBox::textChanged);
    connect(this, &DazazaMultiComboBox::signalIndexClicked, this, &DazazaMultiComboBox::slotComboBoxIndexClicked);
    HCore::instance()->addStyle2View(this, Constants::SKIN_SYSTEM + QStringLiteral("vxwidget/vxmulticombobox.css"));
}

QCheckBox *DazazaMultiComboBox::checkBoxAt(int index) const
{
    QListWidgetItem *item = m_list->item(index);
    return item ? qobject_cast<QCheckBox *>(m_list->itemWidget(item)) : nullptr;
}

void DazazaMultiComboBox::addItem(const QString &text, const QVariant &data)
{
    auto *item = new QListWidgetItem(m_list);
    item->setData(Qt::UserRole, data);
    item->setData(Qt::UserRole + 1, text);
    auto *box = new QCheckBox(text + QString(37, QLatin1Char(' ')), m_list);
    box->setToolTip(text);
    m_list->setItemWidget(item, box);
    connect(box, &QCheckBox::stateChanged, this, &DazazaMultiComboBox::stateChanged);
}

void DazazaMultiComboBox::addItems(const QStringList &texts)
{
    for (const QString &t : texts)
        addItem(t, t);
}

void DazazaMultiComboBox::removeItem(int index)
{
    if (index < 0 || index >= m_list->count())
        return;
    if (isIndexSelected(index)) {
        checkBoxAt(index)->blockSignals(true);
        checkBoxAt(index)->setChecked(false);
        checkBoxAt(index)->blockSignals(false);
        refreshShownText();
    }
    delete m_list->takeItem(index);
}

void DazazaMultiComboBox::clear()
{
    m_list->clear();
    QComboBox::clear();
    refreshShownText();
    if (m_searchEnabled)
        addSearchRow();
}

QString DazazaMultiComboBox::itemText(int index) const
{
    QListWidgetItem *item = m_list->item(index);
    return item ? item->data(Qt::UserRole + 1).toString() : QString();
}

QVariant DazazaMultiComboBox::itemData(int index, int role) const
{
    QListWidgetItem *item = m_list->item(index);
    return item ? item->data(role) : QVariant();
}

bool DazazaMultiComboBox::isIndexSelected(int index) const
{
    QCheckBox *box = checkBoxAt(index);
    return box && box->isChecked();
}

void DazazaMultiComboBox::selectIndex(int index, bool checked)
{
    QCheckBox *box = checkBoxAt(index);
    if (!box || box->isChecked() == checked)
        return;
    box->blockSignals(true);
    box->setChecked(checked);
    box->blockSignals(false);
    refreshShownText();
}

void DazazaMultiComboBox::selectFirstItem()
{
    selectIndex(firstItemIndex(), true);
}

QList<int> DazazaMultiComboBox::getCurrentSelectedIndex() const
{
    QList<int> out;
    for (int i = 0; i < m_list->count(); ++i) {
        if (isIndexSelected(i))
            out << i;
    }
    return out;
}

QStringList DazazaMultiComboBox::getCurrentSelectedIndexData() const
{
    QStringList out;
    for (int i : getCurrentSelectedIndex())
        out << itemData(i).toString();
    return out;
}

QStringList DazazaMultiComboBox::getCurrentSelectedIndexText() const
{
    QStringList out;
    for (int i : getCurrentSelectedIndex())
        out << itemText(i);
    return out;
}

void DazazaMultiComboBox::setNoSelectedText(const QString &text)
{
    m_noSelectionText = text;
    if (m_shownText.isEmpty())
        refreshShownText();
}

void DazazaMultiComboBox::refreshShownText()
{
    m_shownText = getCurrentSelectedIndexText().join(QLatin1Char(';'));
    m_updating = true;
    if (m_shownText.isEmpty()) {
        m_edit->clear();
        m_edit->setText(m_noSelectionText);
    } else {
        m_edit->setText(m_shownText);
        m_edit->setToolTip(m_shownText);
    }
    m_updating = false;
}

void DazazaMultiComboBox::textChanged(const QString &)
{
    if (m_updating)
        return;
    m_updating = true;
    m_edit->setText(m_shownText.isEmpty() ? m_noSelectionText : m_shownText);
    m_updating = false;
}

void DazazaMultiComboBox::stateChanged(int)
{
    refreshShownText();
    int index = -1;
    for (int i = 0; i < m_list->count(); ++i) {
        if (checkBoxAt(i) == sender())
            index = i;
    }
    if (index >= 0)
        emit signalIndexClicked(index);
    else
        emit signalCurrentSelectedChanged(m_shownText);
}

void DazazaMultiComboBox::slotComboBoxIndexClicked(int index)
{
    if (itemData(index) == m_allData && isIndexSelected(index)) {
        for (int i = 0; i < m_list->count(); ++i) {
            if (i != index && checkBoxAt(i) && itemData(i) != m_allData)
                selectIndex(i, false);
        }
    } else {
        for (int i = 0; i < m_list->count(); ++i) {
            if (checkBoxAt(i) && itemData(i) == m_allData)
                selectIndex(i, false);
        }
    }
    emit signalCurrentSelectedChanged(m_shownText);
}

void DazazaMultiComboBox::addSearchRow()
{
    m_searchLine = makeSearchLine(this);
    connect(m_searchLine, &QLineEdit::textChanged, this, &DazazaMultiComboBox::OnSearch);
    auto *item = new QListWidgetItem;
    m_list->insertItem(0, item);
    m_list->setItemWidget(item, m_searchLine);
}

void DazazaMultiComboBox::setSearchEnabled()
{
    if (m_searchEnabled)
        return;
    m_searchEnabled = true;
    clear();
}

void DazazaMultiComboBox::OnSearch(const QString &text)
{
    const QString needle = text.trimmed();
    for (int row = firstItemIndex(); row < m_list->count(); ++row) {
        QCheckBox *box = checkBoxAt(row);
        bool shown = needle.isEmpty();
        if (!shown && box)
            shown = box->text().contains(needle, Qt::CaseInsensitive);
        m_list->setRowHidden(row, !shown);
    }
}

void DazazaMultiComboBox::hidePopup()
{
    m_list->verticalScrollBar()->setValue(0);
    QComboBox::hidePopup();
}

void DazazaMultiComboBox::loadSkin(const QVariant &skinData)
{
    if (skinData.isValid())
        setStyleSheet(skinData.toString());
}

bool DazazaMultiComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_searchLine && m_searchLine) {
        handleSearchLineEvent(m_searchLine, event);
        return QComboBox::eventFilter(watched, event);
    }
    if (watched == m_edit && event->type() == QEvent::MouseButtonRelease && m_edit->isEnabled()) {
        if (!view()->isVisible())
            showPopup();
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Enter || key->key() == Qt::Key_Return) {
            hidePopup();
            return true;
        }
        if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
            int lastChecked = -1;
            for (int i = 0; i < m_list->count(); ++i) {
                if (!checkBoxAt(i))
                    continue;
                if (itemData(i) == m_allData) {
                    selectIndex(i, !isIndexSelected(i));
                    return true;
                }
                lastChecked = i;
            }
            if (lastChecked >= 0) {
                const bool target = !isIndexSelected(lastChecked);
                for (int i = 0; i < m_list->count(); ++i)
                    selectIndex(i, target);
            }
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

// ---------------------------------------------------------------- symbol search

DazazaSearchBox::DazazaSearchBox(QWidget *parent) : VxSearchBox(parent)
{
    setMinimumWidth(80);
}

void DazazaSearchBox::focusInEvent(QFocusEvent *event)
{
    const QString latest = CBusinessDataBase::GetInstance()->getMaxTimeVersion();
    if (m_version < latest)
        initBox();
    VxSearchBox::focusInEvent(event);
}

void DazazaSearchBox::initBox()
{
    QElapsedTimer timer;
    timer.start();
    const QString latest = CBusinessDataBase::GetInstance()->getMaxTimeVersion();
    if (latest.isEmpty())
        return;
    setSecurityList(DazazaBusiUtils::GetInputSymbolList(m_types));
    m_version = latest;
    qDebug().noquote() << "DazazaSearchBox::initBox" << timer.elapsed();
}
