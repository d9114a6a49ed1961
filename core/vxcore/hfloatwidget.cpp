#include "hfloatwidget.h"
#include "hfloatwidgetmanager.h"

#include "hcore.h"

#include <vxcm/id.h>

#include <QDebug>
#include <QGridLayout>
#include <QLabel>

namespace {

const QString kCountKey = QStringLiteral("widgetManager/count");

QString childKey(const QString &prefix, const char *name)
{
    return prefix + QLatin1Char('/') + QLatin1String(name);
}

IHMemory *memoryOf(QObject *object)
{
    return static_cast<IHMemory *>(object->qt_metacast(VX_IHMEMORY_IID));
}

} // namespace

HFloatWidget::HFloatWidget(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QGridLayout(this))
{
    m_layout->setMargin(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
}

HFloatWidget::~HFloatWidget() = default;

void HFloatWidget::setCenterWidget(QWidget *widget)
{
    if (!widget)
        return;
    if (m_centerWidget) {
        qWarning() << "center widget has been set";
        return;
    }
    m_centerWidget = widget;
    m_layout->addWidget(widget);
    update();
}

QWidget *HFloatWidget::centerWidget() const
{
    return m_centerWidget;
}

void HFloatWidget::saveTo(const QString &prefix)
{
    if (!m_centerWidget)
        return;
    HCore *core = HCore::instance();
    core->saveSetting(childKey(prefix, "geometry"), saveGeometry());
    core->saveSetting(childKey(prefix, "visible"), isVisible());
    core->saveSetting(childKey(prefix, "centerWidget"),
                      Id(m_centerWidget->metaObject()->className()).toSetting());
    if (IHMemory *memory = memoryOf(m_centerWidget))
        memory->save();
}

void HFloatWidget::restoreFrom(const QString &prefix)
{
    HCore *core = HCore::instance();
    restoreGeometry(core->settings(childKey(prefix, "geometry")).toByteArray());
    setVisible(core->settings(childKey(prefix, "visible")).toBool());
    const Id id = Id::fromSetting(core->settings(childKey(prefix, "centerWidget")));

    if (HCore::hasType(id)) {
        QObject *object = core->createCustomObject(id);
        QWidget *widget = qobject_cast<QWidget *>(object);
        if (widget) {
            if (IHMemory *memory = memoryOf(widget))
                memory->restore();
            setCenterWidget(widget);
        } else {
            // Not a page: nothing shows it.
            delete object;
        }
        return;
    }
    setCenterWidget(new QLabel(id.toString() + QStringLiteral("is invaild.")));
}

HFloatWidgetManager::HFloatWidgetManager() = default;
HFloatWidgetManager::~HFloatWidgetManager() = default;

HFloatWidgetManager *HFloatWidgetManager::instance()
{
    static HFloatWidgetManager manager;
    return &manager;
}

bool HFloatWidgetManager::addWidget(HFloatWidget *widget)
{
    if (!widget) {
        qDebug() << "Current Container is null";
        return false;
    }
    if (m_widgets.contains(widget)) {
        qDebug() << "Current Container already exists";
        return false;
    }
    track(widget);
    return true;
}

bool HFloatWidgetManager::removeWidget(HFloatWidget *widget)
{
    if (!widget)
        return false;
    if (!m_widgets.contains(widget)) {
        qDebug() << "Current widget does not exist";
        return false;
    }
    m_widgets.removeAll(widget);
    return true;
}

// A window deleted while listed leaves the list, so that save() never
// reaches a deleted window.
void HFloatWidgetManager::track(HFloatWidget *widget)
{
    m_widgets.append(widget);
    connect(widget, &QObject::destroyed, this, [this, widget] { m_widgets.removeAll(widget); },
            Qt::UniqueConnection);
}

QList<HFloatWidget *> HFloatWidgetManager::allWidgets() const
{
    return m_widgets;
}

QString HFloatWidgetManager::keyPrefix(int index)
{
    return QStringLiteral("widgetManager/child") + QChar(QLatin1Char(char(index)));
}

void HFloatWidgetManager::save()
{
    HCore *core = HCore::instance();
    core->saveSetting(kCountKey, m_widgets.size());
    for (int i = 0; i < m_widgets.size(); ++i)
        m_widgets.at(i)->saveTo(keyPrefix(i));
}

void HFloatWidgetManager::restore()
{
    const int count = HCore::instance()->settings(kCountKey).toInt();
    for (int i = 0; i < count; ++i) {
        auto *widget = new HFloatWidget;
        widget->restoreFrom(keyPrefix(i));
        track(widget);
    }
}
