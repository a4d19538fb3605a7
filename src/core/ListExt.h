#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

// List operations where order does not matter: removal in constant time by moving the last
// element into the freed place.
struct ListExt {
    ListExt() = delete;

    // Throws std::out_of_range, before changing anything, for an index outside the list.
    template <class T>
    static void RemoveBySwap(std::vector<T>& list, long index) {
        if (index < 0 || static_cast<size_t>(index) >= list.size()) {
            throw std::out_of_range("RemoveBySwap: index " + std::to_string(index) +
                                    " outside a list of " + std::to_string(list.size()));
        }
        const auto i = static_cast<size_t>(index);
        if (i != list.size() - 1)
            list[i] = std::move(list.back());
        list.pop_back();
    }

    template <class T>
    static void RemoveBySwapItem(std::vector<T>& list, const T& item) {
        const auto it = std::find(list.begin(), list.end(), item);
        RemoveBySwap(list, it == list.end() ? -1L : static_cast<long>(it - list.begin()));
    }

    template <class T, class Predicate>
    static void RemoveBySwapIf(std::vector<T>& list, Predicate predicate) {
        const auto it = std::find_if(list.begin(), list.end(), predicate);
        RemoveBySwap(list, it == list.end() ? -1L : static_cast<long>(it - list.begin()));
    }

    // The element type's default (none) for a missing or empty list.
    template <class T>
    static T GetLastItem(const std::vector<T>* list) {
        return (list && !list->empty()) ? list->back() : T{};
    }

    template <class T>
    static void RemoveLast(std::vector<T>* list) {
        if (list && !list->empty())
            list->pop_back();
    }
};
