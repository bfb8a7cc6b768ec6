// The one mechanism behind every list the engine walks while calling out (touch handlers, timers,
// per-frame updates, running actions): while a walk is under way, a removal only marks the entry
// (it is skipped from then on) and an addition waits; when the outermost walk ends, waiting entries
// join the walk order, then marked entries are swept. Outside a walk both happen at once.
// Entries are destroyed only after the list is consistent again, so a destructor that reaches back
// into the list (a node freed with its last action) is safe. T needs a `bool removed` member.
// WARNING: main thread only (nothing here locks), and each list has a pool of its own.
//
// Every entry has a handle that stays valid until the entry is swept, so the lists' owners keep
// their own lookups (by node, by handler) and nothing here searches: adding, removing and
// sweeping cost the entries they touch, never the length of the list.
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <memory_resource>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Appends new entries at the end. Its rank is a dummy: unranked lists store 0 beside every entry
// so that both kinds of list share one slot type.
struct AppendOrder {
    static constexpr bool kRanked = false;
    static constexpr bool kNewestFirst = false;
    template <class T> static int rank(const T&) { return 0; }
};

namespace detail {
// Where swept entries wait for their destructors: a tree's extracted nodes, or a list spliced off.
template <bool Ranked, class Slots> struct SweptFrom { using type = Slots; };
template <class Slots> struct SweptFrom<true, Slots> { using type = std::vector<typename Slots::node_type>; };
} // namespace detail

// `Order::rank(entry)`: lower ranks come first; among equal ranks the newest entry comes first
// when `Order::kNewestFirst`, else last.
template <class T, class Order = AppendOrder> class DeferredList {
    struct Slot {
        T item;
        bool waiting; // added during a walk that has not ended yet
    };
    // Ranked lists keep their order in a tree; the others only ever append, to a linked list
    // (cheaper to walk every frame). Both keep an entry where it is until it is swept.
    using Slots = std::conditional_t<Order::kRanked, std::pmr::multimap<int, Slot>,
                                     std::pmr::list<std::pair<int, Slot>>>;

public:
    using Handle = typename Slots::iterator;

    // Holds the list open for a walk; nested walks are fine.
    class Walk {
    public:
        explicit Walk(DeferredList& list) : list_(list) { ++list_.depth_; }
        ~Walk() {
            if (--list_.depth_ == 0) list_.settle();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        DeferredList& list_;
    };

    bool isWalking() const { return depth_ > 0; }

    static T& get(Handle h) { return h->second.item; }

    // Calls f on every live entry in place at the start, in order; f may answer false to stop.
    template <class F> void forEach(F&& f) {
        forEachHandle([&](Handle h) { return f(get(h)); });
    }
    template <class F> void forEachHandle(F&& f) {
        Walk walk(*this);
        for (Handle h = slots_.begin(); h != slots_.end(); ++h) {
            if (h->second.waiting || h->second.item.removed) continue;
            if constexpr (std::is_same_v<std::invoke_result_t<F&, Handle>, bool>) {
                if (!f(h)) return;
            } else {
                f(h);
            }
        }
    }

    // Calls f on every live and waiting entry; f must not add or remove.
    template <class F> void forAll(F&& f) {
        for (auto& [rank, slot] : slots_)
            if (!slot.item.removed) f(slot.item);
    }

    Handle add(T item) {
        const int rank = Order::rank(item);
        // Placed now where it will stand; until the walk ends it is only skipped.
        const bool waiting = depth_ > 0;
        Handle h;
        if constexpr (Order::kRanked) {
            const Handle hint = Order::kNewestFirst ? slots_.lower_bound(rank) : slots_.upper_bound(rank);
            h = slots_.emplace_hint(hint, rank, Slot{std::move(item), waiting});
        } else {
            h = slots_.emplace(slots_.end(), rank, Slot{std::move(item), waiting});
        }
        if (waiting) waiting_.push_back(h);
        return h;
    }

    // Removes live or waiting entries; `onRemove` sees each one as it is marked, and the list
    // settles once, after the last. Handles stay usable until the list settles.
    template <class Handles, class OnRemove> void removeEach(const Handles& handles, OnRemove onRemove) {
        for (Handle h : handles) {
            T& item = get(h);
            if (item.removed) continue;
            item.removed = true;
            onRemove(item);
            marked_.push_back(h);
        }
        if (depth_ == 0) settle();
    }
    template <class OnRemove> void remove(Handle h, OnRemove onRemove) {
        removeEach(std::initializer_list<Handle>{h}, onRemove);
    }
    void remove(Handle h) {
        remove(h, [](T&) {});
    }

    // Removes every live and waiting entry; `onRemove` sees each one as it is marked.
    template <class OnRemove> void removeAll(OnRemove onRemove) {
        std::vector<Handle> all;
        all.reserve(slots_.size());
        for (Handle h = slots_.begin(); h != slots_.end(); ++h) all.push_back(h);
        removeEach(all, onRemove);
    }
    void removeAll() {
        removeAll([](T&) {});
    }

private:
    // The entries that waited first, then removals. Swept entries are destroyed last, newest mark
    // first, with the list held open so that whatever their destructors change waits for the
    // next round.
    void settle() {
        while (true) {
            // Waiting entries first, while every handle still points into the list.
            for (Handle h : waiting_) h->second.waiting = false;
            waiting_.clear();
            Dying dying = sweep();
            if (dying.empty()) return;
            ++depth_;
            // Taken out of the list first: a destructor runs when the list no longer holds it.
            while (!dying.empty()) dying.pop_back();
            --depth_;
            if (marked_.empty() && waiting_.empty()) return;
        }
    }

    // Takes the marked entries out of the list, in the order marked.
    using Dying = typename detail::SweptFrom<Order::kRanked, Slots>::type;
    Dying sweep() {
        if constexpr (Order::kRanked) {
            Dying dying;
            dying.reserve(marked_.size());
            for (Handle h : marked_) dying.push_back(slots_.extract(h));
            marked_.clear();
            return dying;
        } else {
            Dying dying(&pool_);
            for (Handle h : marked_) dying.splice(dying.end(), slots_, h);
            marked_.clear();
            return dying;
        }
    }

    // Entries come and go with nodes; a pool keeps them together and their allocation cheap.
    // NOTE: declared before the slots, so that it is built before them and outlives them.
    std::pmr::unsynchronized_pool_resource pool_;
    Slots slots_{&pool_};
    std::vector<Handle> waiting_;
    std::vector<Handle> marked_;
    int depth_ = 0;
};

} // namespace engine
