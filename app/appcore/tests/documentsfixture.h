#pragma once

#include <vxhttpserver/httptestserver.h>
#include <vxtesting/testworkspace.h>

#include <QByteArray>
#include <memory>

// The documents of the installation current against a local document
// service: "vxupdate.cfg" names the service and records the ids it reports,
// and both documents are in res/pdf.
struct DocumentsFixture
{
    std::unique_ptr<VxTesting::HttpTestServer> server{new VxTesting::HttpTestServer};

    bool setUp(const VxTesting::TestWorkspace &ws, const QByteArray &agreementId = "3",
               const QByteArray &privacyId = "5")
    {
        if (!server->start())
            return false;
        reportIds(agreementId, privacyId);
        server->route("GET", "/downloadUserAgreement", VxTesting::HttpResponse::text("%PDF-1.4 agreement"));
        server->route("GET", "/downloadPrivacyPolicy", VxTesting::HttpResponse::text("%PDF-1.4 privacy"));
        const QString base = server->url(QStringLiteral("/")).toString(QUrl::StripTrailingSlash);
        ws.writeFile(QStringLiteral("app/vxupdate.cfg"),
                     "[General]\nserverUrl=" + base.toUtf8() + "\nuserAgreementID=" + agreementId
                         + "\nprivacyPolicyID=" + privacyId + "\n");
        ws.writeFile(QStringLiteral("app/res/pdf/agreementLicense.pdf"), "%PDF-1.4 a");
        ws.writeFile(QStringLiteral("app/res/pdf/privacyPolicy.pdf"), "%PDF-1.4 p");
        return true;
    }
    void reportIds(const QByteArray &agreementId, const QByteArray &privacyId)
    {
        server->route("GET", "/getNewVersionIDs",
                      VxTesting::HttpResponse::text("{\"userAgreementID\":\"" + agreementId
                                                    + "\",\"privacyPolicyID\":\"" + privacyId + "\"}"));
    }
};
