#include "tavlo/CardDeck.h"

namespace tavlo {

namespace {
std::size_t At(int card) { return static_cast<std::size_t>(card); }
}  // namespace

void CardDeck::Unlink(int card) {
    const int below = m_below[At(card)];
    const int above = m_above[At(card)];
    if (below) m_above[At(below)] = static_cast<std::int8_t>(above);
    else m_bottom = above;
    if (above) m_below[At(above)] = static_cast<std::int8_t>(below);
    else m_top = below;
    m_below[At(card)] = 0;
    m_above[At(card)] = 0;
}

void CardDeck::LinkBelow(int card, int above) {
    const int below = above ? m_below[At(above)] : m_top;
    m_below[At(card)] = static_cast<std::int8_t>(below);
    m_above[At(card)] = static_cast<std::int8_t>(above);
    if (below) m_above[At(below)] = static_cast<std::int8_t>(card);
    else m_bottom = card;
    if (above) m_below[At(above)] = static_cast<std::int8_t>(card);
    else m_top = card;
}

void CardDeck::Deal(int card, platform::Point position) {
    if (!IsCardCode(card)) return;
    m_position[At(card)] = position;
    if (m_dealt[At(card)]) {
        if (m_top == card) return;
        Unlink(card);
    } else {
        m_dealt[At(card)] = true;
        ++m_dealtCount;
    }
    LinkBelow(card, 0);
}

bool CardDeck::Move(int card, platform::Point position) {
    if (!IsDealt(card)) return false;
    m_position[At(card)] = position;
    return true;
}

bool CardDeck::Take(int card) {
    if (!IsDealt(card)) return false;
    Unlink(card);
    m_dealt[At(card)] = false;
    --m_dealtCount;
    return true;
}

bool CardDeck::Raise(int card) { return PlaceBelow(card, 0); }

bool CardDeck::PlaceBelow(int card, int above) {
    if (!IsDealt(card)) return false;
    if (above == card) return true;
    Unlink(card);
    LinkBelow(card, IsDealt(above) ? above : 0);
    return true;
}

int CardDeck::TopmostAt(platform::Point point, int except) const {
    for (int card = m_top; card; card = m_below[At(card)]) {
        if (card != except && AreaAt(m_position[At(card)]).Contains(point)) return card;
    }
    return 0;
}

}  // namespace tavlo
