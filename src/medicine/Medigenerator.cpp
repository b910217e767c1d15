/*
 * Draws one medicine row and keeps its dose count and selection mark. renderUI has to run first,
 * since it fills the records that the property changes look up; a change for an id without a
 * record is ignored. A change updates the record and then the widget, which may be absent.
 */
#include "medicine/Medigenerator.h"

#include <cmath>
#include <cstdio>

#include "core/Globaldatas.h"
#include "core/Identifiers.h"
#include "core/Language.h"

void Medigenerator::initMedictiondiction() {
  medictiondiction.clear();
  // The icon number is the id's place in Identifiers::medicines, so that order must match the icon
  // files.
  for (size_t n = 0; n < Identifiers::medicines.size(); ++n) {
    Record record;
    record.sprite = std::string(kIconFolder) + "/med_" + std::to_string(n);
    medictiondiction.emplace(std::string(Identifiers::medicines[n]), record);
  }
}

// Whole prices go through an integer because "%g" would turn 1000000 into "1e+06"; 12.5 takes the
// "%g" path.
std::string Medigenerator::priceText(float price) {
  if (std::floor(price) == price) return std::to_string(static_cast<long long>(price));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(price));
  return buffer;
}

std::string Medigenerator::markSprite(bool selected) {
  return std::string(kIconFolder) + "/medi_" + (selected ? "true" : "false");
}

// The records are rebuilt first, which puts the dose counts back to 0 and clears the marks.
void Medigenerator::renderUI(const std::string& mediname, int counts) {
  initMedictiondiction();
  auto record = medictiondiction.find(mediname);
  if (record != medictiondiction.end() && currentimgobj) {
    currentimgobj->setSprite(record->second.sprite);
  }
  if (medinameobj) {
    std::optional<float> price = Globaldatas::mediprice(mediname);
    medinameobj->text =
        Language::getTextTranslate(mediname) + " |$:" + (price ? priceText(*price) : "");
  }
  if (currentcounts) currentcounts->text = std::to_string(counts);
  if (selecticon) selecticon->setSprite(markSprite(false));
}

// Here the value is added to the count: 2 doses and a value of -1 leave 1. The bool overload
// replaces the mark instead.
void Medigenerator::dynamicPropertyChange(const std::string& name, const std::string& property,
                                          int value) {
  auto record = medictiondiction.find(name);
  if (record == medictiondiction.end() || property != "counts") return;
  record->second.counts += value;
  if (currentcounts) currentcounts->text = std::to_string(record->second.counts);
}

void Medigenerator::dynamicPropertyChange(const std::string& name, const std::string& property,
                                          bool value) {
  auto record = medictiondiction.find(name);
  if (record == medictiondiction.end() || property != "isselect") return;
  record->second.isselect = value;
  if (selecticon) selecticon->setSprite(markSprite(value));
}

int Medigenerator::counts(const std::string& name) const {
  auto record = medictiondiction.find(name);
  return record == medictiondiction.end() ? 0 : record->second.counts;
}

bool Medigenerator::isselect(const std::string& name) const {
  auto record = medictiondiction.find(name);
  return record != medictiondiction.end() && record->second.isselect;
}
