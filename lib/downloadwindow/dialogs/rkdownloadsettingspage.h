#pragma once

#include "../downloadwindow_global.h"
#include "rkbasedlgframe.h"

#include <QFrame>

#include <functional>

class QComboBox;

namespace downloadwindow {
// Asks the user for a folder (title, start folder); empty when cancelled.
using FolderChooser = std::function<QString(const QString &title, const QString &start)>;
// Replaces the platform's folder chooser (tests); an empty one restores it.
DOWNLOADWINDOW_EXPORT void setFolderChooser(const FolderChooser &chooser);
DOWNLOADWINDOW_EXPORT QString chooseFolder(const QString &title, const QString &start);
// The default download folder: the standard download folder + "/" + the
// application name.
DOWNLOADWINDOW_EXPORT QString defaultDownloadFolder();
} // namespace downloadwindow

// The form of the download settings page: the default download folder.
class DOWNLOADWINDOW_EXPORT RkDownloadSettings : public QFrame
{
    Q_OBJECT

public:
    explicit RkDownloadSettings(QWidget *parent = nullptr);

    QString currentFolder() const;
    void save();
    void takeSelection();
    QComboBox *comboBox() const { return m_combo; }

public slots:
    void onPushButtonClicked(bool clicked);
    void onRestore();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QString m_folder;
    QComboBox *m_combo = nullptr;
};

// The download settings page: "设置" with the form and "确定"/"取消".
class DOWNLOADWINDOW_EXPORT RkDownloadSettingsPage : public RkBaseDlgFrame
{
    Q_OBJECT

public:
    explicit RkDownloadSettingsPage(QWidget *parent = nullptr);

    QWidget *createMiddleContainter() override;
    QWidget *createBottomContainter() override;

signals:
    void syncRestore();

public slots:
    void onConfirmButtonClicked(bool clicked);
};
