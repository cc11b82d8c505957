/*
 * Checks that Object numbers its instances and counts the living, and that List keeps Object
 * pointers in order, grows by ten and deletes what it still holds when destroyed. Items taken out
 * by Remove or RemoveAt belong to the test again. Tracked items write their tag to a log on
 * deletion, which shows what was deleted and when. First, Next, Last and Prev move one cursor
 * inside the list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/system/List.h"
#include "platform/system/Object.h"

namespace {

/// An item that notes its deletion order.
struct Tracked : Object {
  Tracked(int tag, std::vector<int>* log) : tag(tag), log(log) {}
  ~Tracked() override {
    if (log) log->push_back(tag);
  }
  int tag;
  std::vector<int>* log;
};

// Moves the list's own cursor, so it must not be called in the middle of another walk, and the
// cast needs a list of Tracked items.
std::vector<int> Tags(List& list) {
  std::vector<int> tags;
  for (Object* o = list.First(); o != nullptr; o = list.Next()) tags.push_back(static_cast<Tracked*>(o)->tag);
  return tags;
}

TEST(ObjectTest, SerialIdsAndLiveCount) {
  const int32_t live = Object::GetLiveCount();
  auto* a = new Object;
  auto* b = new Object;
  EXPECT_EQ(b->GetId(), a->GetId() + 1);
  EXPECT_EQ(Object::GetLastId(), b->GetId());
  EXPECT_EQ(Object::GetLiveCount(), live + 2);
  // A copy is an object of its own, with a new id and a place in the count. It outlives both
  // deletes, hence live + 1 at the end.
  Object copy(*a);
  EXPECT_NE(copy.GetId(), a->GetId());
  EXPECT_EQ(Object::GetLiveCount(), live + 3);
  delete a;
  delete b;
  EXPECT_EQ(Object::GetLiveCount(), live + 1);
}

TEST(ListTest, GrowsByTenAndKeepsOrder) {
  List list;
  EXPECT_EQ(list.GetCapacity(), 10);
  for (int i = 0; i < 10; ++i) list.Append(new Tracked(i, nullptr));
  EXPECT_EQ(list.GetCapacity(), 10);
  list.Append(new Tracked(10, nullptr));
  EXPECT_EQ(list.GetCapacity(), 20);
  EXPECT_EQ(list.GetCount(), 11);
  EXPECT_EQ(Tags(list), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  for (int i = 11; i < 25; ++i) list.AddFront(new Tracked(i, nullptr));
  EXPECT_EQ(list.GetCapacity(), 30);
  // The 14 front insertions end up in reverse, 24 first, and push tag 10 from index 10 to 24. The
  // 25 items need a third block of ten.
  EXPECT_EQ(static_cast<Tracked*>(list.At(0))->tag, 24);
  EXPECT_EQ(static_cast<Tracked*>(list.At(24))->tag, 10);
  EXPECT_EQ(list.At(25), nullptr);
  EXPECT_EQ(list.At(-1), nullptr);
}

TEST(ListTest, DeletesItemsLastToFirst) {
  std::vector<int> log;
  {
    List list;
    for (int i = 0; i < 12; ++i) list.Append(new Tracked(i, &log));
    list.Append(nullptr);  // a null entry is skipped, not deleted
  }
  EXPECT_EQ(log, (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
}

TEST(ListTest, InsertRemoveAndMove) {
  // Declared before the list, so it is destroyed after it: the list's destructor still deletes
  // items that write here.
  std::vector<int> log;
  List list;
  auto* a = new Tracked(1, &log);
  auto* b = new Tracked(2, &log);
  auto* c = new Tracked(3, &log);
  auto* d = new Tracked(4, &log);
  list.Append(a);
  list.Append(c);
  list.InsertAt(b, 1);
  list.InsertAt(d, 7);  // out of range: ignored
  EXPECT_EQ(Tags(list), (std::vector<int>{1, 2, 3}));
  list.InsertAfter(c, d);
  EXPECT_EQ(Tags(list), (std::vector<int>{1, 2, 3, 4}));
  list.Remove(b);
  EXPECT_EQ(Tags(list), (std::vector<int>{1, 3, 4}));
  EXPECT_TRUE(log.empty()) << "Remove must not delete";
  list.Remove(b);  // absent: nothing
  list.InsertAfter(b, b);  // absent anchor: nothing
  EXPECT_EQ(list.GetCount(), 3);
  list.MoveToFront(d);
  EXPECT_EQ(Tags(list), (std::vector<int>{4, 1, 3}));
  list.MoveToFront(b);  // absent: added
  EXPECT_EQ(Tags(list), (std::vector<int>{2, 4, 1, 3}));
  // Index 3 is c, which leaves the list undeleted. The test deletes it below, while a, b and d go
  // with the list.
  list.RemoveAt(3);
  list.RemoveAt(3);  // out of range
  EXPECT_EQ(Tags(list), (std::vector<int>{2, 4, 1}));
  delete c;
}

TEST(ListTest, WalksShareOneCursor) {
  List list;
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Last(), nullptr);
  EXPECT_EQ(list.Next(), nullptr);
  EXPECT_EQ(list.Prev(), nullptr);
  Tracked* items[4];
  for (int i = 0; i < 4; ++i) list.Append(items[i] = new Tracked(i, nullptr));

  std::vector<Object*> backward;
  for (Object* o = list.Last(); o != nullptr; o = list.Prev()) backward.push_back(o);
  EXPECT_EQ(backward, (std::vector<Object*>{items[3], items[2], items[1], items[0]}));

  // A removal restarts the walk: the caller walks again from First.
  EXPECT_EQ(list.First(), items[0]);
  EXPECT_EQ(list.Next(), items[1]);
  list.Remove(items[3]);
  EXPECT_EQ(list.Next(), nullptr) << "Remove ran its own walk to the end";
  delete items[3];
  std::vector<int> left;
  for (Object* o = list.First(); o != nullptr; o = list.Next()) left.push_back(static_cast<Tracked*>(o)->tag);
  EXPECT_EQ(left, (std::vector<int>{0, 1, 2}));
}

}  // namespace
