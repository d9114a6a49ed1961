#include "vxsavefiledialog.h"

#include <QFileDialog>

namespace VxSaveFileDialog {

namespace {

Function &replacement()
{
    static Function function;
    return function;
}

} // namespace

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                        const QString &filter)
{
    if (replacement())
        return replacement()(parent, caption, directory, filter);
    return QFileDialog::getSaveFileName(parent, caption, directory, filter);
}

void setFunction(const Function &function)
{
    replacement() = function;
}

} // namespace VxSaveFileDialog
