/*
 * Applies medicine doses held as text entries on a stack, where suffixes such as _on and _done
 * carry each dose's state. AddMedi pushes an entry and startWork starts what has not started yet.
 * Instant doses kill through the commander at once. A lasting dose gets its start time appended to
 * its entry, and update and timeLeft read that time back to tell when it ends.
 */
#include "medicine/Medieffect.h"

#include <algorithm>
#include <cstdlib>

#include "core/Finder.h"
#include "core/Identifiers.h"
#include "pathogens/Antigenmind.h"
#include "pathogens/Baseantiprt.h"
#include "platform/core/Engine.h"
#include "platform/render/FogOfWar.h"

namespace {
// The numbers are type indices, the keys of Antigenmind::antigenlists.
const std::vector<int> kBacteria{5, 6, 7, 8};
// The HIV type (index 1) is not treated by the antiviral.
const std::vector<int> kViruses{0, 2, 3, 4};
const std::vector<int> kCancer{9};

bool contains(const std::string& entry, std::string_view part) {
  return entry.find(part) != std::string::npos;
}

bool lasts(const std::string& entry) {
  return contains(entry, Identifiers::febrifuge) || contains(entry, Identifiers::epinephrine) ||
         contains(entry, Identifiers::betaloc);
}

double now() { return vt::Engine::current().time().time; }

// The first pathogen of `table` that is not drug resistant.
vt::GameObject* firstKillable(const AntigenTable& table) {
  for (const AntigenTable::Entry& entry : table) {
    vt::GameObject* anti = entry.second.get();
    const Baseantiprt* b = anti ? anti->getComponent<Baseantiprt>() : nullptr;
    if (b && b->varitiontype != Identifiers::dgrst) return anti;
  }
  return nullptr;
}
}  // namespace

void Medieffect::start() {
  // The HUD is built before the antigen container; without an authored one, use the scene's.
  if (!antigencore) antigencore = Finder::Setantigen();
  if (antigencore) atgmd = antigencore->getComponent<Antigenmind>();
}

// Looks again on each call while unset, first on the container and then across the scene, so a
// commander that appears after start is still found. May return null.
Antigenmind* Medieffect::mind() {
  if (!atgmd && antigencore) atgmd = antigencore->getComponent<Antigenmind>();
  if (!atgmd) atgmd = Finder::Setatgmind();
  return atgmd.get();
}

// An expired dose is marked at the next check, so about two seconds can pass after worktime before
// "_done" appears.
void Medieffect::update() {
  frame += vt::Engine::current().time().deltaTime;
  if (frame <= kCheckSeconds) return;
  frame = 0.0f;
  for (std::string& entry : mediusestack) {
    if (!isActiveEntry(entry) || !lasts(entry)) continue;
    double started = 0.0;
    if (startTimeOf(entry, started) && now() - started > worktime) entry += "_done";
  }
}

void Medieffect::clearMediStack() {
  std::erase_if(mediusestack, [](const std::string& entry) { return contains(entry, "_done"); });
}

void Medieffect::AddMedi(const std::string& medicinename) {
  clearMediStack();
  mediusestack.push_back(medicinename);
  ++usedcounts[medicinename];
}

void Medieffect::startWork() {
  // Index-based: an instant effect may not add entries, but keep the walk safe regardless.
  for (size_t i = 0; i < mediusestack.size(); ++i) {
    std::string& entry = mediusestack[i];
    if (contains(entry, "_on")) continue;
    if (contains(entry, Identifiers::antibiotic)) {
      instantEffect(entry, kBacteria);
    } else if (contains(entry, Identifiers::antivirotic)) {
      instantEffect(entry, kViruses);
    } else if (contains(entry, Identifiers::anticarcinogen)) {
      instantEffect(entry, kCancer);
    } else if (lasts(entry)) {
      // A dose started at 12.5 s becomes its id followed by "_on12.500000", which startTimeOf
      // reads back.
      entry += "_on" + std::to_string(now());
    } else if (contains(entry, Identifiers::ct)) {
      switchFogOff();
      entry += "_done";
    }
  }
}

// Each kill takes its target out of the table, so the next firstKillable finds another. Reaching
// the limit for one type ends the whole dose: with 250 killable pathogens of type 5, 200 die and
// types 6 to 8 are not touched, while 30 of type 5 and 40 of type 6 all die.
void Medieffect::instantEffect(std::string& entry, const std::vector<int>& types) {
  entry += "_on";
  Antigenmind* commander = mind();
  if (commander) {
    for (int type : types) {
      auto table = commander->antigenlists.find(type);
      if (table == commander->antigenlists.end() || table->second.empty()) continue;
      for (int pass = 1; pass <= kPassesPerType; ++pass) {
        vt::GameObject* anti = firstKillable(table->second);
        if (!anti) break;  // later passes would find none either
        commander->killAntigen(anti, "");
        if (pass == kPassesPerType) {
          entry += "_done";
          return;
        }
      }
    }
  }
  entry += "_done";
}

void Medieffect::switchFogOff() {
  vt::GameObject* camera = vt::Engine::current().findOneWithTag("MainCamera");
  if (vt::FogOfWar* fog = camera ? camera->getComponent<vt::FogOfWar>() : nullptr) {
    fog->setEnabled(false);
  }
}

// The first digit in the entry is taken as the start of the time, so a medicine id must not
// contain one. Without a digit the result is false and `seconds` is left as it was.
bool Medieffect::startTimeOf(const std::string& entry, double& seconds) {
  // The first match of ([0-9]{1,}.{0,1}[0-9]*): a run of digits, any one character (the
  // decimal point), more digits.
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  size_t begin = 0;
  while (begin < entry.size() && !digit(entry[begin])) ++begin;
  if (begin == entry.size()) return false;
  size_t end = begin;
  while (end < entry.size() && digit(entry[end])) ++end;
  if (end < entry.size() && entry[end] != '\n') {
    ++end;
    while (end < entry.size() && digit(entry[end])) ++end;
  }
  seconds = std::strtod(entry.substr(begin, end - begin).c_str(), nullptr);
  return true;
}

// With worktime at 120, a dose started at 100 s has 30 s left at 190 s.
float Medieffect::timeLeft(const std::string& entry) const {
  double started = 0.0;
  if (!isActiveEntry(entry) || !lasts(entry) || !startTimeOf(entry, started)) return 0.0f;
  return std::max(0.0f, worktime - static_cast<float>(now() - started));
}
