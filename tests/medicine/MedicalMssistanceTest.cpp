// Medical assistance items: their shown count and their recorded 20 s working span.
#include <gtest/gtest.h>

#include "medicine/MedicalMssistance.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

namespace {

TEST(MedicalMssistance, CountDependsOnTheNameAndUnlimitedShowsInfinity) {
  vt::Engine engine;
  vt::GameObject& canvas = vt::Widgets::canvas("Canvas");
  canvas.setTag("Canvas");
  struct Case {
    const char* name;
    const char* shown;
  };
  for (Case c : {Case{"glucose", "6"}, Case{"oxygen", "3"}}) {
    vt::GameObject& item = engine.createObject(c.name, &canvas);
    vt::Text& text = vt::Widgets::text(item, "count", "");
    // Kept inactive while the component is added, so that countstext is in place before activation
    // writes the count into it.
    item.setActive(false);
    MedicalMssistance& assistance = item.addComponent<MedicalMssistance>();
    assistance.countstext = &text;
    item.setActive(true);
    EXPECT_EQ(text.text, c.shown) << c.name;
    assistance.counts = MedicalMssistance::kUnlimited;
    EXPECT_EQ(assistance.countText(), "\u221E");
  }
}

TEST(MedicalMssistance, WorkIsRecordedOnAndThenOffTwentySecondsLater) {
  vt::Engine engine;
  vt::GameObject& canvas = engine.createObject("Canvas");
  canvas.setTag("Canvas");
  MedicalMssistance& item = engine.createObject("glucose").addComponent<MedicalMssistance>();
  // A frame of zero length lets the component start without using up any of the 20 s.
  engine.frame(0.0);
  item.StartWork();
  ASSERT_EQ(item.records.size(), 1u);
  EXPECT_EQ(item.records[0].name, "glucose");
  EXPECT_EQ(item.records[0].hudid, canvas.instanceId());
  EXPECT_EQ(item.records[0].state, "on");
  // 199 steps of 0.1 s reach 19.9 s, so the work is still on. Two more reach 20.1 s; the extra
  // step absorbs the rounding of the summed steps.
  for (int i = 0; i < 199; ++i) engine.frame(0.1);
  EXPECT_EQ(item.records.size(), 1u);
  for (int i = 0; i < 2; ++i) engine.frame(0.1);
  ASSERT_EQ(item.records.size(), 2u);
  EXPECT_EQ(item.records[1].state, "off");
}

}  // namespace
