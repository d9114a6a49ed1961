#pragma once

// Writing a view's shown columns and rows to an .xlsx, .txt or .csv file,
// shared by the page's table export and the record export button.
//
// The kind of file is taken from the file name's last suffix, letter case
// ignored. The file is written to a temporary file beside the target and
// renamed over it at the end, so a failed export leaves an old file as it was.

#include <vxwidget/vxwidget_global.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

class QSaveFile;

namespace VxViewExport {

// The two exporters differ in one detail of the text file: the page export
// leaves the last caption of the header line unpadded, the record button the
// caption of the head list's last entry (so a hidden last column leaves the
// header line's last caption padded).
enum class Layout { PageExport, RecordButton };

struct Outcome
{
    bool ok = false;
    QString info; // "Success" or the reason of the failure
};

VXWIDGET_EXPORT Outcome writeFile(const QString &fileName, const QList<QVariantMap> &headList,
                                  const QList<QMap<int, QVariantMap>> &viewData, Layout layout);

// One csv field for a cell text.
VXWIDGET_EXPORT QString csvField(const QString &text);

// The last step of every export, replacing the temporary file by the target;
// tests put a failing one in place. Null restores the real one.
using CommitFunction = bool (*)(QSaveFile &file);
VXWIDGET_EXPORT void setCommitFunction(CommitFunction commit);

// Texts of the outcomes.
VXWIDGET_EXPORT extern const char kSuccess[];
VXWIDGET_EXPORT extern const char kCannotRewrite[];
VXWIDGET_EXPORT extern const char kOpenFailed[];
VXWIDGET_EXPORT extern const char kUnknownKind[];

} // namespace VxViewExport
