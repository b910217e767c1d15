/*
 * Lets tests check the order of lifecycle calls across several objects, since all recorders given
 * the same log append to it in call order.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

// A component that writes every lifecycle call into a shared log as "name:event".
class Recorder : public vt::Component {
 public:
  Recorder(std::vector<std::string>& log, std::string label)
      : log_(log), label_(std::move(label)) {}

  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void fixedUpdate() override { note("fixed"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

 private:
  void note(const char* event) { log_.push_back(label_ + ":" + event); }
  // Held by reference, so the log must outlive the component: onDestroy still writes to it.
  std::vector<std::string>& log_;
  std::string label_;
};
