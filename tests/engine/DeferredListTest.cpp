// The deferred list every engine walk stands on: what a walk sees when entries come and go during
// it, nested walks, entries whose destructors reach back into the list while it settles, and the
// order of equal ranks. Run for both kinds of list (appended and ranked) where the rule is shared,
// with ranks that keep the ranked list in the order of adding.
#include "engine/DeferredList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace engine;

namespace {

// Runs its action once, when the entry that owns it is finally destroyed (moves pass it along).
struct OnDestroy {
    std::function<void()> action;
    ~OnDestroy() {
        if (action) action();
    }
};

struct Entry {
    int id = 0;
    int rank = 0;
    bool removed = false;
    std::unique_ptr<OnDestroy> onDestroy{};
};

struct ByRankNewestFirst {
    static constexpr bool kRanked = true;
    static constexpr bool kNewestFirst = true;
    static int rank(const Entry& e) { return e.rank; }
};
struct ByRankOldestFirst {
    static constexpr bool kRanked = true;
    static constexpr bool kNewestFirst = false;
    static int rank(const Entry& e) { return e.rank; }
};

template <class List> std::vector<int> idsOf(List& list) {
    std::vector<int> ids;
    list.forEach([&](Entry& e) { ids.push_back(e.id); });
    return ids;
}

template <class List> class DeferredListTest : public ::testing::Test {
protected:
    List entries;
};
using Kinds = ::testing::Types<DeferredList<Entry>, DeferredList<Entry, ByRankNewestFirst>>;
TYPED_TEST_SUITE(DeferredListTest, Kinds);

TYPED_TEST(DeferredListTest, AWalkSkipsWhatItRemovesAndDoesNotSeeWhatItAdds) {
    auto& list = this->entries;
    auto first = list.add({1, 1});
    auto second = list.add({2, 2});
    list.add({3, 3});
    std::vector<int> seen;
    list.forEach([&](Entry& e) {
        seen.push_back(e.id);
        if (e.id == 1) {
            list.remove(second);
            list.add({4, 4});
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    EXPECT_EQ(idsOf(list), (std::vector<int>{1, 3, 4}));
    // An entry may remove itself during the walk that is calling it.
    list.forEach([&](Entry& e) {
        if (e.id == 1) list.remove(first);
    });
    EXPECT_EQ(idsOf(list), (std::vector<int>{3, 4}));
}

TYPED_TEST(DeferredListTest, OnlyTheOutermostWalkSettles) {
    auto& list = this->entries;
    list.add({1, 1});
    list.add({2, 2});
    std::vector<int> inner;
    list.forEach([&](Entry& e) {
        if (e.id != 1) return;
        list.add({3, 3});
        list.removeAll();
        // Everything is marked: the nested walk sees nothing, and the outer one stops seeing too.
        inner = idsOf(list);
        EXPECT_TRUE(list.isWalking());
    });
    EXPECT_TRUE(inner.empty());
    EXPECT_FALSE(list.isWalking());
    EXPECT_TRUE(idsOf(list).empty());
    list.add({5, 5});
    EXPECT_EQ(idsOf(list), (std::vector<int>{5}));
}

TYPED_TEST(DeferredListTest, ADestructorMayChangeTheListWhileItSettles) {
    auto& list = this->entries;
    auto keep = list.add({1, 1});
    auto doomed = list.add({2, 2});
    auto other = list.add({3, 3});
    // Entry 2's destructor removes entry 3 and adds entry 4, as a node freed with its last
    // action may stop another and start a new one.
    TypeParam::get(doomed).onDestroy = std::make_unique<OnDestroy>(OnDestroy{[&] {
        list.remove(other);
        list.add({4, 4});
    }});
    list.forEach([&](Entry& e) {
        if (e.id == 1) list.remove(doomed);
    });
    EXPECT_FALSE(list.isWalking());
    EXPECT_EQ(idsOf(list), (std::vector<int>{1, 4}));
    list.remove(keep);
    EXPECT_EQ(idsOf(list), (std::vector<int>{4}));
}

TEST(DeferredListOrder, EqualRanksNewestOrOldestFirst) {
    DeferredList<Entry, ByRankNewestFirst> newest;
    DeferredList<Entry, ByRankOldestFirst> oldest;
    const int idAndRank[][2] = {{1, 0}, {2, 5}, {3, 0}, {4, -1}, {5, 5}};
    for (auto [id, rank] : idAndRank) {
        newest.add({id, rank});
        oldest.add({id, rank});
    }
    EXPECT_EQ(idsOf(newest), (std::vector<int>{4, 3, 1, 5, 2}));
    EXPECT_EQ(idsOf(oldest), (std::vector<int>{4, 1, 3, 2, 5}));
    // An entry added during a walk takes its ranked place when the walk ends.
    newest.forEach([&](Entry& e) {
        if (e.id == 4) newest.add({6, 0});
    });
    EXPECT_EQ(idsOf(newest), (std::vector<int>{4, 6, 3, 1, 5, 2}));
}

} // namespace
