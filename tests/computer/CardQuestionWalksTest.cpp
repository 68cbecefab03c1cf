// The card questions that count or test a suit through the gone-card mask give the answers of the
// card-by-card walks they replace. The walks are kept here as they stood, and both are asked in
// every state that self-played games pass through: every game type, every seat, every card of the
// play, with the lay-away's unseen skat and without.

#include "ComputerTestSupport.h"
#include "SelfPlayHarness.h"

#include "computer/play/CardQueries.h"
#include "model/GameTypeLookups.h"
#include "model/Skat.h"

#include <cstdint>
#include <functional>

namespace {

// IsSuitGuarded as it walked the suit card by card.
bool WalkedIsSuitGuarded(const CPlayer& player, int suit, int n, bool exact) {
    int first = NextSeat(player.seat);
    int second = PreviousSeat(player.seat);
    if (player.seat != g_Game.Soloist && g_Game.Soloist != NO_SEAT) first = second = g_Game.Soloist;
    int k = 0;
    if (MayHoldSuit(player, first, suit) || (second != first && MayHoldSuit(player, second, suit))) {
        if (suit >= 0 && suit <= 3) {
            const int* ranks = IsNullGame() ? NullRankList : SuitRankList;
            const int length = IsNullGame() ? 8 : 7;
            const unsigned gone = GoneCards(player.seat);
            for (int i = 0; i < length; ++i) {
                const int row = GetCardRow(CardCodeOf(ranks[i], suit));
                if (!(row >= 0 && ((gone >> row) & 1u) != 0)) ++k;
            }
        } else {
            for (int s = 0; s < 4; ++s)
                if (!IsCardGone(s, JACK, player.seat)) ++k;
        }
    }
    if (suit < 0 || suit > 3) return exact ? k == n : k >= n;
    const int own = PlainCount(player, suit);
    return exact ? k - own == n : k >= n + own;
}

// CollectSuit as it walked the suit column card by card (the Jacks first in the trump column).
int WalkedCollectSuit(const CPlayer& player, int suit, bool held, int* list) {
    if (suit < 0 || suit > 8 || suit == GAME_NULL || suit == GAME_REVOLUTION) return 0;
    const unsigned gone = GoneCards(player.seat);
    int found = 0;
    auto walk = [&](int rank, int cardSuit) {
        const bool holds = player.handInfo.Holds(cardSuit, rank);
        if (held ? holds : (!holds && !((gone >> (SuitToBlock[cardSuit] * 8 + rank)) & 1u)))
            list[found++] = CardCodeOf(rank, cardSuit);
    };
    if (suit == g_Game.GameType)
        for (int jackSuit = 0; jackSuit < 4; ++jackSuit) walk(JACK, jackSuit);
    if (suit >= 6) return found;
    if (IsNullGame())
        for (int rank : NullRankList) walk(rank, suit);
    else
        for (int i = 1; i < 8; ++i) walk(TrumpRankList[i], suit);
    return found;
}

// PickHighestInSuit as it walked the cards of the suit (the four Jacks first for the trumps): gone
// cards skipped, held ones drawn by the tie counter, a card out ending the walk after a candidate.
int WalkedPickHighest(const CPlayer& player, int suit, bool first) {
    auto walk = [&](const int* cards, int n) {
        int kept = NO_CARD;
        for (int i = 0; i < n; ++i) {
            if (IsGoneFor(player, cards[i])) continue;
            if (IsHeld(player, cards[i])) {
                if (first) return cards[i];
                if (kept == NO_CARD) TieFirst(kept, cards[i]);
                else TieNext(kept, cards[i]);
            } else if (kept != NO_CARD) {
                break;
            }
        }
        return kept;
    };
    auto suitWalk = [&](int plain) {
        const int* ranks = IsNullGame() ? NullRankList : SuitRankList;
        const int n = IsNullGame() ? 8 : 7;
        int cards[8];
        for (int i = 0; i < n; ++i) cards[i] = CardCodeOf(ranks[i], plain);
        return walk(cards, n);
    };
    if (suit < -1 || suit > 3) return NO_CARD;
    if (suit >= 0) return suitWalk(suit);
    if (IsNullGame()) return NO_CARD;
    if (player.handInfo.JackCount > 0) {
        const int jacks[4] = {JackOf(0), JackOf(1), JackOf(2), JackOf(3)};
        const int jack = walk(jacks, 4);
        if (jack != NO_CARD) return jack;
    }
    return IsSuitGame(g_Game.GameType) ? suitWalk(g_Game.GameType) : NO_CARD;
}

// PickLowestInSuit of a suit 0..3 as it walked the suit's cards from the lowest up: gone cards
// skipped, held ones drawn by the coin, a card out ending the walk after a candidate.
int WalkedPickLowest(const CPlayer& player, int suit, bool first) {
    const int* ranks = IsNullGame() ? NullRankList : SuitRankList;
    const int n = IsNullGame() ? 8 : 7;
    int kept = NO_CARD;
    for (int i = n - 1; i >= 0; --i) {
        const int card = CardCodeOf(ranks[i], suit);
        if (IsGoneFor(player, card)) continue;
        if (IsHeld(player, card)) {
            if (first) return card;
            if (kept == NO_CARD) kept = card;
            else if (CoinTails()) kept = card;
        } else if (kept != NO_CARD) {
            break;
        }
    }
    return kept;
}

// IsSuitSafe of a card below the Jacks as it asked both opponents at every lower card still out.
bool WalkedIsSuitSafe(const CPlayer& player, int card) {
    const int suit = GetCardSuit(card, true);
    const int column = GetCardSuit(card, false);
    const int* ranks = IsNullGame() ? NullRankList : SuitRankList;
    const int n = IsNullGame() ? 8 : 7;
    for (int i = n - 1; i >= 0; --i) {
        const int lower = CardCodeOf(ranks[i], suit);
        if (GetCardOrder(lower) >= GetCardOrder(card)) break;
        if (IsGoneFor(player, lower)) continue;
        if (MayHoldSuit(player, NextSeat(player.seat), column) ||
            MayHoldSuit(player, PreviousSeat(player.seat), column))
            return false;
    }
    return true;
}

// CountOutstanding as it counted the suit's cards not gone, card by card.
int WalkedCountOutstanding(const CPlayer& player, int suit) {
    if (suit < 0 || suit > 3) return 0;
    const int asking = g_Game.GameType == GAME_RAMSCH && g_Game.FlowState == STATE_ASK ? -1 : player.seat;
    const int* ranks = IsNullGame() ? NullRankList : SuitRankList;
    const int n = IsNullGame() ? 8 : 7;
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (!IsCardGone(suit, ranks[i], asking)) ++count;
    return count;
}

class CardQuestionWalksTest : public ComputerTest {
protected:
    void TearDown() override { g_ComputerFrame.Reset(); }

    // Calls ask for every seat after the deal and after every card of seeded games of each type
    // (and of declared ones), once as the play stands and once while the lay-away is busy.
    static void EveryState(const std::function<void(const CPlayer&)>& ask) {
        const int types[] = {-2,        GAME_CLUBS,      GAME_SPADES, GAME_HEARTS, GAME_DIAMONDS,
                             GAME_NULL, GAME_REVOLUTION, GAME_GRAND,  GAME_RAMSCH};
        for (int type : types) {
            for (std::uint32_t seed = 1; seed <= 12; ++seed) {
                SelfPlayOptions options;
                options.seed = 100 * seed + static_cast<std::uint32_t>(type + 2);
                options.gameType = type;
                options.ouvert = seed % 3 == 0;
                options.hand = seed % 2;
                options.variantMode = seed % 4 == 1;
                SelfPlayGame game;
                ASSERT_TRUE(game.Start(options)) << "type " << type << " seed " << options.seed;
                do {
                    for (int busy = 0; busy <= 1; ++busy) {
                        const int kept = g_Knowledge.DiscardBusy;
                        g_Knowledge.DiscardBusy = busy;
                        for (int seat = 0; seat < 3; ++seat) ask(*game.Game().Player(seat));
                        g_Knowledge.DiscardBusy = kept;
                    }
                } while (game.PlayCard());
                ASSERT_TRUE(game.Result().ok)
                    << "type " << type << " seed " << options.seed << ": " << game.Result().fault;
            }
        }
    }
};

TEST_F(CardQuestionWalksTest, IsSuitGuardedCountsTheSuitAsItsWalkDid) {
    long asked = 0, guarded = 0;
    EveryState([&](const CPlayer& player) {
        for (int suit = -1; suit <= 9; ++suit)
            for (int n = 0; n <= 4; ++n)
                for (bool exact : {false, true}) {
                    const bool expected = WalkedIsSuitGuarded(player, suit, n, exact);
                    ASSERT_EQ(IsSuitGuarded(player, suit, n, exact), expected)
                        << "type " << g_Game.GameType << " seat " << player.seat << " suit " << suit << " n " << n
                        << " exact " << exact;
                    ++asked;
                    guarded += expected;
                }
    });
    // Both answers occur often: the states are a spread, not one side of the question.
    EXPECT_GT(guarded, asked / 20);
    EXPECT_LT(guarded, asked - asked / 20);
}

TEST_F(CardQuestionWalksTest, TheSuitColumnListsAsItsWalkDid) {
    long listed = 0;
    EveryState([&](const CPlayer& player) {
        for (int suit = -1; suit <= 9; ++suit) {
            for (bool held : {false, true}) {
                int expected[11] = {}, actual[11] = {};
                const int n = WalkedCollectSuit(player, suit, held, expected);
                ASSERT_EQ(CollectSuit(player, suit, held, actual), n)
                    << "type " << g_Game.GameType << " seat " << player.seat << " suit " << suit << " held " << held;
                ASSERT_EQ(CollectSuit(player, suit, held, nullptr), n);
                for (int i = 0; i < n; ++i) ASSERT_EQ(actual[i], expected[i]) << "suit " << suit << " place " << i;
                if (!held) {
                    ASSERT_EQ(HighestOutstanding(player, suit), n > 0 ? expected[0] : NO_CARD)
                        << "type " << g_Game.GameType << " seat " << player.seat << " suit " << suit;
                }
                listed += n;
            }
        }
    });
    EXPECT_GT(listed, 0);
}

// A pick of a suit's highest or lowest card takes the card the card walk took, drawing the same
// random numbers among equal candidates and leaving the same tie counter.
struct PickCase {
    const char* name;
    int firstSuit, lastSuit;
    int (*walked)(const CPlayer&, int, bool);
    int (*picked)(const CPlayer&, int, bool);
};

class CardPickWalksTest : public CardQuestionWalksTest, public testing::WithParamInterface<PickCase> {};

TEST_P(CardPickWalksTest, PicksAsItsWalkDid) {
    const PickCase& c = GetParam();
    long picked = 0, drawn = 0;
    EveryState([&](const CPlayer& player) {
        for (int suit = c.firstSuit; suit <= c.lastSuit; ++suit)
            for (bool first : {true, false}) {
                const platform::RandomSource kept = platform::Random();
                const int expected = c.walked(player, suit, first);
                const std::uint64_t draws = platform::Random().DrawCount() - kept.DrawCount();
                const int counter = g_Computer.RandomTieCounter;
                platform::Random() = kept;
                ASSERT_EQ(c.picked(player, suit, first), expected)
                    << "type " << g_Game.GameType << " seat " << player.seat << " suit " << suit << " first " << first;
                ASSERT_EQ(platform::Random().DrawCount() - kept.DrawCount(), draws) << "suit " << suit;
                ASSERT_EQ(g_Computer.RandomTieCounter, counter) << "suit " << suit;
                platform::Random() = kept;
                picked += expected != NO_CARD;
                drawn += draws > 0;
            }
    });
    // Cards are found, and some picks draw among equal candidates.
    EXPECT_GT(picked, 0);
    EXPECT_GT(drawn, 0);
}

INSTANTIATE_TEST_SUITE_P(Picks, CardPickWalksTest,
                         testing::Values(PickCase{"Highest", -2, 4, WalkedPickHighest, PickHighestInSuit},
                                         PickCase{"Lowest", 0, 3, WalkedPickLowest, PickLowestInSuit}),
                         [](const testing::TestParamInfo<PickCase>& info) { return std::string(info.param.name); });

// A card's suit is safe as the walk that asked at every lower card still out found it, for every
// card of the plain suits held.
TEST_F(CardQuestionWalksTest, ASuitIsSafeAsItsWalkFoundIt) {
    long asked = 0, safe = 0;
    EveryState([&](const CPlayer& player) {
        for (int suit = 0; suit <= 3; ++suit)
            for (int rank = 0; rank < 8; ++rank) {
                const int card = CardCodeOf(rank, suit);
                if (!IsHeld(player, card) || (rank == JACK && IsTrumpGame(g_Game.GameType))) continue;
                const bool expected = WalkedIsSuitSafe(player, card);
                ASSERT_EQ(IsSuitSafe(player, card, -1, -1), expected)
                    << "type " << g_Game.GameType << " seat " << player.seat << " card " << card;
                ++asked;
                safe += expected;
            }
    });
    EXPECT_GT(safe, asked / 20);
    EXPECT_LT(safe, asked - asked / 20);
}

// The top-card question of a suit's highest card answers as IsTopCard of that card, the open
// hands and the trumps included.
TEST_F(CardQuestionWalksTest, TheHighestHeldIsTopAsIsTopCardSaysOfIt) {
    long asked = 0, tops = 0;
    EveryState([&](const CPlayer& player) {
        for (int suit = -1; suit <= 3; ++suit) {
            const bool expected = IsTopCard(player, PickHighestInSuit(player, suit, true), -1, -1);
            ASSERT_EQ(IsHighestHeldTop(player, suit), expected)
                << "type " << g_Game.GameType << " seat " << player.seat << " suit " << suit;
            ++asked;
            tops += expected;
        }
    });
    EXPECT_GT(tops, asked / 20);
    EXPECT_LT(tops, asked - asked / 20);
}

// The cards of a suit still out are counted as the walk over its cards counted them.
TEST_F(CardQuestionWalksTest, TheOutstandingCardsAreCountedAsTheirWalkDid) {
    long counted = 0;
    EveryState([&](const CPlayer& player) {
        for (int suit = -1; suit <= 4; ++suit) {
            const int expected = WalkedCountOutstanding(player, suit);
            ASSERT_EQ(CountOutstanding(player, suit), expected)
                << "type " << g_Game.GameType << " seat " << player.seat << " suit " << suit;
            counted += expected;
        }
    });
    EXPECT_GT(counted, 0);
}

// The suits a seat may hold, asked for all four at once, are the suits MayHoldSuit answers one by
// one: every seat (and none), with the open hands and the soloist's card in the last trick.
TEST_F(CardQuestionWalksTest, TheSuitsASeatMayHoldAreThoseMayHoldSuitAnswers) {
    long asked = 0, held = 0;
    EveryState([&](const CPlayer& player) {
        for (int seat = -1; seat <= 3; ++seat) {
            unsigned expected = 0;
            for (int suit = 0; suit < 4; ++suit)
                if (MayHoldSuit(player, seat, suit)) expected |= 1u << suit;
            ASSERT_EQ(MayHoldSuits(player, seat), expected)
                << "type " << g_Game.GameType << " seat " << player.seat << " asked " << seat;
            asked += 4;
            held += CountCards(expected);
        }
    });
    EXPECT_GT(held, asked / 20);
    EXPECT_LT(held, asked - asked / 20);
}

// The held ranks of a suit read at once are the ranks the rank table holds one by one.
TEST_F(CardQuestionWalksTest, TheHeldRanksOfASuitAreItsRankTableRow) {
    HandInfo info;
    info.Clear();
    for (unsigned set : {0x00u, 0xFFu, 0x01u, 0x80u, 0x5Au, 0xA5u, 0x21u, 0x7Eu})
        for (int suit = 0; suit < 4; ++suit) {
            for (int rank = 0; rank < 8; ++rank)
                info.RankTable[suit][rank] = (set >> rank) & 1u ? (rank + suit) % 12 : -1;
            EXPECT_EQ(info.HeldRanks(suit), set) << "suit " << suit;
            for (int rank = 0; rank < 8; ++rank)
                EXPECT_EQ(((info.HeldRanks(suit) >> rank) & 1u) != 0, info.Holds(suit, rank));
        }
}

}  // namespace
