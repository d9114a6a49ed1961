#pragma once

#include <bizdatahub/bizdatahub_global.h>

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class CMessageCommon;
class CUnPackMessageCommon;
class VxPresenterClass;

// Builds and sends the business requests of the risk-control, portfolio,
// strategy and quota services. Every builder takes the sending presenter,
// the caller's header map (and, where it has one, the list of row maps), the
// synchronous flag and the object that receives a synchronous answer.
//
// Asynchronous use (or no answer object) returns the request's client message
// id, the caller's own when the header map carries one; the answer reaches
// the presenter. Synchronous use returns an empty text and loads the answer
// into the answer object only when the request was answered; a rejection or
// a time-out leaves it untouched.
//
// A field is sent only when its value has a non-empty text, unless the
// builder says otherwise. The builders run on the caller's thread and keep no
// state.
class BIZDATAHUB_EXPORT BusinessDataRequest
{
public:
    // Risk control: black lists, anti-knock groups, risk managers, type
    // limit rules and templates, asset combination templates, security
    // pools, custom risk types, operation and interception records.
    static QString configAntiKnockGroupRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                               const QList<QMap<QString, QVariant>> &listData, bool sync,
                                               CUnPackMessageCommon *unpack);
    static QString configBlackListRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                          const QList<QMap<QString, QVariant>> &listData, bool sync,
                                          CUnPackMessageCommon *unpack);
    static QString configRiskAesstCombineTemplateRequest(VxPresenterClass *presenter,
                                                         const QMap<QString, QVariant> &data,
                                                         const QList<QMap<QString, QVariant>> &listData, bool sync,
                                                         CUnPackMessageCommon *unpack);
    static QString configRiskManagerRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                            const QList<QMap<QString, QVariant>> &listData, bool sync,
                                            CUnPackMessageCommon *unpack);
    static QString configRiskTypeLimitRuleRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                  const QList<QMap<QString, QVariant>> &listData, bool sync,
                                                  CUnPackMessageCommon *unpack);
    static QString riskSecurityPoolReq(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                       const QList<QMap<QString, QVariant>> &listData, bool sync,
                                       CUnPackMessageCommon *unpack);
    static QString riskTypeLimitTemplateReq(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                            const QList<QMap<QString, QVariant>> &listData, bool sync,
                                            CUnPackMessageCommon *unpack);
    static QString riskCustomTypeNoReq(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                       const QList<QMap<QString, QVariant>> &listData, bool sync,
                                       CUnPackMessageCommon *unpack);
    static QString getRiskCustomTypeRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                            const QList<QMap<QString, QVariant>> &listData, bool sync,
                                            CUnPackMessageCommon *unpack);
    static QString getRskSecurityPoolRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                             const QList<QMap<QString, QVariant>> &listData, bool sync,
                                             CUnPackMessageCommon *unpack);
    static QString getAntiKnockGroupRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                            CUnPackMessageCommon *unpack);
    static QString getBlackListRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                       CUnPackMessageCommon *unpack);
    static QString getRiskManagerRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                         CUnPackMessageCommon *unpack);
    static QString getRiskRuleOperRecordRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                bool sync, CUnPackMessageCommon *unpack);
    static QString getRiskTemplateRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                          CUnPackMessageCommon *unpack);
    static QString getRiskTypeLimitRuleRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                               bool sync, CUnPackMessageCommon *unpack);
    static QString getRiskTypeLimitTemplateDetailsRequest(VxPresenterClass *presenter,
                                                          const QMap<QString, QVariant> &data, bool sync,
                                                          CUnPackMessageCommon *unpack);
    static QString queryRiskAesstCombineTemplateRequest(VxPresenterClass *presenter,
                                                        const QMap<QString, QVariant> &data, bool sync,
                                                        CUnPackMessageCommon *unpack);
    static QString queryRiskInterceptionRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                bool sync, CUnPackMessageCommon *unpack);

    // Portfolios, strategies, batches, quota limits and user groups.
    static QString AlertRskQuotaLimit(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                      const QList<QMap<QString, QVariant>> &listData, bool sync,
                                      CUnPackMessageCommon *unpack);
    static QString AlterPortfolioDetailRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                               const QList<QMap<QString, QVariant>> &listData, bool sync,
                                               CUnPackMessageCommon *unpack);
    static QString DeletePortfolioRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                          const QList<QMap<QString, QVariant>> &listData, bool sync,
                                          CUnPackMessageCommon *unpack);
    static QString DeleteStrategyRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                         const QList<QMap<QString, QVariant>> &listData, bool sync,
                                         CUnPackMessageCommon *unpack);
    static QString AlterPortfolioRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                         CUnPackMessageCommon *unpack);
    static QString AlterStrategyRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                        CUnPackMessageCommon *unpack);
    static QString DeletePortfolioBatchRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                               bool sync, CUnPackMessageCommon *unpack);
    static QString DeletePortfolioDetailRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                                bool sync, CUnPackMessageCommon *unpack);
    static QString GetRskQuotaLimit(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                    CUnPackMessageCommon *unpack);
    static QString GetUserIDByGroupID(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                      CUnPackMessageCommon *unpack);
    static QString QueryPortfolioBatchRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                              bool sync, CUnPackMessageCommon *unpack);
    static QString QueryPortfolioDetailRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                               bool sync, CUnPackMessageCommon *unpack);
    static QString QueryPortfolioRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                         CUnPackMessageCommon *unpack);
    static QString QueryStrategyRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                        CUnPackMessageCommon *unpack);
    static QString StrategyPortfolioReques(VxPresenterClass *presenter, const QMap<QString, QVariant> &data, bool sync,
                                           CUnPackMessageCommon *unpack);
    static QString AlterPortfolioBatchRequest(VxPresenterClass *presenter, const QMap<QString, QVariant> &data,
                                              bool sync, CUnPackMessageCommon *unpack);
    // The batch alteration message of the rows (the first is the batch
    // header), unsent and owned by the caller; null for an empty list.
    static CMessageCommon *alterPortfolioBatchRequest(const QList<QMap<QString, QVariant>> &listData);
};
