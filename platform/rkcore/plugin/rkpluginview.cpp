#include "rkpluginview.h"

#include "rkpluginmanager.h"
#include "rkplugininfo.h"

#include <QDir>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Column { NameColumn, LoadColumn, VersionColumn, CategoryColumn, FileColumn };

QString stateText(RkPluginSpec::State state)
{
    switch (state) {
    case RkPluginSpec::Invalid: return RkPluginView::tr("Invalid");
    case RkPluginSpec::Read: return RkPluginView::tr("Read");
    case RkPluginSpec::Loaded: return RkPluginView::tr("Loaded");
    case RkPluginSpec::Initialized: return RkPluginView::tr("Initialized");
    case RkPluginSpec::Running: return RkPluginView::tr("Running");
    case RkPluginSpec::Stopped: return RkPluginView::tr("Stopped");
    case RkPluginSpec::Disabled: return RkPluginView::tr("Disabled");
    }
    return QString();
}

} // namespace

RkPluginView::RkPluginView(QWidget *parent)
    : QWidget(parent), m_list(new QTreeWidget(this))
{
    m_list->setColumnCount(5);
    m_list->setHeaderLabels({tr("Name"), tr("Load"), tr("Version"), tr("Category"), tr("File")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->header()->setSectionResizeMode(NameColumn, QHeaderView::ResizeToContents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    connect(m_list, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { emit currentPluginChanged(specOf(current)); });
    connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (RkPluginSpec *spec = specOf(item))
            emit pluginActivated(spec);
    });
    connect(m_list, &QTreeWidget::itemChanged, this, &RkPluginView::onItemChanged);
    connect(RkPluginManager::instance(), &RkPluginManager::pluginsChanged, this, &RkPluginView::refresh);
    refresh();
}

RkPluginView::~RkPluginView() = default;

RkPluginSpec *RkPluginView::specOf(QTreeWidgetItem *item) const
{
    return item ? item->data(NameColumn, Qt::UserRole).value<RkPluginSpec *>() : nullptr;
}

RkPluginSpec *RkPluginView::currentPlugin() const
{
    return specOf(m_list->currentItem());
}

void RkPluginView::refresh()
{
    m_filling = true;
    m_list->clear();
    for (RkPluginSpec *spec : RkPluginManager::plugins()) {
        auto *item = new QTreeWidgetItem(m_list);
        item->setData(NameColumn, Qt::UserRole, QVariant::fromValue(spec));
        item->setText(NameColumn, spec->name());
        item->setToolTip(NameColumn, stateText(spec->state()));
        item->setCheckState(LoadColumn, spec->isEnabled() ? Qt::Checked : Qt::Unchecked);
        if (spec->isRequired())
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        item->setText(VersionColumn, spec->version());
        item->setText(CategoryColumn, spec->category());
        item->setText(FileColumn, QDir::toNativeSeparators(spec->filePath()));
    }
    m_filling = false;
}

void RkPluginView::onItemChanged(QTreeWidgetItem *item, int column)
{
    RkPluginSpec *spec = specOf(item);
    if (m_filling || column != LoadColumn || !spec)
        return;
    const bool enabled = item->checkState(LoadColumn) == Qt::Checked;
    if (enabled == spec->isEnabled())
        return;
    if (spec->isRequired() && !enabled) {
        item->setCheckState(LoadColumn, Qt::Checked);
        return;
    }
    spec->setEnabled(enabled);
    emit pluginSettingsChanged(spec);
}

namespace RkPlugin {

PluginDetailsView::PluginDetailsView(QWidget *parent)
    : QWidget(parent),
      m_name(new QLabel(this)),
      m_version(new QLabel(this)),
      m_compatVersion(new QLabel(this)),
      m_category(new QLabel(this)),
      m_url(new QLabel(this)),
      m_location(new QLabel(this)),
      m_description(new QPlainTextEdit(this))
{
    m_description->setReadOnly(true);
    m_location->setWordWrap(true);
    m_url->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *form = new QFormLayout(this);
    form->addRow(tr("Name:"), m_name);
    form->addRow(tr("Version:"), m_version);
    form->addRow(tr("Compatibility Version:"), m_compatVersion);
    form->addRow(tr("Category:"), m_category);
    form->addRow(tr("URL:"), m_url);
    form->addRow(tr("Location:"), m_location);
    form->addRow(tr("Description:"), m_description);
}

PluginDetailsView::~PluginDetailsView() = default;

void PluginDetailsView::update(RkPluginSpec *spec)
{
    m_name->setText(spec ? spec->name() : QString());
    m_version->setText(spec ? spec->version() : QString());
    m_compatVersion->setText(spec ? spec->compatVersion() : QString());
    m_category->setText(spec ? spec->category() : QString());
    m_url->setText(spec ? spec->url() : QString());
    m_location->setText(spec ? QDir::toNativeSeparators(spec->filePath()) : QString());
    m_description->setPlainText(spec ? spec->description() : QString());
}

PluginErrorView::PluginErrorView(QWidget *parent)
    : QWidget(parent), m_state(new QLabel(this)), m_error(new QPlainTextEdit(this))
{
    m_error->setReadOnly(true);
    auto *form = new QFormLayout(this);
    form->addRow(tr("State:"), m_state);
    form->addRow(tr("Error Message:"), m_error);
}

PluginErrorView::~PluginErrorView() = default;

void PluginErrorView::update(RkPluginSpec *spec)
{
    m_state->setText(spec ? stateText(spec->state()) : QString());
    m_error->setPlainText(spec ? spec->errorString() : QString());
}

} // namespace RkPlugin
