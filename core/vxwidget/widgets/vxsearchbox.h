#pragma once

#include <vxwidget/vxwidget_global.h>

#include <QLineEdit>
#include <QScopedPointer>

class QModelIndex;
class VxSearchBoxPrivate;
class VXSearch;

// One-line input in which a trader picks a security by the beginning of its
// code or spell code (mode 1) or by any part of code or name (mode 2) from a
// pop-up list. The field keeps the bare code, the box keeps the full symbol,
// and a quarter of a second after a pick the name and the code are
// announced. Inside a VxTableView cell it commits itself to the table.
class VXWIDGET_EXPORT VxSearchBox : public QLineEdit
{
    Q_OBJECT
    friend class VXSearch;

public:
    explicit VxSearchBox(QWidget *parent = nullptr);
    ~VxSearchBox() override;

    // Entries: symbol, name and spell code joined by two blanks.
    int setSecurityList(const QStringList &securities);
    void setSecurityType(const QString &type);
    void setSymbol(const QString &symbol);
    QString getSymbol() const;
    void setSearchMode(int mode);
    void setMinMatchLength(int length);
    void setMaxFilterShowSize(int size);
    void setAutoMatchWhenFocusOut(bool on);
    void setEmitErrorAtFocusOut(bool on);
    void setErrorCodeMsgBoxOn(bool on);
    bool listViewVisiable() const;

    VxSearchBoxPrivate *d_func() { return d_ptr.data(); }
    const VxSearchBoxPrivate *d_func() const { return d_ptr.data(); }

signals:
    void selectStockNameChange(const QString &name);
    void selectStockCodeChange(const QString &code);
    void signalStockCodeClear();
    void signalErrorCode();

private slots:
    void slotSetCompleter(const QString &text);
    void slotCompleteText(const QModelIndex &index);
    void completerFocusOutEvent();
    void slotErrorCode();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void init(const QStringList &securities);
    void loadSecurityType();
    void takeCandidate(const QString &candidate);
    void showCodeSilently(const QString &code);
    void startAnnounceTimer();

    QScopedPointer<VxSearchBoxPrivate> d_ptr;
};
