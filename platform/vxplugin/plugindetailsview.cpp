#include "plugindetailsview.h"

#include "plugininfo.h"

#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

QLabel *makeLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setWordWrap(true);
    return label;
}

QPlainTextEdit *makeText(QWidget *parent)
{
    auto *text = new QPlainTextEdit(parent);
    text->setReadOnly(true);
    text->setMaximumHeight(80);
    return text;
}

} // namespace

PluginDetailsView::PluginDetailsView(QWidget *parent)
    : QWidget(parent)
    , m_name(makeLabel(this))
    , m_version(makeLabel(this))
    , m_compatVersion(makeLabel(this))
    , m_category(makeLabel(this))
    , m_vendor(makeLabel(this))
    , m_required(makeLabel(this))
    , m_location(makeLabel(this))
    , m_state(makeLabel(this))
    , m_description(makeText(this))
    , m_error(makeText(this))
{
    auto *form = new QFormLayout(this);
    form->addRow(tr("Name:"), m_name);
    form->addRow(tr("Version:"), m_version);
    form->addRow(tr("Compatibility version:"), m_compatVersion);
    form->addRow(tr("Category:"), m_category);
    form->addRow(tr("Vendor:"), m_vendor);
    form->addRow(tr("Required:"), m_required);
    form->addRow(tr("Location:"), m_location);
    form->addRow(tr("State:"), m_state);
    form->addRow(tr("Description:"), m_description);
    form->addRow(tr("Error:"), m_error);
}

PluginDetailsView::~PluginDetailsView() = default;

void PluginDetailsView::update(PluginSpec *spec)
{
    if (!spec) {
        for (QLabel *label : {m_name, m_version, m_compatVersion, m_category, m_vendor, m_required,
                              m_location, m_state})
            label->clear();
        m_description->clear();
        m_error->clear();
        return;
    }
    static const char *const stateNames[] = {"Invalid", "Read", "Loaded", "Initialized",
                                             "Running", "Stopped", "Deleted"};
    m_name->setText(spec->name());
    m_version->setText(spec->version());
    m_compatVersion->setText(spec->compatVersion());
    m_category->setText(spec->category());
    m_vendor->setText(spec->vendor());
    m_required->setText(spec->required() ? tr("Yes") : tr("No"));
    m_location->setText(QDir::toNativeSeparators(spec->filePath()));
    m_state->setText(tr(stateNames[spec->state()]));
    m_description->setPlainText(spec->description());
    m_error->setPlainText(spec->errorString());
}
