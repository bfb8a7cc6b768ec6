// The one mechanism behind every list the engine walks while calling out (touch handlers, timers,
// per-frame updates, running actions): while a walk is under way, a removal only marks the entry
// (it is skipped from then on) and an addition waits; when the outermost walk ends, marked entries
// are swept first, then waiting ones are put in place. Outside a walk both happen at once.
// Entries are destroyed only after the list is consistent again, so a destructor that reaches back
// into the list (a node freed with its last action) is safe. T needs a `bool removed` member.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Appends new entries at the end.
struct AppendOrder {
    template <class T>
    bool operator()(const T&, const T&) const { return false; }
};

// `Order(a, b)`: a new entry a goes before the existing entry b.
template <class T, class Order = AppendOrder>
class DeferredList {
public:
    // Holds the list open for a walk; nested walks are fine.
    class Walk {
    public:
        explicit Walk(DeferredList& list) : list_(list) { ++list_.depth_; }
        ~Walk() { if (--list_.depth_ == 0) list_.settle(); }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        DeferredList& list_;
    };

    bool isWalking() const { return depth_ > 0; }

    // Entries in place, including marked ones until the walk ends; index them by number within a
    // Walk (the storage does not move while a walk is under way) and skip those marked removed.
    size_t size() const { return items_.size(); }
    T& operator[](size_t i) { return items_[i]; }
    const T& operator[](size_t i) const { return items_[i]; }

    // Calls f on every live entry in place at the start, in order.
    template <class F>
    void forEach(F&& f) {
        Walk walk(*this);
        const size_t n = items_.size();
        for (size_t i = 0; i < n; ++i)
            if (!items_[i].removed) f(items_[i]);
    }

    void add(T item) {
        if (depth_ > 0) {
            pending_.push_back(std::move(item));
            return;
        }
        place(std::move(item));
    }

    // Removes every live or waiting entry that matches; `onRemove` sees each live one first.
    template <class Pred, class OnRemove>
    void removeIf(Pred pred, OnRemove onRemove) {
        bool any = false;
        for (T& item : items_)
            if (!item.removed && pred(item)) {
                item.removed = true;
                onRemove(item);
                any = true;
            }
        for (size_t i = 0; i < pending_.size();) {
            if (pred(pending_[i])) {
                graveyard_.push_back(std::move(pending_[i]));
                pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
                any = true;
            } else {
                ++i;
            }
        }
        if (any && depth_ == 0) settle();
    }
    template <class Pred>
    void removeIf(Pred pred) { removeIf(pred, [](T&) {}); }

    // A live or waiting entry that matches, or nullptr.
    template <class Pred>
    T* find(Pred pred) {
        for (T& item : items_)
            if (!item.removed && pred(item)) return &item;
        for (T& item : pending_)
            if (pred(item)) return &item;
        return nullptr;
    }
    template <class Pred>
    const T* find(Pred pred) const {
        return const_cast<DeferredList*>(this)->find(pred);
    }

    // Calls f on every live and waiting entry; f must not add or remove.
    template <class F>
    void forAll(F&& f) {
        for (T& item : items_)
            if (!item.removed) f(item);
        for (T& item : pending_) f(item);
    }

    void clear() { removeIf([](const T&) { return true; }); }

private:
    void place(T item) {
        size_t i = 0;
        while (i < items_.size() && !Order{}(item, items_[i])) ++i;
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(i), std::move(item));
    }

    // Removals first, then the entries that waited. Freed entries are destroyed last, with the
    // list held open so that whatever their destructors change waits for the next round.
    void settle() {
        while (true) {
            size_t kept = 0;
            for (size_t i = 0; i < items_.size(); ++i) {
                if (items_[i].removed) {
                    graveyard_.push_back(std::move(items_[i]));
                } else {
                    if (kept != i) items_[kept] = std::move(items_[i]);
                    ++kept;
                }
            }
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(kept), items_.end());
            for (T& item : pending_) place(std::move(item));
            pending_.clear();
            if (graveyard_.empty()) return;
            ++depth_;
            while (!graveyard_.empty()) {
                // Moved out first: the destructor runs when the list no longer holds the entry.
                [[maybe_unused]] T dying = std::move(graveyard_.back());
                graveyard_.pop_back();
            }
            --depth_;
            bool again = !pending_.empty();
            for (const T& item : items_) again = again || item.removed;
            if (!again) return;
        }
    }

    std::vector<T> items_;
    std::vector<T> pending_;
    std::vector<T> graveyard_;
    int depth_ = 0;
};

} // namespace engine
