#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QString>

#include <functional>

class QWidget;

// The question for a file to save to, as exports ask it: the platform's
// save-file dialog, or the answer a test put in its place.
namespace VxSaveFileDialog {

using Function = std::function<QString(QWidget *parent, const QString &caption,
                                       const QString &directory, const QString &filter)>;

// QFileDialog::getSaveFileName unless replaced; an empty text means cancelled.
VXWIDGET_EXPORT QString getSaveFileName(QWidget *parent, const QString &caption,
                                        const QString &directory, const QString &filter);
// Replaces the dialog; an empty function brings it back.
VXWIDGET_EXPORT void setFunction(const Function &function);

} // namespace VxSaveFileDialog
