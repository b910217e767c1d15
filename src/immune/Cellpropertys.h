#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "immune/Propertylist.h"

/// The static tables of the five immune cell kinds: one record per kind, panel name → index
/// and panel name → price in protein. Filled once, before first use; read-only afterwards.
class Cellpropertys {
 public:
  /// The five records, by behaviour type.
  static inline Propertylist macrophage;
  static inline Propertylist naturalkiller;
  static inline Propertylist dendritic;
  static inline Propertylist bcellpty;
  static inline Propertylist tcellpty;
  /// Panel name ("Macrophages", "Naturalkiller", "Dendritic", "Bcell", "Tcell") → index.
  static inline const std::map<std::string, int32_t> celltype2idx{
      {"Macrophages", 0}, {"Naturalkiller", 1}, {"Dendritic", 2}, {"Bcell", 3}, {"Tcell", 4}};
  /// Panel name → price in protein.
  static inline const std::map<std::string, int32_t> celltype2Price{
      {"Macrophages", 5}, {"Naturalkiller", 4}, {"Dendritic", 6}, {"Bcell", 8}, {"Tcell", 9}};
  /// True once the records are filled (at static initialisation).
  static const bool invoker;

  /// Fills the five records in kind order; returns true.
  static bool trigerfunction();
  static void initMacrophage();
  static void initNaturalkiller();
  static void initDendritic();
  static void initB();
  static void initT();

  /// The record of behaviour type `type` ("macrophage", ..., "tcellpty"), or null.
  static const Propertylist* recordOf(const std::string& type);
  /// Index of panel name `name`, or -1 when it is none of the five.
  static int32_t indexOf(const std::string& name);
  /// Price of panel name `name`, or -1 when it is none of the five.
  static int32_t priceOf(const std::string& name);
};

// After the records, so that they exist when it fills them.
inline const bool Cellpropertys::invoker = Cellpropertys::trigerfunction();
