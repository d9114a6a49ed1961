#include "ihframe.h"
#include "ihmemory.h"
#include "ihpage.h"
#include "ihplugin.h"

IHFrame::IHFrame() = default;
IHFrame::IHFrame(const IHFrame &) {}
IHFrame &IHFrame::operator=(const IHFrame &) { return *this; }
IHFrame::~IHFrame() = default;
void IHFrame::init(const QVariant &) {}
void IHFrame::refreshData(const QVariant &) {}

IHPage::IHPage() = default;
IHPage::IHPage(const IHPage &) {}
IHPage &IHPage::operator=(const IHPage &) { return *this; }
IHPage::~IHPage() = default;

IHPlugin::IHPlugin() = default;
IHPlugin::IHPlugin(const IHPlugin &) {}
IHPlugin &IHPlugin::operator=(const IHPlugin &) { return *this; }
IHPlugin::~IHPlugin() = default;

IHMemory::IHMemory() = default;
IHMemory::IHMemory(const IHMemory &) {}
IHMemory &IHMemory::operator=(const IHMemory &) { return *this; }
IHMemory::~IHMemory() = default;
