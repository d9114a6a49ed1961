#pragma once

#include "../widgetparts_global.h"
#include "rktableheaderdata.h"

#include <rkcore/irkskin.h>

#include <QDialog>

class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;

// Lets the user choose which columns of a quote table are shown and in
// which order. The first three columns are kept aside and put back in front
// of the result; every change is announced at once with sigItemChanged.
class WIDGETPARTS_EXPORT RkSettingDialog : public QDialog, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkSettingDialog(QWidget *parent = nullptr);
    ~RkSettingDialog() override;

    QWidget *widget() override { return this; }

    void createItems(const QList<_TableHHeaderData> &headers);
    // A column file of the application's config folder.
    void createItems(const QString &fileName);
    QList<_TableHHeaderData> getAllItems() const;
    QList<_TableHHeaderData> getAllSelectedItems() const;
    void setTitle(int slot, const QString &text);
    void setTitleVisible(int slot, bool visible);
    void setTopVisible(bool visible);
    void setMidTipsVisible(bool visible);
    void setBottomVisible(bool visible);

    QListWidget *listWidget() const { return m_list; }

signals:
    void sigItemChanged();

private slots:
    void slotBtnTopClicked();
    void slotBtnUpClicked();
    void slotBtnDownClicked();
    void slotItemChanged(QListWidgetItem *item);

private:
    void setupUi();
    void clearAllItems();
    void connectSignals();
    QLabel *titleLabel(int slot) const;
    QListWidgetItem *movableItem() const;
    void swapItems(int rowA, int rowB);

    QList<_TableHHeaderData> m_fixed;
    QFrame *m_fmTop = nullptr;
    QLabel *m_titles[4] = {};
    QPushButton *m_btnClose = nullptr;
    QFrame *m_fmMidBtnBox = nullptr;
    QWidget *m_wMidTips = nullptr;
    QPushButton *m_btnTop = nullptr;
    QPushButton *m_btnUp = nullptr;
    QPushButton *m_btnDown = nullptr;
    QListWidget *m_list = nullptr;
    QFrame *m_fmBottom = nullptr;
    QPushButton *m_btnOK = nullptr;
    QPushButton *m_btnCancel = nullptr;
};
