#pragma once

#include "vxplugin_global.h"

#include <QWidget>

class PluginSpec;
class QLabel;
class QPlainTextEdit;

// Shows the metadata and load state of one plug-in.
class VXPLUGIN_EXPORT PluginDetailsView : public QWidget
{
    Q_OBJECT

public:
    explicit PluginDetailsView(QWidget *parent = nullptr);
    ~PluginDetailsView() override;

    using QWidget::update;
    // Shows one plug-in; null empties the view.
    void update(PluginSpec *spec);

private:
    QLabel *m_name;
    QLabel *m_version;
    QLabel *m_compatVersion;
    QLabel *m_category;
    QLabel *m_vendor;
    QLabel *m_required;
    QLabel *m_location;
    QLabel *m_state;
    QPlainTextEdit *m_description;
    QPlainTextEdit *m_error;
};
