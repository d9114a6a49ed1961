// Every member of the library by class, and every class built once, for the checks of
// the test.

#include "classmembers.h"

#include <TradeVocabulary/dazaza_msgtype.h>
#include <TradeVocabulary/dazaza_fields.h>
#include <TradeVocabulary/dazaza_values.h>
#include <TradeVocabulary/zeval_keys.h>
#include <TradeVocabulary/zeval_values.h>
#include <TradeVocabulary/dazazaconstants.h>
#include <TradeVocabulary/algo_fields.h>
#include <TradeVocabulary/algo_values.h>
#include <TradeVocabulary/multi_fields.h>
#include <TradeVocabulary/multi_values.h>
#include <TradeVocabulary/autoplanfield.h>
#include <TradeVocabulary/tradevocabulary.h>

#include <utility>

std::vector<ClassMembers> tradeVocabularyMembers()
{
    std::vector<ClassMembers> classes;

    classes.push_back({"Dazaza_MsgType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_MsgType::FuturePositionDetailPushMsg,
        &Dazaza_MsgType::FuturePositionDetailQueryRequest,
        &Dazaza_MsgType::FuturePositionDetailQueryResponse,
        &Dazaza_MsgType::BusiHeartBeatRequest,
        &Dazaza_MsgType::BusiHeartBeatResponse,
        &Dazaza_MsgType::ClientInfoUploadRequest,
        &Dazaza_MsgType::ClientInfoUploadResponse,
        &Dazaza_MsgType::getSysMenuRequest,
        &Dazaza_MsgType::getSysMenuResponse,
        &Dazaza_MsgType::getSysUserTradingPermRequest,
        &Dazaza_MsgType::getSysUserTradingPermResponse,
        &Dazaza_MsgType::getSysConfigRequest,
        &Dazaza_MsgType::getSysConfigResponse,
        &Dazaza_MsgType::getSysTradeDateByScopeRequest,
        &Dazaza_MsgType::getSysTradeDateByScopeResponse,
        &Dazaza_MsgType::getSysTradeDateByInitDateRequest,
        &Dazaza_MsgType::getSysTradeDateByInitDateResponse,
        &Dazaza_MsgType::checkAccountPasswordRequest,
        &Dazaza_MsgType::checkAccountPasswordResponse,
        &Dazaza_MsgType::queryEtfUserInfoRequest,
        &Dazaza_MsgType::queryEtfUserInfoResponse,
        &Dazaza_MsgType::alterEtfUserInfoRequest,
        &Dazaza_MsgType::alterEtfUserInfoResponse,
        &Dazaza_MsgType::alterAllUserProfileDataAndSendKafkaRequest,
        &Dazaza_MsgType::alterAllUserProfileDataAndSendKafkaResponse,
        &Dazaza_MsgType::OptionSuperviseMsgSubmitRequest,
        &Dazaza_MsgType::OptionSuperviseMsgSubmitResponse,
        &Dazaza_MsgType::getOmsDataVersionRequest,
        &Dazaza_MsgType::getOmsDataVersionResponse,
        &Dazaza_MsgType::queryUserAlgoAuthorizationRequest,
        &Dazaza_MsgType::queryUserAlgoAuthorizationResponse,
        &Dazaza_MsgType::queryAlgoParamRequest,
        &Dazaza_MsgType::queryAlgoParamResponse,
        &Dazaza_MsgType::getSysUserApiPermRequest,
        &Dazaza_MsgType::getSysUserApiPermResponse,
        &Dazaza_MsgType::alterReverseSecurityInfoRequest,
        &Dazaza_MsgType::alterReverseSecurityInfoResponse,
        &Dazaza_MsgType::getReverseSecurityInfoRequest,
        &Dazaza_MsgType::getReverseSecurityInfoResponse,
        &Dazaza_MsgType::alterUserStrategySmpRequest,
        &Dazaza_MsgType::alterUserStrategySmpResponse,
        &Dazaza_MsgType::queryStrategyParamRequest,
        &Dazaza_MsgType::queryStrategyParamResponse,
        &Dazaza_MsgType::getAwsAssumeRoleCredentialsRequest,
        &Dazaza_MsgType::getAwsAssumeRoleCredentialsResponse,
        &Dazaza_MsgType::GetUserTradingAuthFromConterRequest,
        &Dazaza_MsgType::GetUserTradingAuthFromConterResponse,
        &Dazaza_MsgType::ClientPatchInfoPush,
        &Dazaza_MsgType::PullLogPushMsg,
        &Dazaza_MsgType::sendZevalLogFilesRequest,
        &Dazaza_MsgType::sendZevalLogFilesResponse,
        &Dazaza_MsgType::alterStrategyStartStopConfigRequest,
        &Dazaza_MsgType::alterStrategyStartStopConfigResponse,
        &Dazaza_MsgType::queryStrategyStartStopConfigRequest,
        &Dazaza_MsgType::queryStrategyStartStopConfigResponse,
        &Dazaza_MsgType::getAccountAuthPermRequest,
        &Dazaza_MsgType::getAccountAuthPermResponse,
        &Dazaza_MsgType::alterAccountAuthPermRequest,
        &Dazaza_MsgType::alterAccountAuthPermResponse,
        &Dazaza_MsgType::getT0BindByUserIdRequest,
        &Dazaza_MsgType::getT0BindByUserIdResponse,
        &Dazaza_MsgType::getT0BoundRequest,
        &Dazaza_MsgType::getT0BoundResponse,
        &Dazaza_MsgType::batchCreateAlgoStrategyRequest,
        &Dazaza_MsgType::batchCreateAlgoStrategyResponse,
        &Dazaza_MsgType::queryAlgoAuthorizationRequest,
        &Dazaza_MsgType::queryAlgoAuthorizationResponse,
        &Dazaza_MsgType::QueryClientPatchInfoRequest,
        &Dazaza_MsgType::QueryClientPatchInfoRespnose,
        &Dazaza_MsgType::AlterClientPatchInfoRequest,
        &Dazaza_MsgType::AlterClientPatchInfoRespnose,
        &Dazaza_MsgType::findByUserIdQuorvinWhitelistRequest,
        &Dazaza_MsgType::findByUserIdQuorvinWhitelistResponse,
        &Dazaza_MsgType::alterSysNoticeRequest,
        &Dazaza_MsgType::alterSysNoticeResponse,
        &Dazaza_MsgType::getSysNoticeRequest,
        &Dazaza_MsgType::getSysNoticeResponse,
        &Dazaza_MsgType::getAnnualReportRequest,
        &Dazaza_MsgType::getAnnualReportResponse,
        &Dazaza_MsgType::alterT0ChargeRequest,
        &Dazaza_MsgType::alterT0ChargeResponse,
        &Dazaza_MsgType::getT0ChargeRequest,
        &Dazaza_MsgType::queryAccountAuthorityRequest,
        &Dazaza_MsgType::getT0ChargeResponse,
        &Dazaza_MsgType::queryAccountAuthorityResponse,
        &Dazaza_MsgType::getPAutoTemplateRequest,
        &Dazaza_MsgType::getPAutoTemplateResponse,
        &Dazaza_MsgType::alterPlanRequest,
        &Dazaza_MsgType::alterPlanResponse,
        &Dazaza_MsgType::deletePlanRequset,
        &Dazaza_MsgType::deletePlanResponse,
        &Dazaza_MsgType::getPlanRequset,
        &Dazaza_MsgType::getPlanResponse,
        &Dazaza_MsgType::InstructionRuleRequest,
        &Dazaza_MsgType::alterEtfUserLabelInfoReq,
        &Dazaza_MsgType::alterEtfUserLabelInfoRsp,
        &Dazaza_MsgType::getEtfUserLabelInfoReq,
        &Dazaza_MsgType::getEtfUserLabelInfoRsp,
        &Dazaza_MsgType::alterEtfUserLabelInfoOrderReq,
        &Dazaza_MsgType::alterEtfUserLabelInfoOrderRsp,
        &Dazaza_MsgType::alterEtfUserInfoOrderReq,
        &Dazaza_MsgType::alterEtfUserInfoOrderRsp,
        &Dazaza_MsgType::alterEtfUserNameReq,
        &Dazaza_MsgType::alterEtfUserNameRsp,
        &Dazaza_MsgType::getT2AlgoFeeRequest,
        &Dazaza_MsgType::getT2AlgoFeeResponse,
        &Dazaza_MsgType::getUserAuthPermRequest,
        &Dazaza_MsgType::getUserAuthPermResponse,
        &Dazaza_MsgType::queryHistoryExchangeOrderRequest,
        &Dazaza_MsgType::queryHistoryExchangeOrderResponse,
        &Dazaza_MsgType::queryHistoryExecutionRequest,
        &Dazaza_MsgType::queryHistoryExecutionResponse,
        &Dazaza_MsgType::bondRepoDayInfoRequest,
        &Dazaza_MsgType::bondRepoDayInfoResponse,
        &Dazaza_MsgType::HKStockExchangeRateRequest,
        &Dazaza_MsgType::HKStockExchangeRateResponse,
        &Dazaza_MsgType::reverseRepurchaseInfoCalendarQueryRequest,
        &Dazaza_MsgType::reverseRepurchaseInfoCalendarQueryResponse,
        &Dazaza_MsgType::salesTradeRealGatherHistoryRequest,
        &Dazaza_MsgType::salesTradeRealGatherHistoryResponse,
        &Dazaza_MsgType::queryBusiMessagesRequest,
        &Dazaza_MsgType::queryBusiMessagesResponse,
        &Dazaza_MsgType::queryHistoryT0TraceRequest,
        &Dazaza_MsgType::queryHistoryT0TraceResponse,
        &Dazaza_MsgType::queryETFProfitRequest,
        &Dazaza_MsgType::queryETFProfitResponse,
        &Dazaza_MsgType::alterETFProfitRequest,
        &Dazaza_MsgType::alterETFProfitResponse,
        &Dazaza_MsgType::sumExecriseSymbolRequest,
        &Dazaza_MsgType::sumExecriseSymbolResponse,
        &Dazaza_MsgType::getInxComponentWeightRequest,
        &Dazaza_MsgType::getInxComponentWeightResponse,
        &Dazaza_MsgType::getInxComponentHisRequest,
        &Dazaza_MsgType::getInxComponentHisResponse,
        &Dazaza_MsgType::getInxCodeRequest,
        &Dazaza_MsgType::getInxCodeResponse,
        &Dazaza_MsgType::getMarginSumAndRatioRequest,
        &Dazaza_MsgType::getMarginSumAndRatioResponse,
        &Dazaza_MsgType::getInxFuturesBasisRequest,
        &Dazaza_MsgType::getInxFuturesBasisResponse,
        &Dazaza_MsgType::getAverageStructureRequest,
        &Dazaza_MsgType::getAverageStructureResponse,
        &Dazaza_MsgType::getInxVolatilityRequest,
        &Dazaza_MsgType::getInxVolatilityResponse,
        &Dazaza_MsgType::getInxStyleShortInfoRequest,
        &Dazaza_MsgType::getInxStyleShortInfoResponse,
        &Dazaza_MsgType::getInxStyleMidInfoRequest,
        &Dazaza_MsgType::getInxStyleMidInfoResponse,
        &Dazaza_MsgType::getInConCodeRequest,
        &Dazaza_MsgType::getInConCodeResponse,
        &Dazaza_MsgType::getInConIndexRequest,
        &Dazaza_MsgType::getInConIndexResponse,
        &Dazaza_MsgType::getInConComponentRequest,
        &Dazaza_MsgType::getInConComponentResponse,
        &Dazaza_MsgType::getInxFutureCodeRequest,
        &Dazaza_MsgType::getInxFutureCodeResponse,
        &Dazaza_MsgType::getCominDustryPositionRequest,
        &Dazaza_MsgType::getCominDustryPositionResponse,
        &Dazaza_MsgType::getBigEventRequest,
        &Dazaza_MsgType::getBigEventResponse,
        &Dazaza_MsgType::newStockDetailRequest,
        &Dazaza_MsgType::newStockDetailResponse,
        &Dazaza_MsgType::getLiveNewsRequest,
        &Dazaza_MsgType::getLiveNewsResponse,
        &Dazaza_MsgType::getCommonRealTimeMemoryRequest,
        &Dazaza_MsgType::getCommonRealTimeMemoryResponse,
        &Dazaza_MsgType::addSelfSelectGroupRequest,
        &Dazaza_MsgType::addSelfSelectGroupResponse,
        &Dazaza_MsgType::updateSelfSelectGroupRequest,
        &Dazaza_MsgType::updateSelfSelectGroupResponse,
        &Dazaza_MsgType::deleteSelfSelectGroupRequest,
        &Dazaza_MsgType::deleteSelfSelectGroupResponse,
        &Dazaza_MsgType::querySelfSelectGroupRequest,
        &Dazaza_MsgType::querySelfSelectGroupResponse,
        &Dazaza_MsgType::addGroupSecurityRelationRequest,
        &Dazaza_MsgType::addGroupSecurityRelationResponse,
        &Dazaza_MsgType::updateGroupSecurityRelationRequest,
        &Dazaza_MsgType::updateGroupSecurityRelationResponse,
        &Dazaza_MsgType::queryGroupSecurityRelationRequest,
        &Dazaza_MsgType::queryGroupSecurityRelationResponse,
        &Dazaza_MsgType::queryGroupIntelligentOptRequest,
        &Dazaza_MsgType::queryGroupIntelligentOptResponse,
        &Dazaza_MsgType::queryTradingStyleRequest,
        &Dazaza_MsgType::queryTradingStyleResponse,
        &Dazaza_MsgType::queryNetValueRequest,
        &Dazaza_MsgType::queryNetValueResponse,
        &Dazaza_MsgType::queryPredictInfoRequest,
        &Dazaza_MsgType::queryPredictInfoResponse,
        &Dazaza_MsgType::queryTradingStyleByFactorRequest,
        &Dazaza_MsgType::queryTradingStyleByFactorResponse,
        &Dazaza_MsgType::queryTradingStyleFactorInfoRequest,
        &Dazaza_MsgType::queryTradingStyleFactorInfoResponse,
        &Dazaza_MsgType::aggTradeExchangeOrderRequest,
        &Dazaza_MsgType::aggTradeExchangeOrderResponse,
        &Dazaza_MsgType::aggExchangeOrderByPortfolioNoRequest,
        &Dazaza_MsgType::aggExchangeOrderByPortfolioNoResponse,
        &Dazaza_MsgType::aggInstructionRequest,
        &Dazaza_MsgType::aggInstructionResponse,
        &Dazaza_MsgType::aggStrategyRequest,
        &Dazaza_MsgType::aggStrategyResponse,
        &Dazaza_MsgType::NewOrderSingle,
        &Dazaza_MsgType::NewOrderReply,
        &Dazaza_MsgType::ExecutionReport,
        &Dazaza_MsgType::BooKQueryQuoteResponse,
        &Dazaza_MsgType::BookQueryQuoteResponseReply,
        &Dazaza_MsgType::FuturePositionPushMsg,
        &Dazaza_MsgType::InstantCancelOrdersRequest,
        &Dazaza_MsgType::InstantCancelOrdersResponse,
        &Dazaza_MsgType::QueryExecutionReportRes,
        &Dazaza_MsgType::QueryExecutionReportRsp,
        &Dazaza_MsgType::QueryQuoteResponse,
        &Dazaza_MsgType::QueryQuoteResponseReply,
        &Dazaza_MsgType::OrderCancelByBatchNoRequest,
        &Dazaza_MsgType::OrderCancelByBatchNoReply,
        &Dazaza_MsgType::cancelOrderBatchRequest,
        &Dazaza_MsgType::cancelOrderBatchResponce,
        &Dazaza_MsgType::updatDepositRateAndCommonCostRequest,
        &Dazaza_MsgType::updateDepositRateAndCommonCostResponse,
        &Dazaza_MsgType::depositRateReport,
        &Dazaza_MsgType::CommonOrderRequest,
        &Dazaza_MsgType::CommonOrderResponse,
        &Dazaza_MsgType::transferCollateralRequest,
        &Dazaza_MsgType::transferCollateralResponse,
        &Dazaza_MsgType::queryCreditSecurityRequest,
        &Dazaza_MsgType::queryCreditSecurityResponse,
        &Dazaza_MsgType::sumCompactPush,
        &Dazaza_MsgType::sumCompactQueryRequest,
        &Dazaza_MsgType::sumCompactQueryResponse,
        &Dazaza_MsgType::FinacingDebtReturnCashRequest,
        &Dazaza_MsgType::FinacingDebtReturnCashResponse,
        &Dazaza_MsgType::marginSubjectPush,
        &Dazaza_MsgType::Quote,
        &Dazaza_MsgType::QuoteStatusReport,
        &Dazaza_MsgType::quoteRequestSub,
        &Dazaza_MsgType::QuoteRequestAck,
        &Dazaza_MsgType::QuoteResponse,
        &Dazaza_MsgType::QuoteResponseReply,
        &Dazaza_MsgType::quoteRequest,
        &Dazaza_MsgType::quoteRequestReply,
        &Dazaza_MsgType::subQuoteCancel,
        &Dazaza_MsgType::QuoteRequestCancel,
        &Dazaza_MsgType::QuoteCancel,
        &Dazaza_MsgType::QuoteCancleReply,
        &Dazaza_MsgType::quoteRequestCancelForYS,
        &Dazaza_MsgType::quoteRequestCancelForYSReply,
        &Dazaza_MsgType::BookOrderManualDeal,
        &Dazaza_MsgType::BookOrderManualDealReply,
        &Dazaza_MsgType::QueryQuoteRequest,
        &Dazaza_MsgType::QueryQuoteRequestReply,
        &Dazaza_MsgType::AssetFundModifyReq,
        &Dazaza_MsgType::TradingPositionQueryRsp,
        &Dazaza_MsgType::TradingPositionQueryReq,
        &Dazaza_MsgType::AssetFundQueryRsp,
        &Dazaza_MsgType::AssetFundQueryReq,
        &Dazaza_MsgType::TradingPositionModifyRsp,
        &Dazaza_MsgType::TradingPositionModifyRes,
        &Dazaza_MsgType::AssetFundModifyRsp,
        &Dazaza_MsgType::AlterAlgoStrategyRequest,
        &Dazaza_MsgType::AlterAlgoStrategyResponse,
        &Dazaza_MsgType::QueryAlgoStrategyRequest,
        &Dazaza_MsgType::QueryAlgoStrategyResponse,
        &Dazaza_MsgType::StrategyReportRequest,
        &Dazaza_MsgType::StrategyReportResponse,
        &Dazaza_MsgType::StrategyProgressGatherRequest,
        &Dazaza_MsgType::StrategyProgressGatherResponse,
        &Dazaza_MsgType::StrategyEngineProgressReport,
        &Dazaza_MsgType::updateStrategyInstanceRequest,
        &Dazaza_MsgType::updateStrategyInstanceResponse,
        &Dazaza_MsgType::queryStrategyResourceInfoRequest,
        &Dazaza_MsgType::queryStrategyResourceInfoResponse,
        &Dazaza_MsgType::queryUserGroupIdRequest,
        &Dazaza_MsgType::queryUserGroupIdResponse,
        &Dazaza_MsgType::DeleteAlgoInstanceRequest,
        &Dazaza_MsgType::DeleteAlgoInstanceResponse,
        &Dazaza_MsgType::AlgoGatherProgressReport,
        &Dazaza_MsgType::strategySignalPushMsg,
        &Dazaza_MsgType::QueryAlgoRelatedSecurityRequest,
        &Dazaza_MsgType::QueryAlgoRelatedSecurityResponse,
        &Dazaza_MsgType::BatchQueryParentOrderRequest,
        &Dazaza_MsgType::BatchQueryParentOrderResponse,
        &Dazaza_MsgType::QueryAlgoPerformanceInfoRequest,
        &Dazaza_MsgType::QueryAlgoPerformanceInfoResponse,
        &Dazaza_MsgType::InxFutureSubPushMsgType,
        &Dazaza_MsgType::IndustrySubPushMsgType,
        &Dazaza_MsgType::ConceptSubPushMsgType,
        &Dazaza_MsgType::queryInsRefinanceEntrustRequest,
        &Dazaza_MsgType::queryInsRefinanceEntrustResponse,
        &Dazaza_MsgType::ExecutePlanRequest,
        &Dazaza_MsgType::ExecutePlanResponse,
        &Dazaza_MsgType::getInsPlanResultRequset,
        &Dazaza_MsgType::getInsPlanResultResponse,
        &Dazaza_MsgType::getPlanInstructionRequest,
        &Dazaza_MsgType::getPlanInstructionResponse,
        &Dazaza_MsgType::PlanPushMsg,
        &Dazaza_MsgType::queryInstanceListByInstructionRequest,
        &Dazaza_MsgType::queryInstanceListByInstructionResponse,
        &Dazaza_MsgType::getRiskCostRequest,
        &Dazaza_MsgType::getRiskCostResponse,
        &Dazaza_MsgType::SetRiskCostRequest,
        &Dazaza_MsgType::SetRiskCostResponse,
        &Dazaza_MsgType::SetExpectRiskCostRequest,
        &Dazaza_MsgType::SetExpectRiskCostResponse,
        &Dazaza_MsgType::getRiskAssetTypeDataRequest,
        &Dazaza_MsgType::getRiskAssetTypeDataResponse,
        &Dazaza_MsgType::getRiskTotalAssetRequest,
        &Dazaza_MsgType::getRiskTotalAssetResponse,
        &Dazaza_MsgType::setRiskAssetTypeAdjustRequest,
        &Dazaza_MsgType::setRiskAssetTypeAdjustResponse,
        &Dazaza_MsgType::getEtfComponentInfoRequest,
        &Dazaza_MsgType::getEtfComponentInfoResponse,
        &Dazaza_MsgType::queryEtfInfoReq,
        &Dazaza_MsgType::queryEtfInfoRsp,
        &Dazaza_MsgType::getOptRefDataRequest,
        &Dazaza_MsgType::getOptRefDataResponse,
        &Dazaza_MsgType::getBasicPartyInfoRequest,
        &Dazaza_MsgType::getBasicPartyInfoResponse,
        &Dazaza_MsgType::getTradePartyTraderInfoRequest,
        &Dazaza_MsgType::getTradePartyTraderInfoResponse,
        &Dazaza_MsgType::queryProductDataVersionRequest,
        &Dazaza_MsgType::queryProductDataVersionResponse,
        &Dazaza_MsgType::queryEtfAndComponentInfoRequest,
        &Dazaza_MsgType::queryEtfAndComponentInfoResponse,
        &Dazaza_MsgType::queryEtfHistoryReq,
        &Dazaza_MsgType::queryEtfHistoryRsp,
        &Dazaza_MsgType::queryEtfComponentHistoryReq,
        &Dazaza_MsgType::queryEtfComponentHistoryRsp,
        &Dazaza_MsgType::FutureBaseQueryRequest,
        &Dazaza_MsgType::FutureBaseQueryResponse,
        &Dazaza_MsgType::FutureKindQueryRequest,
        &Dazaza_MsgType::FutureKindQueryResponse,
        &Dazaza_MsgType::getBondInfoByTimeVersionRequest,
        &Dazaza_MsgType::getBondInfoByTimeVersionResponse,
        &Dazaza_MsgType::getETFInfoByVersionRequest,
        &Dazaza_MsgType::getETFInfoByVersionResponse,
        &Dazaza_MsgType::getETFComponentInfoByVersionRequest,
        &Dazaza_MsgType::getETFComponentInfoByVersionResponse,
        &Dazaza_MsgType::queryProductRiskInfoRequest,
        &Dazaza_MsgType::queryProductRiskInfoResponse,
        &Dazaza_MsgType::queryMarginCollateralSecurityRequest,
        &Dazaza_MsgType::queryMarginCollateralSecurityResponse,
        &Dazaza_MsgType::getUnderlySecurityRequest,
        &Dazaza_MsgType::getUnderlySecurityResponse,
        &Dazaza_MsgType::keyMonitorSymbolQueryRequest,
        &Dazaza_MsgType::keyMonitorSymbolQueryResponse,
        &Dazaza_MsgType::FuturePositionQueryRequest,
        &Dazaza_MsgType::FuturePositionQueryResponse,
        &Dazaza_MsgType::superviseMsgSubmitReq,
        &Dazaza_MsgType::superviseMsgSubmitResponse,
        &Dazaza_MsgType::DepositRateQueryRequest,
        &Dazaza_MsgType::DepositRateQueryResponse,
        &Dazaza_MsgType::AmboSettleDayDeliveryRequest,
        &Dazaza_MsgType::AmboSettleDayDeliveryResponse,
        &Dazaza_MsgType::assetFlowRequest,
        &Dazaza_MsgType::assetChartRequest,
        &Dazaza_MsgType::AssertOverViewQueryRequest,
        &Dazaza_MsgType::assetOverViewQueryRequest,
        &Dazaza_MsgType::AssertAllocationQueryResponse,
        &Dazaza_MsgType::assetHistoryTrendQueryRequest,
        &Dazaza_MsgType::appraisementTrendQueryRequest,
        &Dazaza_MsgType::fundDaReportQueryRequest,
        &Dazaza_MsgType::fundDaReportQueryResponse,
        &Dazaza_MsgType::createCustomPortfolioRequest,
        &Dazaza_MsgType::createCustomPortfolioResponse,
        &Dazaza_MsgType::deleteCustomPortfolioRequest,
        &Dazaza_MsgType::deleteCustomPortfolioResponse,
        &Dazaza_MsgType::updateCustomPortfolioRequest,
        &Dazaza_MsgType::updateCustomPortfolioResponse,
        &Dazaza_MsgType::queryCustomPortfoliosRequest,
        &Dazaza_MsgType::queryCustomPortfoliosResponse,
        &Dazaza_MsgType::queryPortfolioReturnRequest,
        &Dazaza_MsgType::queryPortfolioReturnResponse,
        &Dazaza_MsgType::queryNetAssetTrendRequst,
        &Dazaza_MsgType::queryNetAssetTrendResponse,
        &Dazaza_MsgType::queryMultiRangeKpiRequest,
        &Dazaza_MsgType::queryMultiRangeKpiResponse,
        &Dazaza_MsgType::querySecurityContributeRequest,
        &Dazaza_MsgType::querySecurityContributeResponse,
        &Dazaza_MsgType::reverseReportRequest,
        &Dazaza_MsgType::reverseReportResponse,
        &Dazaza_MsgType::reverseGatherRequest,
        &Dazaza_MsgType::reverseGatherResponse,
        &Dazaza_MsgType::reverseDetailRequest,
        &Dazaza_MsgType::reverseDetailResponse,
        &Dazaza_MsgType::queryHistoryMarginFundRequest,
        &Dazaza_MsgType::queryHistoryMarginFundResponse,
        &Dazaza_MsgType::queryHistoryAppraisementRequest,
        &Dazaza_MsgType::queryHistoryAppraisementResponse,
        &Dazaza_MsgType::queryTodayNormalFundRequest,
        &Dazaza_MsgType::queryTodayNormalFundResponse,
        &Dazaza_MsgType::queryHistoryNormalFundRequest,
        &Dazaza_MsgType::queryHistoryNormalFundResponse,
        &Dazaza_MsgType::QueryFundRealRequest,
        &Dazaza_MsgType::QueryFundRealResponse,
        &Dazaza_MsgType::AddSelfSelectSecurityRequest,
        &Dazaza_MsgType::AddSelfSelectSecurityResponse,
        &Dazaza_MsgType::DeleteSelfSelectSecurityRequest,
        &Dazaza_MsgType::DeleteSelfSelectSecurityResponse,
        &Dazaza_MsgType::QuerySelfSelectSecurityRequest,
        &Dazaza_MsgType::QuerySelfSelectSecurityResponse,
        &Dazaza_MsgType::ModifySelfSelectSecurityRequest,
        &Dazaza_MsgType::ModifySelfSelectSecurityResponse,
        &Dazaza_MsgType::netAssetTrendQueryRequest,
        &Dazaza_MsgType::ReduceInfoQueryRequest,
        &Dazaza_MsgType::ReduceInfoQueryResponse,
        &Dazaza_MsgType::PanfenFlowImportRequest,
        &Dazaza_MsgType::PanfenFlowImportResponse,
        &Dazaza_MsgType::QueryPanfenFlowRequest,
        &Dazaza_MsgType::QueryPanfenFlowResponse,
        &Dazaza_MsgType::gzCalculateRequest,
        &Dazaza_MsgType::gzCalculateResponse,
        &Dazaza_MsgType::getCalculationStatusRequest,
        &Dazaza_MsgType::getCalculationStatusResponse,
        &Dazaza_MsgType::queryHistoryProfitRequest,
        &Dazaza_MsgType::queryHistoryProfitResponse,
        &Dazaza_MsgType::compactExtendRequest,
        &Dazaza_MsgType::compactExtendResponse,
        &Dazaza_MsgType::compactExtendStatusRequest,
        &Dazaza_MsgType::compactExtendStatusResponse,
        &Dazaza_MsgType::CreateInstanceRequest,
        &Dazaza_MsgType::CreateInstanceResponse,
        &Dazaza_MsgType::QueryInstRequest,
        &Dazaza_MsgType::QueryInstResponse,
        &Dazaza_MsgType::InstanceStateChangedReport,
        &Dazaza_MsgType::QueryInstProgressRequest,
        &Dazaza_MsgType::QueryInstProgressResponse,
        &Dazaza_MsgType::NewOrderOnEtfInstRequest,
        &Dazaza_MsgType::NewOrderOnEtfInstResponse,
        &Dazaza_MsgType::EtfInstLogPush,
        &Dazaza_MsgType::QueryOnEtfInstRequest,
        &Dazaza_MsgType::QueryOnEtfInstResponse,
        &Dazaza_MsgType::StopOnEtfInstRequest,
        &Dazaza_MsgType::StopOnEtfInstResponse,
        &Dazaza_MsgType::MessageCenterPushMsg,
        &Dazaza_MsgType::queryFundRequest,
        &Dazaza_MsgType::queryFundResponse,
        &Dazaza_MsgType::newStockMaxAmountRequest,
        &Dazaza_MsgType::newStockMaxAmountResponse,
        &Dazaza_MsgType::newStockBasicInfoRequest,
        &Dazaza_MsgType::newStockBasicInfoResponse,
        &Dazaza_MsgType::newStockSubRecordRequest,
        &Dazaza_MsgType::newStockSubRecordResponse,
        &Dazaza_MsgType::securityMaxBuyQueryRequest,
        &Dazaza_MsgType::securityMaxBuyQueryResponse,
        &Dazaza_MsgType::QueryCrdtEnslosecuRequest,
        &Dazaza_MsgType::QueryCrdtEnslosecuResponse,
        &Dazaza_MsgType::QuerySecurityCashcompactRequest,
        &Dazaza_MsgType::QuerySecurityCashcompactResponse,
        &Dazaza_MsgType::RefLentrustQueryRequest,
        &Dazaza_MsgType::RefLentrustQueryResponse,
        &Dazaza_MsgType::BorrowNecNumQueryRequest,
        &Dazaza_MsgType::BorrowNecNumQueryResponse,
        &Dazaza_MsgType::QueryHisSecurityCashcompactRequest,
        &Dazaza_MsgType::QueryHisSecurityCashcompactResponse,
        &Dazaza_MsgType::MarginCompactIDSRequest,
        &Dazaza_MsgType::MarginCompactIDSResponse,
        &Dazaza_MsgType::queryAssetRequest,
        &Dazaza_MsgType::queryAssetResponse,
        &Dazaza_MsgType::RefinanceEntrustRequest,
        &Dazaza_MsgType::RefinanceEntrustResponse,
        &Dazaza_MsgType::RefinanceWithdrawRequest,
        &Dazaza_MsgType::RefinanceWithdrawResponse,
        &Dazaza_MsgType::ReFinanceEntrustQueryRequest,
        &Dazaza_MsgType::ReFinanceEntrustQueryResponse,
        &Dazaza_MsgType::ReFinanceDealQueryRequest,
        &Dazaza_MsgType::ReFinanceDealQueryResponse,
        &Dazaza_MsgType::ResEntrustRequest,
        &Dazaza_MsgType::ResEntrustResponse,
        &Dazaza_MsgType::ResWithdrawRequest,
        &Dazaza_MsgType::ResWithdrawResponse,
        &Dazaza_MsgType::ResEntrustQueryRequest,
        &Dazaza_MsgType::ResEntrustQueryQueryResponse,
        &Dazaza_MsgType::SecurityRateQueryRequest,
        &Dazaza_MsgType::SecurityRateQueryResponse,
        &Dazaza_MsgType::BorrowNecAssetQueryRequest,
        &Dazaza_MsgType::BorrowNecAssetQueryResponse,
        &Dazaza_MsgType::RefinanceWithdrawAndReportRequest,
        &Dazaza_MsgType::RefinanceWithdrawAndReportResponse,
        &Dazaza_MsgType::RefinanceRejectMatchRequest,
        &Dazaza_MsgType::RefinanceRejectMatchResponse,
        &Dazaza_MsgType::SLCompactQueryByPageRequest,
        &Dazaza_MsgType::SLCompactQueryByPageResponse,
        &Dazaza_MsgType::RefinanceExhibitOrFinishedApplyRequest,
        &Dazaza_MsgType::RefinanceExhibitOrFinishedApplyResponse,
        &Dazaza_MsgType::CombiSecurityQueryRequest,
        &Dazaza_MsgType::CombiSecurityQueryResponse,
        &Dazaza_MsgType::QueryUnReturnAmountRequest,
        &Dazaza_MsgType::QueryUnReturnAmountResponse,
        &Dazaza_MsgType::QueryEnableAmountRequest,
        &Dazaza_MsgType::QueryEnableAmountResponse,
        &Dazaza_MsgType::getCustAgrtProdRequest,
        &Dazaza_MsgType::getCustAgrtProdResponse,
        &Dazaza_MsgType::batchSignProdRequest,
        &Dazaza_MsgType::batchSignProdResponse,
        &Dazaza_MsgType::collateralAmountRequest,
        &Dazaza_MsgType::collateralAmountResponse,
        &Dazaza_MsgType::CouponContractQueryRequest,
        &Dazaza_MsgType::CouponContractQueryResponse,
        &Dazaza_MsgType::MainBoardRateQueryRequest,
        &Dazaza_MsgType::MainBoardRateQueryResponse,
        &Dazaza_MsgType::CoverStockQueryRequest,
        &Dazaza_MsgType::CoverStockQueryResponse,
        &Dazaza_MsgType::focusFundQueryRequest,
        &Dazaza_MsgType::focusFundQueryResponse,
        &Dazaza_MsgType::fastFundQueryRequest,
        &Dazaza_MsgType::fastFundQueryResponse,
        &Dazaza_MsgType::fundQueryRequest,
        &Dazaza_MsgType::fundQueryResponse,
        &Dazaza_MsgType::ExhibitOrFinishedOrderCancelRequest,
        &Dazaza_MsgType::ExhibitOrFinishedOrderCancelResponse,
        &Dazaza_MsgType::AgreementRepurchaseRequest,
        &Dazaza_MsgType::AgreementRepurchaseResponse,
        &Dazaza_MsgType::RoadRepurchaseRequest,
        &Dazaza_MsgType::RoadRepurchaseResponse,
        &Dazaza_MsgType::getExhibitRecommendDateRequest,
        &Dazaza_MsgType::getExhibitRecommendDateResponse,
        &Dazaza_MsgType::queryDuvOrdersByExternIdRequest,
        &Dazaza_MsgType::queryDuvOrdersByExternIdResponse,
        &Dazaza_MsgType::getDUVSysParamsRequest,
        &Dazaza_MsgType::getDUVSysParamsResponse,
        &Dazaza_MsgType::DuvOptionalSymbolListPushMsg,
        &Dazaza_MsgType::SFLCompactApplyCancelRequest,
        &Dazaza_MsgType::SFLCompactApplyCancelResponse,
        &Dazaza_MsgType::SFLCompactApplyQueryByPageRequest,
        &Dazaza_MsgType::SFLCompactApplyQueryByPageResponse,
        &Dazaza_MsgType::SFLExhibitOrFinishedApplyRequest,
        &Dazaza_MsgType::SFLExhibitOrFinishedApplyResponse,
        &Dazaza_MsgType::queryHistoryAssetDeliveryRequest,
        &Dazaza_MsgType::queryHistoryAssetDeliveryResponse,
        &Dazaza_MsgType::transferApplyRequest,
        &Dazaza_MsgType::transferApplyResponse,
        &Dazaza_MsgType::transferApplyPageQueryRequest,
        &Dazaza_MsgType::transferApplyPageQueryResponse,
        &Dazaza_MsgType::cancelTransferApplyRequest,
        &Dazaza_MsgType::cancelTransferApplyResponse,
        &Dazaza_MsgType::AuthQuotaUpdataRequest,
        &Dazaza_MsgType::AuthQuotaUpdataResponse,
        &Dazaza_MsgType::queryMiniTermApplyRateRequest,
        &Dazaza_MsgType::queryMiniTermApplyRateResponse,
        &Dazaza_MsgType::QueryHistSPLProvideContractRequest,
        &Dazaza_MsgType::QueryHistSPLProvideContractResponse,
        &Dazaza_MsgType::compactExhibitFeeQueryRequest,
        &Dazaza_MsgType::compactExhibitFeeQueryResponse,
        &Dazaza_MsgType::queryUserTransferStrategyRequest,
        &Dazaza_MsgType::queryUserTransferStrategyResponse,
        &Dazaza_MsgType::alterUserTransferStrategyRequest,
        &Dazaza_MsgType::alterUserTransferStrategyResponse,
        &Dazaza_MsgType::queryUserPlacesFundRequest,
        &Dazaza_MsgType::queryUserPlacesFundResponse,
        &Dazaza_MsgType::transferUserPlacesFundRequest,
        &Dazaza_MsgType::transferUserPlacesFundResponse,
        &Dazaza_MsgType::queryUserPlacesFundDetailRequest,
        &Dazaza_MsgType::queryrUserPlacesFundDetailResponse,
        &Dazaza_MsgType::queryLoanInvitationRequest,
        &Dazaza_MsgType::queryLoanInvitationResponse,
        &Dazaza_MsgType::acceptAndEditLoanInvitationRequest,
        &Dazaza_MsgType::acceptAndEditLoanInvitationResponse,
        &Dazaza_MsgType::rejectLoanInvitationRequest,
        &Dazaza_MsgType::rejectLoanInvitationResponse,
        &Dazaza_MsgType::BjBidIssueStockMaxSubAmountRequest,
        &Dazaza_MsgType::BjBidIssueStockMaxSubAmountResponse,
        &Dazaza_MsgType::securityCompactMultiExhibitRequest,
        &Dazaza_MsgType::securityCompactMultiExhibitResponse,
        &Dazaza_MsgType::LendPositionQueryRequest,
        &Dazaza_MsgType::LendPositionQueryResponse,
        &Dazaza_MsgType::bondConfirmExecNoQueryRequest,
        &Dazaza_MsgType::bondConfirmExecNoQueryResponse,
        &Dazaza_MsgType::queryQuestionnaireInfoRequest,
        &Dazaza_MsgType::queryQuestionnaireInfoResponse,
        &Dazaza_MsgType::fillQuestionnaireResultRequest,
        &Dazaza_MsgType::fillQuestionnaireResultResponse,
        &Dazaza_MsgType::checkMarginAccountLaundryRequest,
        &Dazaza_MsgType::checkMarginAccountLaundryResponse,
        &Dazaza_MsgType::duvRecommendQuotationRequest,
        &Dazaza_MsgType::duvRecommendQuotationResponse,
        &Dazaza_MsgType::HKPriceUnitRequest,
        &Dazaza_MsgType::HKPriceUnitResponse,
        &Dazaza_MsgType::LongTermSecondConfirmRequest,
        &Dazaza_MsgType::LongTermSecondConfirmResponse,
        &Dazaza_MsgType::LongTermQueryDealByEntrustNoRequest,
        &Dazaza_MsgType::LongTermQueryDealByEntrustNoResponse,
        &Dazaza_MsgType::QueryBulkTradableCashReqeust,
        &Dazaza_MsgType::QueryBulkTradableCashResponse,
        &Dazaza_MsgType::QueryBulkTradableQtyReqeust,
        &Dazaza_MsgType::QueryBulkTradableQtyResponse,
        &Dazaza_MsgType::queryFinishAheadInterestsRequset,
        &Dazaza_MsgType::queryFinishAheadInterestsResponse,
        &Dazaza_MsgType::duvRecommendSymbolRequest,
        &Dazaza_MsgType::duvRecommendSymbolResponse,
        &Dazaza_MsgType::CreateDuvConditionalOrderRequest,
        &Dazaza_MsgType::CreateDuvConditionalOrderResponse,
        &Dazaza_MsgType::StopDuvConditionalOrderRequest,
        &Dazaza_MsgType::StopDuvConditionalOrderResponse,
        &Dazaza_MsgType::AlterDuvConditionalOrderRequest,
        &Dazaza_MsgType::AlterDuvConditionalOrderResponse,
        &Dazaza_MsgType::DeleteDuvConditionalOrderRequest,
        &Dazaza_MsgType::DeleteDuvConditionalOrderResponse,
        &Dazaza_MsgType::QueryDuvConditionalInstRequest,
        &Dazaza_MsgType::QueryDuvConditionalInstResponse,
        &Dazaza_MsgType::QueryDuvHistConditionalInstRequest,
        &Dazaza_MsgType::QueryDuvHistConditionalInstResponse,
        &Dazaza_MsgType::QueryDuvConditionalLogRequest,
        &Dazaza_MsgType::QueryDuvConditionalLogResponse,
        &Dazaza_MsgType::QueryDuvCondOrdersRequest,
        &Dazaza_MsgType::QueryDuvCondOrdersResponse,
        &Dazaza_MsgType::QueryDuvHistCondOrdersRequest,
        &Dazaza_MsgType::QueryDuvHistCondOrdersResponse,
        &Dazaza_MsgType::AlterCounterRiskConfigInfoRequest,
        &Dazaza_MsgType::AlterCounterRiskConfigInfoResponse,
        &Dazaza_MsgType::QueryCounterRiskConfigInfoRequest,
        &Dazaza_MsgType::QueryCounterRiskConfigInfoResponse,
        &Dazaza_MsgType::DeleteCounterRiskConfigInfoRequest,
        &Dazaza_MsgType::DeleteCounterRiskConfigInfoResponse,
        &Dazaza_MsgType::queryInterestCardInfoRequest,
        &Dazaza_MsgType::queryInterestCardInfoResponse,
        &Dazaza_MsgType::useInterestCardInfoRequest,
        &Dazaza_MsgType::useInterestCardInfoResponse,
        &Dazaza_MsgType::queryContractInterestTotalAmountRequest,
        &Dazaza_MsgType::queryContractInterestTotalAmountResponse,
        &Dazaza_MsgType::queryCardUsedFlowRequest,
        &Dazaza_MsgType::queryCardUsedFlowResponse,
        &Dazaza_MsgType::DuvConditionalOrderPushMsg,
        &Dazaza_MsgType::QueryOrderIDSReqeust,
        &Dazaza_MsgType::QueryOrderIDSResponse,
        &Dazaza_MsgType::QueryBatchCancelIDSReqeust,
        &Dazaza_MsgType::QueryBatchCancelIDSResponse,
        &Dazaza_MsgType::QueryNoCurDayUnreturnDetailRequest,
        &Dazaza_MsgType::QueryNoCurDayUnreturnDetailResponse,
        &Dazaza_MsgType::QueryNoCurDayUnreturnGatherRequest,
        &Dazaza_MsgType::QueryNoCurDayUnreturnGatherResponse,
        &Dazaza_MsgType::QueryPositionIDSReqeust,
        &Dazaza_MsgType::QueryPositionIDSResponse,
        &Dazaza_MsgType::QueryBulkFastMarginSeatRequest,
        &Dazaza_MsgType::QueryBulkFastMarginSeatResponse,
        &Dazaza_MsgType::QuerySubcribeEmailRequest,
        &Dazaza_MsgType::QuerySubcribeEmailResponse,
        &Dazaza_MsgType::AddSubcribeEmailRequest,
        &Dazaza_MsgType::AddSubcribeEmailResponse,
        &Dazaza_MsgType::CancelSubcribeEmailRequest,
        &Dazaza_MsgType::CancelSubcribeEmailResponse,
        &Dazaza_MsgType::CreditSameNameTransferRequest,
        &Dazaza_MsgType::CreditSameNameTransferResponse
    };

    classes.push_back({"Dazaza_Fields", {}, {}, {}, {}});

    classes.push_back({"Dazaza_Fields::agreement", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::agreement::agreementCode,
        &Dazaza_Fields::agreement::agreementName,
        &Dazaza_Fields::agreement::agreementType,
        &Dazaza_Fields::agreement::bizCode,
        &Dazaza_Fields::agreement::channel,
        &Dazaza_Fields::agreement::checkResult,
        &Dazaza_Fields::agreement::classify,
        &Dazaza_Fields::agreement::customerNumber,
        &Dazaza_Fields::agreement::customerType,
        &Dazaza_Fields::agreement::md5File,
        &Dazaza_Fields::agreement::needSign,
        &Dazaza_Fields::agreement::opStation,
        &Dazaza_Fields::agreement::protocolName,
        &Dazaza_Fields::agreement::protocolNo,
        &Dazaza_Fields::agreement::protocolUrl,
        &Dazaza_Fields::agreement::requestid,
        &Dazaza_Fields::agreement::serialNo,
        &Dazaza_Fields::agreement::sharesType,
        &Dazaza_Fields::agreement::singedVersion,
        &Dazaza_Fields::agreement::urlPdf,
        &Dazaza_Fields::agreement::version
    };

    classes.push_back({"Dazaza_Fields::AnnualReport", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::AnnualReport::CommunicateTimes,
        &Dazaza_Fields::AnnualReport::EarlistCommuTime,
        &Dazaza_Fields::AnnualReport::EarlistOnlineTime,
        &Dazaza_Fields::AnnualReport::GroupNum,
        &Dazaza_Fields::AnnualReport::LatestCommuTime,
        &Dazaza_Fields::AnnualReport::LatestOnlineTime,
        &Dazaza_Fields::AnnualReport::LoginTimes,
        &Dazaza_Fields::AnnualReport::NewProdsNum,
        &Dazaza_Fields::AnnualReport::NewUsersNum,
        &Dazaza_Fields::AnnualReport::OpenDate,
        &Dazaza_Fields::AnnualReport::OrganCode,
        &Dazaza_Fields::AnnualReport::OrganName,
        &Dazaza_Fields::AnnualReport::ProdsUsedFreq,
        &Dazaza_Fields::AnnualReport::ProdsUsedNum,
        &Dazaza_Fields::AnnualReport::UpdateTimes,
        &Dazaza_Fields::AnnualReport::UserLabel,
        &Dazaza_Fields::AnnualReport::UserLabelImage,
        &Dazaza_Fields::AnnualReport::UserLabelImageDistUrl,
        &Dazaza_Fields::AnnualReport::UserLabelImageUrl,
        &Dazaza_Fields::AnnualReport::UserLabelType,
        &Dazaza_Fields::AnnualReport::UserName
    };

    classes.push_back({"Dazaza_Fields::AppraisementCalculate", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::AppraisementCalculate::IsIncludeCancel,
        &Dazaza_Fields::AppraisementCalculate::IsIncludeDischarge,
        &Dazaza_Fields::AppraisementCalculate::OccurredDate,
        &Dazaza_Fields::AppraisementCalculate::ProductRecord,
        &Dazaza_Fields::AppraisementCalculate::Status
    };

    classes.push_back({"Dazaza_Fields::AppraisementInfo", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::AppraisementInfo::benefitCurYear,
        &Dazaza_Fields::AppraisementInfo::BenefitRate,
        &Dazaza_Fields::AppraisementInfo::benefitTotal,
        &Dazaza_Fields::AppraisementInfo::BPFCostMoneyF,
        &Dazaza_Fields::AppraisementInfo::CostMoneyB,
        &Dazaza_Fields::AppraisementInfo::CurCostAmoutCNY,
        &Dazaza_Fields::AppraisementInfo::CurCostAmoutRate,
        &Dazaza_Fields::AppraisementInfo::Currency,
        &Dazaza_Fields::AppraisementInfo::CurrentYearFloatingProfit,
        &Dazaza_Fields::AppraisementInfo::dFactDate,
        &Dazaza_Fields::AppraisementInfo::FloatingProfit,
        &Dazaza_Fields::AppraisementInfo::HoldingQty,
        &Dazaza_Fields::AppraisementInfo::MKTValueB,
        &Dazaza_Fields::AppraisementInfo::MKTValueF,
        &Dazaza_Fields::AppraisementInfo::NFPCostPrice,
        &Dazaza_Fields::AppraisementInfo::NPFCostMoneyB,
        &Dazaza_Fields::AppraisementInfo::positionDirection,
        &Dazaza_Fields::AppraisementInfo::PositionType,
        &Dazaza_Fields::AppraisementInfo::Price,
        &Dazaza_Fields::AppraisementInfo::ProductRecord,
        &Dazaza_Fields::AppraisementInfo::SecurityCode,
        &Dazaza_Fields::AppraisementInfo::SecurityExchange,
        &Dazaza_Fields::AppraisementInfo::SecurityName,
        &Dazaza_Fields::AppraisementInfo::SecurityType,
        &Dazaza_Fields::AppraisementInfo::sumBenefit,
        &Dazaza_Fields::AppraisementInfo::sumBenifitCurYear
    };

    classes.push_back({"Dazaza_Fields::AssetDeliver", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::AssetDeliver::BusinessBalance,
        &Dazaza_Fields::AssetDeliver::BusinessFlag,
        &Dazaza_Fields::AssetDeliver::BusinessName,
        &Dazaza_Fields::AssetDeliver::BusinessPrice,
        &Dazaza_Fields::AssetDeliver::BusinessTime,
        &Dazaza_Fields::AssetDeliver::clearBalance,
        &Dazaza_Fields::AssetDeliver::Commission,
        &Dazaza_Fields::AssetDeliver::EntrustBs,
        &Dazaza_Fields::AssetDeliver::EstimateRate,
        &Dazaza_Fields::AssetDeliver::fund_enable_date,
        &Dazaza_Fields::AssetDeliver::fund_fetch_date,
        &Dazaza_Fields::AssetDeliver::fund_used_days,
        &Dazaza_Fields::AssetDeliver::FundAccount,
        &Dazaza_Fields::AssetDeliver::InitDate,
        &Dazaza_Fields::AssetDeliver::interest_period,
        &Dazaza_Fields::AssetDeliver::moneyType,
        &Dazaza_Fields::AssetDeliver::OccurAmount,
        &Dazaza_Fields::AssetDeliver::OccurBalance,
        &Dazaza_Fields::AssetDeliver::position_str,
        &Dazaza_Fields::AssetDeliver::PostBalance,
        &Dazaza_Fields::AssetDeliver::remark,
        &Dazaza_Fields::AssetDeliver::StampTax,
        &Dazaza_Fields::AssetDeliver::StockAccount,
        &Dazaza_Fields::AssetDeliver::StockName,
        &Dazaza_Fields::AssetDeliver::TransferFees
    };

    classes.push_back({"Dazaza_Fields::AssetView", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::AssetView::alpha,
        &Dazaza_Fields::AssetView::astatat,
        &Dazaza_Fields::AssetView::bankIn,
        &Dazaza_Fields::AssetView::bankOut,
        &Dazaza_Fields::AssetView::benchmarkCode,
        &Dazaza_Fields::AssetView::benchmarkReturnRate,
        &Dazaza_Fields::AssetView::beta,
        &Dazaza_Fields::AssetView::bondBalance,
        &Dazaza_Fields::AssetView::capitalGains,
        &Dazaza_Fields::AssetView::contribution,
        &Dazaza_Fields::AssetView::correlationCoefficient,
        &Dazaza_Fields::AssetView::dailyDeviation,
        &Dazaza_Fields::AssetView::DataType,
        &Dazaza_Fields::AssetView::date,
        &Dazaza_Fields::AssetView::dwjz,
        &Dazaza_Fields::AssetView::endBalance,
        &Dazaza_Fields::AssetView::exchangepl,
        &Dazaza_Fields::AssetView::foundationBalance,
        &Dazaza_Fields::AssetView::fundCodes,
        &Dazaza_Fields::AssetView::ggqqfz,
        &Dazaza_Fields::AssetView::ggqqzc,
        &Dazaza_Fields::AssetView::gjszc,
        &Dazaza_Fields::AssetView::gpzc,
        &Dazaza_Fields::AssetView::industryCode,
        &Dazaza_Fields::AssetView::industryStdCode,
        &Dazaza_Fields::AssetView::industryStdLevel,
        &Dazaza_Fields::AssetView::interest,
        &Dazaza_Fields::AssetView::jensenRatio,
        &Dazaza_Fields::AssetView::jjzc,
        &Dazaza_Fields::AssetView::lczc,
        &Dazaza_Fields::AssetView::maxDrawdown,
        &Dazaza_Fields::AssetView::maxGZ,
        &Dazaza_Fields::AssetView::maxReturnRate,
        &Dazaza_Fields::AssetView::minGZ,
        &Dazaza_Fields::AssetView::optionBalance,
        &Dazaza_Fields::AssetView::orgCode,
        &Dazaza_Fields::AssetView::otherBalance,
        &Dazaza_Fields::AssetView::periodDeviation,
        &Dazaza_Fields::AssetView::portfolioId,
        &Dazaza_Fields::AssetView::portfolioName,
        &Dazaza_Fields::AssetView::profitAndLoss,
        &Dazaza_Fields::AssetView::qhfz,
        &Dazaza_Fields::AssetView::qhzc,
        &Dazaza_Fields::AssetView::qtzc,
        &Dazaza_Fields::AssetView::queryType,
        &Dazaza_Fields::AssetView::qzzc,
        &Dazaza_Fields::AssetView::relativeReturn,
        &Dazaza_Fields::AssetView::reportName,
        &Dazaza_Fields::AssetView::returnRate,
        &Dazaza_Fields::AssetView::rqfzsz,
        &Dazaza_Fields::AssetView::rtTime,
        &Dazaza_Fields::AssetView::rzfzsz,
        &Dazaza_Fields::AssetView::sharpeRatio,
        &Dazaza_Fields::AssetView::spqqfz,
        &Dazaza_Fields::AssetView::spqqzc,
        &Dazaza_Fields::AssetView::sszb,
        &Dazaza_Fields::AssetView::stockBalance,
        &Dazaza_Fields::AssetView::trackingError,
        &Dazaza_Fields::AssetView::treynorRatio,
        &Dazaza_Fields::AssetView::zcjz,
        &Dazaza_Fields::AssetView::zfPercent,
        &Dazaza_Fields::AssetView::zqzc
    };

    classes.push_back({"Dazaza_Fields::AutoPlan", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::AutoPlan::autoPlanID,
        &Dazaza_Fields::AutoPlan::beginDate,
        &Dazaza_Fields::AutoPlan::CreatedDate,
        &Dazaza_Fields::AutoPlan::endDate,
        &Dazaza_Fields::AutoPlan::expectedUser,
        &Dazaza_Fields::AutoPlan::ModifiedDate,
        &Dazaza_Fields::AutoPlan::paramFormat,
        &Dazaza_Fields::AutoPlan::planOtherParam,
        &Dazaza_Fields::AutoPlan::priceAdjust,
        &Dazaza_Fields::AutoPlan::priceFixed,
        &Dazaza_Fields::AutoPlan::priceModel,
        &Dazaza_Fields::AutoPlan::priceProportion,
        &Dazaza_Fields::AutoPlan::remark,
        &Dazaza_Fields::AutoPlan::subType,
        &Dazaza_Fields::AutoPlan::templateCode,
        &Dazaza_Fields::AutoPlan::templateName,
        &Dazaza_Fields::AutoPlan::templateType,
        &Dazaza_Fields::AutoPlan::totalQty
    };

    classes.push_back({"Dazaza_Fields::AWSRela", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::AWSRela::AccessKeyId,
        &Dazaza_Fields::AWSRela::AccessKeySecret,
        &Dazaza_Fields::AWSRela::DurationSeconds,
        &Dazaza_Fields::AWSRela::Token,
        &Dazaza_Fields::AWSRela::UserName
    };

    classes.push_back({"Dazaza_Fields::BackendMemoryQuery", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::BackendMemoryQuery::fieldValue,
        &Dazaza_Fields::BackendMemoryQuery::msgType
    };

    classes.push_back({"Dazaza_Fields::BondRepo", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::BondRepo::fundAvailableDate,
        &Dazaza_Fields::BondRepo::fundFetchDate,
        &Dazaza_Fields::BondRepo::interestDayCount,
        &Dazaza_Fields::BondRepo::queryDateTime
    };

    classes.push_back({"Dazaza_Fields::BusiMsgCenter", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::BusiMsgCenter::MusicSwitch,
        &Dazaza_Fields::BusiMsgCenter::PopSwitch,
        &Dazaza_Fields::BusiMsgCenter::ReadStatus,
        &Dazaza_Fields::BusiMsgCenter::RemindSwitch,
        &Dazaza_Fields::BusiMsgCenter::RollSwitch,
        &Dazaza_Fields::BusiMsgCenter::SaveDB,
        &Dazaza_Fields::BusiMsgCenter::ServerMsgId
    };

    classes.push_back({"Dazaza_Fields::Client", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::Client::PluginIDDst,
        &Dazaza_Fields::Client::PluginIDSrc,
        &Dazaza_Fields::Client::PluginInstIDDst,
        &Dazaza_Fields::Client::PluginInstIDSrc
    };

    classes.push_back({"Dazaza_Fields::ClientPatch", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::ClientPatch::ExcludeUpdated,
        &Dazaza_Fields::ClientPatch::PatchId,
        &Dazaza_Fields::ClientPatch::PatchStatus,
        &Dazaza_Fields::ClientPatch::PatchUrl,
        &Dazaza_Fields::ClientPatch::Remark
    };

    classes.push_back({"Dazaza_Fields::CubeBookkeepTrade", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::CubeBookkeepTrade::AccruedInterestAmt,
        &Dazaza_Fields::CubeBookkeepTrade::AccruedInterestTotalAmt,
        &Dazaza_Fields::CubeBookkeepTrade::CashHoldingDays,
        &Dazaza_Fields::CubeBookkeepTrade::CategoryType,
        &Dazaza_Fields::CubeBookkeepTrade::ClearingMethod,
        &Dazaza_Fields::CubeBookkeepTrade::ConfirmOrderQty,
        &Dazaza_Fields::CubeBookkeepTrade::ConfirmSettlCurAmt,
        &Dazaza_Fields::CubeBookkeepTrade::ConfirmTradeCashAmt,
        &Dazaza_Fields::CubeBookkeepTrade::DeliveryType,
        &Dazaza_Fields::CubeBookkeepTrade::DeliveryType2,
        &Dazaza_Fields::CubeBookkeepTrade::DirtyPrice,
        &Dazaza_Fields::CubeBookkeepTrade::ExpireDate,
        &Dazaza_Fields::CubeBookkeepTrade::GrossTradeAmt,
        &Dazaza_Fields::CubeBookkeepTrade::MarketIndicator,
        &Dazaza_Fields::CubeBookkeepTrade::MaturityYield,
        &Dazaza_Fields::CubeBookkeepTrade::NoUnderlyings,
        &Dazaza_Fields::CubeBookkeepTrade::NoUnderlyingStips,
        &Dazaza_Fields::CubeBookkeepTrade::Operator,
        &Dazaza_Fields::CubeBookkeepTrade::QuoteTransType,
        &Dazaza_Fields::CubeBookkeepTrade::QuoteType,
        &Dazaza_Fields::CubeBookkeepTrade::ResponseStatus,
        &Dazaza_Fields::CubeBookkeepTrade::SettlCurAmt,
        &Dazaza_Fields::CubeBookkeepTrade::SettlCurrency,
        &Dazaza_Fields::CubeBookkeepTrade::SettlDate,
        &Dazaza_Fields::CubeBookkeepTrade::SettlStatus,
        &Dazaza_Fields::CubeBookkeepTrade::SettlType,
        &Dazaza_Fields::CubeBookkeepTrade::TradeCashAmt,
        &Dazaza_Fields::CubeBookkeepTrade::TradeLimitDays,
        &Dazaza_Fields::CubeBookkeepTrade::TradeQty,
        &Dazaza_Fields::CubeBookkeepTrade::TradeTime,
        &Dazaza_Fields::CubeBookkeepTrade::UnderlyingQty,
        &Dazaza_Fields::CubeBookkeepTrade::UnderlyingSecurityID,
        &Dazaza_Fields::CubeBookkeepTrade::UnderlyingStipType,
        &Dazaza_Fields::CubeBookkeepTrade::UnderlyingStipValue,
        &Dazaza_Fields::CubeBookkeepTrade::UnderlyingSymbol
    };

    classes.push_back({"Dazaza_Fields::CubeMMTrade", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::CubeMMTrade::ExecType,
        &Dazaza_Fields::CubeMMTrade::freezedCash,
        &Dazaza_Fields::CubeMMTrade::FreezedQty,
        &Dazaza_Fields::CubeMMTrade::OrdStatus,
        &Dazaza_Fields::CubeMMTrade::ResponseAllocInd,
        &Dazaza_Fields::CubeMMTrade::ResponseBondCategory,
        &Dazaza_Fields::CubeMMTrade::ResponseClearingMethod,
        &Dazaza_Fields::CubeMMTrade::ResponseClOrdID,
        &Dazaza_Fields::CubeMMTrade::ResponseDeliveryType,
        &Dazaza_Fields::CubeMMTrade::ResponseDirection,
        &Dazaza_Fields::CubeMMTrade::ResponseError,
        &Dazaza_Fields::CubeMMTrade::ResponseExecID,
        &Dazaza_Fields::CubeMMTrade::ResponseNoPartyIDs,
        &Dazaza_Fields::CubeMMTrade::ResponseNoPartySubIDs,
        &Dazaza_Fields::CubeMMTrade::ResponseNoQuoteReqID,
        &Dazaza_Fields::CubeMMTrade::ResponseNoRelatedSym,
        &Dazaza_Fields::CubeMMTrade::ResponseNoStipulations,
        &Dazaza_Fields::CubeMMTrade::ResponseOderStatus,
        &Dazaza_Fields::CubeMMTrade::ResponseOrderQty,
        &Dazaza_Fields::CubeMMTrade::ResponsePartyID,
        &Dazaza_Fields::CubeMMTrade::ResponsePartyName,
        &Dazaza_Fields::CubeMMTrade::ResponsePartyRole,
        &Dazaza_Fields::CubeMMTrade::ResponsePartySubID,
        &Dazaza_Fields::CubeMMTrade::ResponsePartySubIDType,
        &Dazaza_Fields::CubeMMTrade::ResponsePrice,
        &Dazaza_Fields::CubeMMTrade::ResponseQuoteID,
        &Dazaza_Fields::CubeMMTrade::ResponseQuoteReqID,
        &Dazaza_Fields::CubeMMTrade::ResponseQuoteStatus,
        &Dazaza_Fields::CubeMMTrade::ResponseRemainDate,
        &Dazaza_Fields::CubeMMTrade::ResponseSecurityID,
        &Dazaza_Fields::CubeMMTrade::ResponseSettlDate,
        &Dazaza_Fields::CubeMMTrade::ResponseSettlType,
        &Dazaza_Fields::CubeMMTrade::ResponseSide,
        &Dazaza_Fields::CubeMMTrade::ResponseSMaturityYield,
        &Dazaza_Fields::CubeMMTrade::ResponseSSettlType,
        &Dazaza_Fields::CubeMMTrade::ResponseSSide,
        &Dazaza_Fields::CubeMMTrade::ResponseSSymbol,
        &Dazaza_Fields::CubeMMTrade::ResponseStipulationType,
        &Dazaza_Fields::CubeMMTrade::ResponseStipulationValue,
        &Dazaza_Fields::CubeMMTrade::ResponseSTradeCashAmt,
        &Dazaza_Fields::CubeMMTrade::ResponseSymbol,
        &Dazaza_Fields::CubeMMTrade::Responsetext,
        &Dazaza_Fields::CubeMMTrade::ResponseTotalSize,
        &Dazaza_Fields::CubeMMTrade::ResponsetradeAmount,
        &Dazaza_Fields::CubeMMTrade::ResponsetradeCount,
        &Dazaza_Fields::CubeMMTrade::ResponseTradeNam,
        &Dazaza_Fields::CubeMMTrade::ResponseTradingStatisticGroupNumber,
        &Dazaza_Fields::CubeMMTrade::ResponseTradingStatisticType,
        &Dazaza_Fields::CubeMMTrade::ResponseTransactTime,
        &Dazaza_Fields::CubeMMTrade::ResponseValidUntilTime,
        &Dazaza_Fields::CubeMMTrade::ResponseYield,
        &Dazaza_Fields::CubeMMTrade::ResponseYieldType,
        &Dazaza_Fields::CubeMMTrade::SendAllocInd,
        &Dazaza_Fields::CubeMMTrade::SendClearingMethod,
        &Dazaza_Fields::CubeMMTrade::SendClOrdID,
        &Dazaza_Fields::CubeMMTrade::SendDeliveryType,
        &Dazaza_Fields::CubeMMTrade::SendDirection,
        &Dazaza_Fields::CubeMMTrade::SendFromDate,
        &Dazaza_Fields::CubeMMTrade::SendLoginUserID,
        &Dazaza_Fields::CubeMMTrade::SendMarketIndicator,
        &Dazaza_Fields::CubeMMTrade::SendNoPartyIDs,
        &Dazaza_Fields::CubeMMTrade::SendNoPartySubIDs,
        &Dazaza_Fields::CubeMMTrade::SendNoRelatedSym,
        &Dazaza_Fields::CubeMMTrade::SendOrderQty,
        &Dazaza_Fields::CubeMMTrade::SendOrderSource,
        &Dazaza_Fields::CubeMMTrade::SendPartyID,
        &Dazaza_Fields::CubeMMTrade::SendPartyRole,
        &Dazaza_Fields::CubeMMTrade::SendPartySubID,
        &Dazaza_Fields::CubeMMTrade::SendPartySubIDType,
        &Dazaza_Fields::CubeMMTrade::SendPrincipal,
        &Dazaza_Fields::CubeMMTrade::SendQuoteID,
        &Dazaza_Fields::CubeMMTrade::SendQuoteReqID,
        &Dazaza_Fields::CubeMMTrade::SendQuoteRespType,
        &Dazaza_Fields::CubeMMTrade::SendQuoteStatus,
        &Dazaza_Fields::CubeMMTrade::SendQuoteType,
        &Dazaza_Fields::CubeMMTrade::SendSettlType,
        &Dazaza_Fields::CubeMMTrade::SendSide,
        &Dazaza_Fields::CubeMMTrade::SendSubSystemID,
        &Dazaza_Fields::CubeMMTrade::SendSymbol,
        &Dazaza_Fields::CubeMMTrade::SendTradingAccount,
        &Dazaza_Fields::CubeMMTrade::SendTransactTime,
        &Dazaza_Fields::CubeMMTrade::SendValidSecurityID,
        &Dazaza_Fields::CubeMMTrade::SendValidUntilTime,
        &Dazaza_Fields::CubeMMTrade::SenEndDate,
        &Dazaza_Fields::CubeMMTrade::TradeName,
        &Dazaza_Fields::CubeMMTrade::TraderID,
        &Dazaza_Fields::CubeMMTrade::unFrozenCash
    };

    classes.push_back({"Dazaza_Fields::DataStatistic", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::DataStatistic::MaxPrice,
        &Dazaza_Fields::DataStatistic::MinPrice
    };

    classes.push_back({"Dazaza_Fields::EasyTrans", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::EasyTrans::amountCeiling,
        &Dazaza_Fields::EasyTrans::amountFloor,
        &Dazaza_Fields::EasyTrans::ast89DayPercent,
        &Dazaza_Fields::EasyTrans::BeginEnableQuota,
        &Dazaza_Fields::EasyTrans::BeginTotalCapital,
        &Dazaza_Fields::EasyTrans::BlockEnableQuota,
        &Dazaza_Fields::EasyTrans::BlockEnableQuotaUnRestricted,
        &Dazaza_Fields::EasyTrans::bonuRatio,
        &Dazaza_Fields::EasyTrans::businessClearBlance,
        &Dazaza_Fields::EasyTrans::cashDividRatio,
        &Dazaza_Fields::EasyTrans::converseRation,
        &Dazaza_Fields::EasyTrans::dailyMaxPrice,
        &Dazaza_Fields::EasyTrans::dailyMinPrice,
        &Dazaza_Fields::EasyTrans::dailyReverseAmount,
        &Dazaza_Fields::EasyTrans::dailyReverseBlance,
        &Dazaza_Fields::EasyTrans::dailyReverseClearBlance,
        &Dazaza_Fields::EasyTrans::dealSumPositionChgQty,
        &Dazaza_Fields::EasyTrans::disclosureReason,
        &Dazaza_Fields::EasyTrans::errorReson,
        &Dazaza_Fields::EasyTrans::First89BlockNatureAmount,
        &Dazaza_Fields::EasyTrans::First89NatureAmount,
        &Dazaza_Fields::EasyTrans::firstDate,
        &Dazaza_Fields::EasyTrans::firstRepurchaseDate,
        &Dazaza_Fields::EasyTrans::fundLowerLimit,
        &Dazaza_Fields::EasyTrans::fundTopLimit,
        &Dazaza_Fields::EasyTrans::latestGeneralCapital,
        &Dazaza_Fields::EasyTrans::MaxEnableQuota,
        &Dazaza_Fields::EasyTrans::maxEnableReduceAmount,
        &Dazaza_Fields::EasyTrans::maxPriceMonth,
        &Dazaza_Fields::EasyTrans::minPriceMonth,
        &Dazaza_Fields::EasyTrans::monthPercent,
        &Dazaza_Fields::EasyTrans::percentChange,
        &Dazaza_Fields::EasyTrans::PositionChgQty,
        &Dazaza_Fields::EasyTrans::quantityCeiling,
        &Dazaza_Fields::EasyTrans::quantityFloor,
        &Dazaza_Fields::EasyTrans::quantityLowerLimit,
        &Dazaza_Fields::EasyTrans::quantityTopLimit,
        &Dazaza_Fields::EasyTrans::queryType,
        &Dazaza_Fields::EasyTrans::remainPercent,
        &Dazaza_Fields::EasyTrans::repurchaseAmountCapital,
        &Dazaza_Fields::EasyTrans::reversePercent,
        &Dazaza_Fields::EasyTrans::systemOutDealQty,
        &Dazaza_Fields::EasyTrans::targetQty,
        &Dazaza_Fields::EasyTrans::TodayBulkSellTradeQty,
        &Dazaza_Fields::EasyTrans::totalAmountMonth,
        &Dazaza_Fields::EasyTrans::totalBalanceMonth,
        &Dazaza_Fields::EasyTrans::totalCapital
    };

    classes.push_back({"Dazaza_Fields::ETF", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::ETF::AllotMax,
        &Dazaza_Fields::ETF::autoPriceLevel,
        &Dazaza_Fields::ETF::CashBalance,
        &Dazaza_Fields::ETF::CashComponet,
        &Dazaza_Fields::ETF::claimRedeQty,
        &Dazaza_Fields::ETF::componentAmount,
        &Dazaza_Fields::ETF::componentExchangeSymbol,
        &Dazaza_Fields::ETF::componentSecurityExchange,
        &Dazaza_Fields::ETF::componentSecurityName,
        &Dazaza_Fields::ETF::currentQty,
        &Dazaza_Fields::ETF::discountRatio,
        &Dazaza_Fields::ETF::EtfCashReplaceCode,
        &Dazaza_Fields::ETF::etfChineseName,
        &Dazaza_Fields::ETF::etfCodeMeanType,
        &Dazaza_Fields::ETF::ETFCodeType,
        &Dazaza_Fields::ETF::ETFDstTabID,
        &Dazaza_Fields::ETF::EtfFundSecurity,
        &Dazaza_Fields::ETF::ETFHIsWithDeleteData,
        &Dazaza_Fields::ETF::ETFHOriginStatus,
        &Dazaza_Fields::ETF::EtfInstanceID,
        &Dazaza_Fields::ETF::EtfInstanceSide,
        &Dazaza_Fields::ETF::EtfInstanceStage,
        &Dazaza_Fields::ETF::EtfInstBuyAmount,
        &Dazaza_Fields::ETF::EtfInstBuyPrice,
        &Dazaza_Fields::ETF::EtfInstCancelRedoFlag,
        &Dazaza_Fields::ETF::EtfInstCashReplaceAmount,
        &Dazaza_Fields::ETF::EtfInstCashReplaceQty,
        &Dazaza_Fields::ETF::EtfInstCreateTime,
        &Dazaza_Fields::ETF::EtfInstEstimatedActualProfit,
        &Dazaza_Fields::ETF::EtfInstExecutionSpeed,
        &Dazaza_Fields::ETF::ETFInstIDEx,
        &Dazaza_Fields::ETF::EtfInstOrderUnit,
        &Dazaza_Fields::ETF::EtfInstRuntimeEventType,
        &Dazaza_Fields::ETF::EtfInstRuntimeReport,
        &Dazaza_Fields::ETF::EtfInstSellAmount,
        &Dazaza_Fields::ETF::EtfInstSellPrice,
        &Dazaza_Fields::ETF::EtfInstStatus,
        &Dazaza_Fields::ETF::EtfInstType,
        &Dazaza_Fields::ETF::ETFInstUnitEx,
        &Dazaza_Fields::ETF::EtfOfferBuyCashCode,
        &Dazaza_Fields::ETF::EtfOfferBuyCode,
        &Dazaza_Fields::ETF::etfPurchaseWay,
        &Dazaza_Fields::ETF::etfStatus,
        &Dazaza_Fields::ETF::ETFSymbol,
        &Dazaza_Fields::ETF::ETFTabID,
        &Dazaza_Fields::ETF::ETFTabName,
        &Dazaza_Fields::ETF::ETFUserDefinedName,
        &Dazaza_Fields::ETF::level1IntradayBoughtQty,
        &Dazaza_Fields::ETF::level1IntradaySoldQty,
        &Dazaza_Fields::ETF::marketValue,
        &Dazaza_Fields::ETF::MaxCashRatio,
        &Dazaza_Fields::ETF::Nav,
        &Dazaza_Fields::ETF::NavPercu,
        &Dazaza_Fields::ETF::PreTradingDay,
        &Dazaza_Fields::ETF::Publish,
        &Dazaza_Fields::ETF::PurchaseRedeemQuantity,
        &Dazaza_Fields::ETF::QuickPriceLevel,
        &Dazaza_Fields::ETF::RedeemMax,
        &Dazaza_Fields::ETF::replaceBalance,
        &Dazaza_Fields::ETF::replaceFlag,
        &Dazaza_Fields::ETF::replaceRatio,
        &Dazaza_Fields::ETF::ReportUnit,
        &Dazaza_Fields::ETF::ReptCashPer,
        &Dazaza_Fields::ETF::tradingPhaseCode,
        &Dazaza_Fields::ETF::UserReference1,
        &Dazaza_Fields::ETF::UserReference2,
        &Dazaza_Fields::ETF::UserReference3,
        &Dazaza_Fields::ETF::UserReference4,
        &Dazaza_Fields::ETF::UserReference5
    };

    classes.push_back({"Dazaza_Fields::ETFCalcFields", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::ETFCalcFields::Buy1MV,
        &Dazaza_Fields::ETFCalcFields::DOPV,
        &Dazaza_Fields::ETFCalcFields::DopvMV,
        &Dazaza_Fields::ETFCalcFields::DopvTime,
        &Dazaza_Fields::ETFCalcFields::fundBuy1MV,
        &Dazaza_Fields::ETFCalcFields::fundSell1MV,
        &Dazaza_Fields::ETFCalcFields::Sell1MV,
        &Dazaza_Fields::ETFCalcFields::Symbol
    };

    classes.push_back({"Dazaza_Fields::ExtType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::ExtType::OMS_TRADING_POSITION,
        &Dazaza_Fields::ExtType::PLATFORM_SUBSCRIBE_MESSAGE_TYPE,
        &Dazaza_Fields::ExtType::PLUGIN_QUANTINFO_MESSAGE_TYPE,
        &Dazaza_Fields::ExtType::PLUGIN_SAMPLE_MESSAGE_TYPE,
        &Dazaza_Fields::ExtType::PLUGIN_SOPHIST_MESSAGE_TYPE,
        &Dazaza_Fields::ExtType::UCT_SYSUSER_TRADINGPERM,
        &Dazaza_Fields::ExtType::UCT_TRADINGACCUONT
    };

    classes.push_back({"Dazaza_Fields::FastFocus", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::FastFocus::balance,
        &Dazaza_Fields::FastFocus::bankName,
        &Dazaza_Fields::FastFocus::beginBalance,
        &Dazaza_Fields::FastFocus::businessFlag,
        &Dazaza_Fields::FastFocus::currentBalance,
        &Dazaza_Fields::FastFocus::enableBalance,
        &Dazaza_Fields::FastFocus::fetchBalance,
        &Dazaza_Fields::FastFocus::frozenBalance,
        &Dazaza_Fields::FastFocus::fundAccount,
        &Dazaza_Fields::FastFocus::fundBalance,
        &Dazaza_Fields::FastFocus::initDate,
        &Dazaza_Fields::FastFocus::moneyType,
        &Dazaza_Fields::FastFocus::netAsset,
        &Dazaza_Fields::FastFocus::serialNo,
        &Dazaza_Fields::FastFocus::text,
        &Dazaza_Fields::FastFocus::tradeAccount,
        &Dazaza_Fields::FastFocus::transInFundAccount,
        &Dazaza_Fields::FastFocus::unfrozenBalance
    };

    classes.push_back({"Dazaza_Fields::Futures", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::Futures::bugratioByVolume,
        &Dazaza_Fields::Futures::buyratioByMoney,
        &Dazaza_Fields::Futures::ClosableQty,
        &Dazaza_Fields::Futures::ClosePosProfitDate,
        &Dazaza_Fields::Futures::ClosePosProfitTrade,
        &Dazaza_Fields::Futures::Commission,
        &Dazaza_Fields::Futures::ContractMultiplier,
        &Dazaza_Fields::Futures::DailyHoldingQty,
        &Dazaza_Fields::Futures::depositBalance,
        &Dazaza_Fields::Futures::dynamicEquity,
        &Dazaza_Fields::Futures::EndDelivDate,
        &Dazaza_Fields::Futures::FrozenQty,
        &Dazaza_Fields::Futures::HistHoldingQty,
        &Dazaza_Fields::Futures::HoldingCost,
        &Dazaza_Fields::Futures::initEquity,
        &Dazaza_Fields::Futures::NewClosableQty,
        &Dazaza_Fields::Futures::OpenCost,
        &Dazaza_Fields::Futures::OpenCostPx,
        &Dazaza_Fields::Futures::PosCostPx,
        &Dazaza_Fields::Futures::PriceTick,
        &Dazaza_Fields::Futures::riskLevel,
        &Dazaza_Fields::Futures::saleratioByMoney,
        &Dazaza_Fields::Futures::saleratioByVolume,
        &Dazaza_Fields::Futures::StartDelivDate,
        &Dazaza_Fields::Futures::UseMargin
    };

    classes.push_back({"Dazaza_Fields::FuturesCloseDirection", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::FuturesCloseDirection::closeToday,
        &Dazaza_Fields::FuturesCloseDirection::closeYesterday,
        &Dazaza_Fields::FuturesCloseDirection::defaultValue,
        &Dazaza_Fields::FuturesCloseDirection::forceClose,
        &Dazaza_Fields::FuturesCloseDirection::forceOff,
        &Dazaza_Fields::FuturesCloseDirection::localForceClose
    };

    classes.push_back({"Dazaza_Fields::FuturesKind", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::FuturesKind::appAbnormalType,
        &Dazaza_Fields::FuturesKind::appSysInfoIntegrity,
        &Dazaza_Fields::FuturesKind::FutureKindCode,
        &Dazaza_Fields::FuturesKind::FutureKindName,
        &Dazaza_Fields::FuturesKind::isClient,
        &Dazaza_Fields::FuturesKind::MarketMaxBuyQty,
        &Dazaza_Fields::FuturesKind::MarketMaxSellQty,
        &Dazaza_Fields::FuturesKind::MarketMinBuyQty,
        &Dazaza_Fields::FuturesKind::MarketMinSellQty,
        &Dazaza_Fields::FuturesKind::MaxBuyQty,
        &Dazaza_Fields::FuturesKind::MaxSellQty,
        &Dazaza_Fields::FuturesKind::MinBuyQty,
        &Dazaza_Fields::FuturesKind::MinSellQty,
        &Dazaza_Fields::FuturesKind::ProductId,
        &Dazaza_Fields::FuturesKind::SecurityExchange,
        &Dazaza_Fields::FuturesKind::sysinfo,
        &Dazaza_Fields::FuturesKind::sysinfoLen
    };

    classes.push_back({"Dazaza_Fields::HKSExchgRate", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::HKSExchgRate::HKLevelDownPrice,
        &Dazaza_Fields::HKSExchgRate::HKLevelPrice,
        &Dazaza_Fields::HKSExchgRate::HKLevelUpPrice,
        &Dazaza_Fields::HKSExchgRate::HKPriceUnitType,
        &Dazaza_Fields::HKSExchgRate::HKSExchgRateBuy,
        &Dazaza_Fields::HKSExchgRate::HKSExchgRateMid,
        &Dazaza_Fields::HKSExchgRate::HKSExchgRateSell,
        &Dazaza_Fields::HKSExchgRate::ValidDate
    };

    classes.push_back({"Dazaza_Fields::HomePageTrade", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::HomePageTrade::AggCount,
        &Dazaza_Fields::HomePageTrade::AlgoType,
        &Dazaza_Fields::HomePageTrade::EventId,
        &Dazaza_Fields::HomePageTrade::ExternalTrade,
        &Dazaza_Fields::HomePageTrade::ImageUrl,
        &Dazaza_Fields::HomePageTrade::MenuId,
        &Dazaza_Fields::HomePageTrade::WebUrl
    };

    classes.push_back({"Dazaza_Fields::Instruction", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::Instruction::clientInstructionType,
        &Dazaza_Fields::Instruction::insStrategyType
    };

    classes.push_back({"Dazaza_Fields::LogPull", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::LogPull::createTime,
        &Dazaza_Fields::LogPull::filePath,
        &Dazaza_Fields::LogPull::fileSize,
        &Dazaza_Fields::LogPull::modifyTime
    };

    classes.push_back({"Dazaza_Fields::Margin", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::Margin::assetProperty,
        &Dazaza_Fields::Margin::assureAsset,
        &Dazaza_Fields::Margin::assureRatio,
        &Dazaza_Fields::Margin::availableMargin,
        &Dazaza_Fields::Margin::cashAsset,
        &Dazaza_Fields::Margin::cashAvailableFund,
        &Dazaza_Fields::Margin::collateralAvailableFund,
        &Dazaza_Fields::Margin::collateralState,
        &Dazaza_Fields::Margin::compactTotalInterest,
        &Dazaza_Fields::Margin::compactType,
        &Dazaza_Fields::Margin::executionCommission,
        &Dazaza_Fields::Margin::financeAvailableFund,
        &Dazaza_Fields::Margin::financeAvailableQuota,
        &Dazaza_Fields::Margin::financeCompactCommission,
        &Dazaza_Fields::Margin::financeCompactInterest,
        &Dazaza_Fields::Margin::financeCompactQuota,
        &Dazaza_Fields::Margin::financeCompactRevenue,
        &Dazaza_Fields::Margin::financeExpireDate,
        &Dazaza_Fields::Margin::financeIncome,
        &Dazaza_Fields::Margin::financeMarketValue,
        &Dazaza_Fields::Margin::financeOccupyMargin,
        &Dazaza_Fields::Margin::financeOccupyQuota,
        &Dazaza_Fields::Margin::financeQuotaCapacity,
        &Dazaza_Fields::Margin::financeRatio,
        &Dazaza_Fields::Margin::financeState,
        &Dazaza_Fields::Margin::maintainValue,
        &Dazaza_Fields::Margin::maxTradableQty,
        &Dazaza_Fields::Margin::netAsset,
        &Dazaza_Fields::Margin::occupyMargin,
        &Dazaza_Fields::Margin::openDate,
        &Dazaza_Fields::Margin::otherFare,
        &Dazaza_Fields::Margin::positionNo,
        &Dazaza_Fields::Margin::realtimeCompactCommission,
        &Dazaza_Fields::Margin::realtimeCompactInterest,
        &Dazaza_Fields::Margin::realtimeCompactQuantity,
        &Dazaza_Fields::Margin::realtimeCompactQuota,
        &Dazaza_Fields::Margin::refinancingCostFare,
        &Dazaza_Fields::Margin::returnDate,
        &Dazaza_Fields::Margin::securityAvailableFund,
        &Dazaza_Fields::Margin::securityIncome,
        &Dazaza_Fields::Margin::securityLoanAvailableQuota,
        &Dazaza_Fields::Margin::securityLoanCompactCommission,
        &Dazaza_Fields::Margin::securityLoanCompactInterest,
        &Dazaza_Fields::Margin::securityLoanCompactQuota,
        &Dazaza_Fields::Margin::securityLoanCompactRevenue,
        &Dazaza_Fields::Margin::securityLoanExpireDate,
        &Dazaza_Fields::Margin::securityLoanMarketValue,
        &Dazaza_Fields::Margin::securityLoanOccupyMargin,
        &Dazaza_Fields::Margin::securityLoanOccupyQuota,
        &Dazaza_Fields::Margin::securityLoanQuotaCapacity,
        &Dazaza_Fields::Margin::securityLoanRatio,
        &Dazaza_Fields::Margin::securityLoanSellBalance,
        &Dazaza_Fields::Margin::securityLoanSellBalanceQuota,
        &Dazaza_Fields::Margin::securityLoanSellUsed,
        &Dazaza_Fields::Margin::securityLoanState,
        &Dazaza_Fields::Margin::securityMarketValue,
        &Dazaza_Fields::Margin::standardFinanceRatio,
        &Dazaza_Fields::Margin::standardSecurityLoanRatio,
        &Dazaza_Fields::Margin::stockSource,
        &Dazaza_Fields::Margin::storeUnit,
        &Dazaza_Fields::Margin::totalLiability,
        &Dazaza_Fields::Margin::totalMaxQuota,
        &Dazaza_Fields::Margin::tradeableBuyQty,
        &Dazaza_Fields::Margin::transferAsset,
        &Dazaza_Fields::Margin::unreturnQty,
        &Dazaza_Fields::Margin::withdrawQuota
    };

    classes.push_back({"Dazaza_Fields::NewStock", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::NewStock::beginNumber,
        &Dazaza_Fields::NewStock::capitalNeed4Max,
        &Dazaza_Fields::NewStock::deductDate,
        &Dazaza_Fields::NewStock::entrustCode,
        &Dazaza_Fields::NewStock::entrustCount,
        &Dazaza_Fields::NewStock::entrustDate,
        &Dazaza_Fields::NewStock::entrustPriceMax,
        &Dazaza_Fields::NewStock::entrustPriceMin,
        &Dazaza_Fields::NewStock::entrustStatus,
        &Dazaza_Fields::NewStock::futureAllNum,
        &Dazaza_Fields::NewStock::futureExecNum,
        &Dazaza_Fields::NewStock::futureOptAllNum,
        &Dazaza_Fields::NewStock::futureOptExecNum,
        &Dazaza_Fields::NewStock::issueCountOnline,
        &Dazaza_Fields::NewStock::issueDate,
        &Dazaza_Fields::NewStock::issuePrice,
        &Dazaza_Fields::NewStock::issueType,
        &Dazaza_Fields::NewStock::luckyNumCount,
        &Dazaza_Fields::NewStock::maxEntrustCount,
        &Dazaza_Fields::NewStock::numberCount,
        &Dazaza_Fields::NewStock::optionAllNum,
        &Dazaza_Fields::NewStock::optionExecNum,
        &Dazaza_Fields::NewStock::payinCount,
        &Dazaza_Fields::NewStock::payinDate,
        &Dazaza_Fields::NewStock::peRatio,
        &Dazaza_Fields::NewStock::priceSiction,
        &Dazaza_Fields::NewStock::qtySiction,
        &Dazaza_Fields::NewStock::rationCountOffline,
        &Dazaza_Fields::NewStock::rationOfflineDate,
        &Dazaza_Fields::NewStock::refDataSecurityType,
        &Dazaza_Fields::NewStock::relaSecurityCode,
        &Dazaza_Fields::NewStock::securityName,
        &Dazaza_Fields::NewStock::subscriptionCode,
        &Dazaza_Fields::NewStock::totalCount,
        &Dazaza_Fields::NewStock::totalFund,
        &Dazaza_Fields::NewStock::waiveCount
    };

    classes.push_back({"Dazaza_Fields::NormalFund", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::NormalFund::BeginBalance,
        &Dazaza_Fields::NormalFund::CashBalance,
        &Dazaza_Fields::NormalFund::CorrectBalance,
        &Dazaza_Fields::NormalFund::CurrentBalance,
        &Dazaza_Fields::NormalFund::EnableBalance,
        &Dazaza_Fields::NormalFund::FetchBalance,
        &Dazaza_Fields::NormalFund::FrozenBalance,
        &Dazaza_Fields::NormalFund::FundBalance,
        &Dazaza_Fields::NormalFund::HkEnableBalance,
        &Dazaza_Fields::NormalFund::HkfundMarketValue,
        &Dazaza_Fields::NormalFund::MarketValue,
        &Dazaza_Fields::NormalFund::OpfundMarketValue,
        &Dazaza_Fields::NormalFund::ProdMarketValue,
        &Dazaza_Fields::NormalFund::RealBuyBalance,
        &Dazaza_Fields::NormalFund::RealSellBalance,
        &Dazaza_Fields::NormalFund::SumDealBalance,
        &Dazaza_Fields::NormalFund::TodayBuyBalance,
        &Dazaza_Fields::NormalFund::TodaySellBalance,
        &Dazaza_Fields::NormalFund::TotalDebit
    };

    classes.push_back({"Dazaza_Fields::NormalFundEx", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::NormalFundEx::assetBalance,
        &Dazaza_Fields::NormalFundEx::beginBalance,
        &Dazaza_Fields::NormalFundEx::correctBalance,
        &Dazaza_Fields::NormalFundEx::currentBalance,
        &Dazaza_Fields::NormalFundEx::enableBalance,
        &Dazaza_Fields::NormalFundEx::entrustBuyBalance,
        &Dazaza_Fields::NormalFundEx::fetchBalance,
        &Dazaza_Fields::NormalFundEx::fetchCash,
        &Dazaza_Fields::NormalFundEx::fineIntegral,
        &Dazaza_Fields::NormalFundEx::foregiftBalance,
        &Dazaza_Fields::NormalFundEx::frozenBalance,
        &Dazaza_Fields::NormalFundEx::fundBalance,
        &Dazaza_Fields::NormalFundEx::integralBalance,
        &Dazaza_Fields::NormalFundEx::interest,
        &Dazaza_Fields::NormalFundEx::marketValue,
        &Dazaza_Fields::NormalFundEx::mortgageBalance,
        &Dazaza_Fields::NormalFundEx::netAsset,
        &Dazaza_Fields::NormalFundEx::opFundMarketValue,
        &Dazaza_Fields::NormalFundEx::preFine,
        &Dazaza_Fields::NormalFundEx::preInterest,
        &Dazaza_Fields::NormalFundEx::preInterestTax,
        &Dazaza_Fields::NormalFundEx::prodMarketValue,
        &Dazaza_Fields::NormalFundEx::rateKind,
        &Dazaza_Fields::NormalFundEx::realBuyBalance,
        &Dazaza_Fields::NormalFundEx::realSellBalance,
        &Dazaza_Fields::NormalFundEx::unfrozenBalance
    };

    classes.push_back({"Dazaza_Fields::Notice", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::Notice::noticeDownLink,
        &Dazaza_Fields::Notice::noticeID,
        &Dazaza_Fields::Notice::noticePdf,
        &Dazaza_Fields::Notice::noticeText,
        &Dazaza_Fields::Notice::noticeTitle,
        &Dazaza_Fields::Notice::noticeType
    };

    classes.push_back({"Dazaza_Fields::OptionTrade", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::OptionTrade::ContractMultipli,
        &Dazaza_Fields::OptionTrade::EnableAmount,
        &Dazaza_Fields::OptionTrade::HighLimitAmount,
        &Dazaza_Fields::OptionTrade::LockDirection,
        &Dazaza_Fields::OptionTrade::LowLimitAmount,
        &Dazaza_Fields::OptionTrade::MarketHighLimitAmount,
        &Dazaza_Fields::OptionTrade::MarketLowLimitAmount,
        &Dazaza_Fields::OptionTrade::OptionCode,
        &Dazaza_Fields::OptionTrade::OptionName,
        &Dazaza_Fields::OptionTrade::OptionTransactionCode,
        &Dazaza_Fields::OptionTrade::OptionType,
        &Dazaza_Fields::OptionTrade::OptPriceStep,
        &Dazaza_Fields::OptionTrade::UnderlyingSymbol
    };

    classes.push_back({"Dazaza_Fields::PanfenEquityFlowInfo", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::PanfenEquityFlowInfo::AssetAccount,
        &Dazaza_Fields::PanfenEquityFlowInfo::BonusAmount,
        &Dazaza_Fields::PanfenEquityFlowInfo::BonusMoney,
        &Dazaza_Fields::PanfenEquityFlowInfo::BonusMoneyCNY,
        &Dazaza_Fields::PanfenEquityFlowInfo::CompactNo,
        &Dazaza_Fields::PanfenEquityFlowInfo::DataType,
        &Dazaza_Fields::PanfenEquityFlowInfo::ExchangeRate,
        &Dazaza_Fields::PanfenEquityFlowInfo::ExRightAmount,
        &Dazaza_Fields::PanfenEquityFlowInfo::MoneyType,
        &Dazaza_Fields::PanfenEquityFlowInfo::OccurredDate,
        &Dazaza_Fields::PanfenEquityFlowInfo::ProductRecord,
        &Dazaza_Fields::PanfenEquityFlowInfo::SecurityExchange,
        &Dazaza_Fields::PanfenEquityFlowInfo::SecurityID,
        &Dazaza_Fields::PanfenEquityFlowInfo::SecurityName
    };

    classes.push_back({"Dazaza_Fields::PanfenTradeFlowInfo", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::PanfenTradeFlowInfo::Amount,
        &Dazaza_Fields::PanfenTradeFlowInfo::AssetAccount,
        &Dazaza_Fields::PanfenTradeFlowInfo::CompactNo,
        &Dazaza_Fields::PanfenTradeFlowInfo::CostMoneyB,
        &Dazaza_Fields::PanfenTradeFlowInfo::CostMoneyF,
        &Dazaza_Fields::PanfenTradeFlowInfo::CostPriceF,
        &Dazaza_Fields::PanfenTradeFlowInfo::DataType,
        &Dazaza_Fields::PanfenTradeFlowInfo::LongShortDirection,
        &Dazaza_Fields::PanfenTradeFlowInfo::MoneyType,
        &Dazaza_Fields::PanfenTradeFlowInfo::OccurredDate,
        &Dazaza_Fields::PanfenTradeFlowInfo::ProductRecordCode,
        &Dazaza_Fields::PanfenTradeFlowInfo::SecurityExchange,
        &Dazaza_Fields::PanfenTradeFlowInfo::SecurityID,
        &Dazaza_Fields::PanfenTradeFlowInfo::SecurityName,
        &Dazaza_Fields::PanfenTradeFlowInfo::TradeDirection
    };

    classes.push_back({"Dazaza_Fields::Portfolio", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::Portfolio::algoParam,
        &Dazaza_Fields::Portfolio::batchEntrustProp,
        &Dazaza_Fields::Portfolio::batchEntrustType,
        &Dazaza_Fields::Portfolio::customerPrice,
        &Dazaza_Fields::Portfolio::defaultBasketSize,
        &Dazaza_Fields::Portfolio::deleteFlag,
        &Dazaza_Fields::Portfolio::filePath,
        &Dazaza_Fields::Portfolio::limitPrice,
        &Dazaza_Fields::Portfolio::portfolioExtensionDescription,
        &Dazaza_Fields::Portfolio::portOrderPlatform,
        &Dazaza_Fields::Portfolio::portType
    };

    classes.push_back({"Dazaza_Fields::QuantizationInformationMsgCode", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::QuantizationInformationMsgCode::content,
        &Dazaza_Fields::QuantizationInformationMsgCode::Days,
        &Dazaza_Fields::QuantizationInformationMsgCode::exposureValue,
        &Dazaza_Fields::QuantizationInformationMsgCode::factorDescription,
        &Dazaza_Fields::QuantizationInformationMsgCode::factorId,
        &Dazaza_Fields::QuantizationInformationMsgCode::factorName,
        &Dazaza_Fields::QuantizationInformationMsgCode::groupType,
        &Dazaza_Fields::QuantizationInformationMsgCode::InitStartDate,
        &Dazaza_Fields::QuantizationInformationMsgCode::netValue,
        &Dazaza_Fields::QuantizationInformationMsgCode::plateId,
        &Dazaza_Fields::QuantizationInformationMsgCode::plateName,
        &Dazaza_Fields::QuantizationInformationMsgCode::platestatus,
        &Dazaza_Fields::QuantizationInformationMsgCode::plateWeight,
        &Dazaza_Fields::QuantizationInformationMsgCode::predictDiration,
        &Dazaza_Fields::QuantizationInformationMsgCode::predictLowerLimit,
        &Dazaza_Fields::QuantizationInformationMsgCode::predictUpperLimit,
        &Dazaza_Fields::QuantizationInformationMsgCode::probability,
        &Dazaza_Fields::QuantizationInformationMsgCode::pubDate,
        &Dazaza_Fields::QuantizationInformationMsgCode::pubDateRangeFrom,
        &Dazaza_Fields::QuantizationInformationMsgCode::pubDateRangeTo,
        &Dazaza_Fields::QuantizationInformationMsgCode::queryType,
        &Dazaza_Fields::QuantizationInformationMsgCode::selectedPlateOrder,
        &Dazaza_Fields::QuantizationInformationMsgCode::stockinfo,
        &Dazaza_Fields::QuantizationInformationMsgCode::TradeDate,
        &Dazaza_Fields::QuantizationInformationMsgCode::zevalUserName,
        &Dazaza_Fields::QuantizationInformationMsgCode::znyx_date,
        &Dazaza_Fields::QuantizationInformationMsgCode::znyx_weight
    };

    classes.push_back({"Dazaza_Fields::QuantMsgField", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::QuantMsgField::apexPurchase,
        &Dazaza_Fields::QuantMsgField::apiAuth,
        &Dazaza_Fields::QuantMsgField::apiStatus,
        &Dazaza_Fields::QuantMsgField::applyCode,
        &Dazaza_Fields::QuantMsgField::basisRateMean,
        &Dazaza_Fields::QuantMsgField::basisRateMid,
        &Dazaza_Fields::QuantMsgField::basisRateStd,
        &Dazaza_Fields::QuantMsgField::bigEventID,
        &Dazaza_Fields::QuantMsgField::bookStartDateOff,
        &Dazaza_Fields::QuantMsgField::category,
        &Dazaza_Fields::QuantMsgField::componentInDate,
        &Dazaza_Fields::QuantMsgField::componentOutDate,
        &Dazaza_Fields::QuantMsgField::componentSecuabbr,
        &Dazaza_Fields::QuantMsgField::componentTradingCode,
        &Dazaza_Fields::QuantMsgField::content,
        &Dazaza_Fields::QuantMsgField::endDate,
        &Dazaza_Fields::QuantMsgField::eventType,
        &Dazaza_Fields::QuantMsgField::fileList,
        &Dazaza_Fields::QuantMsgField::futureType,
        &Dazaza_Fields::QuantMsgField::idFrom,
        &Dazaza_Fields::QuantMsgField::indexType,
        &Dazaza_Fields::QuantMsgField::indicatorCode,
        &Dazaza_Fields::QuantMsgField::indicatorData,
        &Dazaza_Fields::QuantMsgField::inxPrice,
        &Dazaza_Fields::QuantMsgField::inxSecuabbr,
        &Dazaza_Fields::QuantMsgField::inxTradingCode,
        &Dazaza_Fields::QuantMsgField::ipPort,
        &Dazaza_Fields::QuantMsgField::ipv4address,
        &Dazaza_Fields::QuantMsgField::issuePrice,
        &Dazaza_Fields::QuantMsgField::issueShare,
        &Dazaza_Fields::QuantMsgField::marginRatio,
        &Dazaza_Fields::QuantMsgField::marketMV,
        &Dazaza_Fields::QuantMsgField::marsum,
        &Dazaza_Fields::QuantMsgField::newStatus,
        &Dazaza_Fields::QuantMsgField::onlineIssueDay,
        &Dazaza_Fields::QuantMsgField::onlineIssueShare,
        &Dazaza_Fields::QuantMsgField::paymentDateOn,
        &Dazaza_Fields::QuantMsgField::pctchange,
        &Dazaza_Fields::QuantMsgField::pctchangeRel,
        &Dazaza_Fields::QuantMsgField::pctchangeRel10Days,
        &Dazaza_Fields::QuantMsgField::pctchangeRel20Days,
        &Dazaza_Fields::QuantMsgField::pctchangeRel30Days,
        &Dazaza_Fields::QuantMsgField::pctchangeRel5Days,
        &Dazaza_Fields::QuantMsgField::pctchangeRel60Days,
        &Dazaza_Fields::QuantMsgField::pctchangeStd,
        &Dazaza_Fields::QuantMsgField::pctchangeStdDown,
        &Dazaza_Fields::QuantMsgField::pctchangeStdUp,
        &Dazaza_Fields::QuantMsgField::peIssue,
        &Dazaza_Fields::QuantMsgField::placingShareOff,
        &Dazaza_Fields::QuantMsgField::pubDate,
        &Dazaza_Fields::QuantMsgField::pubDateRangeFrom,
        &Dazaza_Fields::QuantMsgField::pubDateRangeTo,
        &Dazaza_Fields::QuantMsgField::quantile,
        &Dazaza_Fields::QuantMsgField::quantile10Days,
        &Dazaza_Fields::QuantMsgField::quantile20Days,
        &Dazaza_Fields::QuantMsgField::quantile30Days,
        &Dazaza_Fields::QuantMsgField::quantile5Days,
        &Dazaza_Fields::QuantMsgField::quantile60Days,
        &Dazaza_Fields::QuantMsgField::queryType,
        &Dazaza_Fields::QuantMsgField::raiseFund,
        &Dazaza_Fields::QuantMsgField::securityIDOfMarket,
        &Dazaza_Fields::QuantMsgField::setFlag,
        &Dazaza_Fields::QuantMsgField::startDate,
        &Dazaza_Fields::QuantMsgField::status,
        &Dazaza_Fields::QuantMsgField::struct120,
        &Dazaza_Fields::QuantMsgField::struct20,
        &Dazaza_Fields::QuantMsgField::struct60,
        &Dazaza_Fields::QuantMsgField::symbolPost,
        &Dazaza_Fields::QuantMsgField::textTitle,
        &Dazaza_Fields::QuantMsgField::timestampOfMarket,
        &Dazaza_Fields::QuantMsgField::TradingCounter,
        &Dazaza_Fields::QuantMsgField::weight
    };

    classes.push_back({"Dazaza_Fields::Questionnaire", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::Questionnaire::answerName,
        &Dazaza_Fields::Questionnaire::answerNo,
        &Dazaza_Fields::Questionnaire::AnswerResult,
        &Dazaza_Fields::Questionnaire::answerScore,
        &Dazaza_Fields::Questionnaire::answerSeqNum,
        &Dazaza_Fields::Questionnaire::answerType,
        &Dazaza_Fields::Questionnaire::CustType,
        &Dazaza_Fields::Questionnaire::NextQuestion,
        &Dazaza_Fields::Questionnaire::QuestionBankId,
        &Dazaza_Fields::Questionnaire::QuestionMustFill,
        &Dazaza_Fields::Questionnaire::QuestionnaireId,
        &Dazaza_Fields::Questionnaire::QuestionnaireName,
        &Dazaza_Fields::Questionnaire::QuestionnaireType,
        &Dazaza_Fields::Questionnaire::QuestionnaireTypeName,
        &Dazaza_Fields::Questionnaire::QuestionnaireValidFrom,
        &Dazaza_Fields::Questionnaire::QuestionnaireValidMonth,
        &Dazaza_Fields::Questionnaire::QuestionnaireValidTo,
        &Dazaza_Fields::Questionnaire::QuestionName,
        &Dazaza_Fields::Questionnaire::QuestionNo,
        &Dazaza_Fields::Questionnaire::QuestionSeqNum,
        &Dazaza_Fields::Questionnaire::QuestionType,
        &Dazaza_Fields::Questionnaire::remark,
        &Dazaza_Fields::Questionnaire::Score
    };

    classes.push_back({"Dazaza_Fields::QuorvinFields", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::QuorvinFields::strategyType
    };

    classes.push_back({"Dazaza_Fields::QuorvinValues", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::QuorvinValues::quorvinStrategyType
    };

    classes.push_back({"Dazaza_Fields::QuotaStrategy", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::QuotaStrategy::QuotaAllowStartForAll,
        &Dazaza_Fields::QuotaStrategy::QuotaAllowStartForOnce
    };

    classes.push_back({"Dazaza_Fields::Repurchase", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::Repurchase::brpInvestorName,
        &Dazaza_Fields::Repurchase::entrustBalance,
        &Dazaza_Fields::Repurchase::expireYearRate,
        &Dazaza_Fields::Repurchase::firstExchdate,
        &Dazaza_Fields::Repurchase::funderRatio,
        &Dazaza_Fields::Repurchase::fundUsedDays,
        &Dazaza_Fields::Repurchase::impawnAmount,
        &Dazaza_Fields::Repurchase::impawnBalance,
        &Dazaza_Fields::Repurchase::oppoAgencyName,
        &Dazaza_Fields::Repurchase::oppoOrganId,
        &Dazaza_Fields::Repurchase::oppoTraderId,
        &Dazaza_Fields::Repurchase::origCbpconferId,
        &Dazaza_Fields::Repurchase::repoTerm,
        &Dazaza_Fields::Repurchase::repurchaseDate
    };

    classes.push_back({"Dazaza_Fields::RiskCostAdjust", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::RiskCostAdjust::ExpectedCost
    };

    classes.push_back({"Dazaza_Fields::DUVCondOrderField", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::DUVCondOrderField::CondInstanceId,
        &Dazaza_Fields::DUVCondOrderField::EntrustStatus,
        &Dazaza_Fields::DUVCondOrderField::InstEndTime,
        &Dazaza_Fields::DUVCondOrderField::InstStartTime,
        &Dazaza_Fields::DUVCondOrderField::InstStopTime,
        &Dazaza_Fields::DUVCondOrderField::MaxRate,
        &Dazaza_Fields::DUVCondOrderField::OrderProperty,
        &Dazaza_Fields::DUVCondOrderField::PauseBatchFlag,
        &Dazaza_Fields::DUVCondOrderField::PauseResumeFlag,
        &Dazaza_Fields::DUVCondOrderField::PropertyKey,
        &Dazaza_Fields::DUVCondOrderField::QueryDirection,
        &Dazaza_Fields::DUVCondOrderField::RateLimitUp,
        &Dazaza_Fields::DUVCondOrderField::RateStep,
        &Dazaza_Fields::DUVCondOrderField::DuvAuctionProp,
        &Dazaza_Fields::DUVCondOrderField::DuvExhibitProp,
        &Dazaza_Fields::DUVCondOrderField::DuvHandiProp,
        &Dazaza_Fields::DUVCondOrderField::DuvRealTimeProp,
        &Dazaza_Fields::DUVCondOrderField::DUVStockType,
        &Dazaza_Fields::DUVCondOrderField::TermLimitDown,
        &Dazaza_Fields::DUVCondOrderField::TermLimitPrefer,
        &Dazaza_Fields::DUVCondOrderField::TermLimitUp,
        &Dazaza_Fields::DUVCondOrderField::TradingCloseDate,
        &Dazaza_Fields::DUVCondOrderField::UpdateTime,
        &Dazaza_Fields::DUVCondOrderField::ValidDate,
        &Dazaza_Fields::DUVCondOrderField::WithdrawOnPause,
        &Dazaza_Fields::DUVCondOrderField::WithdrawOnStop
    };

    classes.push_back({"Dazaza_Fields::RXRiskField", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::RXRiskField::ExchangeType,
        &Dazaza_Fields::RXRiskField::FuturesType,
        &Dazaza_Fields::RXRiskField::SecurityType
    };

    classes.push_back({"Dazaza_Fields::Security", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::Security::BeginSHPercent,
        &Dazaza_Fields::Security::BeginSZPercent,
        &Dazaza_Fields::Security::BondOrderConfirmType,
        &Dazaza_Fields::Security::cashBalance,
        &Dazaza_Fields::Security::CashTransSide,
        &Dazaza_Fields::Security::cumAmount,
        &Dazaza_Fields::Security::currentQty,
        &Dazaza_Fields::Security::customMsgId,
        &Dazaza_Fields::Security::delistDate,
        &Dazaza_Fields::Security::delistFlag,
        &Dazaza_Fields::Security::DelistingDate,
        &Dazaza_Fields::Security::duplexAppointNo,
        &Dazaza_Fields::Security::DynaMarketValue,
        &Dazaza_Fields::Security::ExhibitFee,
        &Dazaza_Fields::Security::ExhibitInterest,
        &Dazaza_Fields::Security::ExpireTime,
        &Dazaza_Fields::Security::Factor,
        &Dazaza_Fields::Security::frozenCash,
        &Dazaza_Fields::Security::HoldingProfit,
        &Dazaza_Fields::Security::InsCreateUser,
        &Dazaza_Fields::Security::lastAmount,
        &Dazaza_Fields::Security::lastDealTime,
        &Dazaza_Fields::Security::ListingDate,
        &Dazaza_Fields::Security::OptionExercisingType,
        &Dazaza_Fields::Security::OrderSource,
        &Dazaza_Fields::Security::ordStatusList,
        &Dazaza_Fields::Security::PlatformType,
        &Dazaza_Fields::Security::preTransfer,
        &Dazaza_Fields::Security::QuotaRiseDown,
        &Dazaza_Fields::Security::QuotaStatus,
        &Dazaza_Fields::Security::replyMode,
        &Dazaza_Fields::Security::riskRemindInfo,
        &Dazaza_Fields::Security::SettleType,
        &Dazaza_Fields::Security::SHHKConnect,
        &Dazaza_Fields::Security::SideUnion,
        &Dazaza_Fields::Security::STFlag,
        &Dazaza_Fields::Security::SZHKConnect,
        &Dazaza_Fields::Security::TotalAsset,
        &Dazaza_Fields::Security::TradeRelieveStatus,
        &Dazaza_Fields::Security::withDrawQuota
    };

    classes.push_back({"Dazaza_Fields::SecurityProvideLoan", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::SecurityProvideLoan::Action,
        &Dazaza_Fields::SecurityProvideLoan::ActionIn,
        &Dazaza_Fields::SecurityProvideLoan::AgreementNo,
        &Dazaza_Fields::SecurityProvideLoan::AllowCancelTime,
        &Dazaza_Fields::SecurityProvideLoan::ApplyDate,
        &Dazaza_Fields::SecurityProvideLoan::ApplyDealBegDate,
        &Dazaza_Fields::SecurityProvideLoan::ApplyDealFinishedDate,
        &Dazaza_Fields::SecurityProvideLoan::ApplyDealRate,
        &Dazaza_Fields::SecurityProvideLoan::ApplyEndDate,
        &Dazaza_Fields::SecurityProvideLoan::applyExhibitQty,
        &Dazaza_Fields::SecurityProvideLoan::ApplyId,
        &Dazaza_Fields::SecurityProvideLoan::ApplyId4Cancel,
        &Dazaza_Fields::SecurityProvideLoan::ApplyRate,
        &Dazaza_Fields::SecurityProvideLoan::applyRate,
        &Dazaza_Fields::SecurityProvideLoan::ApplyStartDate,
        &Dazaza_Fields::SecurityProvideLoan::ApplyState,
        &Dazaza_Fields::SecurityProvideLoan::ApplyStatusDesc,
        &Dazaza_Fields::SecurityProvideLoan::applyType,
        &Dazaza_Fields::SecurityProvideLoan::AvailableQty,
        &Dazaza_Fields::SecurityProvideLoan::BeginCompactQuantity,
        &Dazaza_Fields::SecurityProvideLoan::BeginDate,
        &Dazaza_Fields::SecurityProvideLoan::beginDate,
        &Dazaza_Fields::SecurityProvideLoan::boardCode,
        &Dazaza_Fields::SecurityProvideLoan::borrowEntrustNo,
        &Dazaza_Fields::SecurityProvideLoan::BorrowLendSide,
        &Dazaza_Fields::SecurityProvideLoan::cancelFlag,
        &Dazaza_Fields::SecurityProvideLoan::cardCode,
        &Dazaza_Fields::SecurityProvideLoan::CbpconferType,
        &Dazaza_Fields::SecurityProvideLoan::clientName,
        &Dazaza_Fields::SecurityProvideLoan::ClientRights,
        &Dazaza_Fields::SecurityProvideLoan::CompactCreateDate,
        &Dazaza_Fields::SecurityProvideLoan::CompactFineInterest,
        &Dazaza_Fields::SecurityProvideLoan::CompactInterest,
        &Dazaza_Fields::SecurityProvideLoan::compactIsPortfolio,
        &Dazaza_Fields::SecurityProvideLoan::CompactNo,
        &Dazaza_Fields::SecurityProvideLoan::CompactQuantity,
        &Dazaza_Fields::SecurityProvideLoan::CompactQuota,
        &Dazaza_Fields::SecurityProvideLoan::CompactState,
        &Dazaza_Fields::SecurityProvideLoan::ContractBalance,
        &Dazaza_Fields::SecurityProvideLoan::ContractNo,
        &Dazaza_Fields::SecurityProvideLoan::ContractQty,
        &Dazaza_Fields::SecurityProvideLoan::ContractStatus,
        &Dazaza_Fields::SecurityProvideLoan::contractType,
        &Dazaza_Fields::SecurityProvideLoan::counterpartySecurityAccount,
        &Dazaza_Fields::SecurityProvideLoan::couponCode,
        &Dazaza_Fields::SecurityProvideLoan::couponStatus,
        &Dazaza_Fields::SecurityProvideLoan::creTime,
        &Dazaza_Fields::SecurityProvideLoan::CsfcCompactNo,
        &Dazaza_Fields::SecurityProvideLoan::CsfcCompactNoOpponent,
        &Dazaza_Fields::SecurityProvideLoan::currentDealAmount,
        &Dazaza_Fields::SecurityProvideLoan::currentEntrustAmount,
        &Dazaza_Fields::SecurityProvideLoan::CurrentEntrustNo,
        &Dazaza_Fields::SecurityProvideLoan::currentWorkDate,
        &Dazaza_Fields::SecurityProvideLoan::daysLeft,
        &Dazaza_Fields::SecurityProvideLoan::dealAmount,
        &Dazaza_Fields::SecurityProvideLoan::dealNo,
        &Dazaza_Fields::SecurityProvideLoan::dealRate,
        &Dazaza_Fields::SecurityProvideLoan::dealTerm,
        &Dazaza_Fields::SecurityProvideLoan::dealTime,
        &Dazaza_Fields::SecurityProvideLoan::dealType,
        &Dazaza_Fields::SecurityProvideLoan::declareMode,
        &Dazaza_Fields::SecurityProvideLoan::deferEndDate,
        &Dazaza_Fields::SecurityProvideLoan::discountSum,
        &Dazaza_Fields::SecurityProvideLoan::enableAmount,
        &Dazaza_Fields::SecurityProvideLoan::EnClientRights,
        &Dazaza_Fields::SecurityProvideLoan::endDate,
        &Dazaza_Fields::SecurityProvideLoan::EnHolderRights,
        &Dazaza_Fields::SecurityProvideLoan::entrustAmount,
        &Dazaza_Fields::SecurityProvideLoan::entrustNo,
        &Dazaza_Fields::SecurityProvideLoan::entrustTime,
        &Dazaza_Fields::SecurityProvideLoan::exhibitCondStatus,
        &Dazaza_Fields::SecurityProvideLoan::ExhibitminApplyRate,
        &Dazaza_Fields::SecurityProvideLoan::ExhibitRecommendDate,
        &Dazaza_Fields::SecurityProvideLoan::ExpDays,
        &Dazaza_Fields::SecurityProvideLoan::ExpireDate,
        &Dazaza_Fields::SecurityProvideLoan::expireDate,
        &Dazaza_Fields::SecurityProvideLoan::ExpTime,
        &Dazaza_Fields::SecurityProvideLoan::ExternEntrustNo,
        &Dazaza_Fields::SecurityProvideLoan::Fee,
        &Dazaza_Fields::SecurityProvideLoan::FinanceType,
        &Dazaza_Fields::SecurityProvideLoan::FineInteger,
        &Dazaza_Fields::SecurityProvideLoan::finishAheadAmount,
        &Dazaza_Fields::SecurityProvideLoan::finishAheadExpectInterests,
        &Dazaza_Fields::SecurityProvideLoan::finishAheadRate,
        &Dazaza_Fields::SecurityProvideLoan::FsmpComgroupNo,
        &Dazaza_Fields::SecurityProvideLoan::fullSum,
        &Dazaza_Fields::SecurityProvideLoan::IndustryPrefer,
        &Dazaza_Fields::SecurityProvideLoan::intentionAmount,
        &Dazaza_Fields::SecurityProvideLoan::InterestDays,
        &Dazaza_Fields::SecurityProvideLoan::IsRecommend,
        &Dazaza_Fields::SecurityProvideLoan::LendClosePrice,
        &Dazaza_Fields::SecurityProvideLoan::LendEntrustAmount,
        &Dazaza_Fields::SecurityProvideLoan::lendEntrustNo,
        &Dazaza_Fields::SecurityProvideLoan::LendExpectIncome,
        &Dazaza_Fields::SecurityProvideLoan::LendPhoneNumber,
        &Dazaza_Fields::SecurityProvideLoan::LendQuoteId,
        &Dazaza_Fields::SecurityProvideLoan::LendQuoteType,
        &Dazaza_Fields::SecurityProvideLoan::LendReqType,
        &Dazaza_Fields::SecurityProvideLoan::LendSFCompactId,
        &Dazaza_Fields::SecurityProvideLoan::LendStatus,
        &Dazaza_Fields::SecurityProvideLoan::LendTotalAmount,
        &Dazaza_Fields::SecurityProvideLoan::LoanPostStatus,
        &Dazaza_Fields::SecurityProvideLoan::LoanRatio,
        &Dazaza_Fields::SecurityProvideLoan::LoanState,
        &Dazaza_Fields::SecurityProvideLoan::LongTermCotrolFlag,
        &Dazaza_Fields::SecurityProvideLoan::LongTermMinDealAmount,
        &Dazaza_Fields::SecurityProvideLoan::MarketValue,
        &Dazaza_Fields::SecurityProvideLoan::MatchEntrustAmount,
        &Dazaza_Fields::SecurityProvideLoan::matchStatus,
        &Dazaza_Fields::SecurityProvideLoan::myApplyRate,
        &Dazaza_Fields::SecurityProvideLoan::myEntrustAmount,
        &Dazaza_Fields::SecurityProvideLoan::myTerm,
        &Dazaza_Fields::SecurityProvideLoan::NetAsset,
        &Dazaza_Fields::SecurityProvideLoan::OccupedRate,
        &Dazaza_Fields::SecurityProvideLoan::OccupiedInteger,
        &Dazaza_Fields::SecurityProvideLoan::occurredTime,
        &Dazaza_Fields::SecurityProvideLoan::OpponentEntrustNo,
        &Dazaza_Fields::SecurityProvideLoan::origBorrowEntrustNo,
        &Dazaza_Fields::SecurityProvideLoan::OrigContractNo,
        &Dazaza_Fields::SecurityProvideLoan::origEndDate,
        &Dazaza_Fields::SecurityProvideLoan::origLendEntrustNo,
        &Dazaza_Fields::SecurityProvideLoan::pageIndex,
        &Dazaza_Fields::SecurityProvideLoan::PageSize,
        &Dazaza_Fields::SecurityProvideLoan::positionProp,
        &Dazaza_Fields::SecurityProvideLoan::PositionStr,
        &Dazaza_Fields::SecurityProvideLoan::postPoneAmount,
        &Dazaza_Fields::SecurityProvideLoan::PostponeStatus,
        &Dazaza_Fields::SecurityProvideLoan::PostponeTimes,
        &Dazaza_Fields::SecurityProvideLoan::preEndDate,
        &Dazaza_Fields::SecurityProvideLoan::preendReason,
        &Dazaza_Fields::SecurityProvideLoan::PreEndStatus,
        &Dazaza_Fields::SecurityProvideLoan::PreInterest,
        &Dazaza_Fields::SecurityProvideLoan::pushTimeList,
        &Dazaza_Fields::SecurityProvideLoan::queryTimeType,
        &Dazaza_Fields::SecurityProvideLoan::rateSpread,
        &Dazaza_Fields::SecurityProvideLoan::RefbaseRate,
        &Dazaza_Fields::SecurityProvideLoan::RefbaseTerm,
        &Dazaza_Fields::SecurityProvideLoan::RefcompactStatus,
        &Dazaza_Fields::SecurityProvideLoan::RefCompactType,
        &Dazaza_Fields::SecurityProvideLoan::RefTerm,
        &Dazaza_Fields::SecurityProvideLoan::relationID,
        &Dazaza_Fields::SecurityProvideLoan::RemainDay,
        &Dazaza_Fields::SecurityProvideLoan::RemainMaturity,
        &Dazaza_Fields::SecurityProvideLoan::RepaidFineInterest,
        &Dazaza_Fields::SecurityProvideLoan::RepaidInterest,
        &Dazaza_Fields::SecurityProvideLoan::RepaymentAmount,
        &Dazaza_Fields::SecurityProvideLoan::ReportType,
        &Dazaza_Fields::SecurityProvideLoan::ReturnAmount,
        &Dazaza_Fields::SecurityProvideLoan::ReturnBalance,
        &Dazaza_Fields::SecurityProvideLoan::ReturnDate,
        &Dazaza_Fields::SecurityProvideLoan::SameSecurityMultiExhibitValidCount,
        &Dazaza_Fields::SecurityProvideLoan::SectorPrefer,
        &Dazaza_Fields::SecurityProvideLoan::SecurityAccount,
        &Dazaza_Fields::SecurityProvideLoan::SecurityExchange,
        &Dazaza_Fields::SecurityProvideLoan::SecurityID,
        &Dazaza_Fields::SecurityProvideLoan::SecurityName,
        &Dazaza_Fields::SecurityProvideLoan::SecuritySource,
        &Dazaza_Fields::SecurityProvideLoan::SfAgreementNo,
        &Dazaza_Fields::SecurityProvideLoan::ShdcCirculateType,
        &Dazaza_Fields::SecurityProvideLoan::SProLoanEntrustType,
        &Dazaza_Fields::SecurityProvideLoan::status,
        &Dazaza_Fields::SecurityProvideLoan::statusDesc,
        &Dazaza_Fields::SecurityProvideLoan::StockProperty,
        &Dazaza_Fields::SecurityProvideLoan::subChannel,
        &Dazaza_Fields::SecurityProvideLoan::subEmail,
        &Dazaza_Fields::SecurityProvideLoan::subMode,
        &Dazaza_Fields::SecurityProvideLoan::subscribeId,
        &Dazaza_Fields::SecurityProvideLoan::subscribeInfo,
        &Dazaza_Fields::SecurityProvideLoan::targetClientName,
        &Dazaza_Fields::SecurityProvideLoan::targetFundAccount,
        &Dazaza_Fields::SecurityProvideLoan::targetTradingAccount,
        &Dazaza_Fields::SecurityProvideLoan::term,
        &Dazaza_Fields::SecurityProvideLoan::TermPrefer,
        &Dazaza_Fields::SecurityProvideLoan::totalInterest,
        &Dazaza_Fields::SecurityProvideLoan::totalPages,
        &Dazaza_Fields::SecurityProvideLoan::totalStockCodes,
        &Dazaza_Fields::SecurityProvideLoan::TradeDate,
        &Dazaza_Fields::SecurityProvideLoan::TradingAccount,
        &Dazaza_Fields::SecurityProvideLoan::TransApplyId,
        &Dazaza_Fields::SecurityProvideLoan::transferDate,
        &Dazaza_Fields::SecurityProvideLoan::UnDealQty,
        &Dazaza_Fields::SecurityProvideLoan::unReturnAmount,
        &Dazaza_Fields::SecurityProvideLoan::UseRate,
        &Dazaza_Fields::SecurityProvideLoan::UserType,
        &Dazaza_Fields::SecurityProvideLoan::validEndTime,
        &Dazaza_Fields::SecurityProvideLoan::ViolateRate,
        &Dazaza_Fields::SecurityProvideLoan::XGroupId
    };

    classes.push_back({"Dazaza_Fields::Strategy", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::Strategy::Active,
        &Dazaza_Fields::Strategy::AuthBeginTime,
        &Dazaza_Fields::Strategy::AuthEndTime,
        &Dazaza_Fields::Strategy::bps,
        &Dazaza_Fields::Strategy::buyEntrustType,
        &Dazaza_Fields::Strategy::cancelRatio,
        &Dazaza_Fields::Strategy::CanDoT,
        &Dazaza_Fields::Strategy::conditionalOrderPreType,
        &Dazaza_Fields::Strategy::conditionalOrderPriceType,
        &Dazaza_Fields::Strategy::conditionalOrderRollBackData,
        &Dazaza_Fields::Strategy::conditionalOrderRollBackType,
        &Dazaza_Fields::Strategy::conditionalOrderType,
        &Dazaza_Fields::Strategy::DealRatio,
        &Dazaza_Fields::Strategy::EmailAddress,
        &Dazaza_Fields::Strategy::executedTime,
        &Dazaza_Fields::Strategy::MaxTQty,
        &Dazaza_Fields::Strategy::MinTQty,
        &Dazaza_Fields::Strategy::ModifiedDate,
        &Dazaza_Fields::Strategy::RetryCounts,
        &Dazaza_Fields::Strategy::sellEntrustType,
        &Dazaza_Fields::Strategy::SignalKey,
        &Dazaza_Fields::Strategy::signalValue,
        &Dazaza_Fields::Strategy::stkSecurityExchange,
        &Dazaza_Fields::Strategy::stopLossDealAmount,
        &Dazaza_Fields::Strategy::stopLossEntrustAmount,
        &Dazaza_Fields::Strategy::stopLossHigh,
        &Dazaza_Fields::Strategy::stopLossLow,
        &Dazaza_Fields::Strategy::stopLossSellAmount,
        &Dazaza_Fields::Strategy::stopLossSellPrice,
        &Dazaza_Fields::Strategy::StrategyAuthType,
        &Dazaza_Fields::Strategy::StrategyType,
        &Dazaza_Fields::Strategy::targetMeasureType,
        &Dazaza_Fields::Strategy::TotalOrderCount,
        &Dazaza_Fields::Strategy::TradeCost,
        &Dazaza_Fields::Strategy::twapBps,
        &Dazaza_Fields::Strategy::twapValue,
        &Dazaza_Fields::Strategy::vwapcost,
        &Dazaza_Fields::Strategy::vwapGroupSlippage,
        &Dazaza_Fields::Strategy::weight
    };

    classes.push_back({"Dazaza_Fields::System", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::System::alterType,
        &Dazaza_Fields::System::avgNetElapse,
        &Dazaza_Fields::System::BusiMsgLevel,
        &Dazaza_Fields::System::BusiMsgSubType,
        &Dazaza_Fields::System::BusiMsgType,
        &Dazaza_Fields::System::clientAppid,
        &Dazaza_Fields::System::clientVersion,
        &Dazaza_Fields::System::compareType,
        &Dazaza_Fields::System::ComputerName,
        &Dazaza_Fields::System::CpuUsage,
        &Dazaza_Fields::System::currentDate,
        &Dazaza_Fields::System::dataKey,
        &Dazaza_Fields::System::dataVersion,
        &Dazaza_Fields::System::endDate,
        &Dazaza_Fields::System::endTime,
        &Dazaza_Fields::System::ErroInfo,
        &Dazaza_Fields::System::ExpandInfo,
        &Dazaza_Fields::System::ExtField,
        &Dazaza_Fields::System::FiledFlag,
        &Dazaza_Fields::System::GatewayType,
        &Dazaza_Fields::System::GroupFlag,
        &Dazaza_Fields::System::HDiskSerialNo,
        &Dazaza_Fields::System::HDSectionInfo,
        &Dazaza_Fields::System::IIP,
        &Dazaza_Fields::System::InfoNetMode,
        &Dazaza_Fields::System::InternetIP,
        &Dazaza_Fields::System::itemDesp,
        &Dazaza_Fields::System::itemName,
        &Dazaza_Fields::System::LocalIP,
        &Dazaza_Fields::System::loginName,
        &Dazaza_Fields::System::MacAddr,
        &Dazaza_Fields::System::MdcTcpNetMode,
        &Dazaza_Fields::System::MemUsage,
        &Dazaza_Fields::System::ModifyTime,
        &Dazaza_Fields::System::ModifyType,
        &Dazaza_Fields::System::ModuleName,
        &Dazaza_Fields::System::msgSubType,
        &Dazaza_Fields::System::NetElapse,
        &Dazaza_Fields::System::pluginID,
        &Dazaza_Fields::System::port,
        &Dazaza_Fields::System::queryDate,
        &Dazaza_Fields::System::QueryTimeType,
        &Dazaza_Fields::System::startDate,
        &Dazaza_Fields::System::startTime,
        &Dazaza_Fields::System::SubMsgType,
        &Dazaza_Fields::System::TerminalType,
        &Dazaza_Fields::System::timeStamp,
        &Dazaza_Fields::System::TradeNetMode,
        &Dazaza_Fields::System::UpdateState,
        &Dazaza_Fields::System::ValidBeginDate,
        &Dazaza_Fields::System::ValidEndDate,
        &Dazaza_Fields::System::verifiCode,
        &Dazaza_Fields::System::VersionInfo,
        &Dazaza_Fields::System::VersionNo,
        &Dazaza_Fields::System::VMReason
    };

    classes.push_back({"Dazaza_Fields::SysTradeDate", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::SysTradeDate::Days,
        &Dazaza_Fields::SysTradeDate::InitEndDate,
        &Dazaza_Fields::SysTradeDate::InitStartDate,
        &Dazaza_Fields::SysTradeDate::TradeControlStr,
        &Dazaza_Fields::SysTradeDate::TradeDate,
        &Dazaza_Fields::SysTradeDate::TradeDayType
    };

    classes.push_back({"Dazaza_Fields::T0", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::T0::addServiceType,
        &Dazaza_Fields::T0::whiteList
    };

    classes.push_back({"Dazaza_Fields::UserAccount", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Fields::UserAccount::account,
        &Dazaza_Fields::UserAccount::accountType,
        &Dazaza_Fields::UserAccount::authType,
        &Dazaza_Fields::UserAccount::authValue,
        &Dazaza_Fields::UserAccount::branchCode,
        &Dazaza_Fields::UserAccount::clientNo,
        &Dazaza_Fields::UserAccount::counterPartysecurityAccount,
        &Dazaza_Fields::UserAccount::counterPartysecurityAccount_T,
        &Dazaza_Fields::UserAccount::counterPartyTradingAccount,
        &Dazaza_Fields::UserAccount::counterPartyTradingAccount_T,
        &Dazaza_Fields::UserAccount::counterSiteType,
        &Dazaza_Fields::UserAccount::entrustPropList,
        &Dazaza_Fields::UserAccount::extSystemCode,
        &Dazaza_Fields::UserAccount::fundAccount,
        &Dazaza_Fields::UserAccount::fundAccountName,
        &Dazaza_Fields::UserAccount::fundAccountType,
        &Dazaza_Fields::UserAccount::oppoSeatNo,
        &Dazaza_Fields::UserAccount::oppoSecurityAccount,
        &Dazaza_Fields::UserAccount::OTCFundAccount,
        &Dazaza_Fields::UserAccount::Parties,
        &Dazaza_Fields::UserAccount::PartyID,
        &Dazaza_Fields::UserAccount::PartyIDs,
        &Dazaza_Fields::UserAccount::PartyRole,
        &Dazaza_Fields::UserAccount::passStatus,
        &Dazaza_Fields::UserAccount::riskConfigInstId,
        &Dazaza_Fields::UserAccount::riskConfigStatus,
        &Dazaza_Fields::UserAccount::riskConfigType,
        &Dazaza_Fields::UserAccount::riskConfigValue,
        &Dazaza_Fields::UserAccount::riskValidDuration,
        &Dazaza_Fields::UserAccount::seatNo,
        &Dazaza_Fields::UserAccount::systemNode,
        &Dazaza_Fields::UserAccount::tradingAccountOpt
    };

    classes.push_back({"Dazaza_Values", {}, {}, {}, {}});

    classes.push_back({"Dazaza_Values::MdcSubSecurityType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::MdcSubSecurityType::ScienTechInnovateBoard,
        &Dazaza_Values::MdcSubSecurityType::HStcokCirculation,
        &Dazaza_Values::MdcSubSecurityType::DuvPortStock,
        &Dazaza_Values::MdcSubSecurityType::EnergyFuture,
        &Dazaza_Values::MdcSubSecurityType::OtherBond,
        &Dazaza_Values::MdcSubSecurityType::DirectedConBond,
        &Dazaza_Values::MdcSubSecurityType::PaidRationStock,
        &Dazaza_Values::MdcSubSecurityType::PaidRationBond,
        &Dazaza_Values::MdcSubSecurityType::BjSelectedStock,
        &Dazaza_Values::MdcSubSecurityType::Reits,
        &Dazaza_Values::MdcSubSecurityType::GuZhuanBase,
        &Dazaza_Values::MdcSubSecurityType::GuZhuanInnovate
    };
    classes.back().lists = {
        &Dazaza_Values::MdcSubSecurityType::ConvertableBondTypeList,
        &Dazaza_Values::MdcSubSecurityType::GoodFuturesTypeList,
        &Dazaza_Values::MdcSubSecurityType::BondRepurchaseTypeList,
        &Dazaza_Values::MdcSubSecurityType::HKSharesTypeList,
        &Dazaza_Values::MdcSubSecurityType::CommonStockTypeList,
        &Dazaza_Values::MdcSubSecurityType::AllBondNoRepurchaseTypeList
    };

    classes.push_back({"Dazaza_Values::PriceType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::PriceType::shSelfOptimal,
        &Dazaza_Values::PriceType::shOpponentOptimal,
        &Dazaza_Values::PriceType::shEntrustAfterHours,
        &Dazaza_Values::PriceType::shIOC,
        &Dazaza_Values::PriceType::shFOK,
        &Dazaza_Values::PriceType::shMarketDealOrCancel,
        &Dazaza_Values::PriceType::optionLimitPriceAllDealOrCancel,
        &Dazaza_Values::PriceType::TriggerPrice,
        &Dazaza_Values::PriceType::EnhancedLimit,
        &Dazaza_Values::PriceType::AtAuctionLimit,
        &Dazaza_Values::PriceType::UnlimitPrice,
        &Dazaza_Values::PriceType::marketPrice
    };
    classes.back().lists = {
        &Dazaza_Values::PriceType::MarketPriceSH,
        &Dazaza_Values::PriceType::MarketPriceKC,
        &Dazaza_Values::PriceType::MarketPriceSZ,
        &Dazaza_Values::PriceType::MarketPriceBJ,
        &Dazaza_Values::PriceType::MarketPriceTypeList,
        &Dazaza_Values::PriceType::limitPriceTypeList,
        &Dazaza_Values::PriceType::handicapList5,
        &Dazaza_Values::PriceType::handicapList10,
        &Dazaza_Values::PriceType::handicapList4
    };

    classes.push_back({"Dazaza_Values::TimeInForce", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::TimeInForce::atTheClose,
        &Dazaza_Values::TimeInForce::optimalLimitOrCancel
    };

    classes.push_back({"Dazaza_Values::RequestExeStatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::RequestExeStatus::timeout,
        &Dazaza_Values::RequestExeStatus::OMSFailed,
        &Dazaza_Values::RequestExeStatus::CTPTerminalInfoFail,
        &Dazaza_Values::RequestExeStatus::CTPLoginFailed
    };

    classes.push_back({"Dazaza_Values::CounterSysCode", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::CounterSysCode::Normal_VX,
        &Dazaza_Values::CounterSysCode::CTP,
        &Dazaza_Values::CounterSysCode::OTC_VX,
        &Dazaza_Values::CounterSysCode::FAST_VX,
        &Dazaza_Values::CounterSysCode::PUBLICRAISE,
        &Dazaza_Values::CounterSysCode::DD_FIX_VX,
        &Dazaza_Values::CounterSysCode::Interbank
    };

    classes.push_back({"Dazaza_Values::PositionFlag", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::PositionFlag::covered,
        &Dazaza_Values::PositionFlag::buy,
        &Dazaza_Values::PositionFlag::sell
    };

    classes.push_back({"Dazaza_Values::ExchangeExeType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::ExchangeExeType::innerCancel
    };

    classes.push_back({"Dazaza_Values::ExchangeExeStat", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::ExchangeExeStat::filled,
        &Dazaza_Values::ExchangeExeStat::reject,
        &Dazaza_Values::ExchangeExeStat::confirm
    };

    classes.push_back({"Dazaza_Values::OrderSide", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::OrderSide::all,
        &Dazaza_Values::OrderSide::buy,
        &Dazaza_Values::OrderSide::sell
    };

    classes.push_back({"Dazaza_Values::EntrustProp", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::EntrustProp::BondPledge,
        &Dazaza_Values::EntrustProp::CollteralTrans,
        &Dazaza_Values::EntrustProp::SecuLoanRestore,
        &Dazaza_Values::EntrustProp::PurchasingFunds,
        &Dazaza_Values::EntrustProp::RedemingFunds,
        &Dazaza_Values::EntrustProp::CollateralRepo,
        &Dazaza_Values::EntrustProp::DirectFinancing,
        &Dazaza_Values::EntrustProp::PricingOrder,
        &Dazaza_Values::EntrustProp::ConfirmOrder,
        &Dazaza_Values::EntrustProp::InterbankTBond,
        &Dazaza_Values::EntrustProp::ConfirmOrderSZ,
        &Dazaza_Values::EntrustProp::ConfirmPriceOrder,
        &Dazaza_Values::EntrustProp::ClickDealOrder,
        &Dazaza_Values::EntrustProp::AppointOpponOrder,
        &Dazaza_Values::EntrustProp::IntensionOrder,
        &Dazaza_Values::EntrustProp::OptionCombine,
        &Dazaza_Values::EntrustProp::AppointTradeSZ,
        &Dazaza_Values::EntrustProp::BulkBBT,
        &Dazaza_Values::EntrustProp::BulkHStockShare,
        &Dazaza_Values::EntrustProp::HStockShareSell,
        &Dazaza_Values::EntrustProp::HStockShareSellOdd
    };

    classes.push_back({"Dazaza_Values::EntrustProp::NegotiateBasis", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::EntrustProp::NegotiateBasis::IntensionOrder,
        &Dazaza_Values::EntrustProp::NegotiateBasis::DealOrder,
        &Dazaza_Values::EntrustProp::NegotiateBasis::RenewOrder,
        &Dazaza_Values::EntrustProp::NegotiateBasis::RelievePledge,
        &Dazaza_Values::EntrustProp::NegotiateBasis::ExchangePledgeOrder,
        &Dazaza_Values::EntrustProp::NegotiateBasis::EarlyTerminateOrder,
        &Dazaza_Values::EntrustProp::NegotiateBasis::ExpireConfirmOrder,
        &Dazaza_Values::EntrustProp::NegotiateBasis::DealOrderConfirm,
        &Dazaza_Values::EntrustProp::NegotiateBasis::DealOrderRefuse,
        &Dazaza_Values::EntrustProp::NegotiateBasis::RenewOrderConfirm,
        &Dazaza_Values::EntrustProp::NegotiateBasis::RenewOrderRefuse,
        &Dazaza_Values::EntrustProp::NegotiateBasis::RelievePledgeConfirm,
        &Dazaza_Values::EntrustProp::NegotiateBasis::RelievePledgeRefuse,
        &Dazaza_Values::EntrustProp::NegotiateBasis::ExchangePledgeConfirm,
        &Dazaza_Values::EntrustProp::NegotiateBasis::ExchangePledgeRefuse,
        &Dazaza_Values::EntrustProp::NegotiateBasis::EarlyTerminateOrderConfirm,
        &Dazaza_Values::EntrustProp::NegotiateBasis::EarlyTerminateOrderRefuse
    };

    classes.push_back({"Dazaza_Values::FundAccountTypeName", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::FundAccountTypeName::UNKNOWN,
        &Dazaza_Values::FundAccountTypeName::Cash,
        &Dazaza_Values::FundAccountTypeName::Credit,
        &Dazaza_Values::FundAccountTypeName::CreditSpecial,
        &Dazaza_Values::FundAccountTypeName::Future,
        &Dazaza_Values::FundAccountTypeName::Option,
        &Dazaza_Values::FundAccountTypeName::Metal,
        &Dazaza_Values::FundAccountTypeName::CFETS
    };

    classes.push_back({"Dazaza_Values::FundAccountType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::FundAccountType::Cash,
        &Dazaza_Values::FundAccountType::Credit,
        &Dazaza_Values::FundAccountType::CreditSpecial,
        &Dazaza_Values::FundAccountType::Future,
        &Dazaza_Values::FundAccountType::Option,
        &Dazaza_Values::FundAccountType::Metal,
        &Dazaza_Values::FundAccountType::CFETS
    };

    classes.push_back({"Dazaza_Values::HKTimeInForce", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::HKTimeInForce::InTrade,
        &Dazaza_Values::HKTimeInForce::BeforeTrade
    };

    classes.push_back({"Dazaza_Values::OrderSource", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::OrderSource::online,
        &Dazaza_Values::OrderSource::pcEnd,
        &Dazaza_Values::OrderSource::third,
        &Dazaza_Values::OrderSource::separate,
        &Dazaza_Values::OrderSource::mobile
    };

    classes.push_back({"Dazaza_Values::ConditionalOrderType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::ConditionalOrderType::UpCross,
        &Dazaza_Values::ConditionalOrderType::DownCross,
        &Dazaza_Values::ConditionalOrderType::Bounce,
        &Dazaza_Values::ConditionalOrderType::FallBack
    };

    classes.push_back({"Dazaza_Values::ConditionalOrderPreType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::ConditionalOrderPreType::ByPrice,
        &Dazaza_Values::ConditionalOrderPreType::ByRate
    };

    classes.push_back({"Dazaza_Values::ConditionalOrderRollBackType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::ConditionalOrderRollBackType::ByPrice,
        &Dazaza_Values::ConditionalOrderRollBackType::ByRate
    };

    classes.push_back({"Dazaza_Values::TargetMeasureType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::TargetMeasureType::totalNum,
        &Dazaza_Values::TargetMeasureType::totalCash
    };

    classes.push_back({"Dazaza_Values::StrategyCommonSwitch", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::StrategyCommonSwitch::Off,
        &Dazaza_Values::StrategyCommonSwitch::On
    };

    classes.push_back({"Dazaza_Values::StrategyAuthType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::StrategyAuthType::NoAuth,
        &Dazaza_Values::StrategyAuthType::Trial,
        &Dazaza_Values::StrategyAuthType::Official
    };

    classes.push_back({"Dazaza_Values::StrategyType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::StrategyType::ZevalT0,
        &Dazaza_Values::StrategyType::JQuantT0
    };

    classes.push_back({"Dazaza_Values::StrategyName", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::StrategyName::ETFCalc
    };

    classes.push_back({"Dazaza_Values::EtfStatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::EtfStatus::all,
        &Dazaza_Values::EtfStatus::tradeable,
        &Dazaza_Values::EtfStatus::forbidden,
        &Dazaza_Values::EtfStatus::allow,
        &Dazaza_Values::EtfStatus::onlyAllowApplyBuy,
        &Dazaza_Values::EtfStatus::onlyAllowRedemption
    };

    classes.push_back({"Dazaza_Values::EtfCodeType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::EtfCodeType::all,
        &Dazaza_Values::EtfCodeType::singleMarket,
        &Dazaza_Values::EtfCodeType::crossBorder,
        &Dazaza_Values::EtfCodeType::crossMarket,
        &Dazaza_Values::EtfCodeType::currency,
        &Dazaza_Values::EtfCodeType::bond,
        &Dazaza_Values::EtfCodeType::commodity,
        &Dazaza_Values::EtfCodeType::cashBond
    };

    classes.push_back({"Dazaza_Values::EtfReplaceFlg", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::EtfReplaceFlg::forbidden,
        &Dazaza_Values::EtfReplaceFlg::allow,
        &Dazaza_Values::EtfReplaceFlg::must,
        &Dazaza_Values::EtfReplaceFlg::noSHAllow,
        &Dazaza_Values::EtfReplaceFlg::noSHMust,
        &Dazaza_Values::EtfReplaceFlg::noSHSZAllow,
        &Dazaza_Values::EtfReplaceFlg::noSHSZMust
    };

    classes.push_back({"Dazaza_Values::LoanState", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::LoanState::InUse,
        &Dazaza_Values::LoanState::Pause,
        &Dazaza_Values::LoanState::Invalid
    };

    classes.push_back({"Dazaza_Values::ContractStatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::ContractStatus::notReturn,
        &Dazaza_Values::ContractStatus::partReturn,
        &Dazaza_Values::ContractStatus::aheadReturn,
        &Dazaza_Values::ContractStatus::expireReturn,
        &Dazaza_Values::ContractStatus::overdueReturn
    };

    classes.push_back({"Dazaza_Values::PositionProp", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::PositionProp::ordinary,
        &Dazaza_Values::PositionProp::special
    };

    classes.push_back({"Dazaza_Values::EtfPurchaseWay", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::EtfPurchaseWay::normal,
        &Dazaza_Values::EtfPurchaseWay::cash,
        &Dazaza_Values::EtfPurchaseWay::security
    };

    classes.push_back({"Dazaza_Values::EtfCodeMeanType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::EtfCodeMeanType::etfCode,
        &Dazaza_Values::EtfCodeMeanType::etfPurchaseCode,
        &Dazaza_Values::EtfCodeMeanType::etfCashCode,
        &Dazaza_Values::EtfCodeMeanType::etfOfferBuyCode,
        &Dazaza_Values::EtfCodeMeanType::etfOfferBuyCashCode
    };

    classes.push_back({"Dazaza_Values::ShdcCirculateType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::ShdcCirculateType::circulation,
        &Dazaza_Values::ShdcCirculateType::StrategicPlacement
    };

    classes.push_back({"Dazaza_Values::SzStockProperty", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::SzStockProperty::UnlimitedSaleCirculation,
        &Dazaza_Values::SzStockProperty::FirstPublicAfterLoanLimitedSale
    };

    classes.push_back({"Dazaza_Values::SProLoanEntrustType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::SProLoanEntrustType::loan,
        &Dazaza_Values::SProLoanEntrustType::borrow
    };

    classes.push_back({"Dazaza_Values::ReFinanceEntruststatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::ReFinanceEntruststatus::filled,
        &Dazaza_Values::ReFinanceEntruststatus::canceled,
        &Dazaza_Values::ReFinanceEntruststatus::partiallyFilled,
        &Dazaza_Values::ReFinanceEntruststatus::pendingNew,
        &Dazaza_Values::ReFinanceEntruststatus::newOrder
    };

    classes.push_back({"Dazaza_Values::ReFinanceDealstatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::ReFinanceDealstatus::filled,
        &Dazaza_Values::ReFinanceDealstatus::PreMatch,
        &Dazaza_Values::ReFinanceDealstatus::intention,
        &Dazaza_Values::ReFinanceDealstatus::canceled,
        &Dazaza_Values::ReFinanceDealstatus::partiallyFilled,
        &Dazaza_Values::ReFinanceDealstatus::pendingNew
    };

    classes.push_back({"Dazaza_Values::CompactState", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::CompactState::openBorrow,
        &Dazaza_Values::CompactState::partReturn,
        &Dazaza_Values::CompactState::alreadyExpire,
        &Dazaza_Values::CompactState::clientSettle,
        &Dazaza_Values::CompactState::manualSettle,
        &Dazaza_Values::CompactState::notLiability
    };

    classes.push_back({"Dazaza_Values::SubscribeTopicSubType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::SubscribeTopicSubType::logFileInfoQuery,
        &Dazaza_Values::SubscribeTopicSubType::logUploadListRequest,
        &Dazaza_Values::SubscribeTopicSubType::clientPatchInfo
    };

    classes.push_back({"Dazaza_Values::QuotationTradeType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::QuotationTradeType::tradeDeal,
        &Dazaza_Values::QuotationTradeType::cancelDeal,
        &Dazaza_Values::QuotationTradeType::dealOrCancelDeal,
        &Dazaza_Values::QuotationTradeType::etfTradeDeal,
        &Dazaza_Values::QuotationTradeType::etfCancelDeal,
        &Dazaza_Values::QuotationTradeType::dealCancel5Deal,
        &Dazaza_Values::QuotationTradeType::allDealCancelDeal,
        &Dazaza_Values::QuotationTradeType::selfOptCancelDeal,
        &Dazaza_Values::QuotationTradeType::opponentOptCancelDeal,
        &Dazaza_Values::QuotationTradeType::etfCashDeal
    };

    classes.push_back({"Dazaza_Values::AccountAuthType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::AccountAuthType::ProdNetAssetAuth,
        &Dazaza_Values::AccountAuthType::CheckmentDownloadAuth,
        &Dazaza_Values::AccountAuthType::ETFCalcAuth,
        &Dazaza_Values::AccountAuthType::Report2020Auth
    };

    classes.push_back({"Dazaza_Values::AccountAuthType::CommonAuthTypeItem", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::AccountAuthType::CommonAuthTypeItem::disable,
        &Dazaza_Values::AccountAuthType::CommonAuthTypeItem::enable
    };

    classes.push_back({"Dazaza_Values::AccountAuthType::ProdNetAssetAuthItem", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::AccountAuthType::ProdNetAssetAuthItem::disable,
        &Dazaza_Values::AccountAuthType::ProdNetAssetAuthItem::enable
    };

    classes.push_back({"Dazaza_Values::AccountAuthType::CheckmentDownloadAuthItem", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::AccountAuthType::CheckmentDownloadAuthItem::disable,
        &Dazaza_Values::AccountAuthType::CheckmentDownloadAuthItem::enable
    };

    classes.push_back({"Dazaza_Values::AccountType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::AccountType::UserId,
        &Dazaza_Values::AccountType::InvestAccount,
        &Dazaza_Values::AccountType::ProductAccount,
        &Dazaza_Values::AccountType::AssetAccount,
        &Dazaza_Values::AccountType::TradingAccount,
        &Dazaza_Values::AccountType::FundAccount,
        &Dazaza_Values::AccountType::SecurityAccount,
        &Dazaza_Values::AccountType::ExternUserAccount
    };

    classes.push_back({"Dazaza_Values::SharesType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::SharesType::UnrestrictedShares,
        &Dazaza_Values::SharesType::restrictedShares
    };

    classes.push_back({"Dazaza_Values::SystemModifyType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::SystemModifyType::Add,
        &Dazaza_Values::SystemModifyType::Delete,
        &Dazaza_Values::SystemModifyType::Modify,
        &Dazaza_Values::SystemModifyType::Query
    };

    classes.push_back({"Dazaza_Values::EntrustType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::EntrustType::Query,
        &Dazaza_Values::EntrustType::BlockTrade
    };

    classes.push_back({"Dazaza_Values::Exchange", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::Exchange::HkStockCirculation,
        &Dazaza_Values::Exchange::bj,
        &Dazaza_Values::Exchange::Duv
    };

    classes.push_back({"Dazaza_Values::SymbolPost", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::SymbolPost::duv,
        &Dazaza_Values::SymbolPost::oc
    };

    classes.push_back({"Dazaza_Values::SideUnion", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::SideUnion::invalidSide,
        &Dazaza_Values::SideUnion::normalBuy,
        &Dazaza_Values::SideUnion::normalSell,
        &Dazaza_Values::SideUnion::collateralBuy,
        &Dazaza_Values::SideUnion::collateralSell,
        &Dazaza_Values::SideUnion::financingBuy,
        &Dazaza_Values::SideUnion::financingSell,
        &Dazaza_Values::SideUnion::marginBuy,
        &Dazaza_Values::SideUnion::marginSell,
        &Dazaza_Values::SideUnion::directRepay,
        &Dazaza_Values::SideUnion::overStockReturn,
        &Dazaza_Values::SideUnion::ETFPurchaseBuy,
        &Dazaza_Values::SideUnion::ETFPurchaseSell,
        &Dazaza_Values::SideUnion::openBuy,
        &Dazaza_Values::SideUnion::openSell,
        &Dazaza_Values::SideUnion::closeBuy,
        &Dazaza_Values::SideUnion::closeSell,
        &Dazaza_Values::SideUnion::coverOpen,
        &Dazaza_Values::SideUnion::coverClose,
        &Dazaza_Values::SideUnion::coverTransLock,
        &Dazaza_Values::SideUnion::coverTransUnlock,
        &Dazaza_Values::SideUnion::portfolioCreate,
        &Dazaza_Values::SideUnion::portfolioDestroy,
        &Dazaza_Values::SideUnion::optionExercising,
        &Dazaza_Values::SideUnion::pfpBuy,
        &Dazaza_Values::SideUnion::pfpSell,
        &Dazaza_Values::SideUnion::marginBuyNormal,
        &Dazaza_Values::SideUnion::marginSellNormal,
        &Dazaza_Values::SideUnion::marginBuyReport,
        &Dazaza_Values::SideUnion::marginSellReport,
        &Dazaza_Values::SideUnion::buyFlatToday,
        &Dazaza_Values::SideUnion::buyFlatYesterday,
        &Dazaza_Values::SideUnion::sellFlatToday,
        &Dazaza_Values::SideUnion::sellFlatYesterday,
        &Dazaza_Values::SideUnion::paidRationShare,
        &Dazaza_Values::SideUnion::PledgeAgreementRepoBuy,
        &Dazaza_Values::SideUnion::PledgeAgreementRepoSell,
        &Dazaza_Values::SideUnion::BjBulkTradeBuy,
        &Dazaza_Values::SideUnion::BjBulkTradeSell,
        &Dazaza_Values::SideUnion::NewStockPurchase,
        &Dazaza_Values::SideUnion::RepurchaseBuy,
        &Dazaza_Values::SideUnion::RepurchaseSell,
        &Dazaza_Values::SideUnion::CollTransBuy,
        &Dazaza_Values::SideUnion::CollTransSell,
        &Dazaza_Values::SideUnion::BondConversion,
        &Dazaza_Values::SideUnion::BondBackSell,
        &Dazaza_Values::SideUnion::BondPledgeBuy,
        &Dazaza_Values::SideUnion::BondPledgeSell,
        &Dazaza_Values::SideUnion::BulkTradeBuy,
        &Dazaza_Values::SideUnion::BulkTradeSell,
        &Dazaza_Values::SideUnion::FixIncomeTradeBuy,
        &Dazaza_Values::SideUnion::FixIncomeTradeSell,
        &Dazaza_Values::SideUnion::FixIncomeTradeBuySZ,
        &Dazaza_Values::SideUnion::FixIncomeTradeSellSZ
    };
    classes.back().lists = {
        &Dazaza_Values::SideUnion::normalSideList,
        &Dazaza_Values::SideUnion::marginSideList,
        &Dazaza_Values::SideUnion::marginOrderSideList,
        &Dazaza_Values::SideUnion::ETFSideList,
        &Dazaza_Values::SideUnion::bondSideList,
        &Dazaza_Values::SideUnion::ReportSideList,
        &Dazaza_Values::SideUnion::futuresSideList,
        &Dazaza_Values::SideUnion::optionSideList,
        &Dazaza_Values::SideUnion::buyItemList,
        &Dazaza_Values::SideUnion::sellItemList,
        &Dazaza_Values::SideUnion::orderItemList,
        &Dazaza_Values::SideUnion::nonPriceTypeSideList,
        &Dazaza_Values::SideUnion::limitedPriceSideList,
        &Dazaza_Values::SideUnion::ForbidOddShareSideList,
        &Dazaza_Values::SideUnion::ForbitAmountOrderSideList,
        &Dazaza_Values::SideUnion::PfpEnableSideUnion,
        &Dazaza_Values::SideUnion::PledgeAgreementRepoPropList
    };

    classes.push_back({"Dazaza_Values::SideUnionChinese", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::SideUnionChinese::normalBuy,
        &Dazaza_Values::SideUnionChinese::normalSell,
        &Dazaza_Values::SideUnionChinese::collateralBuy,
        &Dazaza_Values::SideUnionChinese::collateralSell,
        &Dazaza_Values::SideUnionChinese::financingBuy,
        &Dazaza_Values::SideUnionChinese::financingSell,
        &Dazaza_Values::SideUnionChinese::marginBuy,
        &Dazaza_Values::SideUnionChinese::marginSell,
        &Dazaza_Values::SideUnionChinese::marginBuyNormal,
        &Dazaza_Values::SideUnionChinese::marginSellNormal,
        &Dazaza_Values::SideUnionChinese::marginBuySpecial,
        &Dazaza_Values::SideUnionChinese::marginSellSpecial,
        &Dazaza_Values::SideUnionChinese::ETFPurchaseBuy,
        &Dazaza_Values::SideUnionChinese::ETFPurchaseSell,
        &Dazaza_Values::SideUnionChinese::openBuy,
        &Dazaza_Values::SideUnionChinese::openSell,
        &Dazaza_Values::SideUnionChinese::closeBuy,
        &Dazaza_Values::SideUnionChinese::closeSell,
        &Dazaza_Values::SideUnionChinese::coverOpen,
        &Dazaza_Values::SideUnionChinese::coverClose,
        &Dazaza_Values::SideUnionChinese::closeBuyToday,
        &Dazaza_Values::SideUnionChinese::closeBuyYesterday,
        &Dazaza_Values::SideUnionChinese::closeSellToday,
        &Dazaza_Values::SideUnionChinese::closeSellYesterday
    };

    classes.push_back({"Dazaza_Values::QueryTimeType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::QueryTimeType::daily,
        &Dazaza_Values::QueryTimeType::history,
        &Dazaza_Values::QueryTimeType::both
    };

    classes.push_back({"Dazaza_Values::PortEntrustType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::PortEntrustType::QuickOrder
    };

    classes.push_back({"Dazaza_Values::BusiMsgLevel", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::BusiMsgLevel::Normal,
        &Dazaza_Values::BusiMsgLevel::Important,
        &Dazaza_Values::BusiMsgLevel::Emergency
    };

    classes.push_back({"Dazaza_Values::BusiMsgType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::BusiMsgType::SystemMsg,
        &Dazaza_Values::BusiMsgType::RiskControlMsg,
        &Dazaza_Values::BusiMsgType::InstructionMsg,
        &Dazaza_Values::BusiMsgType::TradeMsg,
        &Dazaza_Values::BusiMsgType::DUVMsg,
        &Dazaza_Values::BusiMsgType::PortfolioMsg
    };

    classes.push_back({"Dazaza_Values::ProtocolId", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::ProtocolId::DuvHelpPdf,
        &Dazaza_Values::ProtocolId::DuvProtocolPdf,
        &Dazaza_Values::ProtocolId::BulkTransfereeCommit,
        &Dazaza_Values::ProtocolId::BulkRiskUncover,
        &Dazaza_Values::ProtocolId::BulkPriceIndicate,
        &Dazaza_Values::ProtocolId::AlgoTradeAgree,
        &Dazaza_Values::ProtocolId::AutoPlanReduceAgree,
        &Dazaza_Values::ProtocolId::MarginBulkTransfereeCommit,
        &Dazaza_Values::ProtocolId::MarginBulkRiskUncover,
        &Dazaza_Values::ProtocolId::MarginBulkPriceIndicate
    };

    classes.push_back({"Dazaza_Values::QuestionnaireId", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::QuestionnaireId::BulkTradeOrder
    };

    classes.push_back({"Dazaza_Values::QuotaStatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::QuotaStatus::HighLimit,
        &Dazaza_Values::QuotaStatus::LowLimit,
        &Dazaza_Values::QuotaStatus::Suspended,
        &Dazaza_Values::QuotaStatus::Normal
    };

    classes.push_back({"Dazaza_Values::ReplyMode", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::ReplyMode::FailOnly,
        &Dazaza_Values::ReplyMode::AllResponse
    };

    classes.push_back({"Dazaza_Values::RefDataSecurityType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::RefDataSecurityType::BondPurchase
    };

    classes.push_back({"Dazaza_Values::OptLockDirection", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::OptLockDirection::Lock,
        &Dazaza_Values::OptLockDirection::Unlock
    };

    classes.push_back({"Dazaza_Values::NetGateType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::NetGateType::TradeGate,
        &Dazaza_Values::NetGateType::InfoGate,
        &Dazaza_Values::NetGateType::UpdateGate,
        &Dazaza_Values::NetGateType::MarketTcpGate,
        &Dazaza_Values::NetGateType::MarketGrpcGate
    };

    classes.push_back({"Dazaza_Values::AgreementBizCode", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::AgreementBizCode::BulkTrade,
        &Dazaza_Values::AgreementBizCode::SecurityProvideLoan,
        &Dazaza_Values::AgreementBizCode::StrategyTradePro,
        &Dazaza_Values::AgreementBizCode::AutoPlan,
        &Dazaza_Values::AgreementBizCode::MarginBulkTrade
    };

    classes.push_back({"Dazaza_Values::AgreementChannel", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::AgreementChannel::ZevalChannel
    };

    classes.push_back({"Dazaza_Values::SystemItemName", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::SystemItemName::TagMenu,
        &Dazaza_Values::SystemItemName::TagUrl,
        &Dazaza_Values::SystemItemName::TagAnnoucement,
        &Dazaza_Values::SystemItemName::TagPriceCage,
        &Dazaza_Values::SystemItemName::TagPriceCageApply
    };

    classes.push_back({"Dazaza_Values::RiskPosCostAdjust", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::RiskPosCostAdjust::ProductAccount,
        &Dazaza_Values::RiskPosCostAdjust::BeginQty,
        &Dazaza_Values::RiskPosCostAdjust::InitHoldingCost,
        &Dazaza_Values::RiskPosCostAdjust::InitHoldingCostAfterAdjust,
        &Dazaza_Values::RiskPosCostAdjust::HoldingCost,
        &Dazaza_Values::RiskPosCostAdjust::CostPrice,
        &Dazaza_Values::RiskPosCostAdjust::XGROUP
    };

    classes.push_back({"Dazaza_Values::RiskAssetSubjectAdjust", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::RiskAssetSubjectAdjust::SubjectId,
        &Dazaza_Values::RiskAssetSubjectAdjust::SubjectBalance,
        &Dazaza_Values::RiskAssetSubjectAdjust::businOpFlag,
        &Dazaza_Values::RiskAssetSubjectAdjust::subjectOccurAmt
    };

    classes.push_back({"Dazaza_Values::AlterType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::AlterType::Add,
        &Dazaza_Values::AlterType::Delete,
        &Dazaza_Values::AlterType::Update,
        &Dazaza_Values::AlterType::View
    };

    classes.push_back({"Dazaza_Values::PassStatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::PassStatus::Unchecked,
        &Dazaza_Values::PassStatus::Checked,
        &Dazaza_Values::PassStatus::Expired
    };

    classes.push_back({"Dazaza_Values::DUVStockSrcType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::DUVStockSrcType::RealTime,
        &Dazaza_Values::DUVStockSrcType::Auction
    };

    classes.push_back({"Dazaza_Values::BorrowLendSide", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::BorrowLendSide::borrow,
        &Dazaza_Values::BorrowLendSide::lend
    };

    classes.push_back({"Dazaza_Values::ClinetInfoUpload", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::ClinetInfoUpload::BusinessMessage,
        &Dazaza_Values::ClinetInfoUpload::LogUploadInfo,
        &Dazaza_Values::ClinetInfoUpload::NetStatusInfo,
        &Dazaza_Values::ClinetInfoUpload::NetFlowStatistic,
        &Dazaza_Values::ClinetInfoUpload::ClientErrorInfo,
        &Dazaza_Values::ClinetInfoUpload::OrderElapseTime,
        &Dazaza_Values::ClinetInfoUpload::ClientThreadNum,
        &Dazaza_Values::ClinetInfoUpload::QuorvinHookAPIUsedInfo
    };

    classes.push_back({"Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType::EasySecurityLending,
        &Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType::AnnualReport,
        &Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType::DataExport,
        &Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType::AccountStatementDownload,
        &Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType::BusiMessageCenter,
        &Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType::HomePageNews,
        &Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType::AssetAnalyse,
        &Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType::Quorvin
    };

    classes.push_back({"Dazaza_Values::ClinetInfoUpload::UploadBusiMsgOperType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::ClinetInfoUpload::UploadBusiMsgOperType::btn_clicked,
        &Dazaza_Values::ClinetInfoUpload::UploadBusiMsgOperType::btn_checked,
        &Dazaza_Values::ClinetInfoUpload::UploadBusiMsgOperType::btn_unchecked,
        &Dazaza_Values::ClinetInfoUpload::UploadBusiMsgOperType::rad_checked,
        &Dazaza_Values::ClinetInfoUpload::UploadBusiMsgOperType::menu_triggered
    };

    classes.push_back({"Dazaza_Values::ClinetInfoUpload::ClientErrorType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::ClinetInfoUpload::ClientErrorType::StaticInfoDbError,
        &Dazaza_Values::ClinetInfoUpload::ClientErrorType::DmpInfoError
    };

    classes.push_back({"Dazaza_Values::ClinetInfoUpload::UploadNetStatus", {}, {}, {}, {}});
    classes.back().numbers = {
        Dazaza_Values::ClinetInfoUpload::UploadNetStatus::connected,
        Dazaza_Values::ClinetInfoUpload::UploadNetStatus::connecting,
        Dazaza_Values::ClinetInfoUpload::UploadNetStatus::disconnected
    };

    classes.push_back({"Dazaza_Values::MarketPriceType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::MarketPriceType::DealOrCancel5,
        &Dazaza_Values::MarketPriceType::DealOrbeLimit5,
        &Dazaza_Values::MarketPriceType::DealOrCancel,
        &Dazaza_Values::MarketPriceType::OpponentOptimization,
        &Dazaza_Values::MarketPriceType::SelfOptimization,
        &Dazaza_Values::MarketPriceType::AllDealOrCancel
    };

    classes.push_back({"Dazaza_Values::SubPlanStatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::SubPlanStatus::Subscribed,
        &Dazaza_Values::SubPlanStatus::NumAssigned,
        &Dazaza_Values::SubPlanStatus::Ballot,
        &Dazaza_Values::SubPlanStatus::Waived,
        &Dazaza_Values::SubPlanStatus::PayedIn,
        &Dazaza_Values::SubPlanStatus::SubFailed,
        &Dazaza_Values::SubPlanStatus::SubMissed
    };

    classes.push_back({"Dazaza_Values::NewStockIssueType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::NewStockIssueType::AskPrice,
        &Dazaza_Values::NewStockIssueType::FixPrice,
        &Dazaza_Values::NewStockIssueType::BidPrice
    };

    classes.push_back({"Dazaza_Values::OptionPortfolioType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::OptionPortfolioType::option
    };

    classes.push_back({"Dazaza_Values::Transaction", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::Transaction::OptionPortfolio,
        &Dazaza_Values::Transaction::OptionPortfolioExe,
        &Dazaza_Values::Transaction::NormalTrade,
        &Dazaza_Values::Transaction::CreditTrade,
        &Dazaza_Values::Transaction::FinancingTrade,
        &Dazaza_Values::Transaction::SecuMarginTrade,
        &Dazaza_Values::Transaction::PriceOrder,
        &Dazaza_Values::Transaction::OrderConfirm
    };

    classes.push_back({"Dazaza_Values::BondOrderConfirmType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::BondOrderConfirmType::Confirm,
        &Dazaza_Values::BondOrderConfirmType::Reject
    };

    classes.push_back({"Dazaza_Values::InitTypeCode", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::InitTypeCode::AgreementSignInfo,
        &Dazaza_Values::InitTypeCode::HkPriceUnitInfo,
        &Dazaza_Values::InitTypeCode::PriceCageInfo
    };

    classes.push_back({"Dazaza_Values::CounterPlatformType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::CounterPlatformType::BiddingPlatform,
        &Dazaza_Values::CounterPlatformType::ComprehensiveBusiPlatform,
        &Dazaza_Values::CounterPlatformType::FundAfterHourPlatform,
        &Dazaza_Values::CounterPlatformType::FixIncomePlatform
    };

    classes.push_back({"Dazaza_Values::CageField", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::CageField::title,
        &Dazaza_Values::CageField::buyPercent,
        &Dazaza_Values::CageField::buyUnit,
        &Dazaza_Values::CageField::sellPercent,
        &Dazaza_Values::CageField::sellUnit,
        &Dazaza_Values::CageField::controlType,
        &Dazaza_Values::CageField::userBuyPercent,
        &Dazaza_Values::CageField::userBuyUnit,
        &Dazaza_Values::CageField::userSellPercent,
        &Dazaza_Values::CageField::userSellUnit,
        &Dazaza_Values::CageField::status,
        &Dazaza_Values::CageField::securityType
    };

    classes.push_back({"Dazaza_Values::DuvCondEntrustType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::DuvCondEntrustType::Borrow,
        &Dazaza_Values::DuvCondEntrustType::Lend,
        &Dazaza_Values::DuvCondEntrustType::Exhibit,
        &Dazaza_Values::DuvCondEntrustType::Finish
    };

    classes.push_back({"Dazaza_Values::DuvCondPropertyType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::DuvCondPropertyType::RealTimeOrder,
        &Dazaza_Values::DuvCondPropertyType::AuctionOrder,
        &Dazaza_Values::DuvCondPropertyType::SmartHandiOrder,
        &Dazaza_Values::DuvCondPropertyType::SmartExhibitOrder
    };

    classes.push_back({"Dazaza_Values::ExhibitFinishedApplyStatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::ExhibitFinishedApplyStatus::checkPending,
        &Dazaza_Values::ExhibitFinishedApplyStatus::pass,
        &Dazaza_Values::ExhibitFinishedApplyStatus::reject,
        &Dazaza_Values::ExhibitFinishedApplyStatus::undone,
        &Dazaza_Values::ExhibitFinishedApplyStatus::finished,
        &Dazaza_Values::ExhibitFinishedApplyStatus::finishFail,
        &Dazaza_Values::ExhibitFinishedApplyStatus::partFinished
    };

    classes.push_back({"Dazaza_Values::DuvCondExeStatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::DuvCondExeStatus::inactive,
        &Dazaza_Values::DuvCondExeStatus::pendingOrder,
        &Dazaza_Values::DuvCondExeStatus::ordering,
        &Dazaza_Values::DuvCondExeStatus::ordered,
        &Dazaza_Values::DuvCondExeStatus::cancelling,
        &Dazaza_Values::DuvCondExeStatus::partFillCancel,
        &Dazaza_Values::DuvCondExeStatus::partCancel,
        &Dazaza_Values::DuvCondExeStatus::cancelled,
        &Dazaza_Values::DuvCondExeStatus::partFilled,
        &Dazaza_Values::DuvCondExeStatus::filled,
        &Dazaza_Values::DuvCondExeStatus::reject,
        &Dazaza_Values::DuvCondExeStatus::needOrder,
        &Dazaza_Values::DuvCondExeStatus::expireStop,
        &Dazaza_Values::DuvCondExeStatus::exrightStop,
        &Dazaza_Values::DuvCondExeStatus::triggered,
        &Dazaza_Values::DuvCondExeStatus::deleted
    };

    classes.push_back({"Dazaza_Values::DuvDayLimitPrefer", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::DuvDayLimitPrefer::shortLimit,
        &Dazaza_Values::DuvDayLimitPrefer::longLimit
    };

    classes.push_back({"Dazaza_Values::CompareType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::CompareType::Greater,
        &Dazaza_Values::CompareType::Less,
        &Dazaza_Values::CompareType::Equal,
        &Dazaza_Values::CompareType::GreaterEqual,
        &Dazaza_Values::CompareType::LessEqual
    };

    classes.push_back({"Dazaza_Values::FixSettleType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::FixSettleType::MultiLateralNetting,
        &Dazaza_Values::FixSettleType::RealTimeGross
    };

    classes.push_back({"Dazaza_Values::CouponStatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::CouponStatus::Valid,
        &Dazaza_Values::CouponStatus::Expired,
        &Dazaza_Values::CouponStatus::Used,
        &Dazaza_Values::CouponStatus::InExchange,
        &Dazaza_Values::CouponStatus::Lock,
        &Dazaza_Values::CouponStatus::Reclaimed
    };

    classes.push_back({"Dazaza_Values::SystemButtonName", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::SystemButtonName::skinBtn
    };

    classes.push_back({"Dazaza_Values::DuvCondPush", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::DuvCondPush::OperRecord,
        &Dazaza_Values::DuvCondPush::DealRecord,
        &Dazaza_Values::DuvCondPush::StatusRecord,
        &Dazaza_Values::DuvCondPush::attrCode,
        &Dazaza_Values::DuvCondPush::currTime,
        &Dazaza_Values::DuvCondPush::orderNo,
        &Dazaza_Values::DuvCondPush::fundaccount,
        &Dazaza_Values::DuvCondPush::securityId,
        &Dazaza_Values::DuvCondPush::orderQty,
        &Dazaza_Values::DuvCondPush::realType,
        &Dazaza_Values::DuvCondPush::occurQty,
        &Dazaza_Values::DuvCondPush::exeQty,
        &Dazaza_Values::DuvCondPush::withdrawQty,
        &Dazaza_Values::DuvCondPush::dealQty,
        &Dazaza_Values::DuvCondPush::oldExeStatus,
        &Dazaza_Values::DuvCondPush::exeStatus
    };

    classes.push_back({"Dazaza_Values::EmailSubType", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_Values::EmailSubType::Quotation,
        &Dazaza_Values::EmailSubType::Coupons,
        &Dazaza_Values::EmailSubType::Contract
    };

    classes.push_back({"Dazaza_Values::TradeDayType", {}, {}, {}, {}});
    classes.back().numbers = {
        Dazaza_Values::TradeDayType::AStock,
        Dazaza_Values::TradeDayType::Futures,
        Dazaza_Values::TradeDayType::HK,
        Dazaza_Values::TradeDayType::SHSZ2HK,
        Dazaza_Values::TradeDayType::HK2SHSZ,
        Dazaza_Values::TradeDayType::Singapore,
        Dazaza_Values::TradeDayType::Interbank,
        Dazaza_Values::TradeDayType::PfFutures
    };

    classes.push_back({"Dazaza_Values::MdcMarketId", {}, {}, {}, {}});
    classes.back().numbers = {
        Dazaza_Values::MdcMarketId::sh,
        Dazaza_Values::MdcMarketId::sz,
        Dazaza_Values::MdcMarketId::bj,
        Dazaza_Values::MdcMarketId::hk,
        Dazaza_Values::MdcMarketId::ccfx,
        Dazaza_Values::MdcMarketId::shqh,
        Dazaza_Values::MdcMarketId::dlqh,
        Dazaza_Values::MdcMarketId::zzqh,
        Dazaza_Values::MdcMarketId::swhy
    };

    classes.push_back({"Dazaza_Values::SpecialPriceType", {}, {}, {}, {}});
    classes.back().numbers = {
        Dazaza_Values::SpecialPriceType::NoSpecial,
        Dazaza_Values::SpecialPriceType::NoCallAtMax
    };

    classes.push_back({"Dazaza_Values::ApplyState", {}, {}, {}, {}});
    classes.back().numbers = {
        Dazaza_Values::ApplyState::pendingCheck,
        Dazaza_Values::ApplyState::checked,
        Dazaza_Values::ApplyState::reject,
        Dazaza_Values::ApplyState::revocation
    };

    classes.push_back({"Dazaza_Values::MarginCompactType", {}, {}, {}, {}});
    classes.back().numbers = {
        Dazaza_Values::MarginCompactType::finance,
        Dazaza_Values::MarginCompactType::security
    };

    classes.push_back({"Dazaza_Values::HkPriceUnitType", {}, {}, {}, {}});
    classes.back().numbers = {
        Dazaza_Values::HkPriceUnitType::GStock,
        Dazaza_Values::HkPriceUnitType::SStock,
        Dazaza_Values::HkPriceUnitType::GFund,
        Dazaza_Values::HkPriceUnitType::SFund
    };

    classes.push_back({"Dazaza_Values::DuvTermPrefer", {}, {}, {}, {}});
    classes.back().numbers = {
        Dazaza_Values::DuvTermPrefer::d14,
        Dazaza_Values::DuvTermPrefer::d14_28,
        Dazaza_Values::DuvTermPrefer::d28_91,
        Dazaza_Values::DuvTermPrefer::d91_180,
        Dazaza_Values::DuvTermPrefer::d180
    };

    classes.push_back({"Dazaza_Values::DuvSectorPrefer", {}, {}, {}, {}});
    classes.back().numbers = {
        Dazaza_Values::DuvSectorPrefer::zz50,
        Dazaza_Values::DuvSectorPrefer::hs300,
        Dazaza_Values::DuvSectorPrefer::zz500,
        Dazaza_Values::DuvSectorPrefer::zz1000,
        Dazaza_Values::DuvSectorPrefer::other
    };

    classes.push_back({"Dazaza_Values::DuvCondPauseResumeFlag", {}, {}, {}, {}});
    classes.back().numbers = {
        Dazaza_Values::DuvCondPauseResumeFlag::stop,
        Dazaza_Values::DuvCondPauseResumeFlag::run,
        Dazaza_Values::DuvCondPauseResumeFlag::pause
    };

    classes.push_back({"Dazaza_Values::RiskAlertConfigType", {}, {}, {}, {}});
    classes.back().numbers = {
        Dazaza_Values::RiskAlertConfigType::MaintainRatio,
        Dazaza_Values::RiskAlertConfigType::AvailableDeposit,
        Dazaza_Values::RiskAlertConfigType::PosConceration,
        Dazaza_Values::RiskAlertConfigType::MarginRemainQuota,
        Dazaza_Values::RiskAlertConfigType::MarginConceration
    };

    classes.push_back({"Zeval_Keys", {}, {}, {}, {}});

    classes.push_back({"Zeval_Keys::BusinessName", {}, {}, {}, {}});
    classes.back().texts = {
        &Zeval_Keys::BusinessName::MarginTradeOpStation,
        &Zeval_Keys::BusinessName::SecurityTradeOpStation,
        &Zeval_Keys::BusinessName::MultiAccountDeskOpStation,
        &Zeval_Keys::BusinessName::StrategyNetTradingOpStation,
        &Zeval_Keys::BusinessName::StrategyStopLossOpStation,
        &Zeval_Keys::BusinessName::StrategyConditionalOrderOpStation,
        &Zeval_Keys::BusinessName::PortfolioTradingOpStation,
        &Zeval_Keys::BusinessName::AlgoTradingOpStation,
        &Zeval_Keys::BusinessName::T0Trade,
        &Zeval_Keys::BusinessName::SmartI,
        &Zeval_Keys::BusinessName::SmartICl,
        &Zeval_Keys::BusinessName::SmartII,
        &Zeval_Keys::BusinessName::SmartIICl,
        &Zeval_Keys::BusinessName::SmartY,
        &Zeval_Keys::BusinessName::SmartYCl,
        &Zeval_Keys::BusinessName::SmartQ,
        &Zeval_Keys::BusinessName::SmartQCl,
        &Zeval_Keys::BusinessName::SmartZ,
        &Zeval_Keys::BusinessName::SmartZCl,
        &Zeval_Keys::BusinessName::HighLimit_DoubleCondition,
        &Zeval_Keys::BusinessName::Strategy,
        &Zeval_Keys::BusinessName::Multi,
        &Zeval_Keys::BusinessName::QuorvinTradeOpStation,
        &Zeval_Keys::BusinessName::MobilityConditionalOpStation,
        &Zeval_Keys::BusinessName::GLDHTradeOpStation,
        &Zeval_Keys::BusinessName::StrategyTradingOpStation,
        &Zeval_Keys::BusinessName::StrategyDepositOpStation,
        &Zeval_Keys::BusinessName::NewStockSuscribeOpStation,
        &Zeval_Keys::BusinessName::OtcCommandOpStation,
        &Zeval_Keys::BusinessName::ETFTradingOpStation,
        &Zeval_Keys::BusinessName::ETFPro5OpStation,
        &Zeval_Keys::BusinessName::HKStockTradeOpStation,
        &Zeval_Keys::BusinessName::HKStockTradeOpStationInstructs,
        &Zeval_Keys::BusinessName::InstructionStockOrder,
        &Zeval_Keys::BusinessName::BondNormalTraderOrder,
        &Zeval_Keys::BusinessName::BondBigTraderOrder,
        &Zeval_Keys::BusinessName::BondFixTraderOrder,
        &Zeval_Keys::BusinessName::MarginTradeInstructionOpstation,
        &Zeval_Keys::BusinessName::AitbrageTradeInstructionOpstation,
        &Zeval_Keys::BusinessName::NormalTraderOrder,
        &Zeval_Keys::BusinessName::Repurchase,
        &Zeval_Keys::BusinessName::FuturesDesk,
        &Zeval_Keys::BusinessName::JianYiFlashTrading,
        &Zeval_Keys::BusinessName::InstructionBondNormalTraderOrder,
        &Zeval_Keys::BusinessName::InstructionBondBigTraderOrder,
        &Zeval_Keys::BusinessName::InstructionBondFixTraderOrder,
        &Zeval_Keys::BusinessName::TransferAccount,
        &Zeval_Keys::BusinessName::RevenueVoucher,
        &Zeval_Keys::BusinessName::MultiArbitrageTrade,
        &Zeval_Keys::BusinessName::SecurityProvideLoanTrade,
        &Zeval_Keys::BusinessName::SecurityProvideLoanStrategy,
        &Zeval_Keys::BusinessName::HKCirculate,
        &Zeval_Keys::BusinessName::SecProInstruction,
        &Zeval_Keys::BusinessName::T0ClosePosition,
        &Zeval_Keys::BusinessName::HKCirculateInstructs,
        &Zeval_Keys::BusinessName::InterbankBondBookkeepTrade,
        &Zeval_Keys::BusinessName::OptionTrade,
        &Zeval_Keys::BusinessName::NormalAlgoTrade,
        &Zeval_Keys::BusinessName::MarginAlgoTrade,
        &Zeval_Keys::BusinessName::Login
    };

    classes.push_back({"Zeval_Keys::EventMsgName", {}, {}, {}, {}});
    classes.back().texts = {
        &Zeval_Keys::EventMsgName::MARGIN_ASSET_UPDATE,
        &Zeval_Keys::EventMsgName::MARGIN_Collateral_UPDATE,
        &Zeval_Keys::EventMsgName::MARGIN_FinacingCompact_UPDATE,
        &Zeval_Keys::EventMsgName::MARGIN_SecurityCompact_UPDATE,
        &Zeval_Keys::EventMsgName::MARGIN_SecurityINFO_UPDATE,
        &Zeval_Keys::EventMsgName::MARGIN_SUBJECTINFO_UPDATE,
        &Zeval_Keys::EventMsgName::MARGIN_POSITION_SYMBOLDC,
        &Zeval_Keys::EventMsgName::MARGIN_CONTRACT_UPDATE,
        &Zeval_Keys::EventMsgName::MARGIN_ASSET_DATA_UPDATE,
        &Zeval_Keys::EventMsgName::MARGIN_ORDER_UPDATA,
        &Zeval_Keys::EventMsgName::MARGIN_ORDER_BORROW_UPDATA,
        &Zeval_Keys::EventMsgName::MARGIN_ORDER_ACCOUNTVIEW,
        &Zeval_Keys::EventMsgName::REPORTS_ACCOUNT_CHANGED,
        &Zeval_Keys::EventMsgName::REPORTS_QUERY_CONDITION_CHANGED,
        &Zeval_Keys::EventMsgName::REPORTS_QUERYBUTTON_STATES,
        &Zeval_Keys::EventMsgName::REPORTS_EXPROT_BUTTON_INFO,
        &Zeval_Keys::EventMsgName::STRATEGY_MARKET_UNCONNECTED_START,
        &Zeval_Keys::EventMsgName::ALGO_INSTANCE_CREATE,
        &Zeval_Keys::EventMsgName::ALGO_INSTANCE_DELETE,
        &Zeval_Keys::EventMsgName::ALGO_INSTANCE_UPDATE,
        &Zeval_Keys::EventMsgName::ALGO_INSTANCE_RECREATE,
        &Zeval_Keys::EventMsgName::ALGO_INSTANCE_DETAIL_CLICKED,
        &Zeval_Keys::EventMsgName::ALGO_INSTANCE_CREATE_SUCCESS,
        &Zeval_Keys::EventMsgName::ALGO_INSTANCE_CREATE_SUCCESS_DETAIL,
        &Zeval_Keys::EventMsgName::ALGO_INSTANCES_CREATE_SUCCESS,
        &Zeval_Keys::EventMsgName::ALGO_CREATE_NOTIFY_OTHER_PLUGIN,
        &Zeval_Keys::EventMsgName::ALGO_INSTANCE_CHANGED,
        &Zeval_Keys::EventMsgName::ALGO_SYMBOL_UPDATE,
        &Zeval_Keys::EventMsgName::STRATEGY_LINK_CHANGED,
        &Zeval_Keys::EventMsgName::DUV_INSTANCE_CHANGED,
        &Zeval_Keys::EventMsgName::ALGO_BALANCE_QTY_SHOW_TYPE_CHANGED,
        &Zeval_Keys::EventMsgName::ALGO_DELETE_INSTANCE_CLEAR_DATA,
        &Zeval_Keys::EventMsgName::ALGO_RUN_DETAIL_LINK,
        &Zeval_Keys::EventMsgName::ALGO_DELETE_INS_SEC_CONFIRM,
        &Zeval_Keys::EventMsgName::PORTFOLIOS_REFRESH_BTN_CLICKED,
        &Zeval_Keys::EventMsgName::PORTFOLIOS_EXPORT_BTN_CLICKED,
        &Zeval_Keys::EventMsgName::NORMALTRADE_REFRESH_BTN_CLICKED,
        &Zeval_Keys::EventMsgName::NORMALTRADE_EXPORT_BTN_CLICKED,
        &Zeval_Keys::EventMsgName::NORMALTRADE_COPY_BTN_CLICKED,
        &Zeval_Keys::EventMsgName::NORMALTRADE_TRADINGACCOUNT_CHANGED,
        &Zeval_Keys::EventMsgName::FUTURETRADING_TRADINGACCOUNT_CHANGED,
        &Zeval_Keys::EventMsgName::FUTURESOPTION_TRADINGACCOUNT_CHANGED,
        &Zeval_Keys::EventMsgName::FUTURETRADING_BaseData_Finish,
        &Zeval_Keys::EventMsgName::STRATEGY_ENGINE_INS_CREATE_SUCCESS,
        &Zeval_Keys::EventMsgName::STRATEGY_ENGINE_REAL_TIME_INDEX_CLICKED,
        &Zeval_Keys::EventMsgName::INSTRUCTION_Info_Update,
        &Zeval_Keys::EventMsgName::INSTRUCTION_Frozen_Update,
        &Zeval_Keys::EventMsgName::INSTRUCTION_DOUBLE_UPDATE,
        &Zeval_Keys::EventMsgName::INSTRUCTION_ID_CHANGE,
        &Zeval_Keys::EventMsgName::INSTRUCTION_Type_Double,
        &Zeval_Keys::EventMsgName::SECURITY_PROVIDE_LOAN_DAY_TRADINGACCOUNT_CHANGED,
        &Zeval_Keys::EventMsgName::SECURITY_PROVIDE_LOAN_NIGHT_TRADINGACCOUNT_CHANGED,
        &Zeval_Keys::EventMsgName::SECURITY_PROVIDE_LOAN_LINKAGE_VOUCHER_CHANGED,
        &Zeval_Keys::EventMsgName::SECURITY_PROVIDE_LOAN_QUOTALIST_TRADE_VOUCHER,
        &Zeval_Keys::EventMsgName::BONDINSTRUCTION_DOUBLE_UPDATE,
        &Zeval_Keys::EventMsgName::BULKINSTRUCTION_DOUBLE_UPDATE,
        &Zeval_Keys::EventMsgName::FIXEDINSTRUCTION_DOUBLE_UPDATE,
        &Zeval_Keys::EventMsgName::MARGININSTRUCTION_DOUBLE_UPDATE,
        &Zeval_Keys::EventMsgName::AITBRIGEINSTRUCTION_DOUBLE_UPDATE,
        &Zeval_Keys::EventMsgName::HKINSTRUCTION_DOUBLE_UPDATE,
        &Zeval_Keys::EventMsgName::HKSHARESINSTRUCTION_DOUBLE_UPDATE,
        &Zeval_Keys::EventMsgName::SECURITYPRO_DOUBLE_UPDATE,
        &Zeval_Keys::EventMsgName::REDUTION_DOUBLE_UPDATE,
        &Zeval_Keys::EventMsgName::INSTRUCTION_DOUBLE_UPDATE_BATCH,
        &Zeval_Keys::EventMsgName::INSTRUCTION_ALGOINSTANCEBOARD,
        &Zeval_Keys::EventMsgName::INSTRUCTION_ALGOINSTANCEBOARD_ByAlgoState,
        &Zeval_Keys::EventMsgName::INSTRUCTION_ALGOINSTANCEBOARD_Arbitrage,
        &Zeval_Keys::EventMsgName::INSTRUCTION_ALGOJOURNAL,
        &Zeval_Keys::EventMsgName::INSTRUCTION_ALGOJOURNAL_BOND,
        &Zeval_Keys::EventMsgName::INSTRUCTION_ALGOJOURNAL_INITIATIVE_EXECUTE,
        &Zeval_Keys::EventMsgName::INSTRUCTION_ALGOJOURNAL_REVIEW_EXECUTE,
        &Zeval_Keys::EventMsgName::INSTRUCTION_ALGOJOURNAL_MARGIN,
        &Zeval_Keys::EventMsgName::INSTRUCTION_ALGOJOURNAL_Arbitrage,
        &Zeval_Keys::EventMsgName::INSTRUCTION_COMMON_ALGO_ACTIVE,
        &Zeval_Keys::EventMsgName::INSTRUCTION_COMMON_ALGO_ByINSTRUCT_ACTIVE,
        &Zeval_Keys::EventMsgName::INSTRUCTION_COMMON_ALGOLOG_ACTIVE,
        &Zeval_Keys::EventMsgName::INSTRUCTION_COMMON_ALGO_CHECK,
        &Zeval_Keys::EventMsgName::INSTRUCTION_COMMON_ALGO_ByINSTRUCT_CHECK,
        &Zeval_Keys::EventMsgName::INSTRUCTION_COMMON_ALGOLOG_CHECK,
        &Zeval_Keys::EventMsgName::INSTRUCTION_RuleInfo_Update,
        &Zeval_Keys::EventMsgName::INSTRUCTION_SETTING,
        &Zeval_Keys::EventMsgName::TRADING_ACCOUNT_CHANGED,
        &Zeval_Keys::EventMsgName::STRATEGY_MARKET_UNCONNECTED_START_RESP,
        &Zeval_Keys::EventMsgName::MultiArbitrage_INSTANCE_CHANGED,
        &Zeval_Keys::EventMsgName::MultiArbitrage_INSTANCE_CLEAR,
        &Zeval_Keys::EventMsgName::MultiArbitrage_CREATE_SUCCESS,
        &Zeval_Keys::EventMsgName::MultiArbitrage_INSTANCE_QUOADD,
        &Zeval_Keys::EventMsgName::TLLDTransMultiArbitrage,
        &Zeval_Keys::EventMsgName::TLLDTransMultiArbitrageResponse,
        &Zeval_Keys::EventMsgName::TLLDTransMultiArbApplication,
        &Zeval_Keys::EventMsgName::TLLDTransMultiArbApplicationResponse,
        &Zeval_Keys::EventMsgName::TLBuildNotifiTLLD,
        &Zeval_Keys::EventMsgName::BookKeepBond_Delivery_SUCCESS,
        &Zeval_Keys::EventMsgName::UPDATE_SIGNED_INFO,
        &Zeval_Keys::EventMsgName::ASSET_VIEWDATA_UPDATED,
        &Zeval_Keys::EventMsgName::ASSET_VIEWMENU_INIT,
        &Zeval_Keys::EventMsgName::ETFTRADESETTING_ENTRUSTNUM_UPDATE,
        &Zeval_Keys::EventMsgName::ETFTRADESETTING_TRADEUNIT_UPDATE,
        &Zeval_Keys::EventMsgName::ETFTRADESETTING_USEDETFSHOW_UPDATE,
        &Zeval_Keys::EventMsgName::ETFTRADESETTING_TRADEPRICESET_UPDATE,
        &Zeval_Keys::EventMsgName::ETFTRADESETTING_BASKETDEFAULTPRICE_UPDATE,
        &Zeval_Keys::EventMsgName::ETFTRADESETTING_STATECHANGE,
        &Zeval_Keys::EventMsgName::ETFTRADESETTING_TRADEFEECHANGE,
        &Zeval_Keys::EventMsgName::ETF_TRADINGACCOUNT_CHANGED,
        &Zeval_Keys::EventMsgName::ETF_TRADINGPANNELSYMBOL_CHANGED,
        &Zeval_Keys::EventMsgName::ADD_USER_SELECTED_ETF,
        &Zeval_Keys::EventMsgName::REMOVE_USER_SELECTED_ETF,
        &Zeval_Keys::EventMsgName::ALL_ETFLIST_LOADED,
        &Zeval_Keys::EventMsgName::COMMON_ETFLIST_LOADED,
        &Zeval_Keys::EventMsgName::EtfTrade_MarketLevel,
        &Zeval_Keys::EventMsgName::EtfTrade_AutoPurchaseRedeem,
        &Zeval_Keys::EventMsgName::EtfTrade_DealProgress,
        &Zeval_Keys::EventMsgName::EtfTrade_UISettingsChange,
        &Zeval_Keys::EventMsgName::CustomETFDetailList_ImportSuccess,
        &Zeval_Keys::EventMsgName::ETF_QUOTA_CHANGED,
        &Zeval_Keys::EventMsgName::PORT_STRATEGY_INITED,
        &Zeval_Keys::EventMsgName::PORT_PORTINFO_INITED,
        &Zeval_Keys::EventMsgName::PORT_BATCHINFO_INITED,
        &Zeval_Keys::EventMsgName::PORT_PORT_ADD,
        &Zeval_Keys::EventMsgName::PORT_PORT_ALTERED,
        &Zeval_Keys::EventMsgName::PORT_PORT_DETAIL_ALTERED,
        &Zeval_Keys::EventMsgName::PORT_PORT_DELETED,
        &Zeval_Keys::EventMsgName::PORT_BATCH_ADD,
        &Zeval_Keys::EventMsgName::PORT_BATCH_UPDATED,
        &Zeval_Keys::EventMsgName::PORT_BATCH_DELETED,
        &Zeval_Keys::EventMsgName::PORTFOLIOBATCH_INIT,
        &Zeval_Keys::EventMsgName::StrategyEngine_FileRecord_ADD,
        &Zeval_Keys::EventMsgName::StrategyEngine_FileRecord_Update,
        &Zeval_Keys::EventMsgName::BondTrade_Symbol_Change,
        &Zeval_Keys::EventMsgName::BondTrade_Instruction_Symbol_Change,
        &Zeval_Keys::EventMsgName::Dazaza_Fundaccount_Inited,
        &Zeval_Keys::EventMsgName::OTCDRTTRADEORDER,
        &Zeval_Keys::EventMsgName::OTCDRTTRADECONTRACT,
        &Zeval_Keys::EventMsgName::OTCDRTTRADEPOSITION,
        &Zeval_Keys::EventMsgName::OTC_SOFTKEY_CHANGE,
        &Zeval_Keys::EventMsgName::OTCDRTADEMANAGER,
        &Zeval_Keys::EventMsgName::OTCINSERTVOUCHER,
        &Zeval_Keys::EventMsgName::MQUNAT_TRANSFILEPATH,
        &Zeval_Keys::EventMsgName::MQUNAT_SHOW_NEW_INSTANCE,
        &Zeval_Keys::EventMsgName::MANUAL_SETTING_CHANGE,
        &Zeval_Keys::EventMsgName::AWS_FILE_TRANS_FINISHED,
        &Zeval_Keys::EventMsgName::MULTI_ACCOUNT_SYMBOL_LINKED,
        &Zeval_Keys::EventMsgName::FUTURES_POSITION_UPDATED,
        &Zeval_Keys::EventMsgName::FUTURES_POSITION_LOADED,
        &Zeval_Keys::EventMsgName::FUTURES_POSITION_ADDED,
        &Zeval_Keys::EventMsgName::PORTFOLIOS_SETTING_CHANGED,
        &Zeval_Keys::EventMsgName::QUORVIN_SETTING_CHANGED,
        &Zeval_Keys::EventMsgName::BUSI_MSG_LOADED,
        &Zeval_Keys::EventMsgName::BUSI_MSG_UPDATED,
        &Zeval_Keys::EventMsgName::BUSI_MSG_CENTER_OPEN,
        &Zeval_Keys::EventMsgName::BUSI_MSG_ADD,
        &Zeval_Keys::EventMsgName::SECURITY_ACCOUNT_SETTING_CHANGED,
        &Zeval_Keys::EventMsgName::BUSI_MSG_SETTING_FINISHED,
        &Zeval_Keys::EventMsgName::HOMEPAGE_PRODUCT_CLICKED,
        &Zeval_Keys::EventMsgName::HOMEPAGE_PRODUCTLIST_PRODUCTNAME_CLICKED,
        &Zeval_Keys::EventMsgName::BUSI_HEART_BEAT_STATISTIC,
        &Zeval_Keys::EventMsgName::POP_FRESHNEWS_DIALOG,
        &Zeval_Keys::EventMsgName::T0_SETTING_INIT,
        &Zeval_Keys::EventMsgName::AUTOPLAN_INSTID_CHANGED,
        &Zeval_Keys::EventMsgName::ClipboardMonitorSwitchEvent,
        &Zeval_Keys::EventMsgName::ClientPatchUpdateEvent,
        &Zeval_Keys::EventMsgName::NetThreadReconnectFailEvent,
        &Zeval_Keys::EventMsgName::DuvCondExhibitInstanceChangedEvent,
        &Zeval_Keys::EventMsgName::DuvCondOrderLogInfoQueryEvent,
        &Zeval_Keys::EventMsgName::PRICE_CAGE_INFO_FINISH_INIT,
        &Zeval_Keys::EventMsgName::FUTURES_OPTIONS_TRADING_SETTING_CHANGED
    };

    classes.push_back({"Zeval_Keys::LinkageEventMsgName", {}, {}, {}, {}});
    classes.back().texts = {
        &Zeval_Keys::LinkageEventMsgName::AskBidHandiClickEvent,
        &Zeval_Keys::LinkageEventMsgName::AskBidPriceClickEvent,
        &Zeval_Keys::LinkageEventMsgName::AskBidDoubleClickEvent,
        &Zeval_Keys::LinkageEventMsgName::RoadRepurchaseClickEvent,
        &Zeval_Keys::LinkageEventMsgName::ALGO_INSTANCE_CHANGED
    };

    classes.push_back({"Zeval_Keys::CacheDataName", {}, {}, {}, {}});
    classes.back().texts = {
        &Zeval_Keys::CacheDataName::SecurityLoanPosData,
        &Zeval_Keys::CacheDataName::InstructionManager,
        &Zeval_Keys::CacheDataName::BusiMsgClientId,
        &Zeval_Keys::CacheDataName::HomePageProductListData,
        &Zeval_Keys::CacheDataName::ClipboardData
    };

    classes.push_back({"Zeval_Keys::LinkageContentField", {}, {}, {}, {}});
    classes.back().texts = {
        &Zeval_Keys::LinkageContentField::HandiSymbol,
        &Zeval_Keys::LinkageContentField::HandiPrice,
        &Zeval_Keys::LinkageContentField::HandiFlag,
        &Zeval_Keys::LinkageContentField::HandiLevel,
        &Zeval_Keys::LinkageContentField::HandiVolumn,
        &Zeval_Keys::LinkageContentField::RoadSide,
        &Zeval_Keys::LinkageContentField::RoadTrader,
        &Zeval_Keys::LinkageContentField::RoadSecurityId,
        &Zeval_Keys::LinkageContentField::RoadSecurityName,
        &Zeval_Keys::LinkageContentField::RoadExchange,
        &Zeval_Keys::LinkageContentField::RoadAmount,
        &Zeval_Keys::LinkageContentField::RoadTotalAmount,
        &Zeval_Keys::LinkageContentField::RoadRate,
        &Zeval_Keys::LinkageContentField::RoadDays,
        &Zeval_Keys::LinkageContentField::RoadRate2,
        &Zeval_Keys::LinkageContentField::RoadActualDays,
        &Zeval_Keys::LinkageContentField::RoadEntrustAmount,
        &Zeval_Keys::LinkageContentField::RoadFirstDate,
        &Zeval_Keys::LinkageContentField::RoadLastDate,
        &Zeval_Keys::LinkageContentField::RoadPlan,
        &Zeval_Keys::LinkageContentField::RoadOppoAgencyName
    };

    classes.push_back({"Zeval_Keys::ModuleSettingNameField", {}, {}, {}, {}});
    classes.back().texts = {
        &Zeval_Keys::ModuleSettingNameField::NormalTrade,
        &Zeval_Keys::ModuleSettingNameField::MarginTrade,
        &Zeval_Keys::ModuleSettingNameField::MultiTrade,
        &Zeval_Keys::ModuleSettingNameField::HKStockTrade,
        &Zeval_Keys::ModuleSettingNameField::HCirculateTrade,
        &Zeval_Keys::ModuleSettingNameField::MarginTradeIns,
        &Zeval_Keys::ModuleSettingNameField::MultiTradeIns,
        &Zeval_Keys::ModuleSettingNameField::HKStockTradeIns,
        &Zeval_Keys::ModuleSettingNameField::HCirculateTradeIns,
        &Zeval_Keys::ModuleSettingNameField::MultiTradeBjIns,
        &Zeval_Keys::ModuleSettingNameField::SecurityProvideLoanTrade,
        &Zeval_Keys::ModuleSettingNameField::NormalTradeAlgo,
        &Zeval_Keys::ModuleSettingNameField::MarginTradeAlgo,
        &Zeval_Keys::ModuleSettingNameField::BondTrade,
        &Zeval_Keys::ModuleSettingNameField::BulkTrade,
        &Zeval_Keys::ModuleSettingNameField::BondFixTrade,
        &Zeval_Keys::ModuleSettingNameField::BondTradeIns,
        &Zeval_Keys::ModuleSettingNameField::BulkTradeIns,
        &Zeval_Keys::ModuleSettingNameField::BondFixTradeIns,
        &Zeval_Keys::ModuleSettingNameField::SZBondFixIncome,
        &Zeval_Keys::ModuleSettingNameField::MarginInsTrade
    };

    classes.push_back({"Zeval_Keys::EventParamKey", {}, {}, {}, {}});
    classes.back().texts = {
        &Zeval_Keys::EventParamKey::ClipboardMonitorSwitch
    };

    classes.push_back({"Zeval_Values", {}, {}, {}, {}});

    classes.push_back({"Zeval_Values::Zeval_SecurityExchange", {}, {}, {}, {}});
    classes.back().texts = {
        &Zeval_Values::Zeval_SecurityExchange::SH,
        &Zeval_Values::Zeval_SecurityExchange::SZ,
        &Zeval_Values::Zeval_SecurityExchange::BJA,
        &Zeval_Values::Zeval_SecurityExchange::BJB,
        &Zeval_Values::Zeval_SecurityExchange::HHK,
        &Zeval_Values::Zeval_SecurityExchange::SQS,
        &Zeval_Values::Zeval_SecurityExchange::SSC,
        &Zeval_Values::Zeval_SecurityExchange::SHB,
        &Zeval_Values::Zeval_SecurityExchange::ZJS,
        &Zeval_Values::Zeval_SecurityExchange::SHK,
        &Zeval_Values::Zeval_SecurityExchange::CFE,
        &Zeval_Values::Zeval_SecurityExchange::JJ,
        &Zeval_Values::Zeval_SecurityExchange::HK,
        &Zeval_Values::Zeval_SecurityExchange::DSS,
        &Zeval_Values::Zeval_SecurityExchange::B,
        &Zeval_Values::Zeval_SecurityExchange::SZB,
        &Zeval_Values::Zeval_SecurityExchange::ZSS,
        &Zeval_Values::Zeval_SecurityExchange::SZC,
        &Zeval_Values::Zeval_SecurityExchange::NYZX
    };

    classes.push_back({"Zeval_Values::PortBatchSymbolState", {}, {}, {}, {}});
    classes.back().texts = {
        &Zeval_Values::PortBatchSymbolState::unfinished,
        &Zeval_Values::PortBatchSymbolState::finished
    };

    classes.push_back({"Zeval_Values::Zeval_InnerFundProp", {}, {}, {}, {}});
    classes.back().numbers = {
        Zeval_Values::Zeval_InnerFundProp::normalTrade,
        Zeval_Values::Zeval_InnerFundProp::marginTrade,
        Zeval_Values::Zeval_InnerFundProp::optionTrade,
        Zeval_Values::Zeval_InnerFundProp::futuresDesk,
        Zeval_Values::Zeval_InnerFundProp::allTrade
    };

    classes.push_back({"Zeval_Values::Zeval_Values_SymbolType", {}, {}, {}, {}});
    classes.back().numbers = {
        Zeval_Values::Zeval_Values_SymbolType::bond,
        Zeval_Values::Zeval_Values_SymbolType::bond_repo,
        Zeval_Values::Zeval_Values_SymbolType::bond_stand
    };

    classes.push_back({"Zeval_Values::PortOrderPlatform", {}, {}, {}, {}});
    classes.back().numbers = {
        Zeval_Values::PortOrderPlatform::normal,
        Zeval_Values::PortOrderPlatform::algoTrade
    };

    classes.push_back({"Zeval_Values::PortCancelOrderState", {}, {}, {}, {}});
    classes.back().numbers = {
        Zeval_Values::PortCancelOrderState::canCancel,
        Zeval_Values::PortCancelOrderState::pendingCancel,
        Zeval_Values::PortCancelOrderState::canOrder,
        Zeval_Values::PortCancelOrderState::pendingOrder
    };

    classes.push_back({"Zeval_Values::PortPriceLevel", {}, {}, {}, {}});
    classes.back().numbers = {
        Zeval_Values::PortPriceLevel::AutoHandicapMaxLevel
    };

    classes.push_back({"DazazaEventMsgID", {}, {}, {}, {}});
    classes.back().numbers = {
        DazazaEventMsgID::SYMBOL_TRANS_EVENT,
        DazazaEventMsgID::SYMBOL_TRANS_ACK_EVENT,
        DazazaEventMsgID::QUOTA_BREAK_STRATEGY_SUSPEND_EVENT,
        DazazaEventMsgID::SYMBOL_TRANS_OOF_EVENT,
        DazazaEventMsgID::ZEVAL_BASE_TYPE,
        DazazaEventMsgID::GLDH_OPtion_TRANS_EVENT,
        DazazaEventMsgID::GLDH_SYMBOL_TRANS_EVENT,
        DazazaEventMsgID::LINKAGE_STOCK_CHANGED_EX,
        DazazaEventMsgID::CLIPBOARD_CLICK_EVENT
    };

    classes.push_back({"DazazaConstants", {}, {}, {}, {}});
    classes.back().texts = {
        &DazazaConstants::AssignGateWayMode,
        &DazazaConstants::MdcTcpCandiGateList
    };

    classes.push_back({"DazazaConstants::DateTimeFormatString", {}, {}, {}, {}});
    classes.back().texts = {
        &DazazaConstants::DateTimeFormatString::EXPORT_DATE_FROMAT,
        &DazazaConstants::DateTimeFormatString::EXPORT_DATE_TIME_FORMAT,
        &DazazaConstants::DateTimeFormatString::SHORT_DATE_FORMAT,
        &DazazaConstants::DateTimeFormatString::STD_DATE_FORMAT,
        &DazazaConstants::DateTimeFormatString::STD_DATE_TIME_FORMAT,
        &DazazaConstants::DateTimeFormatString::STD_TIME_FORMAT,
        &DazazaConstants::DateTimeFormatString::SYS_BUSI_DATE_FORMAT,
        &DazazaConstants::DateTimeFormatString::TRANS_DATE_FROMAT,
        &DazazaConstants::DateTimeFormatString::TRANS_TIME_FORMAT
    };

    classes.push_back({"DazazaConstants::DictionaryKey", {}, {}, {}, {}});
    classes.back().texts = {
        &DazazaConstants::DictionaryKey::AgreementDownloadCheck,
        &DazazaConstants::DictionaryKey::AgreementFlag,
        &DazazaConstants::DictionaryKey::Algo2BusiMessageDict,
        &DazazaConstants::DictionaryKey::ArbitrageExeStatus,
        &DazazaConstants::DictionaryKey::ArbitrageSideDict,
        &DazazaConstants::DictionaryKey::CodeLengthDict,
        &DazazaConstants::DictionaryKey::CustomerExchange2Broker,
        &DazazaConstants::DictionaryKey::exchangeChineseName,
        &DazazaConstants::DictionaryKey::ExhibitProbabilityDict,
        &DazazaConstants::DictionaryKey::ExtSystemCodeKey,
        &DazazaConstants::DictionaryKey::FundAccountAssetProp,
        &DazazaConstants::DictionaryKey::HkFundPriceUnitDict,
        &DazazaConstants::DictionaryKey::HkStockPriceUnitDict,
        &DazazaConstants::DictionaryKey::InputStatusStyleFlag,
        &DazazaConstants::DictionaryKey::InsBuyUnlimiPxCfg,
        &DazazaConstants::DictionaryKey::investType,
        &DazazaConstants::DictionaryKey::Markert2SymbolPost,
        &DazazaConstants::DictionaryKey::MarketPriceTypeDict,
        &DazazaConstants::DictionaryKey::DazazaBusiMsgDefaultSetting,
        &DazazaConstants::DictionaryKey::DazazaBusiMsgTypeDict,
        &DazazaConstants::DictionaryKey::NetStatBufferSize,
        &DazazaConstants::DictionaryKey::NetStatBufferTime,
        &DazazaConstants::DictionaryKey::NetStatMinMsgLength,
        &DazazaConstants::DictionaryKey::NetUploadCfgSection,
        &DazazaConstants::DictionaryKey::optionCoveredFlag,
        &DazazaConstants::DictionaryKey::optionHoldType,
        &DazazaConstants::DictionaryKey::optionType,
        &DazazaConstants::DictionaryKey::PassStatusKey,
        &DazazaConstants::DictionaryKey::positionEffect,
        &DazazaConstants::DictionaryKey::QuestionnaireSpecialDict,
        &DazazaConstants::DictionaryKey::SecurityInfoState,
        &DazazaConstants::DictionaryKey::SecurityLoanContractExhibitStatus,
        &DazazaConstants::DictionaryKey::SecurityLoanContractStatusByMultiExhibit,
        &DazazaConstants::DictionaryKey::SecurityLoanContractType,
        &DazazaConstants::DictionaryKey::SecurityLoanHistoryContractStatus,
        &DazazaConstants::DictionaryKey::SideDict,
        &DazazaConstants::DictionaryKey::SideUnion2AlgoDefines,
        &DazazaConstants::DictionaryKey::SideUnionCondDict,
        &DazazaConstants::DictionaryKey::sideUnionKey,
        &DazazaConstants::DictionaryKey::SideUnionOrderDict,
        &DazazaConstants::DictionaryKey::symbolPostChineseName,
        &DazazaConstants::DictionaryKey::symbolPostExchange,
        &DazazaConstants::DictionaryKey::TemplateFileTag
    };

    classes.push_back({"DazazaConstants::DazazaPluginData", {}, {}, {}, {}});
    classes.back().texts = {
        &DazazaConstants::DazazaPluginData::TableDataMapCfg
    };

    classes.push_back({"DazazaConstants::SettingFieldName", {}, {}, {}, {}});
    classes.back().texts = {
        &DazazaConstants::SettingFieldName::AccountListOrder,
        &DazazaConstants::SettingFieldName::AlgoNormalOrderType,
        &DazazaConstants::SettingFieldName::HasSignMarginExhibitContract,
        &DazazaConstants::SettingFieldName::MarginBondSupport,
        &DazazaConstants::SettingFieldName::MarginTrade_CDirectionKey,
        &DazazaConstants::SettingFieldName::MarginTrade_DCDirectionKey,
        &DazazaConstants::SettingFieldName::MarginTrade_DefaultEntrustTypeBuy,
        &DazazaConstants::SettingFieldName::MarginTrade_DefaultEntrustTypeSell,
        &DazazaConstants::SettingFieldName::MarginTrade_EnsureKey,
        &DazazaConstants::SettingFieldName::OptionTrade_Acquiesced_PriceType,
        &DazazaConstants::SettingFieldName::PopKeyMonitorSymbolDlg,
        &DazazaConstants::SettingFieldName::PopSystemNoticeDlg,
        &DazazaConstants::SettingFieldName::DUVContractPageSize,
        &DazazaConstants::SettingFieldName::SaveAccountLock,
        &DazazaConstants::SettingFieldName::SaveOrderSide,
        &DazazaConstants::SettingFieldName::SavePriceType,
        &DazazaConstants::SettingFieldName::SaveSideType,
        &DazazaConstants::SettingFieldName::SaveSideTypeLock,
        &DazazaConstants::SettingFieldName::SaveSymbol,
        &DazazaConstants::SettingFieldName::SaveTradingAccount,
        &DazazaConstants::SettingFieldName::SaveUnit
    };

    classes.push_back({"DazazaConstants::SettingFieldName::AlgoTradeSetting", {}, {}, {}, {}});
    classes.back().texts = {
        &DazazaConstants::SettingFieldName::AlgoTradeSetting::algoCreateRet,
        &DazazaConstants::SettingFieldName::AlgoTradeSetting::AlgoInstanceDelete2Confirm,
        &DazazaConstants::SettingFieldName::AlgoTradeSetting::AlgoParamTipInfo,
        &DazazaConstants::SettingFieldName::AlgoTradeSetting::AlgoRunDetailLink
    };

    classes.push_back({"DazazaConstants::SettingFieldName::BaseTradeSetting", {}, {}, {}, {}});
    classes.back().texts = {
        &DazazaConstants::SettingFieldName::BaseTradeSetting::AdjustUnitList,
        &DazazaConstants::SettingFieldName::BaseTradeSetting::BaseTradeSetPriceUnit,
        &DazazaConstants::SettingFieldName::BaseTradeSetting::ConvertibleBondMaxQty,
        &DazazaConstants::SettingFieldName::BaseTradeSetting::CustomerAmountList,
        &DazazaConstants::SettingFieldName::BaseTradeSetting::CustomerQtyList,
        &DazazaConstants::SettingFieldName::BaseTradeSetting::NonConvertibleBondMaxQty,
        &DazazaConstants::SettingFieldName::BaseTradeSetting::ShowBuySellRatio,
        &DazazaConstants::SettingFieldName::BaseTradeSetting::StockAndEtfMaxQty
    };

    classes.push_back({"DazazaConstants::SettingFieldName::ETFTradeSetting", {}, {}, {}, {}});
    classes.back().texts = {
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProPz_CalcFreq,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProWu_DefaultBuyBasketPriceType,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProWu_DefaultBuyBasketReorderPriceType,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProWu_DefaultCrossAutoRedeem,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProWu_DefaultOneKeyHighSellPriceType,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProWu_DefaultSellBasketPriceType,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProWu_DefaultSellBasketReorderPriceType,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProWu_DefaultShowFloatQuotationDlg,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProWu_DefaultTradingAccount,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProWu_EnableBuyETFWithoutConfirm,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProPz_EnableCalcHighMode,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfProPz_UseCoreNum,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_AutoPurchase,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_AutoRedeem,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_AutoRedeemPurchaseFinishRemind,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_AutoResetOneUnit,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_AutoSwitchWithdrawalInterface,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_BuyBasketUsingPositions,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_CancelAndOrderConfirm,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_DefaultBuyBasketPriceType,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_DefaultBuyBasketPriceTypeNew,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_DefaultSellBasketPriceType,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_DefaultSellBasketPriceTypeNew,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_DownStocksNotBuy,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_EnableOrderBookMode,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_EntrustNotConfirmKey,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFBuyFee_SH,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFBuyFee_SZ,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFPurchaseFee_SH,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFPurchaseFee_SZ,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFPurchaseRedeemTransferFee_SH,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFPurchaseRedeemTransferFee_SZ,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFRedeemFee_SH,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFRedeemFee_SZ,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFSellFee_SH,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ETFSellFee_SZ,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_FeeEnable,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_FeeSettings,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_FeeSettingsDefault,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_FrequentUsedEntrutNum,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_MarketLevel,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_MinEntrustNum,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_MoneyScale,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_RedemptionNotConfirmKey,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_SciTechGEMQuickBuyPriceScale,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_SciTechGEMQuickSellPriceScale,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_SellBasketAvailableNum,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_SellByCanUseQty,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_SHETFStockFee_SZ,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ShowBusinessdetail,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ShowCommonlyUsedETF,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ShowCommonlyUsedQty,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ShowEntrustmentdetail,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ShowETFDiscountProfit,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_ShowWithdrawalEntrust,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_StockBuyFee_SH,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_StockBuyFee_SZ,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_StockSellFee_SH,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_StockSellFee_SZ,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_StockSellStampFee_SH,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_StockSellStampFee_SZ,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_StockTransferFee_SH,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_StockTransferFee_SZ,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_SZETFStockFee_SH,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_UpStocksNotSell,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtfTrade_VerifyMoney,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtrTrade_FrequentUsedEntrutNumWithSpace,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtrTrade_FrequentUsedTradeUnit,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::EtrTrade_FrequentUsedTradeUnitWithSpace,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::Self_AllPriceCageApply,
        &DazazaConstants::SettingFieldName::ETFTradeSetting::Self_AllPriceCageMap
    };

    classes.push_back({"DazazaConstants::SettingFieldName::FuturesDeskSetting", {}, {}, {}, {}});
    classes.back().texts = {
        &DazazaConstants::SettingFieldName::FuturesDeskSetting::BackHandConfirm,
        &DazazaConstants::SettingFieldName::FuturesDeskSetting::BackHandNumber,
        &DazazaConstants::SettingFieldName::FuturesDeskSetting::BackHandPrcieType,
        &DazazaConstants::SettingFieldName::FuturesDeskSetting::CancelOrderConfirm,
        &DazazaConstants::SettingFieldName::FuturesDeskSetting::ChangeOrderConfirm,
        &DazazaConstants::SettingFieldName::FuturesDeskSetting::ChangeOrderPrcieType,
        &DazazaConstants::SettingFieldName::FuturesDeskSetting::FirstTradingAccount,
        &DazazaConstants::SettingFieldName::FuturesDeskSetting::FullPlaneConfirm,
        &DazazaConstants::SettingFieldName::FuturesDeskSetting::FullPlanePrcieType,
        &DazazaConstants::SettingFieldName::FuturesDeskSetting::LockPositionConfirm,
        &DazazaConstants::SettingFieldName::FuturesDeskSetting::LockPositionNumber,
        &DazazaConstants::SettingFieldName::FuturesDeskSetting::LockPositionPrcieType,
        &DazazaConstants::SettingFieldName::FuturesDeskSetting::OrderConfirm,
        &DazazaConstants::SettingFieldName::FuturesDeskSetting::PlaceOrderNumber,
        &DazazaConstants::SettingFieldName::FuturesDeskSetting::PlaceOrderPrcieType
    };

    classes.push_back({"DazazaConstants::SettingFieldName::FuturesOptionSetting", {}, {}, {}, {}});
    classes.back().texts = {
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOption_FirstTradingAccount,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_Acquiesced_PriceType,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_BackHandConfirm,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_BackHandNumber,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_BackHandPrcieType,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_CancelOrderConfirm,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_ChangeOrderConfirm,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_ChangeOrderPrcieType,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_FullPlaneConfirm,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_FullPlanePrcieType,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_LockHandNumber,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_LockPositionConfirm,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_LockPositionPrcieType,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_ManualSpiltTrade_EachKey,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_ManualSpiltTrade_EnableKey,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_ManualSpiltTrade_IntervalKey,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_ManualSpiltTrade_MaxKey,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_OrderConfirm,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_PlaceOrderNumber,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_PlaceOrderPrcieType,
        &DazazaConstants::SettingFieldName::FuturesOptionSetting::FuturesOptionDesk_TreeKeyFourKeyHabitKey
    };

    classes.push_back({"DazazaConstants::SettingFieldName::GlobalTradeSetting", {}, {}, {}, {}});
    classes.back().texts = {
        &DazazaConstants::SettingFieldName::GlobalTradeSetting::BaseTrade_BalanceAndQtyShowType,
        &DazazaConstants::SettingFieldName::GlobalTradeSetting::GlobalTrade_RevokeRemindKey,
        &DazazaConstants::SettingFieldName::GlobalTradeSetting::HandiDoubleClickOper,
        &DazazaConstants::SettingFieldName::GlobalTradeSetting::OrderColorDiffByState
    };

    classes.push_back({"DazazaConstants::SettingFieldName::PorfolioTradeSetting", {}, {}, {}, {}});
    classes.back().texts = {
        &DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortBackupDir,
        &DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortCancelReOrderWndConfirm,
        &DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortDeleteFlag,
        &DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortLimitDowNoBuy,
        &DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortLimitUpNoSell,
        &DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortOrderConfirm,
        &DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortReOrderWndConfirm,
        &DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortScanDir,
        &DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortScanFlag,
        &DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortShowFilePathFlag,
        &DazazaConstants::SettingFieldName::PorfolioTradeSetting::PortStaNineInput
    };

    classes.push_back({"DazazaConstants::SettingFieldName::QuorvinSetting", {}, {}, {}, {}});
    classes.back().texts = {
        &DazazaConstants::SettingFieldName::QuorvinSetting::DownloadAlgoInfo,
        &DazazaConstants::SettingFieldName::QuorvinSetting::DownloadAlgoInstProcRange,
        &DazazaConstants::SettingFieldName::QuorvinSetting::DownloadAlgoInstTimeInterval,
        &DazazaConstants::SettingFieldName::QuorvinSetting::QuorvinManualInterventionDownloadDir,
        &DazazaConstants::SettingFieldName::QuorvinSetting::QuorvinStragyAutoStart,
        &DazazaConstants::SettingFieldName::QuorvinSetting::QuorvinStragyAutoStartInitialStatus
    };

    classes.push_back({"DazazaConstants::SettingFieldName::SystemSetting", {}, {}, {}, {}});
    classes.back().texts = {
        &DazazaConstants::SettingFieldName::SystemSetting::ClipboardMonitorSwitch,
        &DazazaConstants::SettingFieldName::SystemSetting::DefaultDir,
        &DazazaConstants::SettingFieldName::SystemSetting::DefaultExportFileType,
        &DazazaConstants::SettingFieldName::SystemSetting::DefaultTemplateSuffix,
        &DazazaConstants::SettingFieldName::SystemSetting::SKIN_FRIST_SET
    };

    classes.push_back({"DazazaConstants::SettingFieldName::StrategyTradeSetting", {}, {}, {}, {}});

    classes.push_back({"DazazaConstants::SystemMsgJsonKey", {}, {}, {}, {}});
    classes.back().texts = {
        &DazazaConstants::SystemMsgJsonKey::content,
        &DazazaConstants::SystemMsgJsonKey::endTime,
        &DazazaConstants::SystemMsgJsonKey::startTime,
        &DazazaConstants::SystemMsgJsonKey::type
    };

    classes.push_back({"DazazaConstants::TemplateFileType", {}, {}, {}, {}});
    classes.back().texts = {
        &DazazaConstants::TemplateFileType::AlgoBatchMulti,
        &DazazaConstants::TemplateFileType::AlgoBatchSingle,
        &DazazaConstants::TemplateFileType::AlgoCreate,
        &DazazaConstants::TemplateFileType::AppraiseReport,
        &DazazaConstants::TemplateFileType::ArbitrageNormal,
        &DazazaConstants::TemplateFileType::ArbitragePortfolio,
        &DazazaConstants::TemplateFileType::ArbitrageRotation,
        &DazazaConstants::TemplateFileType::PortfolioAlgo,
        &DazazaConstants::TemplateFileType::PortfolioNormal,
        &DazazaConstants::TemplateFileType::PortfolioPosAdjust,
        &DazazaConstants::TemplateFileType::RepoAssist,
        &DazazaConstants::TemplateFileType::DuvBatchCancelOrder,
        &DazazaConstants::TemplateFileType::DuvBatchExhibit,
        &DazazaConstants::TemplateFileType::DuvBatchFinish,
        &DazazaConstants::TemplateFileType::DuvBatchOrder,
        &DazazaConstants::TemplateFileType::DuvBatchTransfer,
        &DazazaConstants::TemplateFileType::DuvCondExhibit,
        &DazazaConstants::TemplateFileType::DuvCondOrder,
        &DazazaConstants::TemplateFileType::DuvCondOrderPro,
        &DazazaConstants::TemplateFileType::SmartCreate,
        &DazazaConstants::TemplateFileType::StrategyBatch
    };

    classes.push_back({"DazazaPluginID", {}, {}, {}, {}});
    classes.back().texts = {
        &DazazaPluginID::ETFBASKETPANNEL,
        &DazazaPluginID::ETFDCOMMONPANNEL,
        &DazazaPluginID::ETFDETAILPANNEL,
        &DazazaPluginID::ETFDTOTALPANNEL,
        &DazazaPluginID::ETFDTRADEPANNEL,
        &DazazaPluginID::FUTUTESQUOTATIONVIEW,
        &DazazaPluginID::FUTUTESTRADEPANEL,
        &DazazaPluginID::HOMEPAGEPRODUCTLIST,
        &DazazaPluginID::MARGINTRADEPANEL,
        &DazazaPluginID::MULTIACCOUNTDESKPANEL,
        &DazazaPluginID::PRODUCTREPORTSDYNAMIC,
        &DazazaPluginID::SECURITYLOANPOSITIONPANEL,
        &DazazaPluginID::STRATEGYINSTANCEMANAGER
    };

    classes.push_back({"Dazaza_PluginInterfaceProp", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_PluginInterfaceProp::AccountFilterShow,
        &Dazaza_PluginInterfaceProp::AccountShowMode,
        &Dazaza_PluginInterfaceProp::BottomWidgetShow,
        &Dazaza_PluginInterfaceProp::CustomerCompositeFilter,
        &Dazaza_PluginInterfaceProp::CustomerHeadList,
        &Dazaza_PluginInterfaceProp::CustomerMultiFilter,
        &Dazaza_PluginInterfaceProp::CustomerSingleFilter,
        &Dazaza_PluginInterfaceProp::ExportBtnShow,
        &Dazaza_PluginInterfaceProp::GatherBtnsShow,
        &Dazaza_PluginInterfaceProp::OperateBtnShow,
        &Dazaza_PluginInterfaceProp::OrderStatusFilterShow,
        &Dazaza_PluginInterfaceProp::SymbolFilterShow,
        &Dazaza_PluginInterfaceProp::TopWidgetShow
    };

    classes.push_back({"Dazaza_PluginBusinessProp", {}, {}, {}, {}});
    classes.back().texts = {
        &Dazaza_PluginBusinessProp::FundAccountList,
        &Dazaza_PluginBusinessProp::FundAccountProp,
        &Dazaza_PluginBusinessProp::MultiRecordUpdate,
        &Dazaza_PluginBusinessProp::SingleRecordUpdate
    };

    classes.push_back({"PolicyVersionNet", {}, {}, {}, {}});
    classes.back().texts = {
        &PolicyVersionNet::HttpRequest_DownloadPrivacyPolicy,
        &PolicyVersionNet::HttpRequest_DownloadUserAgreement,
        &PolicyVersionNet::HttpRequest_GetNewVersionIDs
    };
    classes.back().numbers = {
        PolicyVersionNet::POLICYNUM
    };

    classes.push_back({"InstructionSetting", {}, {}, {}, {}});
    classes.back().texts = {
        &InstructionSetting::Instruction_account,
        &InstructionSetting::Instruction_state,
        &InstructionSetting::InstructionConvertibleBondMaxQty,
        &InstructionSetting::InstructionNonConvertibleBondMaxQty,
        &InstructionSetting::InstructionPrice,
        &InstructionSetting::InstructionSplitOrderEnable,
        &InstructionSetting::InstructionStockAndEtfMaxQty
    };

    classes.push_back({"Algo_Fields", {}, {}, {}, {}});

    classes.push_back({"Algo_Fields::AlgoEntrustProgressFields", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Fields::AlgoEntrustProgressFields::currentProgress,
        &Algo_Fields::AlgoEntrustProgressFields::maxProgress,
        &Algo_Fields::AlgoEntrustProgressFields::minProgress
    };

    classes.push_back({"Algo_Fields::AlgoInstContentInfo", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Fields::AlgoInstContentInfo::AlgoEndTime,
        &Algo_Fields::AlgoInstContentInfo::AlgoEndTime2,
        &Algo_Fields::AlgoInstContentInfo::AlgoStartTime,
        &Algo_Fields::AlgoInstContentInfo::AlgoStartTime2,
        &Algo_Fields::AlgoInstContentInfo::AssignPrice,
        &Algo_Fields::AlgoInstContentInfo::AvailableProportion,
        &Algo_Fields::AlgoInstContentInfo::availAmount,
        &Algo_Fields::AlgoInstContentInfo::BasePrice,
        &Algo_Fields::AlgoInstContentInfo::basicPrice,
        &Algo_Fields::AlgoInstContentInfo::buyEntrustQty,
        &Algo_Fields::AlgoInstContentInfo::BuySecurityAccount,
        &Algo_Fields::AlgoInstContentInfo::buySellDiff,
        &Algo_Fields::AlgoInstContentInfo::BuyTradingAccount,
        &Algo_Fields::AlgoInstContentInfo::closePriceParticipationOffsetRate,
        &Algo_Fields::AlgoInstContentInfo::closePriceParticipationRate,
        &Algo_Fields::AlgoInstContentInfo::condition,
        &Algo_Fields::AlgoInstContentInfo::conditionType,
        &Algo_Fields::AlgoInstContentInfo::conditionValue,
        &Algo_Fields::AlgoInstContentInfo::CustomePeriod,
        &Algo_Fields::AlgoInstContentInfo::downLimit,
        &Algo_Fields::AlgoInstContentInfo::EndDate,
        &Algo_Fields::AlgoInstContentInfo::entrustBatch,
        &Algo_Fields::AlgoInstContentInfo::EntrustPrice,
        &Algo_Fields::AlgoInstContentInfo::EntrustProp,
        &Algo_Fields::AlgoInstContentInfo::Exchange,
        &Algo_Fields::AlgoInstContentInfo::FeeID,
        &Algo_Fields::AlgoInstContentInfo::fundAccount,
        &Algo_Fields::AlgoInstContentInfo::instMode,
        &Algo_Fields::AlgoInstContentInfo::intervalNum,
        &Algo_Fields::AlgoInstContentInfo::intervalRate,
        &Algo_Fields::AlgoInstContentInfo::InvestCombineCode,
        &Algo_Fields::AlgoInstContentInfo::InvestCombineType,
        &Algo_Fields::AlgoInstContentInfo::LONG,
        &Algo_Fields::AlgoInstContentInfo::MaxPlaceOrderQty,
        &Algo_Fields::AlgoInstContentInfo::maxPrice,
        &Algo_Fields::AlgoInstContentInfo::MaxPriceMargin,
        &Algo_Fields::AlgoInstContentInfo::MaxWithdrawal,
        &Algo_Fields::AlgoInstContentInfo::MID,
        &Algo_Fields::AlgoInstContentInfo::minAmout,
        &Algo_Fields::AlgoInstContentInfo::MonitorType,
        &Algo_Fields::AlgoInstContentInfo::mooParticipationDeviateRate,
        &Algo_Fields::AlgoInstContentInfo::mooparticipationrate,
        &Algo_Fields::AlgoInstContentInfo::occupyAmount,
        &Algo_Fields::AlgoInstContentInfo::OffsetQty,
        &Algo_Fields::AlgoInstContentInfo::OrderSide,
        &Algo_Fields::AlgoInstContentInfo::orderType,
        &Algo_Fields::AlgoInstContentInfo::participationrate,
        &Algo_Fields::AlgoInstContentInfo::pegorderatlimitprice,
        &Algo_Fields::AlgoInstContentInfo::PositionQtyMax,
        &Algo_Fields::AlgoInstContentInfo::PositionQtyMin,
        &Algo_Fields::AlgoInstContentInfo::preClosePrice,
        &Algo_Fields::AlgoInstContentInfo::priceDiffType,
        &Algo_Fields::AlgoInstContentInfo::PriceLimits,
        &Algo_Fields::AlgoInstContentInfo::PriceLimitsPOV,
        &Algo_Fields::AlgoInstContentInfo::Quantity,
        &Algo_Fields::AlgoInstContentInfo::Quantity_Amount,
        &Algo_Fields::AlgoInstContentInfo::reboundFall,
        &Algo_Fields::AlgoInstContentInfo::reboundFallType,
        &Algo_Fields::AlgoInstContentInfo::reboundFallValue,
        &Algo_Fields::AlgoInstContentInfo::resetAmount,
        &Algo_Fields::AlgoInstContentInfo::SecurityAccount,
        &Algo_Fields::AlgoInstContentInfo::sellEntrustQty,
        &Algo_Fields::AlgoInstContentInfo::SellSecurityAccount,
        &Algo_Fields::AlgoInstContentInfo::SellTradingAccount,
        &Algo_Fields::AlgoInstContentInfo::SHORT,
        &Algo_Fields::AlgoInstContentInfo::SHSymbol,
        &Algo_Fields::AlgoInstContentInfo::singleMaxQty,
        &Algo_Fields::AlgoInstContentInfo::slidePoint,
        &Algo_Fields::AlgoInstContentInfo::StockPriceLimit,
        &Algo_Fields::AlgoInstContentInfo::Symbol,
        &Algo_Fields::AlgoInstContentInfo::SymbolMdcType,
        &Algo_Fields::AlgoInstContentInfo::SymbolName,
        &Algo_Fields::AlgoInstContentInfo::SymbolParamKey,
        &Algo_Fields::AlgoInstContentInfo::SZSymbol,
        &Algo_Fields::AlgoInstContentInfo::TradingAccount,
        &Algo_Fields::AlgoInstContentInfo::TriggerPrice,
        &Algo_Fields::AlgoInstContentInfo::TriggerTime,
        &Algo_Fields::AlgoInstContentInfo::upLimit
    };

    classes.push_back({"Algo_Fields::AlgoInstProgressFields", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Fields::AlgoInstProgressFields::AchieveProfit,
        &Algo_Fields::AlgoInstProgressFields::busiMsgEnumType,
        &Algo_Fields::AlgoInstProgressFields::buyAmount,
        &Algo_Fields::AlgoInstProgressFields::buyAvgPrice,
        &Algo_Fields::AlgoInstProgressFields::buyCancelQty,
        &Algo_Fields::AlgoInstProgressFields::buyCloseQty,
        &Algo_Fields::AlgoInstProgressFields::buyDealQty,
        &Algo_Fields::AlgoInstProgressFields::buyOrderQty,
        &Algo_Fields::AlgoInstProgressFields::DealAmount,
        &Algo_Fields::AlgoInstProgressFields::DealAvgPrice,
        &Algo_Fields::AlgoInstProgressFields::diff,
        &Algo_Fields::AlgoInstProgressFields::EntrustAmount,
        &Algo_Fields::AlgoInstProgressFields::EntrustProgress,
        &Algo_Fields::AlgoInstProgressFields::EntrustQty,
        &Algo_Fields::AlgoInstProgressFields::FilledQty,
        &Algo_Fields::AlgoInstProgressFields::lastOrderTime,
        &Algo_Fields::AlgoInstProgressFields::Log,
        &Algo_Fields::AlgoInstProgressFields::orderInfo,
        &Algo_Fields::AlgoInstProgressFields::otherInfo,
        &Algo_Fields::AlgoInstProgressFields::Progress,
        &Algo_Fields::AlgoInstProgressFields::sellAmount,
        &Algo_Fields::AlgoInstProgressFields::sellAvgPrice,
        &Algo_Fields::AlgoInstProgressFields::sellCancelQty,
        &Algo_Fields::AlgoInstProgressFields::sellCloseQty,
        &Algo_Fields::AlgoInstProgressFields::sellDealQty,
        &Algo_Fields::AlgoInstProgressFields::sellOrderQty,
        &Algo_Fields::AlgoInstProgressFields::StrategyEngineProgress,
        &Algo_Fields::AlgoInstProgressFields::SumDealQty,
        &Algo_Fields::AlgoInstProgressFields::SumProgress,
        &Algo_Fields::AlgoInstProgressFields::SumTargetQty,
        &Algo_Fields::AlgoInstProgressFields::Symbol,
        &Algo_Fields::AlgoInstProgressFields::TargetAmount,
        &Algo_Fields::AlgoInstProgressFields::TargetQty,
        &Algo_Fields::AlgoInstProgressFields::Timestamp,
        &Algo_Fields::AlgoInstProgressFields::tradingAccount,
        &Algo_Fields::AlgoInstProgressFields::Uuid
    };

    classes.push_back({"Algo_Fields::AlgoMetaDataFields", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Fields::AlgoMetaDataFields::code,
        &Algo_Fields::AlgoMetaDataFields::count,
        &Algo_Fields::AlgoMetaDataFields::investType,
        &Algo_Fields::AlgoMetaDataFields::market,
        &Algo_Fields::AlgoMetaDataFields::onPause,
        &Algo_Fields::AlgoMetaDataFields::onStop,
        &Algo_Fields::AlgoMetaDataFields::openSide,
        &Algo_Fields::AlgoMetaDataFields::price,
        &Algo_Fields::AlgoMetaDataFields::side
    };

    classes.push_back({"Algo_Fields::AlgoParamFields", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Fields::AlgoParamFields::bottom,
        &Algo_Fields::AlgoParamFields::bottomClose,
        &Algo_Fields::AlgoParamFields::columns,
        &Algo_Fields::AlgoParamFields::disabled,
        &Algo_Fields::AlgoParamFields::display,
        &Algo_Fields::AlgoParamFields::forceCheck,
        &Algo_Fields::AlgoParamFields::format,
        &Algo_Fields::AlgoParamFields::groupMode,
        &Algo_Fields::AlgoParamFields::isBondTrans,
        &Algo_Fields::AlgoParamFields::isEmpty,
        &Algo_Fields::AlgoParamFields::member,
        &Algo_Fields::AlgoParamFields::options,
        &Algo_Fields::AlgoParamFields::paramId,
        &Algo_Fields::AlgoParamFields::paramName,
        &Algo_Fields::AlgoParamFields::paramTip,
        &Algo_Fields::AlgoParamFields::precision,
        &Algo_Fields::AlgoParamFields::react,
        &Algo_Fields::AlgoParamFields::relate,
        &Algo_Fields::AlgoParamFields::remark,
        &Algo_Fields::AlgoParamFields::required,
        &Algo_Fields::AlgoParamFields::strDefault,
        &Algo_Fields::AlgoParamFields::toolTip,
        &Algo_Fields::AlgoParamFields::top,
        &Algo_Fields::AlgoParamFields::topClose,
        &Algo_Fields::AlgoParamFields::ui,
        &Algo_Fields::AlgoParamFields::unit,
        &Algo_Fields::AlgoParamFields::value,
        &Algo_Fields::AlgoParamFields::valueFormula,
        &Algo_Fields::AlgoParamFields::valueType,
        &Algo_Fields::AlgoParamFields::visible
    };

    classes.push_back({"Algo_Fields::ImportField", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Fields::ImportField::AlgoType,
        &Algo_Fields::ImportField::Exchange,
        &Algo_Fields::ImportField::FundAccount,
        &Algo_Fields::ImportField::startTime,
        &Algo_Fields::ImportField::Symbol
    };

    classes.push_back({"Algo_Fields::DazazaStrategy", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Fields::DazazaStrategy::AlgCreateTime,
        &Algo_Fields::DazazaStrategy::AlgEndTime,
        &Algo_Fields::DazazaStrategy::algoInfoQueryMode,
        &Algo_Fields::DazazaStrategy::algoNode,
        &Algo_Fields::DazazaStrategy::algoProgressQueryMode,
        &Algo_Fields::DazazaStrategy::algoType,
        &Algo_Fields::DazazaStrategy::AlgStartTime,
        &Algo_Fields::DazazaStrategy::AuthType,
        &Algo_Fields::DazazaStrategy::AuthValue,
        &Algo_Fields::DazazaStrategy::autoCtrl,
        &Algo_Fields::DazazaStrategy::chargeType,
        &Algo_Fields::DazazaStrategy::clInstanceId,
        &Algo_Fields::DazazaStrategy::ClParentOrderID,
        &Algo_Fields::DazazaStrategy::CPU,
        &Algo_Fields::DazazaStrategy::ExecAckStatus,
        &Algo_Fields::DazazaStrategy::feeId,
        &Algo_Fields::DazazaStrategy::GroupId,
        &Algo_Fields::DazazaStrategy::instanceId,
        &Algo_Fields::DazazaStrategy::instanceStatus,
        &Algo_Fields::DazazaStrategy::instType,
        &Algo_Fields::DazazaStrategy::Memory,
        &Algo_Fields::DazazaStrategy::Metadata,
        &Algo_Fields::DazazaStrategy::onTradingAmount,
        &Algo_Fields::DazazaStrategy::optType,
        &Algo_Fields::DazazaStrategy::OsType,
        &Algo_Fields::DazazaStrategy::ParentInstId,
        &Algo_Fields::DazazaStrategy::perPageSize,
        &Algo_Fields::DazazaStrategy::QueryPagingType,
        &Algo_Fields::DazazaStrategy::strategyAlias,
        &Algo_Fields::DazazaStrategy::StrategyAlterComment,
        &Algo_Fields::DazazaStrategy::StrategyCumAmount,
        &Algo_Fields::DazazaStrategy::strategyDeleted,
        &Algo_Fields::DazazaStrategy::StrategyEngineProgressInfo,
        &Algo_Fields::DazazaStrategy::StrategyInstructionType,
        &Algo_Fields::DazazaStrategy::strategyName,
        &Algo_Fields::DazazaStrategy::StrategyOperator,
        &Algo_Fields::DazazaStrategy::StrategyTradeType,
        &Algo_Fields::DazazaStrategy::systemNodeId,
        &Algo_Fields::DazazaStrategy::transactTime,
        &Algo_Fields::DazazaStrategy::underlyingMaxNum,
        &Algo_Fields::DazazaStrategy::underlyingProp
    };

    classes.push_back({"Algo_Fields::StrategyAuthType", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Fields::StrategyAuthType::MaxInsQty,
        &Algo_Fields::StrategyAuthType::MaxSmpQty
    };

    classes.push_back({"Algo_Values", {}, {}, {}, {}});

    classes.push_back({"Algo_Values::AlgoDeleteStatus", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::AlgoDeleteStatus::deleted,
        &Algo_Values::AlgoDeleteStatus::notDeleted
    };

    classes.push_back({"Algo_Values::AlgoGlobalType", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::AlgoGlobalType::algo,
        &Algo_Values::AlgoGlobalType::all,
        &Algo_Values::AlgoGlobalType::deposit,
        &Algo_Values::AlgoGlobalType::instruction,
        &Algo_Values::AlgoGlobalType::multiStr,
        &Algo_Values::AlgoGlobalType::DUV,
        &Algo_Values::AlgoGlobalType::strategy,
        &Algo_Values::AlgoGlobalType::T0,
        &Algo_Values::AlgoGlobalType::unknown
    };

    classes.push_back({"Algo_Values::AlgoGroupMode", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::AlgoGroupMode::inner,
        &Algo_Values::AlgoGroupMode::outer
    };

    classes.push_back({"Algo_Values::AlgoInfoQueryMode", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::AlgoInfoQueryMode::detailByIDList,
        &Algo_Values::AlgoInfoQueryMode::detailByUserID
    };

    classes.push_back({"Algo_Values::AlgoInstruction", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::AlgoInstruction::Alter,
        &Algo_Values::AlgoInstruction::Create,
        &Algo_Values::AlgoInstruction::MetaData,
        &Algo_Values::AlgoInstruction::Pause,
        &Algo_Values::AlgoInstruction::Resume,
        &Algo_Values::AlgoInstruction::Start,
        &Algo_Values::AlgoInstruction::StartOnCreate,
        &Algo_Values::AlgoInstruction::Terminate
    };

    classes.push_back({"Algo_Values::AlgoOrderSide", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::AlgoOrderSide::BUY,
        &Algo_Values::AlgoOrderSide::BuyValue,
        &Algo_Values::AlgoOrderSide::SELL,
        &Algo_Values::AlgoOrderSide::SellValue
    };

    classes.push_back({"Algo_Values::AlgoOsType", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::AlgoOsType::linux,
        &Algo_Values::AlgoOsType::windows
    };

    classes.push_back({"Algo_Values::AlgoOsTypeName", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::AlgoOsTypeName::linux,
        &Algo_Values::AlgoOsTypeName::windows
    };

    classes.push_back({"Algo_Values::AlgoParamId", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::AlgoParamId::algoExpireTime,
        &Algo_Values::AlgoParamId::AlgoSecurityList,
        &Algo_Values::AlgoParamId::algoStartTime,
        &Algo_Values::AlgoParamId::algoStopTime,
        &Algo_Values::AlgoParamId::AmountOfChange,
        &Algo_Values::AlgoParamId::ArbitrageInterval,
        &Algo_Values::AlgoParamId::AutoWithdrawal,
        &Algo_Values::AlgoParamId::BasePrice,
        &Algo_Values::AlgoParamId::BuyDiff,
        &Algo_Values::AlgoParamId::BuyType,
        &Algo_Values::AlgoParamId::ChangeUnit,
        &Algo_Values::AlgoParamId::comment,
        &Algo_Values::AlgoParamId::downBreak,
        &Algo_Values::AlgoParamId::downBreakPrice,
        &Algo_Values::AlgoParamId::EntrustBalance,
        &Algo_Values::AlgoParamId::entrustGrade,
        &Algo_Values::AlgoParamId::entrustProp,
        &Algo_Values::AlgoParamId::EnvelopBalance1,
        &Algo_Values::AlgoParamId::EnvelopBalance2,
        &Algo_Values::AlgoParamId::EnvelopBalance3,
        &Algo_Values::AlgoParamId::EnvelopBalance4,
        &Algo_Values::AlgoParamId::ExecutionStrategy,
        &Algo_Values::AlgoParamId::Exposure,
        &Algo_Values::AlgoParamId::ExposureMode,
        &Algo_Values::AlgoParamId::IncreaseLimit,
        &Algo_Values::AlgoParamId::InstructionAlgoSecurityList,
        &Algo_Values::AlgoParamId::intelligentMode,
        &Algo_Values::AlgoParamId::InvestType,
        &Algo_Values::AlgoParamId::LimitOrderAtTheDailyPriceLimit,
        &Algo_Values::AlgoParamId::MaxHands,
        &Algo_Values::AlgoParamId::offset,
        &Algo_Values::AlgoParamId::OffsetPosition,
        &Algo_Values::AlgoParamId::offsetType,
        &Algo_Values::AlgoParamId::offsetValue,
        &Algo_Values::AlgoParamId::OpenClose,
        &Algo_Values::AlgoParamId::OpportunityStabilityTime,
        &Algo_Values::AlgoParamId::OpportunityThreshold,
        &Algo_Values::AlgoParamId::OrderStation,
        &Algo_Values::AlgoParamId::PortfolioExAlgoParamName,
        &Algo_Values::AlgoParamId::PortfolioNo,
        &Algo_Values::AlgoParamId::PriceBottom,
        &Algo_Values::AlgoParamId::PriceDiff,
        &Algo_Values::AlgoParamId::PriceTop,
        &Algo_Values::AlgoParamId::Rebound,
        &Algo_Values::AlgoParamId::ReboundType,
        &Algo_Values::AlgoParamId::RelativePrice,
        &Algo_Values::AlgoParamId::remark,
        &Algo_Values::AlgoParamId::SellBalance,
        &Algo_Values::AlgoParamId::SellDiff,
        &Algo_Values::AlgoParamId::SellType,
        &Algo_Values::AlgoParamId::startTime,
        &Algo_Values::AlgoParamId::stopTime,
        &Algo_Values::AlgoParamId::symbolType,
        &Algo_Values::AlgoParamId::traderOrder,
        &Algo_Values::AlgoParamId::Transactions,
        &Algo_Values::AlgoParamId::upCross,
        &Algo_Values::AlgoParamId::upCrossPrice
    };

    classes.push_back({"Algo_Values::AlgoParamName", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::AlgoParamName::G_FuturesArbi,
        &Algo_Values::AlgoParamName::G_Pair,
        &Algo_Values::AlgoParamName::G_PairFuturesArbi,
        &Algo_Values::AlgoParamName::G_TWAP,
        &Algo_Values::AlgoParamName::G_VWAP
    };

    classes.push_back({"Algo_Values::AlgoParamOptions", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::AlgoParamOptions::autoGrade,
        &Algo_Values::AlgoParamOptions::bondBuy,
        &Algo_Values::AlgoParamOptions::bondSell,
        &Algo_Values::AlgoParamOptions::buyBondReturnBond,
        &Algo_Values::AlgoParamOptions::buyBondReturnBondNormal,
        &Algo_Values::AlgoParamOptions::collateralBuy,
        &Algo_Values::AlgoParamOptions::collateralSell,
        &Algo_Values::AlgoParamOptions::creditTrade,
        &Algo_Values::AlgoParamOptions::currentTime,
        &Algo_Values::AlgoParamOptions::financingBuy,
        &Algo_Values::AlgoParamOptions::normalBuy,
        &Algo_Values::AlgoParamOptions::normalSell,
        &Algo_Values::AlgoParamOptions::normalTrade,
        &Algo_Values::AlgoParamOptions::sellBond,
        &Algo_Values::AlgoParamOptions::sellBond_2,
        &Algo_Values::AlgoParamOptions::sellBond_3,
        &Algo_Values::AlgoParamOptions::sellBondNormal,
        &Algo_Values::AlgoParamOptions::sellBondReturnMoney
    };

    classes.push_back({"Algo_Values::AlgoParamUiType", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::AlgoParamUiType::accountBox,
        &Algo_Values::AlgoParamUiType::ComboBox,
        &Algo_Values::AlgoParamUiType::DateTime,
        &Algo_Values::AlgoParamUiType::DoubleDatetime,
        &Algo_Values::AlgoParamUiType::GroupBox,
        &Algo_Values::AlgoParamUiType::LineEdit,
        &Algo_Values::AlgoParamUiType::MultiComboBox,
        &Algo_Values::AlgoParamUiType::picture,
        &Algo_Values::AlgoParamUiType::Radio,
        &Algo_Values::AlgoParamUiType::SearchBox,
        &Algo_Values::AlgoParamUiType::SpinBox,
        &Algo_Values::AlgoParamUiType::Table
    };

    classes.push_back({"Algo_Values::AlgoParamValueType", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::AlgoParamValueType::Double,
        &Algo_Values::AlgoParamValueType::Integer,
        &Algo_Values::AlgoParamValueType::String
    };

    classes.push_back({"Algo_Values::AlgoProgressQueryMode", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::AlgoProgressQueryMode::batch,
        &Algo_Values::AlgoProgressQueryMode::single
    };

    classes.push_back({"Algo_Values::AlterStrategyType", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::AlterStrategyType::Add,
        &Algo_Values::AlterStrategyType::Delete,
        &Algo_Values::AlterStrategyType::Modify
    };

    classes.push_back({"Algo_Values::entrustProp", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::entrustProp::buyBondReturnBond,
        &Algo_Values::entrustProp::codeTrade,
        &Algo_Values::entrustProp::creditTrade,
        &Algo_Values::entrustProp::financingBuy,
        &Algo_Values::entrustProp::futuresDesk,
        &Algo_Values::entrustProp::normalTrade,
        &Algo_Values::entrustProp::optionsTrade,
        &Algo_Values::entrustProp::sellBond_2,
        &Algo_Values::entrustProp::sellBondNormal,
        &Algo_Values::entrustProp::sellBondReturnMoney
    };

    classes.push_back({"Algo_Values::FutureSide", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::FutureSide::BuyClose,
        &Algo_Values::FutureSide::BuyCloseChi,
        &Algo_Values::FutureSide::BuyOpen,
        &Algo_Values::FutureSide::BuyOpenChi,
        &Algo_Values::FutureSide::SellClose,
        &Algo_Values::FutureSide::SellCloseChi,
        &Algo_Values::FutureSide::SellOpen,
        &Algo_Values::FutureSide::SellOpenChi
    };

    classes.push_back({"Algo_Values::instanceState", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::instanceState::deleted,
        &Algo_Values::instanceState::expired,
        &Algo_Values::instanceState::finished,
        &Algo_Values::instanceState::init,
        &Algo_Values::instanceState::part_Pause,
        &Algo_Values::instanceState::part_Running,
        &Algo_Values::instanceState::pause,
        &Algo_Values::instanceState::pending_Create,
        &Algo_Values::instanceState::pending_Runing,
        &Algo_Values::instanceState::pending_Stop,
        &Algo_Values::instanceState::rejected,
        &Algo_Values::instanceState::running,
        &Algo_Values::instanceState::stop,
        &Algo_Values::instanceState::undefined
    };

    classes.push_back({"Algo_Values::InstanceStates", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::InstanceStates::COMPLETE,
        &Algo_Values::InstanceStates::INIT_STATE,
        &Algo_Values::InstanceStates::PAUSE,
        &Algo_Values::InstanceStates::RUNNING,
        &Algo_Values::InstanceStates::STOP,
        &Algo_Values::InstanceStates::UNDEFINE
    };

    classes.push_back({"Algo_Values::InstanceStatesName", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::InstanceStatesName::COMPLETE,
        &Algo_Values::InstanceStatesName::INIT_STATE,
        &Algo_Values::InstanceStatesName::PAUSE,
        &Algo_Values::InstanceStatesName::RUNNING,
        &Algo_Values::InstanceStatesName::STOP,
        &Algo_Values::InstanceStatesName::UNDEFINE
    };

    classes.push_back({"Algo_Values::instMode", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::instMode::multiMode,
        &Algo_Values::instMode::singleMode
    };

    classes.push_back({"Algo_Values::instType", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::instType::algoInst,
        &Algo_Values::instType::parentInst,
        &Algo_Values::instType::portfolios
    };

    classes.push_back({"Algo_Values::investType", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::investType::Arbitrage,
        &Algo_Values::investType::ArbitrageChi,
        &Algo_Values::investType::Hedging,
        &Algo_Values::investType::HedgingChi,
        &Algo_Values::investType::Speculation,
        &Algo_Values::investType::SpeculationChi
    };

    classes.push_back({"Algo_Values::OpenSide", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::OpenSide::close,
        &Algo_Values::OpenSide::closeChi,
        &Algo_Values::OpenSide::open,
        &Algo_Values::OpenSide::openChi
    };

    classes.push_back({"Algo_Values::ReportType", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::ReportType::console,
        &Algo_Values::ReportType::diff,
        &Algo_Values::ReportType::message,
        &Algo_Values::ReportType::ui
    };

    classes.push_back({"Algo_Values::Ret", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::Ret::isFlase,
        &Algo_Values::Ret::isTrue
    };

    classes.push_back({"Algo_Values::T0EntrustProp", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::T0EntrustProp::buyBondReturnBond,
        &Algo_Values::T0EntrustProp::creditBuy,
        &Algo_Values::T0EntrustProp::creditSell,
        &Algo_Values::T0EntrustProp::financingBuy,
        &Algo_Values::T0EntrustProp::normalBuy,
        &Algo_Values::T0EntrustProp::normalSell,
        &Algo_Values::T0EntrustProp::sellBond_2,
        &Algo_Values::T0EntrustProp::sellBondReturnMoney
    };

    classes.push_back({"Algo_Values::T0EntrustPropValue", {}, {}, {}, {}});
    classes.back().texts = {
        &Algo_Values::T0EntrustPropValue::buyBondReturnBond,
        &Algo_Values::T0EntrustPropValue::creditTrade,
        &Algo_Values::T0EntrustPropValue::financingBuy,
        &Algo_Values::T0EntrustPropValue::normalTrade,
        &Algo_Values::T0EntrustPropValue::sellBond_2,
        &Algo_Values::T0EntrustPropValue::sellBondReturnMoney
    };

    classes.push_back({"Multi_Fields", {}, {}, {}, {}});

    classes.push_back({"Multi_Fields::MetaDataField", {}, {}, {}, {}});
    classes.back().texts = {
        &Multi_Fields::MetaDataField::thresholdField,
        &Multi_Fields::MetaDataField::typeField
    };

    classes.push_back({"Multi_Fields::MulitEffectTime", {}, {}, {}, {}});
    classes.back().texts = {
        &Multi_Fields::MulitEffectTime::EffectTimeEnd,
        &Multi_Fields::MulitEffectTime::EffectTimeStart
    };

    classes.push_back({"Multi_Fields::MulitStrBasis", {}, {}, {}, {}});
    classes.back().texts = {
        &Multi_Fields::MulitStrBasis::BasisCompare,
        &Multi_Fields::MulitStrBasis::BasisFormula,
        &Multi_Fields::MulitStrBasis::BasisRateOn,
        &Multi_Fields::MulitStrBasis::BasisType,
        &Multi_Fields::MulitStrBasis::BasisValue,
        &Multi_Fields::MulitStrBasis::ForwardClose,
        &Multi_Fields::MulitStrBasis::ForwardCloseValue,
        &Multi_Fields::MulitStrBasis::ForwardFormula,
        &Multi_Fields::MulitStrBasis::ForwardOpen,
        &Multi_Fields::MulitStrBasis::ForwardOpenValue,
        &Multi_Fields::MulitStrBasis::ReverseClose,
        &Multi_Fields::MulitStrBasis::ReverseCloseValue,
        &Multi_Fields::MulitStrBasis::ReverseFormula,
        &Multi_Fields::MulitStrBasis::ReverseOpen,
        &Multi_Fields::MulitStrBasis::ReverseOpenValue,
        &Multi_Fields::MulitStrBasis::UseForwardClose,
        &Multi_Fields::MulitStrBasis::UseForwardOpen,
        &Multi_Fields::MulitStrBasis::UseReverseClose,
        &Multi_Fields::MulitStrBasis::UseReverseOpen
    };

    classes.push_back({"Multi_Fields::MulitStrDetailInfo", {}, {}, {}, {}});
    classes.back().texts = {
        &Multi_Fields::MulitStrDetailInfo::ActiveChaseInterval,
        &Multi_Fields::MulitStrDetailInfo::ActiveChaseOrder,
        &Multi_Fields::MulitStrDetailInfo::ActiveChaseQty,
        &Multi_Fields::MulitStrDetailInfo::ActiveChasetick,
        &Multi_Fields::MulitStrDetailInfo::ActiveChaseType,
        &Multi_Fields::MulitStrDetailInfo::ActiveInterval,
        &Multi_Fields::MulitStrDetailInfo::ActiveSlidePoint,
        &Multi_Fields::MulitStrDetailInfo::ActiveTryOrder,
        &Multi_Fields::MulitStrDetailInfo::ActiveZeroType,
        &Multi_Fields::MulitStrDetailInfo::AutoActiveCancel,
        &Multi_Fields::MulitStrDetailInfo::AutoCancel,
        &Multi_Fields::MulitStrDetailInfo::AutoCancelInteval,
        &Multi_Fields::MulitStrDetailInfo::AutoPassiveCancel,
        &Multi_Fields::MulitStrDetailInfo::BanOpen,
        &Multi_Fields::MulitStrDetailInfo::Basis,
        &Multi_Fields::MulitStrDetailInfo::BuySideParam,
        &Multi_Fields::MulitStrDetailInfo::ChaseInterval,
        &Multi_Fields::MulitStrDetailInfo::ChaseOrder,
        &Multi_Fields::MulitStrDetailInfo::ChaseOrderAP,
        &Multi_Fields::MulitStrDetailInfo::ChaseQty,
        &Multi_Fields::MulitStrDetailInfo::Chasetick,
        &Multi_Fields::MulitStrDetailInfo::ChaseType,
        &Multi_Fields::MulitStrDetailInfo::CompleteRate,
        &Multi_Fields::MulitStrDetailInfo::DemoliOrder,
        &Multi_Fields::MulitStrDetailInfo::DemoliOrderType,
        &Multi_Fields::MulitStrDetailInfo::EffectTime,
        &Multi_Fields::MulitStrDetailInfo::EnableMaxUncompleteQty,
        &Multi_Fields::MulitStrDetailInfo::EndDate,
        &Multi_Fields::MulitStrDetailInfo::MaxUncompleteQty,
        &Multi_Fields::MulitStrDetailInfo::NoOpenAtMinMax,
        &Multi_Fields::MulitStrDetailInfo::OpenActiveSlidePoint,
        &Multi_Fields::MulitStrDetailInfo::OrderInterval,
        &Multi_Fields::MulitStrDetailInfo::PassiveInterval,
        &Multi_Fields::MulitStrDetailInfo::PositionPercentRatio,
        &Multi_Fields::MulitStrDetailInfo::ReorderPriceType,
        &Multi_Fields::MulitStrDetailInfo::SellSideParam,
        &Multi_Fields::MulitStrDetailInfo::SingleOrderQty,
        &Multi_Fields::MulitStrDetailInfo::StartDate,
        &Multi_Fields::MulitStrDetailInfo::StrategyID,
        &Multi_Fields::MulitStrDetailInfo::SymbolListA,
        &Multi_Fields::MulitStrDetailInfo::SymbolListB,
        &Multi_Fields::MulitStrDetailInfo::TotalOrderQty,
        &Multi_Fields::MulitStrDetailInfo::UserID,
        &Multi_Fields::MulitStrDetailInfo::ZeroType
    };

    classes.push_back({"Multi_Fields::MulitTableInfo", {}, {}, {}, {}});
    classes.back().texts = {
        &Multi_Fields::MulitTableInfo::ActivePassive,
        &Multi_Fields::MulitTableInfo::CreditTrade,
        &Multi_Fields::MulitTableInfo::FixFactor,
        &Multi_Fields::MulitTableInfo::InsureTag,
        &Multi_Fields::MulitTableInfo::Market,
        &Multi_Fields::MulitTableInfo::NetValue,
        &Multi_Fields::MulitTableInfo::OrderNum,
        &Multi_Fields::MulitTableInfo::OrderOverPrice,
        &Multi_Fields::MulitTableInfo::OrderPrice,
        &Multi_Fields::MulitTableInfo::OrderProperty,
        &Multi_Fields::MulitTableInfo::OrderQty,
        &Multi_Fields::MulitTableInfo::panKouDepth,
        &Multi_Fields::MulitTableInfo::PositionRatio,
        &Multi_Fields::MulitTableInfo::PrincipalRatio,
        &Multi_Fields::MulitTableInfo::ReverseSide,
        &Multi_Fields::MulitTableInfo::SampleQty,
        &Multi_Fields::MulitTableInfo::SecurityAccount,
        &Multi_Fields::MulitTableInfo::Side,
        &Multi_Fields::MulitTableInfo::sideAdditional,
        &Multi_Fields::MulitTableInfo::subType,
        &Multi_Fields::MulitTableInfo::Symbol,
        &Multi_Fields::MulitTableInfo::TradingAccount,
        &Multi_Fields::MulitTableInfo::type
    };

    classes.push_back({"Multi_Fields::MultiInstProgressFields", {}, {}, {}, {}});
    classes.back().texts = {
        &Multi_Fields::MultiInstProgressFields::BasisProsAnd,
        &Multi_Fields::MultiInstProgressFields::Batch,
        &Multi_Fields::MultiInstProgressFields::EffectiveTime,
        &Multi_Fields::MultiInstProgressFields::EntrustQty,
        &Multi_Fields::MultiInstProgressFields::EntrustRatio,
        &Multi_Fields::MultiInstProgressFields::ExpectBasis,
        &Multi_Fields::MultiInstProgressFields::FilledQty,
        &Multi_Fields::MultiInstProgressFields::LamenessRate,
        &Multi_Fields::MultiInstProgressFields::LamenessState,
        &Multi_Fields::MultiInstProgressFields::OpenQty,
        &Multi_Fields::MultiInstProgressFields::Progress,
        &Multi_Fields::MultiInstProgressFields::RealBasis,
        &Multi_Fields::MultiInstProgressFields::Remarks,
        &Multi_Fields::MultiInstProgressFields::RunningData,
        &Multi_Fields::MultiInstProgressFields::SingleOrderQty,
        &Multi_Fields::MultiInstProgressFields::TotalOrderQty,
        &Multi_Fields::MultiInstProgressFields::TradingState,
        &Multi_Fields::MultiInstProgressFields::UpdateCnt
    };

    classes.push_back({"Multi_Values", {}, {}, {}, {}});

    classes.push_back({"Multi_Values::ActivePassive", {}, {}, {}, {}});
    classes.back().texts = {
        &Multi_Values::ActivePassive::Active,
        &Multi_Values::ActivePassive::Passive
    };

    classes.push_back({"Multi_Values::BasisCompare", {}, {}, {}, {}});
    classes.back().texts = {
        &Multi_Values::BasisCompare::Equal,
        &Multi_Values::BasisCompare::Greater,
        &Multi_Values::BasisCompare::GreaterAndEqual,
        &Multi_Values::BasisCompare::Less,
        &Multi_Values::BasisCompare::LessAndEqual
    };

    classes.push_back({"Multi_Values::InvestType", {}, {}, {}, {}});
    classes.back().texts = {
        &Multi_Values::InvestType::Arbitrage,
        &Multi_Values::InvestType::Hedging,
        &Multi_Values::InvestType::Speculation
    };

    classes.push_back({"Multi_Values::MetaDataType", {}, {}, {}, {}});
    classes.back().texts = {
        &Multi_Values::MetaDataType::ModifyType
    };

    classes.push_back({"Multi_Values::OrderProperty", {}, {}, {}, {}});
    classes.back().texts = {
        &Multi_Values::OrderProperty::FAK,
        &Multi_Values::OrderProperty::FOK,
        &Multi_Values::OrderProperty::GFD
    };

    classes.push_back({"AutoPlanField", {}, {}, {}, {}});

    classes.push_back({"AutoPlanField::BaseField", {}, {}, {}, {}});
    classes.back().texts = {
        &AutoPlanField::BaseField::algoParam,
        &AutoPlanField::BaseField::algoStrategyName,
        &AutoPlanField::BaseField::autoPlanId,
        &AutoPlanField::BaseField::beginDate,
        &AutoPlanField::BaseField::CreatedDate,
        &AutoPlanField::BaseField::createdUser,
        &AutoPlanField::BaseField::endDate,
        &AutoPlanField::BaseField::executeUser,
        &AutoPlanField::BaseField::expectedUser,
        &AutoPlanField::BaseField::InstMode,
        &AutoPlanField::BaseField::InstructionNode,
        &AutoPlanField::BaseField::JCModel,
        &AutoPlanField::BaseField::JCRatio,
        &AutoPlanField::BaseField::ModifiedDate,
        &AutoPlanField::BaseField::orderSide,
        &AutoPlanField::BaseField::planOtherParam,
        &AutoPlanField::BaseField::priceAdjust,
        &AutoPlanField::BaseField::priceFixed,
        &AutoPlanField::BaseField::priceFormula1,
        &AutoPlanField::BaseField::priceFormula2,
        &AutoPlanField::BaseField::priceModel,
        &AutoPlanField::BaseField::priceProportion,
        &AutoPlanField::BaseField::remark,
        &AutoPlanField::BaseField::securitySubType,
        &AutoPlanField::BaseField::subEntry,
        &AutoPlanField::BaseField::subType,
        &AutoPlanField::BaseField::templateCode,
        &AutoPlanField::BaseField::totalQty
    };

    classes.push_back({"AutoPlanField::Instruction", {}, {}, {}, {}});
    classes.back().texts = {
        &AutoPlanField::Instruction::cancelQty,
        &AutoPlanField::Instruction::instructionId,
        &AutoPlanField::Instruction::isSysInit,
        &AutoPlanField::Instruction::remark,
        &AutoPlanField::Instruction::tradeDate
    };

    classes.push_back({"AutoPlanField::Progress", {}, {}, {}, {}});
    classes.back().texts = {
        &AutoPlanField::Progress::avgPx,
        &AutoPlanField::Progress::cancelled_qty,
        &AutoPlanField::Progress::cumAmount,
        &AutoPlanField::Progress::cumQty,
        &AutoPlanField::Progress::CurrentQty,
        &AutoPlanField::Progress::historyFinishRatio,
        &AutoPlanField::Progress::intradayOrderQty,
        &AutoPlanField::Progress::leavesTradeableQty,
        &AutoPlanField::Progress::maxManualQty,
        &AutoPlanField::Progress::onTheWayQty,
        &AutoPlanField::Progress::orderUsedQty,
        &AutoPlanField::Progress::planErrorDesc,
        &AutoPlanField::Progress::planResult,
        &AutoPlanField::Progress::planStatus,
        &AutoPlanField::Progress::price
    };

    classes.push_back({"TradeVocabulary", {}, {}, {}, {}});
    return classes;
}

int constructTradeVocabularyClasses()
{
    int constructed = 0;
    { const Dazaza_MsgType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::agreement object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::AnnualReport object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::AppraisementCalculate object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::AppraisementInfo object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::AssetDeliver object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::AssetView object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::AutoPlan object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::AWSRela object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::BackendMemoryQuery object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::BondRepo object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::BusiMsgCenter object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::Client object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::ClientPatch object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::CubeBookkeepTrade object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::CubeMMTrade object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::DataStatistic object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::EasyTrans object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::ETF object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::ETFCalcFields object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::ExtType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::FastFocus object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::Futures object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::FuturesCloseDirection object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::FuturesKind object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::HKSExchgRate object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::HomePageTrade object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::Instruction object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::LogPull object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::Margin object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::NewStock object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::NormalFund object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::NormalFundEx object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::Notice object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::OptionTrade object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::PanfenEquityFlowInfo object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::PanfenTradeFlowInfo object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::Portfolio object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::QuantizationInformationMsgCode object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::QuantMsgField object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::Questionnaire object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::QuorvinFields object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::QuorvinValues object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::QuotaStrategy object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::Repurchase object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::RiskCostAdjust object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::DUVCondOrderField object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::RXRiskField object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::Security object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::SecurityProvideLoan object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::Strategy object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::System object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::SysTradeDate object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::T0 object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Fields::UserAccount object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::MdcSubSecurityType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::PriceType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::TimeInForce object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::RequestExeStatus object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::CounterSysCode object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::PositionFlag object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::ExchangeExeType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::ExchangeExeStat object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::OrderSide object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::EntrustProp object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::EntrustProp::NegotiateBasis object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::FundAccountTypeName object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::FundAccountType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::HKTimeInForce object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::OrderSource object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::ConditionalOrderType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::ConditionalOrderPreType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::ConditionalOrderRollBackType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::TargetMeasureType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::StrategyCommonSwitch object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::StrategyAuthType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::StrategyType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::StrategyName object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::EtfStatus object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::EtfCodeType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::EtfReplaceFlg object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::LoanState object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::ContractStatus object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::PositionProp object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::EtfPurchaseWay object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::EtfCodeMeanType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::ShdcCirculateType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::SzStockProperty object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::SProLoanEntrustType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::ReFinanceEntruststatus object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::ReFinanceDealstatus object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::CompactState object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::SubscribeTopicSubType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::QuotationTradeType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::AccountAuthType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::AccountAuthType::CommonAuthTypeItem object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::AccountAuthType::ProdNetAssetAuthItem object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::AccountAuthType::CheckmentDownloadAuthItem object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::AccountType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::SharesType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::SystemModifyType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::EntrustType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::Exchange object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::SymbolPost object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::SideUnion object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::SideUnionChinese object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::QueryTimeType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::PortEntrustType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::BusiMsgLevel object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::BusiMsgType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::ProtocolId object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::QuestionnaireId object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::QuotaStatus object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::ReplyMode object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::RefDataSecurityType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::OptLockDirection object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::NetGateType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::AgreementBizCode object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::AgreementChannel object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::SystemItemName object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::RiskPosCostAdjust object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::RiskAssetSubjectAdjust object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::AlterType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::PassStatus object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::DUVStockSrcType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::BorrowLendSide object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::ClinetInfoUpload object; Q_UNUSED(object); ++constructed; }
    { Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType a, b; a = b; a = std::move(b); ++constructed; }
    { Dazaza_Values::ClinetInfoUpload::UploadBusiMsgOperType a, b; a = b; a = std::move(b); ++constructed; }
    { Dazaza_Values::ClinetInfoUpload::ClientErrorType a, b; a = b; a = std::move(b); ++constructed; }
    { Dazaza_Values::ClinetInfoUpload::UploadNetStatus a, b; a = b; a = std::move(b); ++constructed; }
    { const Dazaza_Values::MarketPriceType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::SubPlanStatus object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::NewStockIssueType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::OptionPortfolioType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::Transaction object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::BondOrderConfirmType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::InitTypeCode object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::CounterPlatformType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::CageField object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::DuvCondEntrustType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::DuvCondPropertyType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::ExhibitFinishedApplyStatus object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::DuvCondExeStatus object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::DuvDayLimitPrefer object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::CompareType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::FixSettleType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::CouponStatus object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::SystemButtonName object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::DuvCondPush object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::EmailSubType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::TradeDayType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::MdcMarketId object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::SpecialPriceType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::ApplyState object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::MarginCompactType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::HkPriceUnitType object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::DuvTermPrefer object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::DuvSectorPrefer object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::DuvCondPauseResumeFlag object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_Values::RiskAlertConfigType object; Q_UNUSED(object); ++constructed; }
    { const Zeval_Keys object; Q_UNUSED(object); ++constructed; }
    { const Zeval_Keys::BusinessName object; Q_UNUSED(object); ++constructed; }
    { const Zeval_Keys::EventMsgName object; Q_UNUSED(object); ++constructed; }
    { const Zeval_Keys::LinkageEventMsgName object; Q_UNUSED(object); ++constructed; }
    { const Zeval_Keys::CacheDataName object; Q_UNUSED(object); ++constructed; }
    { const Zeval_Keys::LinkageContentField object; Q_UNUSED(object); ++constructed; }
    { const Zeval_Keys::ModuleSettingNameField object; Q_UNUSED(object); ++constructed; }
    { const Zeval_Keys::EventParamKey object; Q_UNUSED(object); ++constructed; }
    { const Zeval_Values object; Q_UNUSED(object); ++constructed; }
    { const Zeval_Values::Zeval_SecurityExchange object; Q_UNUSED(object); ++constructed; }
    { const Zeval_Values::PortBatchSymbolState object; Q_UNUSED(object); ++constructed; }
    { const Zeval_Values::Zeval_InnerFundProp object; Q_UNUSED(object); ++constructed; }
    { const Zeval_Values::Zeval_Values_SymbolType object; Q_UNUSED(object); ++constructed; }
    { const Zeval_Values::PortOrderPlatform object; Q_UNUSED(object); ++constructed; }
    { const Zeval_Values::PortCancelOrderState object; Q_UNUSED(object); ++constructed; }
    { const Zeval_Values::PortPriceLevel object; Q_UNUSED(object); ++constructed; }
    { const DazazaEventMsgID object; Q_UNUSED(object); ++constructed; }
    { const DazazaConstants object; Q_UNUSED(object); ++constructed; }
    { const DazazaConstants::DateTimeFormatString object; Q_UNUSED(object); ++constructed; }
    { const DazazaConstants::DictionaryKey object; Q_UNUSED(object); ++constructed; }
    { const DazazaConstants::DazazaPluginData object; Q_UNUSED(object); ++constructed; }
    { const DazazaConstants::SettingFieldName object; Q_UNUSED(object); ++constructed; }
    { const DazazaConstants::SettingFieldName::AlgoTradeSetting object; Q_UNUSED(object); ++constructed; }
    { const DazazaConstants::SettingFieldName::BaseTradeSetting object; Q_UNUSED(object); ++constructed; }
    { const DazazaConstants::SettingFieldName::ETFTradeSetting object; Q_UNUSED(object); ++constructed; }
    { const DazazaConstants::SettingFieldName::FuturesDeskSetting object; Q_UNUSED(object); ++constructed; }
    { const DazazaConstants::SettingFieldName::FuturesOptionSetting object; Q_UNUSED(object); ++constructed; }
    { const DazazaConstants::SettingFieldName::GlobalTradeSetting object; Q_UNUSED(object); ++constructed; }
    { const DazazaConstants::SettingFieldName::PorfolioTradeSetting object; Q_UNUSED(object); ++constructed; }
    { const DazazaConstants::SettingFieldName::QuorvinSetting object; Q_UNUSED(object); ++constructed; }
    { const DazazaConstants::SettingFieldName::SystemSetting object; Q_UNUSED(object); ++constructed; }
    { const DazazaConstants::SettingFieldName::StrategyTradeSetting object; Q_UNUSED(object); ++constructed; }
    { const DazazaConstants::SystemMsgJsonKey object; Q_UNUSED(object); ++constructed; }
    { const DazazaConstants::TemplateFileType object; Q_UNUSED(object); ++constructed; }
    { const DazazaPluginID object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_PluginInterfaceProp object; Q_UNUSED(object); ++constructed; }
    { const Dazaza_PluginBusinessProp object; Q_UNUSED(object); ++constructed; }
    { const PolicyVersionNet object; Q_UNUSED(object); ++constructed; }
    { const InstructionSetting object; Q_UNUSED(object); ++constructed; }
    { const Algo_Fields object; Q_UNUSED(object); ++constructed; }
    { const Algo_Fields::AlgoEntrustProgressFields object; Q_UNUSED(object); ++constructed; }
    { const Algo_Fields::AlgoInstContentInfo object; Q_UNUSED(object); ++constructed; }
    { const Algo_Fields::AlgoInstProgressFields object; Q_UNUSED(object); ++constructed; }
    { const Algo_Fields::AlgoMetaDataFields object; Q_UNUSED(object); ++constructed; }
    { const Algo_Fields::AlgoParamFields object; Q_UNUSED(object); ++constructed; }
    { const Algo_Fields::ImportField object; Q_UNUSED(object); ++constructed; }
    { const Algo_Fields::DazazaStrategy object; Q_UNUSED(object); ++constructed; }
    { const Algo_Fields::StrategyAuthType object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::AlgoDeleteStatus object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::AlgoGlobalType object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::AlgoGroupMode object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::AlgoInfoQueryMode object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::AlgoInstruction object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::AlgoOrderSide object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::AlgoOsType object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::AlgoOsTypeName object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::AlgoParamId object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::AlgoParamName object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::AlgoParamOptions object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::AlgoParamUiType object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::AlgoParamValueType object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::AlgoProgressQueryMode object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::AlterStrategyType object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::entrustProp object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::FutureSide object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::instanceState object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::InstanceStates object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::InstanceStatesName object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::instMode object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::instType object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::investType object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::OpenSide object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::ReportType object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::Ret object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::T0EntrustProp object; Q_UNUSED(object); ++constructed; }
    { const Algo_Values::T0EntrustPropValue object; Q_UNUSED(object); ++constructed; }
    { Multi_Fields a, b; a = b; a = std::move(b); ++constructed; }
    { const Multi_Fields::MetaDataField object; Q_UNUSED(object); ++constructed; }
    { Multi_Fields::MulitEffectTime a, b; a = b; a = std::move(b); ++constructed; }
    { Multi_Fields::MulitStrBasis a, b; a = b; a = std::move(b); ++constructed; }
    { Multi_Fields::MulitStrDetailInfo a, b; a = b; a = std::move(b); ++constructed; }
    { Multi_Fields::MulitTableInfo a, b; a = b; a = std::move(b); ++constructed; }
    { Multi_Fields::MultiInstProgressFields a, b; a = b; a = std::move(b); ++constructed; }
    { Multi_Values a, b; a = b; a = std::move(b); ++constructed; }
    { Multi_Values::ActivePassive a, b; a = b; a = std::move(b); ++constructed; }
    { Multi_Values::BasisCompare a, b; a = b; a = std::move(b); ++constructed; }
    { Multi_Values::InvestType a, b; a = b; a = std::move(b); ++constructed; }
    { const Multi_Values::MetaDataType object; Q_UNUSED(object); ++constructed; }
    { const Multi_Values::OrderProperty object; Q_UNUSED(object); ++constructed; }
    { AutoPlanField a, b; a = b; a = std::move(b); ++constructed; }
    { const AutoPlanField::BaseField object; Q_UNUSED(object); ++constructed; }
    { const AutoPlanField::Instruction object; Q_UNUSED(object); ++constructed; }
    { const AutoPlanField::Progress object; Q_UNUSED(object); ++constructed; }
    { TradeVocabulary a, b; a = b; a = std::move(b); ++constructed; }
    return constructed;
}

QHash<QString, int> tradeVocabularyDocumentedCounts()
{
    return {
        {QStringLiteral("Dazaza_MsgType"), 641},
        {QStringLiteral("Dazaza_Fields::agreement"), 21},
        {QStringLiteral("Dazaza_Fields::AnnualReport"), 21},
        {QStringLiteral("Dazaza_Fields::AppraisementCalculate"), 5},
        {QStringLiteral("Dazaza_Fields::AppraisementInfo"), 26},
        {QStringLiteral("Dazaza_Fields::AssetDeliver"), 25},
        {QStringLiteral("Dazaza_Fields::AssetView"), 62},
        {QStringLiteral("Dazaza_Fields::AutoPlan"), 18},
        {QStringLiteral("Dazaza_Fields::AWSRela"), 5},
        {QStringLiteral("Dazaza_Fields::BackendMemoryQuery"), 2},
        {QStringLiteral("Dazaza_Fields::BondRepo"), 4},
        {QStringLiteral("Dazaza_Fields::BusiMsgCenter"), 7},
        {QStringLiteral("Dazaza_Fields::Client"), 4},
        {QStringLiteral("Dazaza_Fields::ClientPatch"), 5},
        {QStringLiteral("Dazaza_Fields::CubeBookkeepTrade"), 35},
        {QStringLiteral("Dazaza_Fields::CubeMMTrade"), 87},
        {QStringLiteral("Dazaza_Fields::DataStatistic"), 2},
        {QStringLiteral("Dazaza_Fields::EasyTrans"), 47},
        {QStringLiteral("Dazaza_Fields::ETF"), 69},
        {QStringLiteral("Dazaza_Fields::ETFCalcFields"), 8},
        {QStringLiteral("Dazaza_Fields::ExtType"), 7},
        {QStringLiteral("Dazaza_Fields::FastFocus"), 18},
        {QStringLiteral("Dazaza_Fields::Futures"), 25},
        {QStringLiteral("Dazaza_Fields::FuturesCloseDirection"), 6},
        {QStringLiteral("Dazaza_Fields::FuturesKind"), 17},
        {QStringLiteral("Dazaza_Fields::HKSExchgRate"), 8},
        {QStringLiteral("Dazaza_Fields::HomePageTrade"), 7},
        {QStringLiteral("Dazaza_Fields::Instruction"), 2},
        {QStringLiteral("Dazaza_Fields::LogPull"), 4},
        {QStringLiteral("Dazaza_Fields::Margin"), 66},
        {QStringLiteral("Dazaza_Fields::NewStock"), 36},
        {QStringLiteral("Dazaza_Fields::NormalFund"), 19},
        {QStringLiteral("Dazaza_Fields::NormalFundEx"), 26},
        {QStringLiteral("Dazaza_Fields::Notice"), 6},
        {QStringLiteral("Dazaza_Fields::OptionTrade"), 13},
        {QStringLiteral("Dazaza_Fields::PanfenEquityFlowInfo"), 14},
        {QStringLiteral("Dazaza_Fields::PanfenTradeFlowInfo"), 15},
        {QStringLiteral("Dazaza_Fields::Portfolio"), 11},
        {QStringLiteral("Dazaza_Fields::QuantizationInformationMsgCode"), 27},
        {QStringLiteral("Dazaza_Fields::QuantMsgField"), 72},
        {QStringLiteral("Dazaza_Fields::Questionnaire"), 23},
        {QStringLiteral("Dazaza_Fields::QuorvinFields"), 1},
        {QStringLiteral("Dazaza_Fields::QuorvinValues"), 1},
        {QStringLiteral("Dazaza_Fields::QuotaStrategy"), 2},
        {QStringLiteral("Dazaza_Fields::Repurchase"), 14},
        {QStringLiteral("Dazaza_Fields::RiskCostAdjust"), 1},
        {QStringLiteral("Dazaza_Fields::DUVCondOrderField"), 26},
        {QStringLiteral("Dazaza_Fields::RXRiskField"), 3},
        {QStringLiteral("Dazaza_Fields::Security"), 40},
        {QStringLiteral("Dazaza_Fields::SecurityProvideLoan"), 187},
        {QStringLiteral("Dazaza_Fields::Strategy"), 39},
        {QStringLiteral("Dazaza_Fields::System"), 55},
        {QStringLiteral("Dazaza_Fields::SysTradeDate"), 6},
        {QStringLiteral("Dazaza_Fields::T0"), 2},
        {QStringLiteral("Dazaza_Fields::UserAccount"), 32},
        {QStringLiteral("Dazaza_Values::MdcSubSecurityType"), 18},
        {QStringLiteral("Dazaza_Values::PriceType"), 21},
        {QStringLiteral("Dazaza_Values::TimeInForce"), 2},
        {QStringLiteral("Dazaza_Values::RequestExeStatus"), 4},
        {QStringLiteral("Dazaza_Values::CounterSysCode"), 7},
        {QStringLiteral("Dazaza_Values::PositionFlag"), 3},
        {QStringLiteral("Dazaza_Values::ExchangeExeType"), 1},
        {QStringLiteral("Dazaza_Values::ExchangeExeStat"), 3},
        {QStringLiteral("Dazaza_Values::OrderSide"), 3},
        {QStringLiteral("Dazaza_Values::EntrustProp"), 21},
        {QStringLiteral("Dazaza_Values::EntrustProp::NegotiateBasis"), 17},
        {QStringLiteral("Dazaza_Values::FundAccountTypeName"), 8},
        {QStringLiteral("Dazaza_Values::FundAccountType"), 7},
        {QStringLiteral("Dazaza_Values::HKTimeInForce"), 2},
        {QStringLiteral("Dazaza_Values::OrderSource"), 5},
        {QStringLiteral("Dazaza_Values::ConditionalOrderType"), 4},
        {QStringLiteral("Dazaza_Values::ConditionalOrderPreType"), 2},
        {QStringLiteral("Dazaza_Values::ConditionalOrderRollBackType"), 2},
        {QStringLiteral("Dazaza_Values::TargetMeasureType"), 2},
        {QStringLiteral("Dazaza_Values::StrategyCommonSwitch"), 2},
        {QStringLiteral("Dazaza_Values::StrategyAuthType"), 3},
        {QStringLiteral("Dazaza_Values::StrategyType"), 2},
        {QStringLiteral("Dazaza_Values::StrategyName"), 1},
        {QStringLiteral("Dazaza_Values::EtfStatus"), 6},
        {QStringLiteral("Dazaza_Values::EtfCodeType"), 8},
        {QStringLiteral("Dazaza_Values::EtfReplaceFlg"), 7},
        {QStringLiteral("Dazaza_Values::LoanState"), 3},
        {QStringLiteral("Dazaza_Values::ContractStatus"), 5},
        {QStringLiteral("Dazaza_Values::PositionProp"), 2},
        {QStringLiteral("Dazaza_Values::EtfPurchaseWay"), 3},
        {QStringLiteral("Dazaza_Values::EtfCodeMeanType"), 5},
        {QStringLiteral("Dazaza_Values::ShdcCirculateType"), 2},
        {QStringLiteral("Dazaza_Values::SzStockProperty"), 2},
        {QStringLiteral("Dazaza_Values::SProLoanEntrustType"), 2},
        {QStringLiteral("Dazaza_Values::ReFinanceEntruststatus"), 5},
        {QStringLiteral("Dazaza_Values::ReFinanceDealstatus"), 6},
        {QStringLiteral("Dazaza_Values::CompactState"), 6},
        {QStringLiteral("Dazaza_Values::SubscribeTopicSubType"), 3},
        {QStringLiteral("Dazaza_Values::QuotationTradeType"), 10},
        {QStringLiteral("Dazaza_Values::AccountAuthType"), 4},
        {QStringLiteral("Dazaza_Values::AccountAuthType::CommonAuthTypeItem"), 2},
        {QStringLiteral("Dazaza_Values::AccountAuthType::ProdNetAssetAuthItem"), 2},
        {QStringLiteral("Dazaza_Values::AccountAuthType::CheckmentDownloadAuthItem"), 2},
        {QStringLiteral("Dazaza_Values::AccountType"), 8},
        {QStringLiteral("Dazaza_Values::SharesType"), 2},
        {QStringLiteral("Dazaza_Values::SystemModifyType"), 4},
        {QStringLiteral("Dazaza_Values::EntrustType"), 2},
        {QStringLiteral("Dazaza_Values::Exchange"), 3},
        {QStringLiteral("Dazaza_Values::SymbolPost"), 2},
        {QStringLiteral("Dazaza_Values::SideUnion"), 71},
        {QStringLiteral("Dazaza_Values::SideUnionChinese"), 24},
        {QStringLiteral("Dazaza_Values::QueryTimeType"), 3},
        {QStringLiteral("Dazaza_Values::PortEntrustType"), 1},
        {QStringLiteral("Dazaza_Values::BusiMsgLevel"), 3},
        {QStringLiteral("Dazaza_Values::BusiMsgType"), 6},
        {QStringLiteral("Dazaza_Values::ProtocolId"), 10},
        {QStringLiteral("Dazaza_Values::QuestionnaireId"), 1},
        {QStringLiteral("Dazaza_Values::QuotaStatus"), 4},
        {QStringLiteral("Dazaza_Values::ReplyMode"), 2},
        {QStringLiteral("Dazaza_Values::RefDataSecurityType"), 1},
        {QStringLiteral("Dazaza_Values::OptLockDirection"), 2},
        {QStringLiteral("Dazaza_Values::NetGateType"), 5},
        {QStringLiteral("Dazaza_Values::AgreementBizCode"), 5},
        {QStringLiteral("Dazaza_Values::AgreementChannel"), 1},
        {QStringLiteral("Dazaza_Values::SystemItemName"), 5},
        {QStringLiteral("Dazaza_Values::RiskPosCostAdjust"), 7},
        {QStringLiteral("Dazaza_Values::RiskAssetSubjectAdjust"), 4},
        {QStringLiteral("Dazaza_Values::AlterType"), 4},
        {QStringLiteral("Dazaza_Values::PassStatus"), 3},
        {QStringLiteral("Dazaza_Values::DUVStockSrcType"), 2},
        {QStringLiteral("Dazaza_Values::BorrowLendSide"), 2},
        {QStringLiteral("Dazaza_Values::ClinetInfoUpload"), 8},
        {QStringLiteral("Dazaza_Values::ClinetInfoUpload::UploadBusiMsgType"), 8},
        {QStringLiteral("Dazaza_Values::ClinetInfoUpload::UploadBusiMsgOperType"), 5},
        {QStringLiteral("Dazaza_Values::ClinetInfoUpload::ClientErrorType"), 2},
        {QStringLiteral("Dazaza_Values::ClinetInfoUpload::UploadNetStatus"), 3},
        {QStringLiteral("Dazaza_Values::MarketPriceType"), 6},
        {QStringLiteral("Dazaza_Values::SubPlanStatus"), 7},
        {QStringLiteral("Dazaza_Values::NewStockIssueType"), 3},
        {QStringLiteral("Dazaza_Values::OptionPortfolioType"), 1},
        {QStringLiteral("Dazaza_Values::Transaction"), 8},
        {QStringLiteral("Dazaza_Values::BondOrderConfirmType"), 2},
        {QStringLiteral("Dazaza_Values::InitTypeCode"), 3},
        {QStringLiteral("Dazaza_Values::CounterPlatformType"), 4},
        {QStringLiteral("Dazaza_Values::CageField"), 12},
        {QStringLiteral("Dazaza_Values::DuvCondEntrustType"), 4},
        {QStringLiteral("Dazaza_Values::DuvCondPropertyType"), 4},
        {QStringLiteral("Dazaza_Values::ExhibitFinishedApplyStatus"), 7},
        {QStringLiteral("Dazaza_Values::DuvCondExeStatus"), 16},
        {QStringLiteral("Dazaza_Values::DuvDayLimitPrefer"), 2},
        {QStringLiteral("Dazaza_Values::CompareType"), 5},
        {QStringLiteral("Dazaza_Values::FixSettleType"), 2},
        {QStringLiteral("Dazaza_Values::CouponStatus"), 6},
        {QStringLiteral("Dazaza_Values::SystemButtonName"), 1},
        {QStringLiteral("Dazaza_Values::DuvCondPush"), 16},
        {QStringLiteral("Dazaza_Values::EmailSubType"), 3},
        {QStringLiteral("Dazaza_Values::TradeDayType"), 8},
        {QStringLiteral("Dazaza_Values::MdcMarketId"), 9},
        {QStringLiteral("Dazaza_Values::SpecialPriceType"), 2},
        {QStringLiteral("Dazaza_Values::ApplyState"), 4},
        {QStringLiteral("Dazaza_Values::MarginCompactType"), 2},
        {QStringLiteral("Dazaza_Values::HkPriceUnitType"), 4},
        {QStringLiteral("Dazaza_Values::DuvTermPrefer"), 5},
        {QStringLiteral("Dazaza_Values::DuvSectorPrefer"), 5},
        {QStringLiteral("Dazaza_Values::DuvCondPauseResumeFlag"), 3},
        {QStringLiteral("Dazaza_Values::RiskAlertConfigType"), 5},
        {QStringLiteral("Zeval_Keys::BusinessName"), 60},
        {QStringLiteral("Zeval_Keys::EventMsgName"), 166},
        {QStringLiteral("Zeval_Keys::LinkageEventMsgName"), 5},
        {QStringLiteral("Zeval_Keys::CacheDataName"), 5},
        {QStringLiteral("Zeval_Keys::LinkageContentField"), 21},
        {QStringLiteral("Zeval_Keys::ModuleSettingNameField"), 21},
        {QStringLiteral("Zeval_Keys::EventParamKey"), 1},
        {QStringLiteral("Zeval_Values::Zeval_SecurityExchange"), 19},
        {QStringLiteral("Zeval_Values::PortBatchSymbolState"), 2},
        {QStringLiteral("Zeval_Values::Zeval_InnerFundProp"), 5},
        {QStringLiteral("Zeval_Values::Zeval_Values_SymbolType"), 3},
        {QStringLiteral("Zeval_Values::PortOrderPlatform"), 2},
        {QStringLiteral("Zeval_Values::PortCancelOrderState"), 4},
        {QStringLiteral("Zeval_Values::PortPriceLevel"), 1},
        {QStringLiteral("DazazaEventMsgID"), 9},
        {QStringLiteral("DazazaConstants"), 2},
        {QStringLiteral("DazazaConstants::DateTimeFormatString"), 9},
        {QStringLiteral("DazazaConstants::DictionaryKey"), 43},
        {QStringLiteral("DazazaConstants::DazazaPluginData"), 1},
        {QStringLiteral("DazazaConstants::SettingFieldName"), 21},
        {QStringLiteral("DazazaConstants::SettingFieldName::AlgoTradeSetting"), 4},
        {QStringLiteral("DazazaConstants::SettingFieldName::BaseTradeSetting"), 8},
        {QStringLiteral("DazazaConstants::SettingFieldName::ETFTradeSetting"), 71},
        {QStringLiteral("DazazaConstants::SettingFieldName::FuturesDeskSetting"), 15},
        {QStringLiteral("DazazaConstants::SettingFieldName::FuturesOptionSetting"), 21},
        {QStringLiteral("DazazaConstants::SettingFieldName::GlobalTradeSetting"), 4},
        {QStringLiteral("DazazaConstants::SettingFieldName::PorfolioTradeSetting"), 11},
        {QStringLiteral("DazazaConstants::SettingFieldName::QuorvinSetting"), 6},
        {QStringLiteral("DazazaConstants::SettingFieldName::SystemSetting"), 5},
        {QStringLiteral("DazazaConstants::SystemMsgJsonKey"), 4},
        {QStringLiteral("DazazaConstants::TemplateFileType"), 21},
        {QStringLiteral("DazazaPluginID"), 13},
        {QStringLiteral("Dazaza_PluginInterfaceProp"), 13},
        {QStringLiteral("Dazaza_PluginBusinessProp"), 4},
        {QStringLiteral("PolicyVersionNet"), 4},
        {QStringLiteral("InstructionSetting"), 7},
        {QStringLiteral("Algo_Fields::AlgoEntrustProgressFields"), 3},
        {QStringLiteral("Algo_Fields::AlgoInstContentInfo"), 78},
        {QStringLiteral("Algo_Fields::AlgoInstProgressFields"), 36},
        {QStringLiteral("Algo_Fields::AlgoMetaDataFields"), 9},
        {QStringLiteral("Algo_Fields::AlgoParamFields"), 30},
        {QStringLiteral("Algo_Fields::ImportField"), 5},
        {QStringLiteral("Algo_Fields::DazazaStrategy"), 41},
        {QStringLiteral("Algo_Fields::StrategyAuthType"), 2},
        {QStringLiteral("Algo_Values::AlgoDeleteStatus"), 2},
        {QStringLiteral("Algo_Values::AlgoGlobalType"), 9},
        {QStringLiteral("Algo_Values::AlgoGroupMode"), 2},
        {QStringLiteral("Algo_Values::AlgoInfoQueryMode"), 2},
        {QStringLiteral("Algo_Values::AlgoInstruction"), 8},
        {QStringLiteral("Algo_Values::AlgoOrderSide"), 4},
        {QStringLiteral("Algo_Values::AlgoOsType"), 2},
        {QStringLiteral("Algo_Values::AlgoOsTypeName"), 2},
        {QStringLiteral("Algo_Values::AlgoParamId"), 57},
        {QStringLiteral("Algo_Values::AlgoParamName"), 5},
        {QStringLiteral("Algo_Values::AlgoParamOptions"), 18},
        {QStringLiteral("Algo_Values::AlgoParamUiType"), 12},
        {QStringLiteral("Algo_Values::AlgoParamValueType"), 3},
        {QStringLiteral("Algo_Values::AlgoProgressQueryMode"), 2},
        {QStringLiteral("Algo_Values::AlterStrategyType"), 3},
        {QStringLiteral("Algo_Values::entrustProp"), 10},
        {QStringLiteral("Algo_Values::FutureSide"), 8},
        {QStringLiteral("Algo_Values::instanceState"), 14},
        {QStringLiteral("Algo_Values::InstanceStates"), 6},
        {QStringLiteral("Algo_Values::InstanceStatesName"), 6},
        {QStringLiteral("Algo_Values::instMode"), 2},
        {QStringLiteral("Algo_Values::instType"), 3},
        {QStringLiteral("Algo_Values::investType"), 6},
        {QStringLiteral("Algo_Values::OpenSide"), 4},
        {QStringLiteral("Algo_Values::ReportType"), 4},
        {QStringLiteral("Algo_Values::Ret"), 2},
        {QStringLiteral("Algo_Values::T0EntrustProp"), 8},
        {QStringLiteral("Algo_Values::T0EntrustPropValue"), 6},
        {QStringLiteral("Multi_Fields::MetaDataField"), 2},
        {QStringLiteral("Multi_Fields::MulitEffectTime"), 2},
        {QStringLiteral("Multi_Fields::MulitStrBasis"), 19},
        {QStringLiteral("Multi_Fields::MulitStrDetailInfo"), 44},
        {QStringLiteral("Multi_Fields::MulitTableInfo"), 23},
        {QStringLiteral("Multi_Fields::MultiInstProgressFields"), 18},
        {QStringLiteral("Multi_Values::ActivePassive"), 2},
        {QStringLiteral("Multi_Values::BasisCompare"), 5},
        {QStringLiteral("Multi_Values::InvestType"), 3},
        {QStringLiteral("Multi_Values::MetaDataType"), 1},
        {QStringLiteral("Multi_Values::OrderProperty"), 3},
        {QStringLiteral("AutoPlanField::BaseField"), 28},
        {QStringLiteral("AutoPlanField::Instruction"), 5},
        {QStringLiteral("AutoPlanField::Progress"), 15}
    };
}
