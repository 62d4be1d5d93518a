/*
 * Checks that a pool is a stack of returned objects, that the keyed pool holds a separate stack
 * for each key, and that an empty one answers with a null pointer.
 */
#include <gtest/gtest.h>

#include "Ox/util/Pool.h"

using namespace Ox;

TEST(Pool, GivesBackTheLastPutFirst) {
    int a = 0, b = 0;
    Pool<int*> pool;
    pool.put(&a);
    pool.put(&b);
    EXPECT_EQ(pool.get(), &b);
    EXPECT_EQ(pool.get(), &a);
    EXPECT_EQ(pool.get(), nullptr);

    pool.put(&a);
    pool.clear();
    EXPECT_EQ(pool.get(), nullptr);
    // Clearing forgets the pointers and leaves the objects alone, since the pool does not own
    // them.
    EXPECT_EQ(a, 0);
}

TEST(PoolClassified, KeepsAStackForEachKey) {
    int coffee = 0, cake = 0;
    PoolClassified<int*> pool;
    EXPECT_EQ(pool.get("Coffee"), nullptr);
    pool.put(&coffee, "Coffee");
    EXPECT_EQ(pool.get("Cake"), nullptr);
    EXPECT_EQ(pool.get("Coffee"), &coffee);

    pool.put(&cake, "Cake");
    pool.clear();
    EXPECT_EQ(pool.get("Cake"), nullptr);
}

TEST(PoolClassified, TakesAnObjectUnderAKeyNeverAskedFor) {
    int pie = 0;
    PoolClassified<int*> pool;
    // The key's stack is made on the first put, with no get before it.
    pool.put(&pie, "Pie");
    EXPECT_EQ(pool.get("Pie"), &pie);
    EXPECT_EQ(pool.get("Pie"), nullptr);
}
