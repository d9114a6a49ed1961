#pragma once

#include "../rkcore_global.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class RkPluginSpec;

// Lists the data-terminal plug-ins (name, load switch, version, category,
// file); the switch changes whether a plug-in loads at the next start
// (stored by RkPluginManager::writeSettings()). A required plug-in cannot
// be switched off.
class RKCORE_EXPORT RkPluginView : public QWidget
{
    Q_OBJECT

public:
    explicit RkPluginView(QWidget *parent = nullptr);
    ~RkPluginView() override;

    RkPluginSpec *currentPlugin() const;
    void refresh();

signals:
    void currentPluginChanged(RkPluginSpec *spec);
    void pluginActivated(RkPluginSpec *spec);
    void pluginSettingsChanged(RkPluginSpec *spec);

private:
    RkPluginSpec *specOf(QTreeWidgetItem *item) const;
    void onItemChanged(QTreeWidgetItem *item, int column);

    QTreeWidget *m_list;
    bool m_filling = false;
};

namespace RkPlugin {

// The metadata and state of one plug-in. Lives in RkPlugin, apart from the
// trading half's view of the same name.
class RKCORE_EXPORT PluginDetailsView : public QWidget
{
    Q_OBJECT

public:
    explicit PluginDetailsView(QWidget *parent = nullptr);
    ~PluginDetailsView() override;

    using QWidget::update;
    // Null empties the view.
    void update(RkPluginSpec *spec);

private:
    QLabel *m_name;
    QLabel *m_version;
    QLabel *m_compatVersion;
    QLabel *m_category;
    QLabel *m_url;
    QLabel *m_location;
    QPlainTextEdit *m_description;
};

// The load state and error text of one plug-in.
class RKCORE_EXPORT PluginErrorView : public QWidget
{
    Q_OBJECT

public:
    explicit PluginErrorView(QWidget *parent = nullptr);
    ~PluginErrorView() override;

    using QWidget::update;
    void update(RkPluginSpec *spec);

private:
    QLabel *m_state;
    QPlainTextEdit *m_error;
};

} // namespace RkPlugin
