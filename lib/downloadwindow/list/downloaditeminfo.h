#pragma once

#include "../downloadwindow_global.h"

#include <QIcon>
#include <QMetaType>
#include <QString>

// One row of the download window.
struct tagDownloadItemInfo
{
    QIcon icon;
    QString url;
    QString fileName;
    int state = -1; // 0 running, 1 stopped, 2 finished
    qint64 totalValue = 100;
    qint64 curValue = 0;
    QString uuid = QStringLiteral("");
    QString tips;
    QString filePath;
};
using DownloadItemInfo = tagDownloadItemInfo;
Q_DECLARE_METATYPE(tagDownloadItemInfo)

enum DowningOption { DowningResume = 0, DowningPause = 1 };
enum OPenOption { OpenFile = 0, OpenFolder = 1 };
