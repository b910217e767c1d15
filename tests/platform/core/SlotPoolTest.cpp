/*
 * Checks a pool that hands out slot indexes and marks each reuse with a new generation. A holder
 * keeps the index with the generation it saw, and current() tells whether that pair is still
 * valid. release() frees a slot at once, while retire() only makes old pairs stale and holds the
 * slot back until release().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/SlotPool.h"

namespace {

TEST(SlotPool, ReusesTheLastReleasedWithANewGenerationAndListsTheTaken) {
  vt::SlotPool<int> pool;
  int32_t a = pool.acquire();
  int32_t b = pool.acquire();
  int32_t c = pool.acquire();
  pool[a] = 10;
  pool[b] = 20;
  pool[c] = 30;
  uint32_t bornA = pool.generation(a);
  EXPECT_EQ(pool.taken(), (std::vector<int32_t>{a, b, c}));

  pool.release(a);
  EXPECT_FALSE(pool.current(a, bornA));
  // The last entry takes the freed one's place.
  EXPECT_EQ(pool.taken(), (std::vector<int32_t>{c, b}));
  pool.release(b);
  EXPECT_EQ(pool.acquire(), b);  // last released first
  EXPECT_EQ(pool.acquire(), a);
  EXPECT_EQ(pool[a], 0);  // a fresh value
  EXPECT_TRUE(pool.current(a, pool.generation(a)));
  EXPECT_NE(pool.generation(a), bornA);
  EXPECT_EQ(pool.capacity(), 3u);
  EXPECT_EQ(pool.size(), 3u);
  // Indexes outside the pool, here 7 with a capacity of 3 and -1, read as stale.
  EXPECT_FALSE(pool.current(7, 1));
  EXPECT_FALSE(pool.current(-1, 1));
}

TEST(SlotPool, RetiredSlotsReadStaleAtOnceButAreReusedOnlyOnceReleased) {
  vt::SlotPool<int> pool;
  int32_t a = pool.acquire();
  uint32_t born = pool.generation(a);
  pool.retire(a);
  pool.retire(a);  // twice does nothing more
  EXPECT_FALSE(pool.current(a, born));
  EXPECT_EQ(pool.generation(a), born + 1);
  int32_t b = pool.acquire();
  EXPECT_NE(b, a);
  pool.release(a);
  EXPECT_EQ(pool.generation(a), born + 1);  // retired already: no second step
  EXPECT_EQ(pool.acquire(), a);
}

}  // namespace
