#pragma once

namespace launcher {

// The server's prices and limits, mirrored in the client (ingots are the paid currency).
struct ServerConfig {
  // Farm: early reaping once (mature − left) / mature ≥ 5 %, keeping 100 − 20 % of the yield.
  static constexpr int ForceReapNeedCropTimePercent = 5;
  static constexpr int ForceReapLossPercent = 20;
  // Market: group i of the day costs first + (i − 1) × step ingots.
  static constexpr int ResourceCountPerGroup = 20000;
  static constexpr int FirstTradeGoldPerGroup = 2;
  static constexpr int AddTradeGolePerGroup = 2;
  // Experience pool; a fill after n fills today costs first + n × count resources.
  static constexpr int ExperiencePoolFreshFirstGold = 10;
  static constexpr int ExperiencePoolFillNeedResourceType = 4;
  static constexpr int ExperiencePoolFillNeedResourceFirstCount = 10000;
  static constexpr int ExperiencePoolFillNeedResourceCount = 5000;
  static constexpr int PetLevelHightPlayerLevel = 0;
  static constexpr int PetLevelMax = 70;
  static constexpr int DurgRefreshToTopCost = 100;
  // Money drawing: drawing i of the day costs first + (i − 1) × step.
  static constexpr int FirstDrawMoneyConsume = 2;
  static constexpr int DrawMoneyConsumeAdd = 2;
  static constexpr int RefreshHeroMissionCost = 30;
  static constexpr int TakeBibleRefreshCost = 200;
  static constexpr int OpenVipQueueCost = 300;
  static constexpr int OpenLevelQueueCost = 200;

  static constexpr int CaveChangeTypeNeedGold = 400;
  static constexpr int CaveChangeTypeCoolDownTime = 72;
  static constexpr int CaveDefaultOpenQueque = 2;
  static constexpr int CaveDefaultOpenScienceQuequeCount = 2;
  static constexpr int UprootGainPercent = 10;
  static constexpr int RandomExceptionInterval = 30;
  static constexpr int StealerLossActionPointPerCrop = 0;
  static constexpr int StealerGainPercent = 10;
  static constexpr int StolenLossPercent = 5;
  static constexpr int StolenCropReduceTime = 0;
  static constexpr int ClearExceptionAward = 100;
  static constexpr int MaxMaintainAwardFactor = 10;
  static constexpr int BasicPriceFactor = 600;
  static constexpr int TimePriceFactorFreshTime = 1800;
  static constexpr int BasicTimePriceFactor = 0;
  static constexpr int RandomTimePriceFactorDown = 200;
  static constexpr int RandomTimePriceFactorUp = 200;
  static constexpr int RandomTimeDown = 10;
  static constexpr int RandomTimeUp = 10;
  static constexpr int FreshPetNeedGold = 10;
  static constexpr int OpenPetStorageNeedGold = 2;
  static constexpr int ExperiencePoolFreshGold = 10;
  static constexpr int TuFeiCD = 600000;
  static constexpr int TuFeiMaxCD = 3300000;
  static constexpr int TuFeiItem = 12070001;
  static constexpr int GoldTreeOpenCaveLevel = 1;
  static constexpr int GoldTreeOpenHumanLevel = 18;
  static constexpr int OpenDrawMoneyHumanLevel = 20;
  static constexpr int TakeBibleMinGold = 1;
  static constexpr int SaoDangTimeEachRound = 150;
  static constexpr int EquipUpLevelDownStarLevel = 5;
};

}  // namespace launcher
