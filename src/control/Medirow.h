#pragma once

#include <string>

/// What the battle HUD needs of a medicine panel row. The row component (`Medigenerator`)
/// lives with the medicines and derives from this; the HUD finds it on each row object.
class Medirow {
 public:
  virtual ~Medirow() = default;

  /// Shows `mediname`'s icon, translated name with price, and `counts` doses.
  virtual void renderUI(const std::string& mediname, int counts) = 0;
  /// "counts": adds `value` doses (negative returns them) and shows the new count.
  virtual void dynamicPropertyChange(const std::string& name, const std::string& property,
                                     int value) = 0;
  /// "isselect": stores the mark and shows its picture.
  virtual void dynamicPropertyChange(const std::string& name, const std::string& property,
                                     bool value) = 0;
  /// Doses of `name` bought and not yet used (0 for an unknown id).
  virtual int counts(const std::string& name) const = 0;
  /// Whether `name` is marked for use.
  virtual bool isselect(const std::string& name) const = 0;
};
