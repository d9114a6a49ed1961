#pragma once

#include "webpane_global.h"

#include <rkcore/rkbaseframe.h>

class QWebEngineProfile;
class RkWebPage;
class RkWebPane;

// A frameless window that shows a page a script opened as a dialog.
class WEBPANE_EXPORT RkWebPopupWindow : public RkBaseFrame
{
    Q_OBJECT
public:
    explicit RkWebPopupWindow(QWebEngineProfile *profile);

    RkWebPane *view() const { return m_view; }
    RkWebPage *page() const;

private slots:
    void adjustGeometry(const QRect &newGeometry);

private:
    RkWebPane *m_view = nullptr;
};
