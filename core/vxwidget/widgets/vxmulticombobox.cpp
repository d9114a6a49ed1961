#include "vxmulticombobox.h"

#include <vxcore/hcore.h>
#include <vxdefine/constants.h>

#include <QCheckBox>
#include <QDebug>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

namespace {
constexpr int DataRole = Qt::UserRole;
constexpr int TextRole = Qt::UserRole + 1;
// Pads the check box text so that its clickable area spans the row.
const QString kRowPadding(37, QLatin1Char(' '));
} // namespace

VxMultiComboBox::VxMultiComboBox(QWidget *parent)
    : QComboBox(parent)
{
    m_list = new QListWidget(this);
    m_edit = new QLineEdit(this);
    m_edit->installEventFilter(this);
    installEventFilter(this);

    setModel(m_list->model());
    setView(m_list);
    setLineEdit(m_edit);
    setFrame(false);
    m_edit->setReadOnly(true);

    connect(m_edit, &QLineEdit::textChanged, this, &VxMultiComboBox::textChanged);
    HCore::instance()->addStyle2View(this, Constants::SKIN_SYSTEM
                                               + QStringLiteral("vxwidget/vxmulticombobox.css"));
}

void VxMultiComboBox::addItem(const QString &text, const QVariant &data)
{
    auto *item = new QListWidgetItem(m_list);
    item->setData(DataRole, data);
    item->setData(TextRole, text);
    auto *box = new QCheckBox(this);
    box->setText(text + kRowPadding);
    box->setToolTip(text);
    m_list->setItemWidget(item, box);
    connect(box, &QCheckBox::stateChanged, this, &VxMultiComboBox::stateChanged);
}

void VxMultiComboBox::addItems(const QStringList &texts)
{
    for (const QString &text : texts)
        addItem(text, text);
}

void VxMultiComboBox::clear()
{
    m_list->clear();
    m_selectionText.clear();
    m_edit->setText(m_selectionText);
    QComboBox::clear();
}

void VxMultiComboBox::removeItem(int index)
{
    if (isIndexSelected(index))
        selectIndex(index, false);
    QComboBox::removeItem(index);
}

void VxMultiComboBox::selectIndex(int index, bool checked)
{
    QCheckBox *box = checkBoxAt(index);
    if (!box || box->isChecked() == checked)
        return;
    disconnect(box, &QCheckBox::stateChanged, this, &VxMultiComboBox::stateChanged);
    box->setChecked(checked);
    box->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    connect(box, &QCheckBox::stateChanged, this, &VxMultiComboBox::stateChanged);
    m_selectionText = buildSelectionText();
    showSelection(false);
}

bool VxMultiComboBox::isIndexSelected(int index) const
{
    QCheckBox *box = checkBoxAt(index);
    return box && box->isChecked();
}

QList<int> VxMultiComboBox::getCurrentSelectedIndex() const
{
    QList<int> indexes;
    for (int i = 0; i < m_list->count(); ++i) {
        if (isIndexSelected(i))
            indexes.append(i);
    }
    return indexes;
}

QList<QVariant> VxMultiComboBox::getCurrentSelectedIndexData() const
{
    QList<QVariant> data;
    for (int i : getCurrentSelectedIndex())
        data.append(m_list->item(i)->data(DataRole));
    return data;
}

QList<QString> VxMultiComboBox::getCurrentSelectedIndexText() const
{
    QList<QString> texts;
    for (int i : getCurrentSelectedIndex())
        texts.append(m_list->item(i)->data(TextRole).toString());
    return texts;
}

QVariant VxMultiComboBox::itemData(int index, int role) const
{
    QListWidgetItem *item = m_list->item(index);
    return item ? item->data(role) : QVariant();
}

QString VxMultiComboBox::itemText(int index) const
{
    QListWidgetItem *item = m_list->item(index);
    return item ? item->data(TextRole).toString() : QString();
}

void VxMultiComboBox::setNoSelectedText(const QString &text)
{
    m_noSelectionText = text;
    if (m_selectionText.isEmpty())
        m_edit->setText(m_noSelectionText);
}

void VxMultiComboBox::resizeListWidth(int width)
{
    m_list->setFixedWidth(width);
}

void VxMultiComboBox::showPopup()
{
    qDebug() << "VxMultiComboBox::showPopup" << view()->verticalScrollBar()->value();
    QComboBox::showPopup();
}

void VxMultiComboBox::hidePopup()
{
    qDebug() << "VxMultiComboBox::hidePopup" << view()->verticalScrollBar()->value();
    view()->scrollToTop();
    view()->verticalScrollBar()->setSliderPosition(0);
    QComboBox::hidePopup();
}

void VxMultiComboBox::loadSkin(const QVariant &style)
{
    if (style.isValid())
        setStyleSheet(style.toString());
}

void VxMultiComboBox::stateChanged(int state)
{
    Q_UNUSED(state)
    m_updating = true;
    m_selectionText.clear();
    QString text;
    for (int i = 0; i < m_list->count(); ++i) {
        QCheckBox *box = checkBoxAt(i);
        if (box && box->isChecked())
            text += m_list->item(i)->data(TextRole).toString() + QLatin1Char(';');
        if (box && box == sender())
            emit signalIndexClicked(i);
    }
    if (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    m_selectionText = text;
    showSelection(true);
    m_updating = false;
    emit signalCurrentSelectedChanged(m_selectionText);
}

void VxMultiComboBox::textChanged(const QString &text)
{
    Q_UNUSED(text)
    if (m_updating)
        return;
    m_edit->setText(m_selectionText.isEmpty() ? m_noSelectionText : m_selectionText);
}

bool VxMultiComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::MouseButtonRelease) {
        if (!m_list->isVisible() && m_edit->isEnabled())
            showPopup();
    } else if ((watched == m_edit || watched == this) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            hidePopup();
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

QCheckBox *VxMultiComboBox::checkBoxAt(int index) const
{
    QListWidgetItem *item = m_list->item(index);
    return item ? qobject_cast<QCheckBox *>(m_list->itemWidget(item)) : nullptr;
}

QString VxMultiComboBox::buildSelectionText() const
{
    QString text;
    for (int i = 0; i < m_list->count(); ++i) {
        if (isIndexSelected(i))
            text += m_list->item(i)->data(TextRole).toString() + QLatin1Char(';');
    }
    if (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    return text;
}

void VxMultiComboBox::showSelection(bool setEmptyToolTip)
{
    if (!m_selectionText.isEmpty()) {
        m_edit->setText(m_selectionText);
        m_edit->setToolTip(m_selectionText);
    } else {
        m_edit->clear();
        m_edit->setText(m_noSelectionText);
        if (setEmptyToolTip)
            m_edit->setToolTip(m_noSelectionText);
    }
}
