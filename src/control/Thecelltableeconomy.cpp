// The economy half of Thecelltable: money, protein, the income cycle and the temperature that
// follows from the worst organ's health.
#include <cmath>
#include <cstdio>

#include "body/ChannelController.h"
#include "control/Thecelltable.h"
#include "core/Finder.h"
#include "pathogens/Antigenmind.h"
#include "platform/core/Engine.h"

void Thecelltable::start() {
  renderMoney();
  renderProtein();
}

void Thecelltable::update() {
  cycletime += vt::Engine::current().time().deltaTime;
  if (cycletime <= percycletime) return;
  // The excess beyond the cycle is dropped.
  cycletime = 0.0f;
  // A won battle earns nothing more: the books close with the battle (a lost one stands still).
  if (const Antigenmind* mind = Finder::Setatgmind(); mind && mind->haswin) return;
  changeSpeed();
  MoneyOptions();
  ProteinOptions();
}

void Thecelltable::changeSpeed() {
  vt::GameObject* holder = channel ? channel.get() : Finder::Setchannel();
  ChannelController* registry = holder ? holder->getComponent<ChannelController>() : nullptr;
  // Without an organ registry the health counts as full. With h = 0.6 the default rates become 3.0
  // money and 0.66 protein per cycle.
  float h = registry ? registry->getMinumHealthdegree() : 1.0f;
  worsthealth = h;
  proteinincreasespeed = MAXPROTEINSPEED * h;
  monneyincreasespeed = h * MAXMONEYSPEED;
  changeTempreture(h);
}

float Thecelltable::tempretureFor(float h) {
  if (h <= 0.3f) return 42.0f;
  // The pieces meet at their limits: both lines give 39.5 at 0.4. In between, 0.35 gives 40.75 and
  // 0.45 gives 38.
  if (h <= 0.4f) return -25.0f * h + 49.5f;
  if (h <= 0.5f) return -30.0f * h + 51.5f;
  return 36.5f;
}

void Thecelltable::changeTempreture(float health_degree) {
  tempreture = tempretureFor(health_degree);
  if (ontempreture) ontempreture(tempreture);
}

void Thecelltable::MoneyOptions() {
  money += monneyincreasespeed;
  moneyearned += monneyincreasespeed;
  renderMoney();
}

void Thecelltable::ProteinOptions() {
  protein += proteinincreasespeed;
  proteinearned += proteinincreasespeed;
  renderProtein();
}

void Thecelltable::buyMedicineExpenditure(float price) {
  // A negative price acts as a refund: money rises and moneyspent falls by the same amount.
  money -= price;
  moneyspent += price;
  renderMoney();
}

void Thecelltable::buyImmuneCell(float gram) {
  protein -= gram;
  proteinspent += gram;
  renderProtein();
}

void Thecelltable::renderMoney() {
  if (moneytext) moneytext->text = grouped(money);
}

void Thecelltable::renderProtein() {
  if (proteintext) proteintext->text = grouped(protein);
}

std::string Thecelltable::grouped(float value) {
  // Tenths as a whole number, rounded half away from zero, so grouping works on digits.
  long long tenths = std::llround(static_cast<double>(value) * 10.0);
  // The sign is taken from the rounded tenths, so -0.04 becomes "0.0" without a minus.
  bool negative = tenths < 0;
  unsigned long long magnitude = negative ? 0ull - static_cast<unsigned long long>(tenths)
                                          : static_cast<unsigned long long>(tenths);
  std::string whole = std::to_string(magnitude / 10);
  std::string grouped;
  for (size_t i = 0; i < whole.size(); ++i) {
    // A comma goes in when the digits still to come are a multiple of three: in 1234 that is
    // before the 2, giving 1,234.
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
    grouped += whole[i];
  }
  return (negative ? "-" : "") + grouped + "." + std::to_string(magnitude % 10);
}
