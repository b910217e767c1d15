/*
 * Keeps one marker per offer place and local day in the store. checkQuota() sets it after a quota
 * error and exhausted() reads it. Nothing here deletes old markers: the next day simply has
 * another key, so the limit ends at local midnight.
 */
#include "frontend/Offerquota.h"

#include <array>
#include <ctime>

#include "platform/core/Engine.h"
#include "platform/ui/Toast.h"

std::string Offerquota::key(const std::string& prefix, int year, int month, int day) {
  return prefix + std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

std::string Offerquota::today(const std::string& prefix) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, so 123 and 4 become 2023 and 5.
  return key(prefix, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

bool Offerquota::exhausted(const std::string& prefix) {
  return vt::Engine::current().store().getString(today(prefix)) == "1";
}

void Offerquota::markExhausted(const std::string& prefix) {
  vt::Engine::current().store().setString(today(prefix), "1");
}

bool Offerquota::isQuotaError(const std::string& message) {
  static constexpr std::array<const char*, 4> kQuota{"没有找到符合价格要求", "返回未曝光",
                                                     "请求过于频繁", "消耗等超过日限额"};
  for (const char* text : kQuota) {
    // A substring match, so codes or other words around the phrase do not matter.
    if (message.find(text) != std::string::npos) return true;
  }
  return false;
}

void Offerquota::checkQuota(const std::string& prefix, const std::string& message) {
  // Other errors leave the marker unset, so offers go on that day.
  if (!isQuotaError(message)) return;
  vt::Engine::current().service<vt::Toast>().show("观看广告次数达到上限啦!");
  markExhausted(prefix);
}
