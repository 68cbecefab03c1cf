#include "computer/play/CardQueries.h"

#include "computer/evaluation/ComputerState.h"
#include "computer/evaluation/FrameServices.h"
#include "computer/play/StrategyHelpers.h"
#include "model/GameState.h"
#include "model/GameTypeLookups.h"
#include "model/Settings.h"
#include "model/CardCodes.h"
#include "model/CardKnowledge.h"
#include "model/Player.h"
#include "model/Skat.h"
#include "model/SuitRuns.h"
#include "platform/core/Random.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The walk list of a suit, highest first: Null order in Null and Revolution, else the plain
// trump-game order without the Jack.
struct Walk {
    const int* ranks;
    int length;
};

Walk SuitWalk() {
    if (IsNullGame()) return {NullRankList, 8};
    return {SuitRankList, 7};
}

// Whether a card is a trump of the current game (its effective suit is the trump column).
bool IsTrumpCard(int card) {
    return card != NO_CARD && IsTrumpGame(g_Game.GameType) && GetCardSuit(card, false) == g_Game.GameType;
}

bool IsExcluded(int card, int ex1, int ex2) { return card == ex1 || card == ex2; }

// The ranks of a suit 0..3 the player holds, bit r for rank index r: a slot of the rank table at
// 0 or above, as IsHeld asks it, one row read at once where the target has the vector compare.
unsigned HeldRankSet(const HandInfo& hand, int suit) {
#if defined(__SSE2__)
    const __m128i none = _mm_set1_epi32(-1);
    const auto* row = reinterpret_cast<const __m128i*>(hand.RankTable[suit]);
    const int low = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(_mm_loadu_si128(row), none)));
    const int high = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(_mm_loadu_si128(row + 1), none)));
    return static_cast<unsigned>(low | high << 4);
#else
    unsigned held = 0;
    for (int rank = 0; rank < 8; ++rank) held |= static_cast<unsigned>(hand.RankTable[suit][rank] >= 0) << rank;
    return held;
#endif
}

// One held card met by a pick walk: the first is kept, each later one by the random tie counter.
void TieOn(int& kept, int card) {
    if (kept == NO_CARD) TieFirst(kept, card);
    else TieNext(kept, card);
}

// The common walk of the pick family over a suit 0..3 from the top: cards gone are skipped, held
// cards are candidates by the random tie counter, a card neither held nor gone ends the walk once
// there is a candidate. The suit is walked as its set of ranks not gone, in one table row.
int WalkSuitRun(const CPlayer& player, int suit, bool first) {
    const SuitRuns& runs = IsNullGame() ? NullRuns : PlainRuns;
    const unsigned gone = (GoneCards(player.seat) >> (SuitToBlock[suit] * 8)) & 0xFFu;
    const unsigned held = HeldRankSet(player.handInfo, suit);
    if (first) {
        // Nothing before the first held card stops the walk: it is the highest held, not gone.
        const unsigned set = held & ~gone;
        return runs.Count[set] > 0 ? CardCodeOf(runs.Ranks[set][0], suit) : NO_CARD;
    }
    const unsigned set = ~gone & 0xFFu;
    int kept = NO_CARD;
    for (int i = 0; i < runs.Count[set]; ++i) {
        const int rank = runs.Ranks[set][i];
        if ((held >> rank) & 1u) TieOn(kept, CardCodeOf(rank, suit));
        else if (kept != NO_CARD) break;
    }
    return kept;
}

// The same walk over the four Jacks, Clubs first.
int WalkJackRun(const CPlayer& player, bool first) {
    const unsigned gone = GoneCards(player.seat);
    int kept = NO_CARD;
    for (int suit = 0; suit < 4; ++suit) {
        if ((gone >> (SuitToBlock[suit] * 8 + JACK)) & 1u) continue;
        if (player.handInfo.RankTable[suit][JACK] >= 0) {
            if (first) return JackOf(suit);
            TieOn(kept, JackOf(suit));
        } else if (kept != NO_CARD) {
            break;
        }
    }
    return kept;
}

// The cards of each suit in walk order, highest first: [0] the trump games' walk without the
// Jack, [1] the Null walk; row 4 holds no cards, for a value that is no suit.
struct SuitCardRows {
    int cards[2][5][8];
};

const SuitCardRows kSuitCardRows = [] {
    SuitCardRows rows{};
    for (int suit = 0; suit < 5; ++suit)
        for (int i = 0; i < 8; ++i) {
            rows.cards[0][suit][i] = i < 7 ? CardCodeOf(SuitRankList[i], suit) : NO_CARD;
            rows.cards[1][suit][i] = CardCodeOf(NullRankList[i], suit);
        }
    return rows;
}();

// The cards of a suit in walk order, highest first, and how many (n).
const int* SuitCards(int suit, int& n) {
    const bool null = IsNullGame();
    n = null ? 8 : 7;
    return kSuitCardRows.cards[null ? 1 : 0][static_cast<unsigned>(suit) > 3 ? 4 : suit];
}

}  // namespace

void TieFirst(int& kept, int card) {
    kept = card;
    g_Computer.RandomTieCounter = 2;
}

void TieNext(int& kept, int card) {
    if (Rand() % g_Computer.RandomTieCounter == 0) {
        kept = card;
        ++g_Computer.RandomTieCounter;
    }
}

bool CoinHeads() { return Rand() % 2 == 0; }

bool CoinTails() { return Rand() % 2 != 0; }

bool IsOut(const CPlayer& player, int card) {
    return card != NO_CARD && !IsHeld(player, card) && !IsGoneFor(player, card);
}

int HighestHeld(const CPlayer& player, int suit) { return PickHighestInSuit(player, suit, true); }

int LowestHeld(const CPlayer& player, int suit) { return PickLowestInSuit(player, suit, true); }

int HighestOfPlainSuit(const CPlayer& player, int suit) {
    return IsSuitIndex(suit) ? PickHighestInSuit(player, suit, true) : NO_CARD;
}

int LowestOfPlainSuit(const CPlayer& player, int suit) {
    return IsSuitIndex(suit) ? PickLowestInSuit(player, suit, true) : NO_CARD;
}

int LowCardOfPlainSuit(const CPlayer& player, int suit) {
    return IsSuitIndex(suit) ? PickLowCardOfSuit(player, suit) : NO_CARD;
}

int HeldBelow(const CPlayer& player, int card) { return NextLowerInSuit(player, card, false); }

int HeldAbove(const CPlayer& player, int card) { return NextHigherInSuit(player, card); }

bool MayPlay(const CPlayer& player, int card) {
    return IsCardCode(card) && player.HasCard(card) && player.CanPlayCard(card, player.trickLeadCard);
}

int PickHighestInSuit(const CPlayer& player, int suit, bool first) {
    if (suit < -1 || suit > 3) return NO_CARD;
    if (suit == -1) {
        if (IsNullGame()) return NO_CARD;
        if (player.handInfo.JackCount > 0) {
            const int jack = WalkJackRun(player, first);
            if (jack != NO_CARD) return jack;
        }
        if (IsSuitGame(g_Game.GameType)) return WalkSuitRun(player, g_Game.GameType, first);
        return NO_CARD;
    }
    return WalkSuitRun(player, suit, first);
}

int PickLowestInSuit(const CPlayer& player, int suit, bool first) {
    if (suit < -1 || suit > 3) return NO_CARD;
    if (suit == -1) {
        const int type = g_Game.GameType;
        if (!IsSuitGame(type) || player.handInfo.SuitCount[type] == 0) return PickRandomJack(player, first ? -1 : 0);
        // The trump suit from the Seven up: a low trump (7, 8, 9) when there is one, else the
        // first held trump above the Nine.
        int kept = NO_CARD;
        for (int i = 6; i >= 0; --i) {
            const int card = CardCodeOf(SuitRankList[i], type);
            const bool held = IsHeld(player, card);
            if (GetCardOrder(card) > 2) {
                if (!held) {
                    if (kept != NO_CARD) return kept;
                    continue;
                }
                if (kept != NO_CARD) return kept;
                g_Computer.RandomTieCounter = 2;
                return card;
            }
            if (held) {
                if (first) return card;
                if (kept == NO_CARD) TieFirst(kept, card);
                else TieNext(kept, card);
            } else if (kept != NO_CARD) {
                return kept;
            }
        }
        return kept;
    }
    // The suit from its lowest card up, as its set of ranks not gone in one table row: gone cards
    // are skipped, held ones are candidates by the coin, a card out ends the walk after one.
    const SuitRuns& runs = IsNullGame() ? NullRuns : PlainRuns;
    const unsigned gone = (GoneCards(player.seat) >> (SuitToBlock[suit] * 8)) & 0xFFu;
    const unsigned held = HeldRankSet(player.handInfo, suit);
    if (first) {
        const unsigned set = held & ~gone;
        return runs.Count[set] > 0 ? CardCodeOf(runs.Ranks[set][runs.Count[set] - 1], suit) : NO_CARD;
    }
    const unsigned set = ~gone & 0xFFu;
    int kept = NO_CARD;
    for (int i = runs.Count[set] - 1; i >= 0; --i) {
        const int rank = runs.Ranks[set][i];
        if ((held >> rank) & 1u) {
            if (kept == NO_CARD) kept = CardCodeOf(rank, suit);
            else if (CoinTails()) kept = CardCodeOf(rank, suit);
        } else if (kept != NO_CARD) {
            break;
        }
    }
    return kept;
}

int PickTopRunInSuit(const CPlayer& player, int suit) {
    if (suit < 0 || suit > 3) return NO_CARD;
    int n;
    const int* suitCards = SuitCards(suit, n);
    int kept = NO_CARD;
    for (int i = 0; i < n; ++i) {
        if (IsHeld(player, suitCards[i])) {
            if (kept == NO_CARD) TieFirst(kept, suitCards[i]);
            else TieNext(kept, suitCards[i]);
        } else if (kept != NO_CARD) {
            break;
        }
    }
    return kept;
}

int PickLowCardOfSuit(const CPlayer& player, int suit) {
    if (suit == -1) {
        // The highest top card over the suits held; equal orders by the coin flip.
        int best = NO_CARD;
        for (int s = 0; s < 4; ++s) {
            if (PlainCount(player, s) == 0) continue;
            const int card = PickHighestInSuit(player, s, true);
            if (card == NO_CARD || !IsTopCard(player, card, -1, -1)) continue;
            if (best == NO_CARD || GetCardOrder(card) > GetCardOrder(best)) best = card;
            else if (GetCardOrder(card) == GetCardOrder(best) && CoinHeads()) best = card;
        }
        return best;
    }
    if (suit < 0 || suit > 3) return NO_CARD;
    int n;
    const int* suitCards = SuitCards(suit, n);
    int kept = NO_CARD;
    for (int i = 0; i < n; ++i) {
        const bool held = IsHeld(player, suitCards[i]);
        if (kept == NO_CARD) {
            if (!held) continue;
            if (GetCardOrder(suitCards[i]) > 2) return suitCards[i];
            TieFirst(kept, suitCards[i]);
        } else if (held) {
            TieNext(kept, suitCards[i]);
        } else {
            break;
        }
    }
    return kept;
}

int PickLowCardAnySuit(const CPlayer& player, int suit) {
    if (suit < 0 || suit > 3) return NO_CARD;
    const int bound = IsNullGame() ? 7 : 2;
    int n;
    const int* suitCards = SuitCards(suit, n);
    int kept = NO_CARD;
    for (int i = n - 1; i >= 0; --i) {
        const int card = suitCards[i];
        const bool held = IsHeld(player, card);
        if (held && GetCardOrder(card) > bound) return kept != NO_CARD ? kept : card;
        if (held) {
            if (kept == NO_CARD) TieFirst(kept, card);
            else TieNext(kept, card);
        } else if (kept != NO_CARD) {
            break;
        }
    }
    return kept;
}

int PickCardBelowWinner(const CPlayer& player, bool flag) {
    int card = NO_CARD;
    if (IsSuitGame(g_Game.GameType)) {
        card = PickLowCardOfSuit(player, g_Game.GameType);
        if (card != NO_CARD && GetCardPoints(card) == 0)
            card = PickHighestInSuit(player, GetCardSuit(card, true), false);
        if (card != NO_CARD && (!flag || GetCardPoints(card) > 0)) return card;
    }
    for (int s = 3; s >= 0; --s)
        if (IsHeld(player, JackOf(s))) return JackOf(s);
    return card;
}

int NextLowerInSuit(const CPlayer& player, int card, bool flag) {
    if (card == NO_CARD || IsTrumpCard(card)) return NO_CARD;
    int n;
    const int* suitCards = SuitCards(GetCardSuit(card, true), n);
    const int order = GetCardOrder(card);
    for (int i = 0; i < n; ++i) {
        if (!IsHeld(player, suitCards[i]) || GetCardOrder(suitCards[i]) >= order) continue;
        if (flag && GetCardOrder(suitCards[i]) == order - 1) return card;
        return suitCards[i];
    }
    return NO_CARD;
}

int NextHigherInSuit(const CPlayer& player, int card) {
    if (card == NO_CARD || IsTrumpCard(card)) return NO_CARD;
    int n;
    const int* suitCards = SuitCards(GetCardSuit(card, true), n);
    const int order = GetCardOrder(card);
    for (int i = n - 1; i >= 0; --i)
        if (IsHeld(player, suitCards[i]) && GetCardOrder(suitCards[i]) > order) return suitCards[i];
    return NO_CARD;
}

namespace {

// The card directly above (up) or below (down) a card in its own ladder: a trump Jack steps
// between the Jacks, any other card along its suit's walk list; never between Jacks and suit.
int StepCard(int card, bool up) {
    const int suit = GetCardSuit(card, true);
    if (IsJack(card) && IsTrumpGame(g_Game.GameType)) {
        const int next = up ? suit - 1 : suit + 1;
        return (next < 0 || next > 3) ? NO_CARD : JackOf(next);
    }
    const Walk walk = SuitWalk();
    for (int i = 0; i < walk.length; ++i) {
        if (walk.ranks[i] != GetCardRank(card)) continue;
        const int j = up ? i - 1 : i + 1;
        return (j < 0 || j >= walk.length) ? NO_CARD : CardCodeOf(walk.ranks[j], suit);
    }
    return NO_CARD;
}

int HeldRunEnd(const CPlayer& player, int card, bool up) {
    if (card == NO_CARD) return NO_CARD;
    int current = card;
    for (;;) {
        const int next = StepCard(current, up);
        if (next == NO_CARD || !IsHeld(player, next)) return current;
        current = next;
    }
}

}  // namespace

int GetNextHigherHeld(const CPlayer& player, int card) { return HeldRunEnd(player, card, true); }

int GetNextLowerHeld(const CPlayer& player, int card) { return HeldRunEnd(player, card, false); }

int LowestHeldRunBelow(const CPlayer& player, int card) {
    if (card == NO_CARD || IsTrumpCard(card)) return NO_CARD;
    const int suit = GetCardSuit(card, true);
    int place = -1;
    for (int i = 0; i < 7; ++i)
        if (SuitRankList[i] == GetCardRank(card)) place = i;
    if (place < 0) return NO_CARD;
    int result = NO_CARD;
    for (int i = place + 1; i < 7; ++i) {
        const int below = CardCodeOf(SuitRankList[i], suit);
        if (!IsHeld(player, below)) break;
        result = below;
    }
    return result;
}

int PickCardGrandSuit(const CPlayer& player, int card, int maxOrder) {
    if (card == NO_CARD || IsTrumpCard(card)) return NO_CARD;
    int n;
    const int* suitCards = SuitCards(GetCardSuit(card, true), n);
    const int order = GetCardOrder(card);
    int run = NO_CARD;
    for (int i = n - 1; i >= 0; --i) {
        const int o = GetCardOrder(suitCards[i]);
        if (!IsHeld(player, suitCards[i]) || o <= order || o > maxOrder) continue;
        if (run == NO_CARD) run = suitCards[i];
        else if (o == GetCardOrder(run) + 1) run = suitCards[i];
        else if (o > GetCardOrder(run) + 1) break;
    }
    return run;
}

int PickCardAboveInTrumps(const CPlayer& player, int card, bool flag) {
    if (!IsTrumpCard(card) || IsNullGame()) return NO_CARD;
    const int order = GetCardOrder(card);
    const int type = g_Game.GameType;
    if (IsSuitGame(type)) {
        int found = NO_CARD;
        for (int i = 6; i >= 0; --i) {
            const int trump = CardCodeOf(SuitRankList[i], type);
            const bool held = IsHeld(player, trump);
            if (found == NO_CARD) {
                if (!held || GetCardOrder(trump) <= order) continue;
                found = trump;
                if (!flag) return found;
            } else if (held) {
                found = trump;
            } else {
                break;
            }
        }
        if (found != NO_CARD) return found;
    }
    for (int s = 3; s >= 0; --s)
        if (IsHeld(player, JackOf(s)) && GetCardOrder(JackOf(s)) > order) return JackOf(s);
    return NO_CARD;
}

int PickTrumpBelow(const CPlayer& player, int card) {
    if (card == NO_CARD) return NO_CARD;
    const int type = g_Game.GameType;
    if (type == GAME_NULL || type == GAME_REVOLUTION || type == GAME_DURCHMARSCH) return NO_CARD;
    const int order = GetCardOrder(card);
    for (int s = 0; s < 4; ++s)
        if (IsHeld(player, JackOf(s)) && GetCardOrder(JackOf(s)) < order) return JackOf(s);
    if (IsSuitGame(type)) {
        for (int i = 0; i < 7; ++i) {
            const int trump = CardCodeOf(SuitRankList[i], type);
            if (IsHeld(player, trump) && GetCardOrder(trump) < order) return trump;
        }
    }
    return NO_CARD;
}

int HighestCardOutInSuit(const CPlayer& player, int suit) {
    if (suit < 0 || suit > 3) return NO_CARD;
    int n;
    const int* suitCards = SuitCards(suit, n);
    for (int i = 0; i < n; ++i)
        if (IsOut(player, suitCards[i])) return suitCards[i];
    return NO_CARD;
}

int LowestCardOutInSuit(const CPlayer& player, int suit) {
    if (suit < 0 || suit > 3) return NO_CARD;
    int n;
    const int* suitCards = SuitCards(suit, n);
    for (int i = n - 1; i >= 0; --i)
        if (IsOut(player, suitCards[i])) return suitCards[i];
    return NO_CARD;
}

int FirstMissingJack(const CPlayer& player) {
    for (int s = 0; s < 4; ++s)
        if (IsOut(player, JackOf(s))) return JackOf(s);
    if (IsSuitGame(g_Game.GameType)) {
        for (int i = 0; i < 7; ++i) {
            const int card = CardCodeOf(SuitRankList[i], g_Game.GameType);
            if (IsOut(player, card)) return card;
        }
    }
    return NO_CARD;
}

int FindOpenCardToPlay(const CPlayer& player) {
    if (!g_Game.OuvertAnnounced || g_Game.VariantMode == VARIANT_RAMSCH_ONLY || player.partner == nullptr)
        return NO_CARD;
    if (g_Game.VariantMode == VARIANT_SKAT && g_Settings.Variants.NullOuvert && GetTrickCount(-1) == 0) return NO_CARD;
    int out[12];
    int held[12];
    const int outCount = CollectSuit(player, g_Game.GameType, false, out);
    const int heldCount = CollectSuit(*player.partner, g_Game.GameType, true, held);
    if (outCount == 0 || heldCount == 0) return NO_CARD;
    // Only the leading entries, as many as the open hand holds trumps (see the report).
    for (int i = 0; i < outCount && i < heldCount; ++i) {
        bool inOpenHand = false;
        for (int k = 0; k < heldCount; ++k) inOpenHand = inOpenHand || held[k] == out[i];
        if (!inOpenHand) return out[i];
    }
    return NO_CARD;
}

int PickJack(const CPlayer& player, int suit) {
    if (suit == -1) {
        for (int s = 0; s < 4; ++s)
            if (IsHeld(player, JackOf(s))) return JackOf(s);
        return NO_CARD;
    }
    if (suit < -1 || suit > 3) {
        Rand();  // drawn and discarded, so that a seed replays the same game
        return IsHeld(player, JackOf(3)) ? JackOf(3) : NO_CARD;
    }
    int start = -1;
    for (int s = suit; s < 4 && start < 0; ++s)
        if (IsHeld(player, JackOf(s))) start = s;
    if (start < 0) return NO_CARD;
    int length = 0;
    while (start + length < 4 && IsHeld(player, JackOf(start + length))) ++length;
    return JackOf(start + Rand() % length);
}

int PickRandomJack(const CPlayer& player, int suit) {
    if (suit == -1) {
        for (int s = 3; s >= 0; --s)
            if (IsHeld(player, JackOf(s))) return JackOf(s);
        return NO_CARD;
    }
    if (suit < -1 || suit > 3) return NO_CARD;
    int start = -1;
    for (int s = 3; s >= suit && start < 0; --s)
        if (IsHeld(player, JackOf(s))) start = s;
    if (start < 0) return NO_CARD;
    int length = 0;
    while (start - length >= suit && IsHeld(player, JackOf(start - length))) ++length;
    return JackOf(start - Rand() % length);
}

int PickHighestTrumpRandomStep(const CPlayer& player, int n) {
    int trump = PickHighestInSuit(player, -1, true);
    if (n < 1) return trump;
    const int steps = Rand() % n;
    for (int k = 0; k < steps; ++k) trump = PickTrumpBelow(player, trump);
    return trump;
}

bool AreLowerJacksGone(const CPlayer& player, int card) {
    if (!IsJack(card)) return false;
    const int suit = GetCardSuit(card, true);
    if (suit == DIAMONDS) return true;
    if (!IsTrumpGame(g_Game.GameType)) return false;
    for (int s = suit + 1; s < 4; ++s)
        if (!IsCardGone(s, JACK, player.seat)) return false;
    return true;
}

bool HasJacksOut(const CPlayer& player) {
    int notGone = 0;
    for (int s = 0; s < 4; ++s)
        if (!IsCardGone(s, JACK, player.seat)) ++notGone;
    return notGone - player.handInfo.JackCount > 0;
}

namespace {

// The soloist's card lying in the current trick, -1 when there is none.
int SoloistTrickCard() {
    if (g_ComputerFrame.Game == nullptr || g_Game.Soloist < 0 || g_Game.Soloist > 2) return NO_CARD;
    const CTrick& trick = g_ComputerFrame.Game->Trick();
    if (g_Game.Soloist >= static_cast<int>(trick.present.size()) || !trick.present[g_Game.Soloist])
        return NO_CARD;
    return trick.cards[g_Game.Soloist];
}

}  // namespace

bool IsTopCard(const CPlayer& player, int card, int ex1, int ex2) {
    // Step 1: no card.
    if (card == NO_CARD) return false;
    const int suit = GetCardSuit(card, true);
    const int rank = GetCardRank(card);
    const bool jackIsTrump = IsJack(card) && IsTrumpGame(g_Game.GameType);
    // Step 2: the soloist's card in the trick against his own open hand.
    const CPlayer* openHand = player.partner;
    if (g_Game.OuvertAnnounced && openHand != nullptr && card == SoloistTrickCard()) {
        const int effective = IsTrumpCard(card) ? -1 : suit;
        const int high = PickHighestInSuit(*openHand, effective, true);
        if (high != card && high != NO_CARD && GetCardOrder(high) > GetCardOrder(card)) {
            if (IsTopCard(player, high, -1, -1)) return true;
            if (!jackIsTrump) {
                for (int i = 0; i < 7 && SuitRankList[i] != rank; ++i)
                    if (HeldCard(*openHand, suit, SuitRankList[i]) == NO_CARD &&
                        !IsCardGone(suit, SuitRankList[i], openHand->seat))
                        return false;
                if (IsSuitGame(g_Game.GameType) && suit == g_Game.GameType) {
                    for (int s = 0; s < 4; ++s)
                        if (HeldCard(*openHand, s, JACK) == NO_CARD && !IsCardGone(s, JACK, player.seat)) return false;
                    return true;
                }
            } else {
                for (int s = suit; s >= 0; --s)
                    if (HeldCard(*openHand, s, JACK) == NO_CARD && !IsCardGone(s, JACK, player.seat)) return false;
                return true;
            }
        }
    }
    // Step 3: a Jack of a trump game.
    if (jackIsTrump) {
        const int trumpsHeld = IsSuitGame(g_Game.GameType)
                                   ? player.handInfo.SuitCount[g_Game.GameType] + player.handInfo.JackCount
                                   : player.handInfo.JackCount;
        if (trumpsHeld >= g_Game.TrumpCount) return true;
        for (int s = suit - 1; s >= 0; --s) {
            const int jack = JackOf(s);
            if (IsCardGone(s, JACK, player.seat)) continue;
            if (IsHeld(player, jack) && IsExcluded(jack, ex1, ex2)) continue;
            return false;
        }
        return true;
    }
    // Step 4: a card of the trump suit: every Jack still in play must be one named as played.
    if (IsSuitGame(g_Game.GameType) && suit == g_Game.GameType && !IsNullGame()) {
        for (int s = 0; s < 4; ++s) {
            const int jack = JackOf(s);
            if (IsHeld(player, jack) && !IsExcluded(jack, ex1, ex2)) return false;
            if (!IsCardGone(s, JACK, player.seat) && !IsExcluded(jack, ex1, ex2)) return false;
        }
    }
    // Step 5: the highest card of the suit still out.
    const int column = IsTrumpCard(card) ? g_Game.GameType : suit;
    return GetCardOrder(card) >= GetCardOrder(HighestOutstanding(player, column));
}

namespace {

// Whether the highest held card of a suit (its ranks held, not gone: highSet) outranks every card
// of it out (neither held nor gone: outSet). The walk lists a suit from its highest card down, so
// the first card of both sets together is the highest of them.
bool OutranksWhatIsOut(const SuitRuns& runs, unsigned highSet, unsigned outSet) {
    if (runs.Count[highSet] == 0) return false;
    return ((highSet >> runs.Ranks[highSet | outSet][0]) & 1u) != 0;
}

// IsHighestHeldTop for the trumps of a suit game, Grand or Ramsch, no open hand asked.
bool IsHighestTrumpTop(const CPlayer& player, int type) {
    const HandInfo& hand = player.handInfo;
    const unsigned gone = GoneCards(player.seat);
    auto jackGone = [gone](int s) { return ((gone >> (SuitToBlock[s] * 8 + JACK)) & 1u) != 0; };
    // His highest trump is his highest Jack not gone: top when he holds every trump still counted,
    // or when every higher Jack is gone.
    for (int s = 0; s < 4 && hand.JackCount > 0; ++s) {
        if (jackGone(s) || hand.RankTable[s][JACK] < 0) continue;
        const int trumpsHeld = IsSuitGame(type) ? hand.SuitCount[type] + hand.JackCount : hand.JackCount;
        if (trumpsHeld >= g_Game.TrumpCount) return true;
        for (int higher = s - 1; higher >= 0; --higher)
            if (!jackGone(higher)) return false;
        return true;
    }
    // Otherwise a card of the trump suit, top only when every Jack is gone and none is his.
    if (!IsSuitGame(type)) return false;
    const unsigned suitGone = (gone >> (SuitToBlock[type] * 8)) & 0xFFu;
    const unsigned highSet = HeldRankSet(hand, type) & ~suitGone;
    if (PlainRuns.Count[highSet] == 0) return false;
    for (int s = 0; s < 4; ++s)
        if (hand.RankTable[s][JACK] >= 0 || !jackGone(s)) return false;
    return OutranksWhatIsOut(PlainRuns, highSet, ~(hand.HeldRanks(type) | suitGone) & 0xFFu);
}

}  // namespace

bool IsHighestHeldTop(const CPlayer& player, int suit) {
    const int type = g_Game.GameType;
    // Any suit against an open hand, and the trumps outside the trump games, take the whole question.
    const bool openHand = g_Game.OuvertAnnounced && player.partner != nullptr;
    if (suit == -1 && IsTrumpGame(type) && !openHand) return IsHighestTrumpTop(player, type);
    if (suit < 0 || suit > 3 || suit == type || openHand)
        return IsTopCard(player, PickHighestInSuit(player, suit, true), -1, -1);
    // A plain suit: its highest held card against its highest card out.
    const HandInfo& hand = player.handInfo;
    const unsigned gone = (GoneCards(player.seat) >> (SuitToBlock[suit] * 8)) & 0xFFu;
    return OutranksWhatIsOut(IsNullGame() ? NullRuns : PlainRuns, HeldRankSet(hand, suit) & ~gone,
                             ~(hand.HeldRanks(suit) | gone) & 0xFFu);
}

bool IsSuitSafe(const CPlayer& player, int card, int ex1, int ex2) {
    if (card == NO_CARD) return false;
    const int suit = GetCardSuit(card, true);
    if (IsJack(card) && IsTrumpGame(g_Game.GameType)) {
        if (suit == DIAMONDS) return true;
        for (int s = suit + 1; s < 4; ++s) {
            const int jack = JackOf(s);
            if (IsCardGone(s, JACK, player.seat)) continue;
            if (IsHeld(player, jack) && IsExcluded(jack, ex1, ex2)) continue;
            return false;
        }
        return true;
    }
    // No suit (a code that is no card): nothing lies below it.
    if (suit < 0 || suit > 3) return true;
    const int column = GetCardSuit(card, false);
    const int order = GetCardOrder(card);
    // The suit's cards not gone, from the lowest up, as one table row of the walk.
    const SuitRuns& runs = IsNullGame() ? NullRuns : PlainRuns;
    const unsigned notGone = ~(GoneCards(player.seat) >> (SuitToBlock[suit] * 8)) & 0xFFu;
    for (int i = runs.Count[notGone] - 1; i >= 0; --i) {
        const int lower = CardCodeOf(runs.Ranks[notGone][i], suit);
        if (GetCardOrder(lower) >= order) break;
        if (IsExcluded(lower, ex1, ex2)) continue;
        // A lower card is out: unsafe when an opponent may hold the column, the same question
        // for every lower card, so asked once.
        return !MayHoldSuit(player, NextSeat(player.seat), column) &&
               !MayHoldSuit(player, PreviousSeat(player.seat), column);
    }
    return true;
}

bool IsSuitGuarded(const CPlayer& player, int suit, int n, bool exact) {
    int first = NextSeat(player.seat);
    int second = PreviousSeat(player.seat);
    if (player.seat != g_Game.Soloist && g_Game.Soloist != NO_SEAT) first = second = g_Game.Soloist;
    int k = 0;
    // A defender asks about the soloist alone: one question, not the same one twice.
    if (MayHoldSuit(player, first, suit) || (second != first && MayHoldSuit(player, second, suit))) {
        // The cards of the suit not gone for him, his own included: the suit is one byte of the
        // gone-card mask (its Jack counts only in Null and Revolution); the trumps count Jacks.
        const unsigned gone = GoneCards(player.seat);
        if (suit >= 0 && suit <= 3) {
            const bool null = IsNullGame();
            unsigned suitGone = (gone >> (SuitToBlock[suit] * 8)) & 0xFFu;
            if (!null) suitGone &= ~(1u << JACK);
            k = (null ? 8 : 7) - CountCards(suitGone);
        } else {
            k = 4 - CountCards(gone & (0x01010101u << JACK));
        }
    }
    if (suit < 0 || suit > 3) return exact ? k == n : k >= n;
    const int own = PlainCount(player, suit);
    return exact ? k - own == n : k >= n + own;
}

bool AllSuitsTopOrGuarded(const CPlayer& player) {
    for (int s = 0; s < 4; ++s)
        if (PlainCount(player, s) == 0) return false;
    for (int s = 0; s < 4; ++s)
        if (!IsHighestHeldTop(player, s) && IsSuitGuarded(player, s, 1, false)) return false;
    return true;
}

bool CountTopSuits(const CPlayer& player, int n) {
    int tops = 0;
    for (int s = 0; s < 4; ++s) {
        if (PlainCount(player, s) == 0) continue;
        if (IsHighestHeldTop(player, s)) ++tops;
    }
    return tops >= n;
}

bool ChooseSuitSoloistLeadHelper(const CPlayer& player) {
    for (int s = 0; s < 4; ++s) {
        if (s == g_Game.GameType || PlainCount(player, s) == 0) continue;
        const int card = PickLowCardOfSuit(player, s);
        if (card == NO_CARD || GetCardRank(card) != TEN || IsTopCard(player, card, -1, -1)) continue;
        const int below = NextLowerInSuit(player, card, false);
        if (below == NO_CARD || GetCardOrder(below) < 4) return true;
    }
    return false;
}

bool ChooseTrumpGameHelper(const CPlayer& player, int suit) {
    if (suit < 0 || suit > 3) return false;
    int heldOrders[7];
    int outOrders[7];
    int h = 0, o = 0;
    for (int i = 0; i < 7; ++i) {
        const int card = CardCodeOf(SuitRankList[i], suit);
        if (IsHeld(player, card)) heldOrders[h++] = GetCardOrder(card);
        else if (!IsGoneFor(player, card)) outOrders[o++] = GetCardOrder(card);
    }
    const int k = h < o ? h : o;
    if (k == 0) return false;
    return heldOrders[0] > outOrders[k - 1];
}

int GetSuitWord(const CPlayer& player, int suit) {
    if (suit == -1) {
        for (int s = 0; s < 4; ++s)
            if (player.FollowSuitMarks[s] != 0) return player.FollowSuitMarks[s];
        return 0;
    }
    if (suit < 0 || suit > 3) return 0;
    return player.FollowSuitMarks[suit];
}

int GetCountInSuit2(const CPlayer& player, int suit) {
    if (suit < 0 || suit > 3) return 0;
    return IsNullGame() ? player.handInfo.PlayedSuitCountWithJack[suit] : player.handInfo.PlayedSuitCount[suit];
}
