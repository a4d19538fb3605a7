#include "core/ListExt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Letters = std::vector<std::string>;

TEST(ListExtTest, RemoveBySwapMovesTheLastElementIntoTheGap) {
    struct Case {
        Letters before;
        long index;
        Letters after;
    };
    const Case cases[] = {
        {{"A", "B", "C", "D"}, 1, {"A", "D", "C"}},
        {{"A", "B", "C", "D"}, 3, {"A", "B", "C"}},
        {{"A", "B", "C", "D"}, 0, {"D", "B", "C"}},
        {{"A"}, 0, {}},
    };
    for (Case c : cases) {
        ListExt::RemoveBySwap(c.before, c.index);
        EXPECT_EQ(c.before, c.after) << "index " << c.index;
    }
}

TEST(ListExtTest, OutOfRangeFailsBeforeChangingAnything) {
    for (const long index : {-1L, 4L, 99L}) {
        Letters list{"A", "B", "C", "D"};
        EXPECT_THROW(ListExt::RemoveBySwap(list, index), std::out_of_range);
        EXPECT_EQ(list.size(), 4u);
    }
    Letters empty;
    EXPECT_THROW(ListExt::RemoveBySwap(empty, 0), std::out_of_range);
    Letters list{"A", "B"};
    EXPECT_THROW(ListExt::RemoveBySwapItem(list, std::string("Z")), std::out_of_range);
    EXPECT_THROW(ListExt::RemoveBySwapIf(list, [](const std::string& s) { return s.empty(); }),
                 std::out_of_range);
}

TEST(ListExtTest, RemoveByItemAndByPredicateTakeTheFirstMatch) {
    Letters list{"A", "B", "C", "B"};
    ListExt::RemoveBySwapItem(list, std::string("B"));
    EXPECT_EQ(list, (Letters{"A", "B", "C"}));
    ListExt::RemoveBySwapIf(list, [](const std::string& s) { return s == "A"; });
    EXPECT_EQ(list, (Letters{"C", "B"}));
}

TEST(ListExtTest, LastItemOperationsAcceptMissingAndEmptyLists) {
    std::vector<int*> empty;
    EXPECT_EQ(ListExt::GetLastItem<int*>(nullptr), nullptr);
    EXPECT_EQ(ListExt::GetLastItem(&empty), nullptr);
    ListExt::RemoveLast(&empty);
    ListExt::RemoveLast<int>(nullptr);
    EXPECT_TRUE(empty.empty());
    std::vector<int> numbers{1, 2, 3};
    EXPECT_EQ(ListExt::GetLastItem(&numbers), 3);
    ListExt::RemoveLast(&numbers);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
}

}  // namespace
