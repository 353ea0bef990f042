// The tables of what the shop sells, the video offers and the energy rules.
#pragma once

#include "game/data/tables/table_of.h"

namespace game {

// One shop product. The shop addresses these by position.
struct Store2 {
  static constexpr std::string_view kTable = "Store2";

  int Id = 0;
  std::string Name;
  int ItemID = 0;           // product code of a paid row
  int SpendType = 0;        // unused
  int SpendNum = 0;         // price in money, diamonds or gold, by position
  double SpendNumUSD = 0;   // price shown in English
  int CoolDonwTime = 0;     // minutes between free claims
  int GetType = 0;          // unused
  std::string GetItemID;    // comma list of item identifiers; "0" is a placeholder
  std::vector<int> GetNum;  // a count for each
  int GiftNum = 0;          // extra diamonds of a first purchase
  int CardID = 0;           // OpenBox id
  std::string ItemDescribe;

  JSON_FIELDS(Id, Name, ItemID, SpendType, SpendNum, SpendNumUSD, CoolDonwTime, GetType, GetItemID, GetNum, GiftNum,
              CardID, ItemDescribe)
};
using Store2Table = TableOf<Store2>;

// One weapon box.
struct OpenBox {
  static constexpr std::string_view kTable = "OpenBox";

  int Id = 0;
  std::string Name;
  std::vector<int> QualityType;     // an entry for each group of the preview
  std::vector<double> Probability;  // percent for R, SR and SSR
  std::string ItemIncludeSSR;       // comma list of weapon identifiers, like the next two
  std::string ItemIncludeSR;
  std::string ItemIncludeR;
  int SRtimes = 0;   // unused
  int SSRtimes = 0;  // the open that is sure to give an SSR
  int GiftGold = 0;  // gold with every open

  JSON_FIELDS(Id, Name, QualityType, Probability, ItemIncludeSSR, ItemIncludeSR, ItemIncludeR, SRtimes, SSRtimes,
              GiftGold)
};
using OpenBoxTable = TableOf<OpenBox>;

// One offer of the daily mall.
struct EverydayStore {
  static constexpr std::string_view kTable = "EverydayStore";

  int Id = 0;
  int TypeOfDaily = 0;  // its slot + 1
  std::string Name;
  int RankLevel = 0;     // unused
  int SpendType = 0;     // unused
  int SpendNum = 0;      // gold, or videos watched today for the third slot
  int CoolDonwTime = 0;  // unused
  int GetType = 0;       // 1 gold, 2 material, 3 weapon
  std::string ItemId;
  std::vector<int> GetNum;

  JSON_FIELDS(Id, TypeOfDaily, Name, RankLevel, SpendType, SpendNum, CoolDonwTime, GetType, ItemId, GetNum)
};
using EverydayStoreTable = TableOf<EverydayStore>;

// A reward or a privilege for watching a video.
struct Ads {
  static constexpr std::string_view kTable = "Ads";

  int Id = 0;
  std::string Name;     // store key of today's count
  int Taype = 0;        // 1 gold, 2 diamonds, 6 and 7 cheaper re-rolls, 9 attack, 10 crit, 11 life
  int Quantity = 0;     // amount, or percent of a buff
  int LimitTimes = 0;   // a day; 0 is unlimited
  int LanguageID = 0;   // unused
  int LanguageID2 = 0;  // unused
  std::string IconName;
  std::string BGName;  // unused
  int EfcID = 0;       // unused

  JSON_FIELDS(Id, Name, Taype, Quantity, LimitTimes, LanguageID, LanguageID2, IconName, BGName, EfcID)
};
using AdsTable = TableOf<Ads>;

// The energy rules, in row 1.
struct vigour {
  static constexpr std::string_view kTable = "vigour";

  int Id = 0;
  int MaxVigour = 0;
  int ClassicCost = 0;  // price of a normal battle
  int WildCost = 0;     // of a difficult one
  int RankCost = 0;     // of an endless one
  int ReMin = 0;        // minutes between refills
  int ReNum = 0;        // energy a refill
  int AdsGetNum = 0;
  int AdsGetTimes = 0;  // a day
  int DiamondGetNum = 0;
  int DiamondCost = 0;
  int DiamondGetTimes = 0;  // a day

  JSON_FIELDS(Id, MaxVigour, ClassicCost, WildCost, RankCost, ReMin, ReNum, AdsGetNum, AdsGetTimes, DiamondGetNum,
              DiamondCost, DiamondGetTimes)
};
using vigourTable = TableOf<vigour>;

}  // namespace game
