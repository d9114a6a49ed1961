#include <vxtesting/testmain.h>
#include <vxutils/vxcommonutils.h>

class tst_VxCommonUtils : public QObject
{
    Q_OBJECT
private slots:
    void placeholder() {}
};

VX_TEST_GUILESS_MAIN(tst_VxCommonUtils)
#include "tst_vxcommonutils.moc"
