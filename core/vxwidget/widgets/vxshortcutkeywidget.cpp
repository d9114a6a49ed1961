#include "vxshortcutkeywidget.h"

#include <vxwidget/vxkeynames.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

VxShortCutKeyWidget::VxShortCutKeyWidget(QWidget *parent)
    : QWidget(parent)
{
    setupForm();
    m_lineEditKey->installEventFilter(this);
    m_labelNotify->setText(QStringLiteral("直接按键盘进行设置"));
}

void VxShortCutKeyWidget::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VxShortCutKeyWidget"));
    resize(400, 40);
    setWindowTitle(QStringLiteral("Form"));

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    m_labelDesc = new QLabel(this);
    m_labelDesc->setObjectName(QStringLiteral("label_desc"));
    horizontalLayout->addWidget(m_labelDesc);

    m_lineEditKey = new QLineEdit(this);
    m_lineEditKey->setObjectName(QStringLiteral("lineEdit_key"));
    m_lineEditKey->setReadOnly(true);
    horizontalLayout->addWidget(m_lineEditKey);

    m_labelNotify = new QLabel(this);
    m_labelNotify->setObjectName(QStringLiteral("label_notify"));
    horizontalLayout->addWidget(m_labelNotify);

    verticalLayout->addLayout(horizontalLayout);
}

void VxShortCutKeyWidget::setShortcutKey(const QVariant &keys)
{
    const QStringList codes = keys.toStringList();
    for (const QString &code : codes) {
        bool ok = false;
        const int key = code.trimmed().toInt(&ok);
        if (ok)
            addKey(key);
    }
}

void VxShortCutKeyWidget::setShortcutKeyDesc(const QString &text)
{
    m_description = text;
    m_labelDesc->setText(text);
}

QString VxShortCutKeyWidget::getShortcutKeyDesc() const
{
    return m_description;
}

void VxShortCutKeyWidget::setShortcutKeyId(int id)
{
    m_shortcutId = id;
}

int VxShortCutKeyWidget::getShortcutKeyId() const
{
    return m_shortcutId;
}

void VxShortCutKeyWidget::addKey(int key)
{
    const QString name = VxKeyNames::keyName(key);
    if (name.isEmpty())
        return;
    const QString code = QString::number(key);
    if (m_keys.contains(code))
        return;
    m_keys.append(code);
    if (!m_sequence.isEmpty())
        m_sequence += QLatin1Char('+');
    m_sequence += name;
    m_lineEditKey->setText(m_sequence);
}

bool VxShortCutKeyWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_lineEditKey)
        return QWidget::eventFilter(watched, event);

    if (event->type() == QEvent::KeyPress) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers modifiers = keyEvent->modifiers();
        if (modifiers & Qt::ControlModifier)
            addKey(Qt::Key_Control);
        if (modifiers & Qt::AltModifier)
            addKey(Qt::Key_Alt);
        if (modifiers & Qt::ShiftModifier)
            addKey(Qt::Key_Shift);
        addKey(keyEvent->key());
        return true;
    }
    if (event->type() == QEvent::KeyRelease) {
        if (!m_keys.isEmpty()) {
            qInfo() << "VxShortCutKeyWidget KeyRelease:" << m_keys;
            emit signalKeys(m_keys);
        }
        m_keys.clear();
        m_sequence.clear();
        return true;
    }
    return false;
}
