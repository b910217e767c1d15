#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Battle-wide state that no single scene object owns. A static holder: it lives for the whole
/// run and is reset by `resetDate()` where a battle is about to start or has been left.
class Globaldatas {
 public:
  /// Name of the lymph node whose immune cell panel was opened last.
  static inline std::string currentlymph;
  /// Cap on living bacteria of one antigen type; a bacterium does not reproduce at or above it.
  static constexpr int MAX_bacteria = 600;
  /// Living lung cells, both lungs.
  static inline int aliveLungCellCounts = 0;
  /// Living intestine cells.
  static inline int aliveIntestineCellCounts = 0;
  /// Children produced by one reproduction (3 in a hard skirmish).
  static inline int GENERATECOUNTS = 2;
  /// Prefix put in front of every scene path; stays "".
  static inline const std::string MAINPATH;
  /// Living stomach cells.
  static inline int aliveStoCellCounts = 0;
  /// Living kidney cells, both kidneys.
  static inline int alivekidneyCellCounts = 0;
  /// Living heart cells.
  static inline int aliveheartCellCounts = 0;
  /// Living liver cells.
  static inline int aliveLiverCellCounts = 0;
  /// The open HUD window: "" none, "cells", "medicines", or "close" just after closing.
  static inline std::string currentwindowtype;
  /// Pathogen markers learnt by the lymph node ("MHC_" + type id + "+" + variation), each once,
  /// in the order learnt.
  static inline std::vector<std::string> mhclist;
  /// Price of each medicine id, in catalogue order.
  static inline const std::vector<std::pair<std::string, float>> medipricedic{
      {"Antibiotic", 500.0f}, {"Antivirotic", 500.0f}, {"Anticarcinogen", 600.0f},
      {"Febrifuge", 400.0f},  {"Epinephrine", 400.0f}, {"Betaloc", 400.0f},
      {"CT", 800.0f}};
  /// Lock on move orders: "", "inlymphoption" or "inmedicalopion".
  static inline std::string unablecellmove;

  /// Getters and setters of the fields above, without any other effect.
  static const std::string& SetcurrentLymph() { return currentlymph; }
  static void SetcurrentLymph(std::string value) { currentlymph = std::move(value); }
  static int SetaliveLungCellCounts() { return aliveLungCellCounts; }
  static void SetaliveLungCellCounts(int value) { aliveLungCellCounts = value; }
  static int SetaliveIntestineCellCounts() { return aliveIntestineCellCounts; }
  static void SetaliveIntestineCellCounts(int value) { aliveIntestineCellCounts = value; }
  static int SetGENERATECOUNTS() { return GENERATECOUNTS; }
  static void SetGENERATECOUNTS(int value) { GENERATECOUNTS = value; }
  static int SetaliveStoCellCounts() { return aliveStoCellCounts; }
  static void SetaliveStoCellCounts(int value) { aliveStoCellCounts = value; }
  static int SetalivekidneyCellCounts() { return alivekidneyCellCounts; }
  static void SetalivekidneyCellCounts(int value) { alivekidneyCellCounts = value; }
  static int SetaliveheartCellCounts() { return aliveheartCellCounts; }
  static void SetaliveheartCellCounts(int value) { aliveheartCellCounts = value; }
  static int SetaliveLiverCellCounts() { return aliveLiverCellCounts; }
  static void SetaliveLiverCellCounts(int value) { aliveLiverCellCounts = value; }
  static const std::string& Setcurrentwindowtype() { return currentwindowtype; }
  static void Setcurrentwindowtype(std::string value) { currentwindowtype = std::move(value); }
  static const std::vector<std::string>& Setmhclist() { return mhclist; }
  static void Setmhclist(std::vector<std::string> value) { mhclist = std::move(value); }
  static const std::string& Setunablecellmove() { return unablecellmove; }
  static void Setunablecellmove(std::string value) { unablecellmove = std::move(value); }

  /// The price of a medicine id, or none for an unknown id.
  static std::optional<float> mediprice(std::string_view id);

  /// Resets the battle-dependent fields: the six alive counters to 0, `unablecellmove`,
  /// `currentwindowtype` to "", `GENERATECOUNTS` to 2, `mhclist` to a new empty list.
  static void resetDate();
  /// Everything back to its value at program start (a new run of the game, or a test).
  static void resetForRun();
};
