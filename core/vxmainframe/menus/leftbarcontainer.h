#pragma once

#include "../vxmainframe_global.h"

#include <vxcore/ihmemory.h>
#include <vxskin/ihskin.h>

#include <QFrame>

class MainMenuContainer;
class QHBoxLayout;
class QJsonDocument;
class QToolButton;

// The left menu bar: hosts the main menu container, expands to maxWidth or
// collapses to 40 pixels, and keeps the user's custom menus and layouts in
// "custommenu.json" and "custommenu_layout.json" of the user's work folder.
class VXMAINFRAME_EXPORT LeftBarContainer : public QFrame, public IHMemory, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHMemory IHSkin)
    Q_PROPERTY(int maxWidth READ maxWidth WRITE setMaxWidth)
public:
    explicit LeftBarContainer(QWidget *parent = nullptr);
    ~LeftBarContainer() override;

    int maxWidth() const { return m_maxWidth; }
    void setMaxWidth(int width);
    bool isExpanded() const { return m_expanded; }
    void hideContent();
    void showContent();
    void resetUserCustomLayout(const QString &menuDetail, const QString &menuLayoutDetail);
    MainMenuContainer *mainMenuContainer() const { return m_mainMenu; }
    QString menuFileFolder() const { return m_folder; }

    static QString customMenuJson();
    static QString customMenuLayoutJson();

    void saveUserCustomMenuDetails();
    void extractCustomMenuInfo(const QString &text);
    void extractCustomMenuLayoutInfo(const QString &text);
    static QString readAll(const QString &path);
    // Writes the text and "\r\n" whole: through a temporary file that
    // replaces the old one only once everything is written.
    static bool writeall(const QString &path, const QString &text);
    static bool canCreateJsonDocu(QJsonDocument &doc, const QString &text);

signals:
    void signalRefreshCollectLayoutList();
    void signalChangeHorizontalExpandStatus(bool);
    void signalSizeChanged(bool);

public slots:
    void onTitleExpandBtnClicked(bool expand);

public:
    Q_INVOKABLE void restore() override;
    Q_INVOKABLE void save() override;
    Q_INVOKABLE void loadSkin(const QVariant &skinData) override;

private:
    void applyExpanded();
    static void clearCustomTables();

    bool m_expanded = true;
    int m_maxWidth = 180;
    int m_collapsedWidth = 40;
    QString m_folder;
    QFrame *m_container = nullptr;
    MainMenuContainer *m_mainMenu = nullptr;
};

// The strip above the left bar: the shrink button and the layout tools
// (collect, lock, revert, save layout).
class VXMAINFRAME_EXPORT LeftTopBarContainer : public QFrame, public IHMemory, public IHSkin
{
    Q_OBJECT
    Q_INTERFACES(IHMemory IHSkin)
public:
    explicit LeftTopBarContainer(QWidget *parent = nullptr);

    void setExpandStatus(bool bExpand);
    Q_INVOKABLE void restore() override {}
    Q_INVOKABLE void save() override {}
    Q_INVOKABLE void loadSkin(const QVariant &skinData) override;

signals:
    void shrinkClicked(bool);
    void lockClicked(bool);
    void signalLeftTopCollect();
    void signalleftTopRevertClicked(bool);
    void saveLayoutClicked(bool);

public slots:
    void slotChangeLockStatus(bool isMutable);
    void slotleftTopCollectClicked(bool isCollect);
    void slotChangeCollectStatus(bool isCollect);
    void slotRevertStatus(bool isCollectable);
    void slotshrinkClicked(bool bExpand);

private:
    static bool retainFlag();

    QToolButton *m_shrinkButton = nullptr;
    QFrame *m_shrinkFrame = nullptr;
    QToolButton *m_collectButton = nullptr;
    QToolButton *m_lockButton = nullptr;
    QToolButton *m_revertButton = nullptr;
    QToolButton *m_saveLayoutButton = nullptr;
    QHBoxLayout *m_buttonsLayout = nullptr;
    bool m_retain = false;
};
