#pragma once

#include <QLayout>
#include <QVBoxLayout>
#include <QWidget>

namespace GXUtils {

// Widget helpers the chart views use.
class GXControlUtil
{
public:
    // Makes child the parent's only content, filling it.
    static void setChild(QWidget *parent, QWidget *child)
    {
        QLayout *layout = parent->layout();
        if (!layout) {
            layout = new QVBoxLayout(parent);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(0);
        }
        while (QLayoutItem *item = layout->takeAt(0)) {
            if (item->widget() && item->widget() != child)
                item->widget()->hide();
            delete item;
        }
        child->setParent(parent);
        layout->addWidget(child);
        child->show();
    }
};

} // namespace GXUtils
