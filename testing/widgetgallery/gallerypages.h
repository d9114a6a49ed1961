#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QWidget;

namespace gallery {

// One gallery image: its file name and the function that builds the widget.
using Page = QPair<QString, std::function<QWidget *()>>;

// The windows of the login part (the "login" set).
QList<Page> loginPages();

// The economic chart's dialogs (the "charts" set), in a data-terminal skin.
QList<Page> chartPages();

} // namespace gallery
