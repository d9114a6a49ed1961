#pragma once

#include "../downloadwindow_global.h"

#include <QFrame>
#include <QMap>
#include <QPointer>

class QComboBox;
class QLineEdit;
class QPushButton;

// The new-task form: the address, a name, and the folder to download into,
// chosen from the recently used folders (a per-user setting); a badge shows
// the free space of the folder's volume. The chosen folder becomes the
// download folder whenever the badge is refreshed.
class DOWNLOADWINDOW_EXPORT RkNewTaskView : public QFrame
{
    Q_OBJECT

public:
    explicit RkNewTaskView(QWidget *parent = nullptr);
    ~RkNewTaskView() override;

    QString urlText() const;
    QString nameText() const;
    void setUrlText(const QString &text);
    void clearText();
    // Free space of the volume that holds the folder, in whole GiB (0 when
    // it cannot be read).
    static quint64 getDiskFreeSpace(QString root);
    QMap<qint64, QString> recentFolders() const { return m_recent; }

signals:
    void signalButtonStateChanged(bool enable);

public slots:
    void on_pushButton_4_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateButtonState();
    void onUrlChanged(const QString &text);
    void refreshBadge(const QString &folder);
    void placeBadge();
    void storeMap() const;

    QLineEdit *m_url = nullptr;
    QLineEdit *m_name = nullptr;
    QComboBox *m_combo = nullptr;
    QPointer<QPushButton> m_badge;
    QMap<qint64, QString> m_recent;
};
