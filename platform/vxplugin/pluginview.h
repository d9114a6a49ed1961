#pragma once

#include "vxplugin_global.h"

#include <QWidget>

class PluginSpec;
class QTreeWidget;
class QTreeWidgetItem;

// Lists the plug-ins the manager knows (name, version, category, state,
// file), refreshed whenever the view is shown.
class VXPLUGIN_EXPORT PluginView : public QWidget
{
    Q_OBJECT

public:
    explicit PluginView(QWidget *parent = nullptr);
    ~PluginView() override;

    PluginSpec *currentPlugin() const;
    void refresh();

signals:
    void currentPluginChanged(PluginSpec *spec);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onCurrentItemChanged(QTreeWidgetItem *current);

    QTreeWidget *m_list;
};
