#pragma once

#include "../quotegrid_global.h"

#include <webapiclient/rkfilter_p.h>

#include <QFrame>
#include <QMetaType>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

Q_DECLARE_METATYPE(NAMESPACE_RK_FILTER::TAG_FILTER_DATA)

// The tree of instrument blocks the block filter service holds; choosing a
// block without sub-blocks reports it. Rebuilt whenever the service has
// new data; it never asks the service to load.
class QUOTEGRID_EXPORT RkBlockWidget : public QFrame
{
    Q_OBJECT

public:
    // Column 0 of every item keeps its whole block record under this role.
    static constexpr int BlockRole = Qt::UserRole + 1;

    explicit RkBlockWidget(QWidget *parent = nullptr);
    ~RkBlockWidget() override;

    void refresh();
    QTreeWidgetItem *createTreeItem(const NAMESPACE_RK_FILTER::TAG_FILTER_DATA &block,
                                    QTreeWidgetItem *parent);
    QTreeWidget *tree() const { return m_tree; }

signals:
    void signalBlockIdChanged(qlonglong id, QString strBoarID, QString blockname, QString sRootBlockId);

public slots:
    void slotCurrentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);

private:
    QLabel *m_title = nullptr;
    QTreeWidget *m_tree = nullptr;
};
