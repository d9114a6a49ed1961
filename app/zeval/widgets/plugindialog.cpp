#include "plugindialog.h"

#include <rkcore/invokerbase.h>
#include <rkcore/rkcore.h>
#include <rkcore/rkplugininfo.h>
#include <rkcore/rkpluginmanager.h>
#include <rkcore/rkpluginview.h>

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Set the first time a plug-in setting changes; kept for the whole run.
bool gRestartRequired = false;

} // namespace

PluginDialog::PluginDialog(QWidget *parent)
    : QDialog(parent)
    , m_view(new RkPluginView(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);

    m_details = new QPushButton(tr("Details"), this);
    m_errorDetails = new QPushButton(tr("Error Details"), this);
    m_close = new QPushButton(tr("Close"), this);
    m_details->setEnabled(false);
    m_errorDetails->setEnabled(false);
    m_close->setEnabled(true);
    m_close->setDefault(true);

    m_restartLabel = new QLabel(tr("Restart required."), this);
    if (!gRestartRequired)
        m_restartLabel->setVisible(false);

    auto *row = new QHBoxLayout;
    row->addWidget(m_details);
    row->addWidget(m_errorDetails);
    row->addSpacing(10);
    row->addWidget(m_restartLabel);
    row->addStretch(5);
    row->addWidget(m_close);
    layout->addLayout(row);

    resize(650, 400);
    setWindowTitle(tr("Installed Plugins"));

    connect(m_view, &RkPluginView::currentPluginChanged, this, &PluginDialog::updateButtons);
    connect(m_view, &RkPluginView::pluginActivated, this, &PluginDialog::openDetails);
    connect(m_view, &RkPluginView::pluginSettingsChanged, this, &PluginDialog::settingsChanged);
    connect(m_details, &QPushButton::clicked, this,
            [this] { openDetails(m_view->currentPlugin()); });
    connect(m_errorDetails, &QPushButton::clicked, this,
            [this] { openErrorDetails(m_view->currentPlugin()); });
    connect(m_close, &QPushButton::clicked, this, &PluginDialog::closeAndSave);

    updateButtons(m_view->currentPlugin());
    QDesktopServices::setUrlHandler(QStringLiteral("view"), this, "slotHtmlTempleteHandle");
}

PluginDialog::~PluginDialog()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("view"));
}

bool PluginDialog::isRestartRequired()
{
    return gRestartRequired;
}

void PluginDialog::updateButtons(RkPluginSpec *spec)
{
    m_details->setEnabled(spec != nullptr);
    m_errorDetails->setEnabled(spec && spec->hasError());
    m_close->setEnabled(true);
}

void PluginDialog::settingsChanged()
{
    gRestartRequired = true;
    m_restartLabel->setVisible(true);
}

void PluginDialog::closeAndSave()
{
    RkPluginManager::writeSettings();
    accept();
}

void PluginDialog::openDetails(RkPluginSpec *spec)
{
    if (!spec)
        return;
    auto *details = new RkPlugin::PluginDetailsView;
    auto *label = new QLabel(tr("Plugin Details of %1").arg(spec->name()));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal);
    auto *layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(9, 9, 9, 9);
    layout->addWidget(label);
    layout->addWidget(details);
    layout->addWidget(buttons);
    details->update(spec);
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("pluginDetailsDialog"));
    dialog.setLayout(layout);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.exec();
}

void PluginDialog::openErrorDetails(RkPluginSpec *spec)
{
    if (!spec)
        return;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("pluginErrorsDialog"));
    dialog.setWindowTitle(tr("Plugin Errors of %1").arg(spec->name()));
    auto *layout = new QVBoxLayout(&dialog);
    auto *errors = new RkPlugin::PluginErrorView(&dialog);
    errors->update(spec);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, &dialog);
    layout->addWidget(errors);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    dialog.resize(500, 300);
    dialog.exec();
}

void PluginDialog::slotHtmlTempleteHandle(const QUrl &url)
{
    InvokerBase invoker;
    invoker.addArg("QString", url.toString());
    invoker.invoke(RkCore::instance()->mainWindow(), "openStringUrl");
}
