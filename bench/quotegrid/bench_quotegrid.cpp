// The quote table's row builder converting a whole market's block list
// (32,767 records with 20 fields each) in list mode: from handing over the
// list to the rows being ready. Target: at most 100 ms.

#include <quotegrid/rkquotecomponentthread.h>

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);

    QList<RkQuoteComponentThread::Record> records;
    for (int i = 0; i < 32767; ++i) {
        RkQuoteComponentThread::Record r;
        r.m_sCode = QString::number(600000 + i);
        r.m_sName = QStringLiteral("证券%1").arg(i);
        r.m_sSecuId = QString::number(1000000 + i);
        for (int f = 1; f <= 20; ++f)
            r.m_mapFieldValue.insert(f, QString::number(i * 0.01 + f, 'f', 2));
        records.append(r);
    }

    std::vector<double> runs;
    for (int run = 0; run < 7; ++run) {
        RkQuoteComponentThread thread;
        QElapsedTimer timer;
        timer.start();
        thread.setCodeList(records);
        thread.start();
        thread.wait();
        const int rows = thread.tableDatas().size();
        runs.push_back(timer.nsecsElapsed() / 1e6);
        if (rows != records.size()) {
            std::printf("wrong row count %d\n", rows);
            return 1;
        }
    }
    std::sort(runs.begin(), runs.end());
    std::printf("quotegrid list mode: 32767 records, 7 runs: median %.1f ms, best %.1f ms (target <= 100 ms)\n",
                runs[runs.size() / 2], runs.front());
    return runs[runs.size() / 2] <= 100 ? 0 : 2;
}
