#include "rkdownloadmananger.h"

#include <rkcore/rkshadow.h>

RkDownloadMananger::~RkDownloadMananger()
{
    save();
}

void RkDownloadMananger::download(const QUrl &, const QString &, bool) {}
void RkDownloadMananger::showDownloadWindow() {}
void RkDownloadMananger::showNewTaskUi() {}
void RkDownloadMananger::showSettingsPage() {}
void RkDownloadMananger::cleanup() {}
