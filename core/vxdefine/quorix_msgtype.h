#pragma once

// Message types of the trading protocol. A request and its answer come in pairs: the
// answer is numbered one above the request, and the names end in Request and Response
// or in the short forms Req, Resp, Respond and Reply.

#include <vxdefine/vxdefine_global.h>

#include <QtCore/QString>

class VXDEFINE_EXPORT Quorix_MsgType
{
public:
    Quorix_MsgType();

    static const QString heartBeat;
    static const QString bussinessMsgReject;
    static const QString OmbrelAlarm;
    static const QString userRequest;
    static const QString userResponse;
    static const QString accountDataRequest;
    static const QString accountData;
    static const QString createAccRequest;
    static const QString createAccResponse;
    static const QString bindUserAccountRequest;
    static const QString bindUserAccountResponse;
    static const QString queryExternalAccountRequest;
    static const QString queryExternalAccountResponse;
    static const QString dictionaryRequest;
    static const QString dictionaryResponse;
    static const QString menuConfigurationRequest;
    static const QString menuConfigurationResponse;
    static const QString alterMenuRequest;
    static const QString alterMenuResponse;
    static const QString alterStrategyRequest;
    static const QString alterStrategyResponse;
    static const QString alterPortfolioRequest;
    static const QString alterPortfolioResponse;
    static const QString alterPortfolioDetailRequest;
    static const QString alterPortfolioDetailResponse;
    static const QString strategyPortfolioRequest;
    static const QString strategyPortfolioResponse;
    static const QString deleteStrategyRequest;
    static const QString deleteStrategyResponse;
    static const QString deletePortfolioRequest;
    static const QString deletePortfolioResponse;
    static const QString deletePortfolioDetailRequest;
    static const QString deletePortfolioDetailResponse;
    static const QString queryStrategyRequest;
    static const QString queryStrategyResponse;
    static const QString queryPortfolioRequest;
    static const QString queryPortfolioResponse;
    static const QString queryPortfolioDetailRequest;
    static const QString queryPortfolioDetailResponse;
    static const QString alterUserRequest;
    static const QString alterUserResponse;
    static const QString getAssetAccountRequest;
    static const QString getAssetAccountResponse;
    static const QString getProductAccountRequest;
    static const QString getProductAccountResponse;
    static const QString getTradingAccountRequest;
    static const QString getTradingAccountResponse;
    static const QString getInvestorAccountRequest;
    static const QString getInvestorAccountResponse;
    static const QString alterPortfolioBatchRequest;
    static const QString alterPortfolioBatchResponse;
    static const QString deletePortfolioBatchRequest;
    static const QString deletePortfolioBatchResponse;
    static const QString queryPortfolioBatchRequest;
    static const QString queryPortfolioBatchResponse;
    static const QString queryUserIDbyGroupIDRequest;
    static const QString queryUserIDbyGroupIDResponse;
    static const QString sysConfigRequest;
    static const QString sysConfigResponse;
    static const QString alertRiskQuotaLimitRequest;
    static const QString alertRiskQuotaLimitResponse;
    static const QString getRiskQuotaLimitRequest;
    static const QString getRiskQuotaLimitResponse;
    static const QString configRiskManagerRequest;
    static const QString configRiskManagerResponse;
    static const QString getRiskManagerRequest;
    static const QString getRiskManagerResponse;
    static const QString configAntiKnockGroupRequest;
    static const QString configAntiKnockGroupResponse;
    static const QString getAntiKnockGroupRequest;
    static const QString getkAntiKnockGroupResponse;
    static const QString configBlackListRequest;
    static const QString configBlackListResponse;
    static const QString getBlackListRequest;
    static const QString getBlackListResponse;
    static const QString getRiskRuleOperRecordRequest;
    static const QString getRiskRuleOperRecordtResponse;
    static const QString getSysMarketInfoRequest;
    static const QString getSysMarketInfoResponse;
    static const QString getTradeTimeRequest;
    static const QString getTradeTimeResponse;
    static const QString riskSecurityPoolReq;
    static const QString riskSecurityPoolResp;
    static const QString riskCustomTypeNoReq;
    static const QString riskCustomTypeConfigResponse;
    static const QString getUserAccountDataAuthRequest;
    static const QString getUserAccountDataAuthResponse;
    static const QString getSysArgsRequest;
    static const QString getSysArgsResponse;
    static const QString userO32AccountLoginRequest;
    static const QString userO32AccountLoginResponse;
    static const QString userO32AccountLogoutRequest;
    static const QString userO32AccountLogoutResponse;
    static const QString riskTypeLimitTemplateReq;
    static const QString riskTypeLimitTemplateResponse;
    static const QString configRiskTypeLimitRuleRequest;
    static const QString configRuleWithTemplateRequest;
    static const QString configRiskTypeLimitRuleResponse;
    static const QString configRuleWithTemplateResponse;
    static const QString getRiskTemplateRequest;
    static const QString getRiskTemplateResponse;
    static const QString getRiskTypeLimitRuleRequest;
    static const QString getRiskTypeLimitRuleResponse;
    static const QString getRiskTypeLimitTemplateDetailsRequest;
    static const QString getRiskTypeLimitTemplateDetailsResponse;
    static const QString configRiskAesstCombineTemplateRequest;
    static const QString configRiskAesstCombineTemplateResp;
    static const QString queryRiskAesstCombineTemplateRequest;
    static const QString queryRiskAesstCombineTemplateResp;
    static const QString alertAlgorithmStrategyRequest;
    static const QString alertAlgorithmStrategyResponse;
    static const QString queryAlgorithmStrategyRequest;
    static const QString queryAlgorithmStrategyResponse;
    static const QString createAlgorithmStrategyRunLogRequest;
    static const QString createAlgorithmStrategyRunLogResponse;
    static const QString queryAlgorithmStrategyRunLogRequest;
    static const QString queryAlgorithmStrategyRunLogResponse;
    static const QString getUserExtAccountRequest;
    static const QString getUserExtAccountResponse;
    static const QString alterUserExtAccountRequest;
    static const QString alterUserExtAccountResponse;
    static const QString getRiskCustomTypeRequest;
    static const QString getRiskCustomTypeResponse;
    static const QString getRskSecurityPoolRequest;
    static const QString getRskSecurityPoolResponse;
    static const QString getSecurityProductInfoRequest;
    static const QString getSecurityProductInfoResponse;
    static const QString setMultiSoleIndexTemplateRequest;
    static const QString setMultiSoleIndexTemplateResponse;
    static const QString queryMultiSoleIndexTemplateRequest;
    static const QString queryMultiSoleIndexTemplateResponse;
    static const QString alterUserProfileDataRequest;
    static const QString alterUserProfileDataResponse;
    static const QString getUserProfileDataRequest;
    static const QString getUserProfileDataResponse;
    static const QString getDataVersionRequest;
    static const QString getDataVersionResponse;
    static const QString fundRequest;
    static const QString fundResponse;
    static const QString futuresMarginQueryRequest;
    static const QString futuresMarginQueryResponse;
    static const QString positionRequest;
    static const QString positionResponse;
    static const QString positionAssignRequest;
    static const QString positionAssignResponse;
    static const QString positionExtensionRequest;
    static const QString positionExtensionResponse;
    static const QString queryRiskInterceptionRequest;
    static const QString queryRiskInterceptionResponse;
    static const QString subscribeTopicRequest;
    static const QString subscribeTopicResponse;
    static const QString subscribeMessagePush;
    static const QString multipleSubscribeTopicRequest;
    static const QString multipleSubscribeTopicResponse;
    static const QString quantRequest;
    static const QString quantResponse;
    static const QString queryCapitalStructureRequest;
    static const QString queryCapitalStructureRespond;
    static const QString queryCapitalStructureRangeRequest;
    static const QString queryCapitalStructureRangeRespond;
    static const QString newOrderSingle;
    static const QString newOrderReply;
    static const QString newOrderList;
    static const QString newOrderListReject;
    static const QString executionReport;
    static const QString orderMassStatusRequest;
    static const QString orderQueryResponse;
    static const QString securityListRequest;
    static const QString securityList;
    static const QString futuresListRequest;
    static const QString futuresListResponse;
    static const QString orderCancelRequest;
    static const QString orderCancelReply;
    static const QString tradingAssetReport;
    static const QString tradingPositionReport;
    static const QString syncEntrustOrder;
    static const QString syncRealtimeOrder;
    static const QString OrderCancelReject;
    static const QString syncFundRequest;
    static const QString syncFundResponse;
    static const QString syncPositionRequest;
    static const QString syncPositionResponse;
    static const QString executionQueryRequest;
    static const QString executionQueryResponse;
    static const QString newOrderRiskControlResponse;
    static const QString cancelOrderRiskControlResponse;
    static const QString alterAlgoStrategyRequest;
    static const QString alterAlgoStrategyResponse;
    static const QString queryAlgoStrategyRequest;
    static const QString queryAlgoStrategyResponse;
    static const QString queryStrategyNameRequest;
    static const QString queryStrategyNameResponse;
    static const QString algoStrategyReport;
    static const QString strategyUpdateReport;
    static const QString getProductInfoByVersionRequest;
    static const QString getProductInfoByVersionResponse;

    class VXDEFINE_EXPORT Indicator
    {
    public:
        Indicator();

        static const QString queryIndicatorRequest;
        static const QString queryIndicatorResponse;
        static const QString indicatorReport;
    };

    class VXDEFINE_EXPORT OptionTrade
    {
    public:
        OptionTrade();

        static const QString CoverStockQueryRequest;
        static const QString CoverStockQueryResponse;
        static const QString CoveredPositionRequest;
        static const QString CoveredPositionResponse;
        static const QString queryInvestorLevelLimitRequest;
        static const QString queryInvestorLevelLimitResponse;
        static const QString CoverStockTransRequest;
        static const QString CoverStockTransResponse;
    };

    class VXDEFINE_EXPORT PreAlert
    {
    public:
        PreAlert();

        static const QString queryPreAlertRequest;
        static const QString queryPreAlertResponse;
        static const QString alertPreAlertRequest;
        static const QString alertPreAlertResponse;
        static const QString queryPreAlertRunLogRequest;
        static const QString queryPreAlertRunLogResponse;
        static const QString createPreAlertRunLogRequest;
        static const QString createPreAlertRunLogResponse;
    };

    class VXDEFINE_EXPORT quant
    {
    public:
        quant();

        static const QString GetUserRequest;
        static const QString GetUserResponse;
        static const QString getResearchInfoByUserIdBranchCodeRequest;
        static const QString getResearchInfoByUserIdBranchCodeResponse;
        static const QString getUserGroupInfoByUserIdOrBranchCodeRequest;
        static const QString getUserGroupInfoByUserIdOrBranchCodeResponse;
        static const QString DepartmentRequest;
        static const QString DepartmentResponse;
        static const QString researcherConfigRequest;
        static const QString researcherConfigResponse;
        static const QString userGroupConfigRequest;
        static const QString userGroupConfigResponse;
    };

    class VXDEFINE_EXPORT RiskControl
    {
    public:
        RiskControl();

        static const QString alertRiskControlRequest;
        static const QString alertRiskControlResponse;
        static const QString getRiskControlRequest;
        static const QString getRiskControlResponse;
        static const QString alertRiskControlParamRequest;
        static const QString alertRiskControlParamResponse;
        static const QString getRiskControlParamRequest;
        static const QString getRiskControlParamResponse;
        static const QString alterRiskassettypeparamRequest;
        static const QString alterRiskassettypeparamResponse;
        static const QString queryRiskassettypeparamRequest;
        static const QString queryRiskassettypeparamResponse;
        static const QString alterRiskassetcombineRequest;
        static const QString alterRiskassetcombineResponse;
        static const QString queryRiskassetcombineRequest;
        static const QString queryRiskassetcombineResponse;
        static const QString queryStaticStrategyTypeRequest;
        static const QString queryStaticStrategyTypeResponse;
        static const QString queryStaticStrategyInfoRequest;
        static const QString queryStaticStrategyInfoResponse;
        static const QString subscribeTopicRequest;
        static const QString subscribeTopicResponse;
        static const QString multipleSubscribeTopicRequest;
        static const QString multipleSubscribeTopicResponse;
        static const QString NewOrderRiskControlResponse;
        static const QString CancelOrderRiskControlResponse;
        static const QString queryRiskInterceptionRequest;
        static const QString queryRiskInterceptionResponse;
    };

    class VXDEFINE_EXPORT SecurityPool
    {
    public:
        SecurityPool();

        static const QString stockPoolAccountClassifyRequest;
        static const QString stockPoolAccountClassifyResponse;
        static const QString stockPoolAccountClassifyQueryRequest;
        static const QString stockPoolAccountClassifyQueryResponse;
        static const QString stockPoolInputRequest;
        static const QString stockPoolInputResponse;
        static const QString stockPoolFlowInputQueryRequest;
        static const QString stockPoolFlowInputQueryResponse;
        static const QString stockPoolOutputRequest;
        static const QString stockPoolOutputResponse;
        static const QString stockPoolFlowOutputQueryRequest;
        static const QString stockPoolFlowOutputQueryResponse;
        static const QString stockPoolBorrowRequest;
        static const QString stockPoolBorrowResponse;
        static const QString stockPoolFlowBorrowQueryRequest;
        static const QString stockPoolFlowBorrowQueryResponse;
        static const QString stockPoolReturnRequest;
        static const QString stockPoolReturnResponse;
        static const QString stockPoolFlowReturnQueryRequest;
        static const QString stockPoolFlowReturnQueryResponse;
    };

    class VXDEFINE_EXPORT StockExtraInfomation
    {
    public:
        StockExtraInfomation();

        static const QString subscribeRegisterRequest;
        static const QString subscribeRegisterResponse;
        static const QString subscribeCancelRequest;
        static const QString subscribeCancelResponse;
        static const QString sophistGetStockNegativeNewRequest;
        static const QString sophistGetStockNegativeNewResponse;
        static const QString sophistPublishStockNegativeNew;
        static const QString sophistGetStockPositiveNewRequest;
        static const QString sophistGetStockPositiveNewResponse;
        static const QString sophistPublishStockPositiveNew;
        static const QString sophistQueryNewAbstractRequest;
        static const QString sophistQueryNewAbstractResponse;
    };

    class VXDEFINE_EXPORT Strategy
    {
    public:
        Strategy();

        static const QString getStrategyTemplateRequest;
        static const QString getStrategyTemplateResponse;
        static const QString alterStrategyTemplateRequest;
        static const QString alterStrategyTemplateResponse;
    };
};
