#pragma once
// tavlo::CardDeck: the cards one window shows, as a model without drawing: for every card code its
// face-up and highlight flags (kept while the card is off the table, so a card can be exposed before
// it is dealt), and the dealt cards with their positions in stacking order, bottom first.

#include <array>
#include <cstdint>
#include <iterator>
#include <optional>

#include "platform/core/Geometry.h"

namespace tavlo {

class CardDeck {
public:
    static constexpr int kFirstCode = 1;
    static constexpr int kLastCode = 52;
    static bool IsCardCode(int card) { return card >= kFirstCode && card <= kLastCode; }

    struct Dealt {
        int card = 0;
        platform::Point position;  // client pixels of the top-left corner
    };

    // The dealt cards bottom first, read straight from the deck (valid until the deck changes).
    class StackingRange {
    public:
        class Iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = Dealt;
            using difference_type = std::ptrdiff_t;
            using pointer = void;
            using reference = Dealt;
            Iterator() = default;
            Iterator(const CardDeck* deck, int card) : m_deck(deck), m_card(card) {}
            Dealt operator*() const { return {m_card, m_deck->m_position[static_cast<std::size_t>(m_card)]}; }
            Iterator& operator++() {
                m_card = m_deck->m_above[static_cast<std::size_t>(m_card)];
                return *this;
            }
            Iterator operator++(int) {
                Iterator before = *this;
                ++*this;
                return before;
            }
            bool operator==(const Iterator& other) const { return m_card == other.m_card; }

        private:
            const CardDeck* m_deck = nullptr;
            int m_card = 0;
        };
        explicit StackingRange(const CardDeck& deck) : m_deck(&deck) {}
        Iterator begin() const { return {m_deck, m_deck->m_bottom}; }
        Iterator end() const { return {m_deck, 0}; }
        std::size_t size() const { return m_deck->m_dealtCount; }
        bool empty() const { return m_deck->m_dealtCount == 0; }

    private:
        const CardDeck* m_deck;
    };

    // Card size in pixels; the same for every card of the deck.
    platform::Size CardSize() const { return m_size; }
    void SetCardSize(platform::Size size) { m_size = size; }

    bool IsDealt(int card) const { return IsCardCode(card) && m_dealt[static_cast<std::size_t>(card)]; }
    std::optional<platform::Point> Position(int card) const {
        if (!IsDealt(card)) return std::nullopt;
        return m_position[static_cast<std::size_t>(card)];
    }
    std::optional<platform::Rect> Area(int card) const {
        if (!IsDealt(card)) return std::nullopt;
        return AreaAt(m_position[static_cast<std::size_t>(card)]);
    }
    platform::Rect AreaAt(platform::Point position) const {
        return {position.x, position.y, platform::SaturateToInt(std::int64_t{position.x} + m_size.cx),
                platform::SaturateToInt(std::int64_t{position.y} + m_size.cy)};
    }

    // Puts the card at the position on top of the stacking (it moves up when it was dealt).
    void Deal(int card, platform::Point position);
    // Moves a dealt card without changing the stacking; false when it is not dealt.
    bool Move(int card, platform::Point position);
    // Takes the card off the table; false when it was not dealt.
    bool Take(int card);
    // Moves the card to the top of the stacking.
    bool Raise(int card);
    // Puts `card` directly below `above`; an `above` that is not dealt (or 0) puts it on top.
    bool PlaceBelow(int card, int above);
    // The card lying next above it in the stacking; 0 when it is topmost or not dealt.
    int Successor(int card) const { return IsDealt(card) ? m_above[static_cast<std::size_t>(card)] : 0; }
    // The topmost card whose area holds the point, leaving out `except`; 0 when none.
    int TopmostAt(platform::Point point, int except = 0) const;

    bool IsFaceUp(int card) const { return IsCardCode(card) && m_faceUp[static_cast<std::size_t>(card)]; }
    void SetFaceUp(int card, bool faceUp) {
        if (IsCardCode(card)) m_faceUp[static_cast<std::size_t>(card)] = faceUp;
    }
    bool IsHighlighted(int card) const { return IsCardCode(card) && m_highlight[static_cast<std::size_t>(card)]; }
    void SetHighlighted(int card, bool on) {
        if (IsCardCode(card)) m_highlight[static_cast<std::size_t>(card)] = on;
    }

    // Bottom first.
    StackingRange Stacking() const { return StackingRange(*this); }

private:
    // The stacking is a chain through the card codes (0 ends it): a card leaving or moving within
    // it touches only its neighbours, however many cards lie on the table.
    void Unlink(int card);
    // Links a card that is not in the chain directly below `above`, or on top when `above` is 0.
    void LinkBelow(int card, int above);

    platform::Size m_size{71, 96};
    int m_bottom = 0;
    int m_top = 0;
    std::size_t m_dealtCount = 0;
    std::array<std::int8_t, kLastCode + 1> m_below{};
    std::array<std::int8_t, kLastCode + 1> m_above{};
    std::array<platform::Point, kLastCode + 1> m_position{};
    std::array<bool, kLastCode + 1> m_dealt{};
    std::array<bool, kLastCode + 1> m_faceUp{};
    std::array<bool, kLastCode + 1> m_highlight{};
};

}  // namespace tavlo
