// The framework's list: order, growth, nulls, sorting; it never deletes.

#include <gtest/gtest.h>

#include <vector>

#include "framework/qorList.h"

namespace {

struct Item : qorObject {
  explicit Item(int v) : value(v) {}
  int value;
};

// A null entry reads as -1, so gaps stay visible in the result.
std::vector<int> Values(const qorListOf<Item>& list) {
  std::vector<int> out;
  for (int32_t i = 0; i < list.Size(); ++i) out.push_back(list.At(i) ? list.At(i)->value : -1);
  return out;
}

TEST(qorList, KeepsOrderGrowsByTenAndNeverDeletes) {
  std::vector<Item> items;
  items.reserve(25);
  for (int i = 0; i < 25; ++i) items.emplace_back(i);
  // Taken while all 25 items live and before the list exists, so an item deleted by the list would
  // lower the count checked at the end.
  const int32_t live = Object::GetLiveCount();
  {
    qorListOf<Item> list;
    EXPECT_EQ(list.GetCapacity(), 10);
    for (int i = 0; i < 25; ++i) list.AddToEnd(&items[static_cast<size_t>(i)]);
    EXPECT_EQ(list.Size(), 25);
    // Ten slots fill up twice on the way to 25 items: 10, 20, 30.
    EXPECT_EQ(list.GetCapacity(), 30);
    // This item is now in the list twice, at 0 and 25; with 26 entries, index 26 is just past the
    // end.
    list.AddToFront(&items[24]);
    EXPECT_EQ(list.At(0)->value, 24);
    EXPECT_EQ(list.At(1)->value, 0);
    EXPECT_EQ(list.At(26), nullptr);
    EXPECT_EQ(list.At(-1), nullptr);
    // The first occurrence goes.
    list.Delete(&items[24]);
    EXPECT_EQ(list.At(0)->value, 0);
    EXPECT_EQ(list.Last()->value, 24);
    // Item 2 is at index 2 again after the deletion, so the second entry for item 20 lands at
    // index 3.
    list.AddAfter(&items[2], &items[20]);
    EXPECT_EQ(list.At(3)->value, 20);
    Item absent(99);
    list.AddAfter(&absent, &items[1]);  // nothing: the anchor is absent
    EXPECT_EQ(list.Size(), 26);
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
  }
  EXPECT_EQ(Object::GetLiveCount(), live);  // every item is still there
}

TEST(qorList, IndexOfStopsAtTheFirstNullLeftBySetAt) {
  Item a(1), b(2);
  qorListOf<Item> list;
  list.AddToEnd(&a);
  list.SetAt(3, &b);  // pads indices 1 and 2 with nulls
  EXPECT_EQ(list.Size(), 4);
  EXPECT_EQ(list.At(1), nullptr);
  EXPECT_EQ(list.At(3), &b);
  EXPECT_EQ(list.IndexOf(&a), 0);
  // The search meets the null at index 1 and gives up before reaching index 3.
  EXPECT_EQ(list.IndexOf(&b), -1);
  EXPECT_FALSE(list.Contains(&b));
}

TEST(qorList, SortIsABubbleSortThatKeepsEqualItemsInOrder) {
  std::vector<Item> items{Item(3), Item(1), Item(2), Item(1), Item(3)};
  qorListOf<Item> list;
  for (Item& item : items) list.AddToEnd(&item);
  list.Sort([](const qorObject* a, const qorObject* b) {
    return static_cast<const Item*>(a)->value - static_cast<const Item*>(b)->value;
  });
  EXPECT_EQ(Values(list), (std::vector<int>{1, 1, 2, 3, 3}));
  // Values cannot tell equal items apart, so addresses are compared: the 1s came from indices 1
  // and 3, the 3s from 0 and 4.
  EXPECT_EQ(list.At(0), &items[1]);
  EXPECT_EQ(list.At(1), &items[3]);
  EXPECT_EQ(list.At(3), &items[0]);
  EXPECT_EQ(list.At(4), &items[4]);
}

}  // namespace
