#pragma once

#include "../vxmainframe_global.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

// Action id -> the decimal key codes of its combination.
typedef QMap<int, QStringList> ShortCutKeyMap;
Q_DECLARE_METATYPE(ShortCutKeyMap)

// Watches key presses of the registered windows and reports the action of
// a defined combination.
class VXMAINFRAME_EXPORT VxShortCutKeyManager : public QObject
{
    Q_OBJECT
public:
    static VxShortCutKeyManager *getInstance();

    void registerShortCutKey(QObject *object);
    void unRegisterShortCutKey(QObject *object);
    void modifyOfId(QObject *object, const ShortCutKeyMap &map);
    void modifyOfId(QObject *object, int id, const QStringList &keys);
    void initEnabledKeys(QObject *object, const ShortCutKeyMap &map);
    ShortCutKeyMap keyMap(QObject *object) const { return m_maps.value(object); }

signals:
    void signalTriggerShortCutKey(QObject *obj, int id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    VxShortCutKeyManager();
    void addKey(int key);
    void handlePressedKey();
    int findOfShortKey() const;

    QStringList m_pressed;
    QMap<QObject *, ShortCutKeyMap> m_maps;
    ShortCutKeyMap m_currentMap;
    QObject *m_currentObject = nullptr;
};

class VxShortCutKeyWidget;

// The five shortcut editors; loads, applies and stores the combinations
// and relays the triggers meant for its target (the main frame).
class VXMAINFRAME_EXPORT VxSystemConfigWidget : public QWidget
{
    Q_OBJECT
public:
    VxSystemConfigWidget(QObject *target, QWidget *parent = nullptr);
    void setTargetObject(QObject *target);
    QList<VxShortCutKeyWidget *> editors() const { return m_editors; }

signals:
    void signalTriggerShortCutKey(int id);

private slots:
    void slotProcResizeShotCutKey(const QStringList &key);
    void slotProcTabChangeShotCutKey(const QStringList &key);
    void slotProcClosePluginShotCutKey(const QStringList &key);
    void slotProcCloseTabShotCutKey(const QStringList &key);
    void slotProcSelectAllShotCutKey(const QStringList &key);
    void slotTriggerShortCutKey(QObject *obj, int id);

private:
    void applyKeys(int id, const QStringList &keys);

    QObject *m_target = nullptr;
    QString m_group;
    QList<VxShortCutKeyWidget *> m_editors;
};

// Two properties of a menu, edited by a system administrator.
class VXMAINFRAME_EXPORT MenuPropertySetting : public QWidget
{
    Q_OBJECT
public:
    explicit MenuPropertySetting(QWidget *parent = nullptr);
    void setMenuProperty(const QVariantMap &properties);
    QVariantMap getMenuProperty() const;

private:
    class QCheckBox *m_accountVisible = nullptr;
    class QCheckBox *m_maximize = nullptr;
};
