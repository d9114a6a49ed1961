#pragma once

#include <QDialog>
#include <QUrl>

class QLabel;
class QPushButton;
class RkPluginSpec;
class RkPluginView;

// The installed plug-ins of the data terminal: the list, details and load
// errors of a plug-in; "Close" stores the plug-in settings. While it exists
// it opens "view:" links of the desktop URL service in the main window.
class PluginDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PluginDialog(QWidget *parent = nullptr);
    ~PluginDialog() override;

    RkPluginView *pluginView() const { return m_view; }
    QPushButton *detailsButton() const { return m_details; }
    QPushButton *errorDetailsButton() const { return m_errorDetails; }
    QPushButton *closeButton() const { return m_close; }
    QLabel *restartLabel() const { return m_restartLabel; }
    // Whether a plug-in setting changed in this process.
    static bool isRestartRequired();

public slots:
    void slotHtmlTempleteHandle(const QUrl &url);

private:
    void updateButtons(RkPluginSpec *spec);
    void settingsChanged();
    void openDetails(RkPluginSpec *spec);
    void openErrorDetails(RkPluginSpec *spec);
    void closeAndSave();

    RkPluginView *m_view;
    QPushButton *m_details;
    QPushButton *m_errorDetails;
    QPushButton *m_close;
    QLabel *m_restartLabel;
};
