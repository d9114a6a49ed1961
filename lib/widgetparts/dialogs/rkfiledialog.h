#pragma once

#include "../widgetparts_global.h"

#include <rkcore/irkskin.h>

#include <QDialog>
#include <QFileDialog>
#include <QStyledItemDelegate>

class QLabel;
class QPushButton;
class QWidget;

// A styled item delegate that never draws a focus rectangle.
class WIDGETPARTS_EXPORT NoFocusDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

// File choosers in the terminal's look: a frameless dialog with its own
// title bar around a non-native QFileDialog.
class WIDGETPARTS_EXPORT RkFileDialog : public QDialog, public IRkSkin
{
    Q_OBJECT
    Q_INTERFACES(IRkSkin)

public:
    explicit RkFileDialog(QWidget *parent = nullptr);
    ~RkFileDialog() override;

    QWidget *widget() override { return this; }
    void loadSkin(const QVariant &style) override;

    static QString getOpenFileName(QWidget *parent = nullptr, const QString &caption = QString(),
                                   const QString &dir = QString(), const QString &filter = QString(),
                                   QString *selectedFilter = nullptr,
                                   QFileDialog::Options options = QFileDialog::Options());
    static QString getSaveFileName(QWidget *parent = nullptr, const QString &caption = QString(),
                                   const QString &dir = QString(), const QString &filter = QString(),
                                   QString *selectedFilter = nullptr);
    static QString getExistingDirectory(QWidget *parent = nullptr, const QString &caption = QString(),
                                        const QString &dir = QString(),
                                        QFileDialog::Options options = QFileDialog::ShowDirsOnly);

    void setAcceptMode(QFileDialog::AcceptMode mode);
    void setFileMode(QFileDialog::FileMode mode);
    QStringList selectedFiles() const;
    QFileDialog *fileDialog() const { return m_fileDlg; }
    QString titleText() const;

private slots:
    void onShowMin(bool);
    void onShowClose(bool);
    void onAccepted();
    void onRejected();
    void onFileDialogFinished(int result);
    void updateButtons();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void setupUi();
    void setupFileDialog();
    void setTitleName(const QString &title);
    QFileDialog *getFileDlg() const { return m_fileDlg; }
    QString firstSelectedPath() const;

    QLabel *m_titleLabel = nullptr;
    QPushButton *m_sysMin = nullptr;
    QPushButton *m_sysClose = nullptr;
    QWidget *m_body = nullptr;
    QFileDialog *m_fileDlg = nullptr;
};
