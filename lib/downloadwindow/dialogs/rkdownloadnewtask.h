#pragma once

#include "../downloadwindow_global.h"
#include "rkbasedlgframe.h"

#include <QUrl>

class QClipboard;
class RkNewTaskView;

// The new-task dialog: the form, and "直接打开", "开始下载", "取消". It takes
// an address from the clipboard when shown and whenever the clipboard
// changes.
class DOWNLOADWINDOW_EXPORT RkDownloadNewTask : public RkBaseDlgFrame
{
    Q_OBJECT

public:
    explicit RkDownloadNewTask(QWidget *parent = nullptr);

    QWidget *createMiddleContainter() override;
    QWidget *createBottomContainter() override;
    RkNewTaskView *form() const;

signals:
    void signalStartToDownload(const QUrl &downUrl, const QString &tag, bool open = false);

public slots:
    bool checkUrl(QUrl &url, QString &tag);
    void slotButtonClicked();
    void acceptClipboard();
    void clearAllText();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QClipboard *m_clipboard = nullptr;
};

namespace downloadwindow {
// Whether a URL's scheme contains "http", "https" or "ftp".
DOWNLOADWINDOW_EXPORT bool schemeLooksWeb(const QUrl &url);
// Clipboard text cut at its first blank, apostrophe, double quote and '>'.
DOWNLOADWINDOW_EXPORT QString cutClipboardText(const QString &text);
} // namespace downloadwindow
