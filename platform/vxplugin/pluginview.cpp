#include "pluginview.h"

#include "pluginmanager.h"
#include "plugininfo.h"

#include <QDir>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum Column { NameColumn, VersionColumn, CategoryColumn, StateColumn, LocationColumn, ColumnCount };

QString stateText(const PluginSpec *spec)
{
    if (spec->hasError())
        return PluginView::tr("Error");
    switch (spec->state()) {
    case PluginSpec::Invalid: return PluginView::tr("Invalid");
    case PluginSpec::Read: return PluginView::tr("Read");
    case PluginSpec::Loaded: return PluginView::tr("Loaded");
    case PluginSpec::Initialized: return PluginView::tr("Initialized");
    case PluginSpec::Running: return PluginView::tr("Running");
    case PluginSpec::Stopped: return PluginView::tr("Stopped");
    case PluginSpec::Deleted: return PluginView::tr("Deleted");
    }
    return QString();
}

PluginSpec *specOf(const QTreeWidgetItem *item)
{
    return item ? item->data(NameColumn, Qt::UserRole).value<PluginSpec *>() : nullptr;
}

} // namespace

PluginView::PluginView(QWidget *parent)
    : QWidget(parent)
    , m_list(new QTreeWidget(this))
{
    m_list->setColumnCount(ColumnCount);
    m_list->setHeaderLabels({tr("Name"), tr("Version"), tr("Category"), tr("State"), tr("Location")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSortingEnabled(false);
    m_list->header()->setStretchLastSection(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    resize(640, 400);

    connect(m_list, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { onCurrentItemChanged(current); });
    refresh();
}

PluginView::~PluginView() = default;

PluginSpec *PluginView::currentPlugin() const
{
    return specOf(m_list->currentItem());
}

void PluginView::refresh()
{
    PluginSpec *current = currentPlugin();
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    QTreeWidgetItem *currentItem = nullptr;
    for (PluginSpec *spec : PluginManager::plugins()) {
        auto *item = new QTreeWidgetItem(m_list);
        item->setText(NameColumn, spec->name());
        item->setData(NameColumn, Qt::UserRole, QVariant::fromValue(spec));
        item->setText(VersionColumn, spec->version());
        item->setText(CategoryColumn, spec->category());
        item->setText(StateColumn, stateText(spec));
        item->setText(LocationColumn, QDir::toNativeSeparators(spec->filePath()));
        if (spec->hasError())
            item->setToolTip(StateColumn, spec->errorString());
        if (spec == current)
            currentItem = item;
    }
    if (currentItem)
        m_list->setCurrentItem(currentItem);
    for (int column = 0; column < ColumnCount - 1; ++column)
        m_list->resizeColumnToContents(column);
}

void PluginView::showEvent(QShowEvent *event)
{
    refresh();
    QWidget::showEvent(event);
}

void PluginView::onCurrentItemChanged(QTreeWidgetItem *current)
{
    emit currentPluginChanged(specOf(current));
}
