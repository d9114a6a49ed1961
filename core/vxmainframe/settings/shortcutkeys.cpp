#include "shortcutkeys.h"

#include <vxcore/happlication.h>
#include <vxcore/hcore.h>
#include <vxwidget/vxkeynames.h>
#include <vxwidget/vxshortcutkeywidget.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const int kModifiers[] = {0x01000020, 0x01000021, 0x01000022, 0x01000023, 0x10000000, 0x20000000};

const int kRegistered = [] {
    qRegisterMetaType<ShortCutKeyMap>("ShortCutKeyMap");
    qRegisterMetaTypeStreamOperators<ShortCutKeyMap>("ShortCutKeyMap");
    return 0;
}();

QWidget *mainWindow()
{
    auto *app = qobject_cast<HApplication *>(QCoreApplication::instance());
    return app ? app->mainWindow() : HCore::instance()->mainWindow();
}

} // namespace

VxShortCutKeyManager *VxShortCutKeyManager::getInstance()
{
    static VxShortCutKeyManager *manager = new VxShortCutKeyManager;
    return manager;
}

VxShortCutKeyManager::VxShortCutKeyManager()
{
    Q_UNUSED(kRegistered);
}

void VxShortCutKeyManager::registerShortCutKey(QObject *object)
{
    if (object)
        object->installEventFilter(this);
}

void VxShortCutKeyManager::unRegisterShortCutKey(QObject *object)
{
    if (object)
        object->removeEventFilter(this);
}

void VxShortCutKeyManager::modifyOfId(QObject *object, const ShortCutKeyMap &map)
{
    if (object)
        m_maps.insert(object, map);
}

void VxShortCutKeyManager::modifyOfId(QObject *object, int id, const QStringList &keys)
{
    if (object)
        m_maps[object].insert(id, keys);
}

void VxShortCutKeyManager::initEnabledKeys(QObject *object, const ShortCutKeyMap &map)
{
    if (object && !m_maps.contains(object))
        m_maps.insert(object, map);
}

bool VxShortCutKeyManager::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !widget->isVisible())
        return false;
    if (type == QEvent::KeyRelease) {
        m_pressed.clear();
        return false;
    }
    if (m_maps.contains(watched)) {
        m_currentObject = watched;
        m_currentMap = m_maps.value(watched);
    } else {
        m_currentObject = mainWindow();
        m_currentMap = m_maps[m_currentObject];
        if (m_currentMap.isEmpty())
            return false;
    }
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & Qt::ControlModifier)
        addKey(Qt::Key_Control);
    if (key->modifiers() & Qt::AltModifier)
        addKey(Qt::Key_Alt);
    if (key->modifiers() & Qt::ShiftModifier)
        addKey(Qt::Key_Shift);
    addKey(key->key());
    handlePressedKey();
    return false;
}

void VxShortCutKeyManager::addKey(int key)
{
    if (VxKeyNames::keyName(key).isEmpty())
        return;
    const QString text = QString::number(key);
    if (!m_pressed.contains(text))
        m_pressed.append(text);
}

void VxShortCutKeyManager::handlePressedKey()
{
    const int id = findOfShortKey();
    if (id >= 0)
        emit signalTriggerShortCutKey(m_currentObject, id);
}

int VxShortCutKeyManager::findOfShortKey() const
{
    if (m_pressed.isEmpty() || m_currentMap.isEmpty())
        return -1;
    if (m_pressed.size() == 1)
        for (int m : kModifiers)
            if (m_pressed.first() == QString::number(m))
                return -1;
    QStringList pressed = m_pressed;
    pressed.sort();
    for (auto it = m_currentMap.cbegin(); it != m_currentMap.cend(); ++it) {
        if (it.value().size() != pressed.size())
            continue;
        QStringList keys = it.value();
        keys.sort();
        if (keys == pressed)
            return it.key();
    }
    return -1;
}

// ------------------------------------------------------------ configuration

VxSystemConfigWidget::VxSystemConfigWidget(QObject *target, QWidget *parent)
    : QWidget(parent)
    , m_target(target)
    , m_group(QStringLiteral("VxMainframe"))
{
    setObjectName(QStringLiteral("VxSystemConfigWidget"));
    resize(360, 288);
    setWindowTitle(QStringLiteral("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    auto *label = new QLabel(QStringLiteral("设置热键"), this);
    label->setObjectName(QStringLiteral("label_2"));
    label->setMaximumHeight(20);
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("frame"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Raised);
    line->setLineWidth(1);
    auto *keys = new QVBoxLayout;
    keys->setObjectName(QStringLiteral("verticalLayout_keyconf"));
    layout->addWidget(label);
    layout->addWidget(line);
    layout->addLayout(keys);

    struct Action
    {
        int id;
        const char *label;
        void (VxSystemConfigWidget::*slot)(const QStringList &);
    };
    const Action actions[] = {{2, "精简模式:", &VxSystemConfigWidget::slotProcResizeShotCutKey},
                              {3, "标签切换:", &VxSystemConfigWidget::slotProcTabChangeShotCutKey},
                              {4, "关闭组件:", &VxSystemConfigWidget::slotProcClosePluginShotCutKey},
                              {6, "关闭Tab页:", &VxSystemConfigWidget::slotProcCloseTabShotCutKey},
                              {5, "全部选择:", &VxSystemConfigWidget::slotProcSelectAllShotCutKey}};
    for (const Action &a : actions) {
        auto *editor = new VxShortCutKeyWidget(this);
        editor->setShortcutKeyDesc(QString::fromUtf8(a.label));
        editor->setShortcutKeyId(a.id);
        keys->addWidget(editor);
        m_editors.append(editor);
        connect(editor, &VxShortCutKeyWidget::signalKeys, this, a.slot);
        const QVariant stored = HCore::instance()->settings(QString::number(a.id), m_group);
        if (stored.isValid() && !stored.toString().isEmpty()) {
            const QStringList list = stored.toString().split(QLatin1Char('|'));
            editor->setShortcutKey(list);
            (this->*a.slot)(list);
        }
    }
    connect(VxShortCutKeyManager::getInstance(), &VxShortCutKeyManager::signalTriggerShortCutKey, this,
            &VxSystemConfigWidget::slotTriggerShortCutKey);
}

void VxSystemConfigWidget::setTargetObject(QObject *target)
{
    if (target)
        m_target = target;
}

void VxSystemConfigWidget::applyKeys(int id, const QStringList &keys)
{
    VxShortCutKeyManager *manager = VxShortCutKeyManager::getInstance();
    manager->registerShortCutKey(m_target);
    manager->modifyOfId(m_target, id, keys);
    HCore::instance()->saveSetting(QString::number(id), keys.join(QLatin1Char('|')), m_group);
}

void VxSystemConfigWidget::slotProcResizeShotCutKey(const QStringList &key) { applyKeys(2, key); }
void VxSystemConfigWidget::slotProcTabChangeShotCutKey(const QStringList &key) { applyKeys(3, key); }
void VxSystemConfigWidget::slotProcClosePluginShotCutKey(const QStringList &key) { applyKeys(4, key); }
void VxSystemConfigWidget::slotProcCloseTabShotCutKey(const QStringList &key) { applyKeys(6, key); }
void VxSystemConfigWidget::slotProcSelectAllShotCutKey(const QStringList &key) { applyKeys(5, key); }

void VxSystemConfigWidget::slotTriggerShortCutKey(QObject *obj, int id)
{
    if (obj == m_target)
        emit signalTriggerShortCutKey(id);
}

// ------------------------------------------------------------ menu properties

MenuPropertySetting::MenuPropertySetting(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MenuPropertySetting"));
    resize(398, 198);
    setWindowTitle(QStringLiteral("Form"));
    auto *box = new QWidget(this);
    box->setObjectName(QStringLiteral("widget"));
    box->setGeometry(20, 20, 217, 86);
    auto *layout = new QVBoxLayout(box);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    auto *row1 = new QHBoxLayout;
    row1->setObjectName(QStringLiteral("horizontalLayout"));
    m_accountVisible = new QCheckBox(QStringLiteral("是否显示用户账户信息"), box);
    m_accountVisible->setObjectName(QStringLiteral("checkBox_accountvisible"));
    row1->addWidget(m_accountVisible);
    row1->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *row2 = new QHBoxLayout;
    row2->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_maximize = new QCheckBox(QStringLiteral("当前页组件是否可以最大化"), box);
    m_maximize->setObjectName(QStringLiteral("checkBox_maximize"));
    row2->addWidget(m_maximize);
    row2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(row1);
    layout->addItem(new QSpacerItem(20, 28, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addLayout(row2);
}

void MenuPropertySetting::setMenuProperty(const QVariantMap &properties)
{
    m_accountVisible->setChecked(properties.value(QStringLiteral("menuProperty_AccountVisible")).toBool());
    m_maximize->setChecked(properties.value(QStringLiteral("menuProperty_PluginWidgetMaximize")).toBool());
}

QVariantMap MenuPropertySetting::getMenuProperty() const
{
    return {{QStringLiteral("menuProperty_AccountVisible"), m_accountVisible->isChecked()},
            {QStringLiteral("menuProperty_PluginWidgetMaximize"), m_maximize->isChecked()}};
}
