#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TavloFixture.h"
#include "tavlo/Table.h"

namespace tavlo_test {
namespace {

class CardDeckTest : public TavloTest {
protected:
    void SetUp() override {
        TavloTest::SetUp();
        table = MakeTable(window);
        WC_NewCardDeck(table);
        // A hand of five overlapping cards, 20 pixels apart: each card covers the one dealt before.
        DealRow(table, hand, 100, 500, 20);
    }
    // A second table whose own card 11 lies at x 600; the first table's stays at x 100.
    HWND SecondTableWithCard11(TableWindow& otherWindow) {
        const HWND other = MakeTable(otherWindow);
        WC_NewCardDeck(other);
        WC_DealCard(other, 11, 600, 10);
        EXPECT_EQ(WC_GetCardX(table, 11), 100);
        EXPECT_EQ(WC_GetCardX(other, 11), 600);
        return other;
    }
    TableWindow window;
    HWND table = nullptr;
    const std::vector<int> hand{11, 1, 10, 13, 12};  // x 100, 120, 140, 160, 180; 71 x 96
};

TEST_F(CardDeckTest, HitTestFindsTheTopmostCardOfAnOverlappingHand) {
    struct Case {
        int x, y, card;
    };
    const Case cases[] = {
        {100, 500, 11},   // left edge of the first card, only it lies there
        {119, 595, 11},   // last pixel row and column before the second card starts
        {120, 500, 1},    // the second card covers the first from here
        {175, 550, 13},   // cards 10 and 13 overlap; 13 was dealt later
        {250, 595, 12},   // right part of the last card, bottom row
        {250, 596, WC_NO_CARD_HERE},  // just below
        {251, 550, WC_NO_CARD_HERE},  // just right of the last card (180 + 71)
        {99, 550, WC_NO_CARD_HERE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WC_GetCardDealt(table, c.x, c.y, 0, 1), c.card) << c.x << "," << c.y;
    }
}

TEST_F(CardDeckTest, StackingFollowsDealingAndCanBeRestored) {
    EXPECT_EQ(WC_GetSuccCardDealt(table, 11, 0, 0), 1);
    EXPECT_EQ(WC_GetSuccCardDealt(table, 12, 0, 0), 0);  // topmost

    // Dealing a card again puts it on top; noting its successor first lets the caller restore it.
    const int successor = WC_GetSuccCardDealt(table, 10, 0, 0);
    WC_DealCard(table, 10, 140, 491);
    EXPECT_EQ(WC_GetCardDealt(table, 175, 550, 0, 1), 10);
    EXPECT_EQ(WC_GetSuccCardDealt(table, 12, 0, 0), 10);
    WC_OrderCard(table, 10, successor);
    EXPECT_EQ(WC_GetSuccCardDealt(table, 1, 0, 0), 10);
    EXPECT_EQ(WC_GetSuccCardDealt(table, 10, 0, 0), 13);
    EXPECT_EQ(WC_GetCardDealt(table, 175, 550, 0, 1), 13);

    // Ordering below a card that is not dealt, or below 0, puts the card on top.
    WC_OrderCard(table, 11, 40);
    EXPECT_EQ(WC_GetCardDealt(table, 110, 550, 0, 1), 11);
    EXPECT_EQ(WC_GetSuccCardDealt(table, 12, 0, 0), 11);
    WC_OrderCard(table, 1, 0);
    EXPECT_EQ(WC_GetSuccCardDealt(table, 11, 0, 0), 1);
    EXPECT_EQ(WC_OrderCard(table, 40, 1), 0);  // not dealt: nothing to order
}

// The stacking is kept as links both ways: read upwards it is the drawing order, read downwards the
// hit test's. Each case changes the stacking of a tight hand whose cards all lie over one point,
// then reads it both ways: upwards from the deck, downwards by taking off the card hit there until
// none is left.
TEST_F(CardDeckTest, StackingReadsTheSameUpwardsAndDownwardsAfterEveryChange) {
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<int> stacking;  // bottom first
    };
    const Case cases[] = {
        {"nothing changed", [] {}, {11, 1, 10, 13, 12}},
        {"bottom card cancelled", [&] { WC_CancelCard(table, 11); }, {1, 10, 13, 12}},
        {"top card removed", [&] { RemoveCard(table, 12); }, {11, 1, 10, 13}},
        {"middle card cancelled", [&] { WC_CancelCard(table, 10); }, {11, 1, 13, 12}},
        {"top card dealt again elsewhere", [&] { WC_DealCard(table, 12, 101, 500); }, {11, 1, 10, 13, 12}},
        {"bottom card dealt again", [&] { WC_DealCard(table, 11, 100, 500); }, {1, 10, 13, 12, 11}},
        {"top card ordered below the bottom card", [&] { WC_OrderCard(table, 12, 11); }, {12, 11, 1, 10, 13}},
        {"bottom card ordered below the top card", [&] { WC_OrderCard(table, 11, 12); }, {1, 10, 13, 11, 12}},
        {"card ordered below its own successor", [&] { WC_OrderCard(table, 10, 13); }, {11, 1, 10, 13, 12}},
        {"card ordered below itself", [&] { WC_OrderCard(table, 13, 13); }, {11, 1, 10, 13, 12}},
        {"bottom card slid in place", [&] { WC_Slide(table, 11, 100, 500, 0, 3); }, {1, 10, 13, 12, 11}},
        {"every card taken and one dealt", [&] {
             for (int card : hand) WC_CancelCard(table, card);
             WC_DealCard(table, 13, 120, 500);
         }, {13}},
    };
    for (const Case& c : cases) {
        WC_DeleteCardDeck(table);
        WC_NewCardDeck(table);
        DealRow(table, hand, 100, 500, 5);  // x 100 to 120: all cover (130, 550)
        c.change();
        std::vector<int> upwards;
        for (const tavlo::CardDeck::Dealt& dealt : tavlo::FindTable(table)->cards->deck.Stacking())
            upwards.push_back(dealt.card);
        EXPECT_EQ(upwards, c.stacking) << c.name;
        std::vector<int> downwards;
        for (int card = WC_GetCardDealt(table, 130, 550, 0, 1); card != WC_NO_CARD_HERE && downwards.size() <= hand.size();
             card = WC_GetCardDealt(table, 130, 550, 0, 1)) {
            downwards.push_back(card);
            WC_CancelCard(table, card);
        }
        std::reverse(downwards.begin(), downwards.end());
        EXPECT_EQ(downwards, c.stacking) << c.name;
    }
    // The top card dealt again keeps its place in the stacking and takes its new position.
    WC_DeleteCardDeck(table);
    WC_NewCardDeck(table);
    DealRow(table, hand, 100, 500, 5);
    WC_DealCard(table, 12, 101, 480);
    EXPECT_EQ(WC_GetCardX(table, 12), 101);
    EXPECT_EQ(WC_GetCardY(table, 12), 480);
    EXPECT_EQ(WC_GetSuccCardDealt(table, 13, 0, 0), 12);
}

TEST_F(CardDeckTest, PositionsAndSizeFollowDealingAndZoom) {
    EXPECT_EQ(WC_GetCardX(table, 13), 160);
    EXPECT_EQ(WC_GetCardY(table, 13), 500);
    EXPECT_EQ(WC_GetCardWidth(table, 13), 71);
    EXPECT_EQ(WC_GetCardHeight(table, 13), 96);
    WC_SetZoom(table, 150);
    EXPECT_EQ(WC_GetCardWidth(table, 13), 106);
    EXPECT_EQ(WC_GetCardHeight(table, 13), 144);
    // The zoomed card reaches further: 180 + 106 - 1.
    EXPECT_EQ(WC_GetCardDealt(table, 285, 643, 0, 1), 12);
    EXPECT_EQ(WC_SetZoom(table, 0), 0);
    EXPECT_EQ(WC_GetCardWidth(table, 13), 106);

    // A face design with cards of another size changes the size too.
    sizes.SetCardSize(2, {80, 120});
    WC_SetZoom(table, 100);
    WC_SetCardFace(table, 3);
    EXPECT_EQ(WC_GetCardWidth(table, 1), 80);
    EXPECT_EQ(WC_GetCardHeight(table, 1), 120);
}

TEST_F(CardDeckTest, DesignNumbersArriveAsDesignPlusOne) {
    struct Case {
        int back, accepted;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{32, 1}, Case{33, 0}}) {
        EXPECT_EQ(WC_SetCardBack(table, 0, c.back), c.accepted) << c.back;
    }
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{10, 1}, Case{11, 0}}) {
        EXPECT_EQ(WC_SetCardFace(table, c.back), c.accepted) << c.back;
    }
    // Back 5 is design 4: the placeholder of a face-down card names it as "#5".
    WC_SetCardBack(table, 0, 5);
    WC_ExposeCard(table, 12, 0);
    platform::RecordingDC dc(platform::Size{400, 400});
    WC_DrawCard(table, 12, 10, 10, &dc);
    const auto texts = dc.RecordsOfKind(platform::DrawKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "#5");
}

TEST_F(CardDeckTest, RemoveErasesTheCardsAreaWhileCancelLeavesTheWindowAlone) {
    ValidateRect(table, nullptr);
    EXPECT_EQ(WC_CancelCard(table, 12), 1);
    platform::Rect update;
    EXPECT_FALSE(GetUpdateRect(table, &update));
    EXPECT_EQ(WC_IsCardDealt(table, 12), 0);
    EXPECT_EQ(WC_GetCardDealt(table, 250, 550, 0, 1), WC_NO_CARD_HERE);

    EXPECT_EQ(RemoveCard(table, 13), 1);
    ASSERT_TRUE(GetUpdateRect(table, &update));
    EXPECT_EQ(update, (platform::Rect{160, 500, 231, 596}));
    EXPECT_EQ(WC_IsCardDealt(table, 13), 0);
    EXPECT_EQ(RemoveCard(table, 13), 0);
    EXPECT_EQ(WC_CancelCard(table, 13), 0);

    // Neither forgets that the card was face up: dealt again, it shows its face.
    WC_DealCard(table, 13, 300, 100);
    platform::RecordingDC dc(platform::Size{400, 400});
    WC_DrawCard(table, 13, 0, 0, &dc);
    EXPECT_EQ(dc.RecordsOfKind(platform::DrawKind::Text).at(0).text, "13");
}

// Cards taken off together hand the paint the rectangle their one-by-one removal would: each area
// clipped to the window first, so a card lying off the window widens nothing.
TEST_F(CardDeckTest, CardsRemovedTogetherEraseWhatRemovingThemOneByOneErases) {
    struct Case {
        const char* name;
        std::vector<int> cards;
        int removed;
        platform::Rect update;  // empty: nothing to paint
    };
    const Case cases[] = {
        {"two of the hand", {11, 12}, 2, {100, 500, 251, 596}},
        {"one on the window and one half off it", {40, 1}, 2, {120, 500, 1280, 960}},
        {"one on the window and one wholly off it", {41, 10}, 2, {140, 500, 211, 596}},
        {"only the one wholly off it", {41}, 1, {}},
        {"none of them dealt", {2, 3, 0, 99}, 0, {}},
    };
    for (const Case& c : cases) {
        for (const bool together : {true, false}) {
            WC_DeleteCardDeck(table);
            WC_NewCardDeck(table);
            DealRow(table, hand, 100, 500, 20);
            WC_DealCard(table, 40, 1250, 940);   // its corner shows in the window's corner
            WC_DealCard(table, 41, 2000, -300);  // far off the window
            ValidateRect(table, nullptr);
            int removed = 0;
            if (together) {
                removed = WC_RemoveCards(table, c.cards.data(), static_cast<int>(c.cards.size()));
            } else {
                for (int card : c.cards) removed += RemoveCard(table, card);
            }
            const char* way = together ? " together" : " one by one";
            EXPECT_EQ(removed, c.removed) << c.name << way;
            platform::Rect update;
            EXPECT_EQ(GetUpdateRect(table, &update), !c.update.IsEmpty()) << c.name << way;
            EXPECT_EQ(update, c.update) << c.name << way;
            for (int card : c.cards) EXPECT_EQ(WC_IsCardDealt(table, card), 0) << c.name << way << " card " << card;
        }
    }
}

TEST_F(CardDeckTest, CallsOnAWindowWithoutADeckOrWithNoCardDoNothing) {
    TableWindow other;
    const HWND bare = MakeTable(other);
    EXPECT_EQ(WC_DealCard(bare, 1, 0, 0), 0);
    EXPECT_EQ(WC_GetCardDealt(bare, 0, 0, 0, 1), 0);
    EXPECT_EQ(WC_GetCardWidth(bare, 1), 0);
    EXPECT_EQ(WC_DealCard(table, 0, 0, 0), 0);
    EXPECT_EQ(WC_DealCard(table, 53, 0, 0), 0);
    EXPECT_EQ(WC_DealCard(table, -1, 0, 0), 0);
    EXPECT_EQ(WC_GetCardX(table, 40), 0);

    WC_DeleteCardDeck(table);
    EXPECT_EQ(WC_IsCardDealt(table, 11), 0);
    EXPECT_EQ(WC_GetCardDealt(table, 110, 550, 0, 1), 0);
}

TEST_F(CardDeckTest, TwoWindowsKeepTheirOwnDecks) {
    TableWindow otherWindow;
    const HWND other = SecondTableWithCard11(otherWindow);
    RemoveCard(other, 11);
    EXPECT_EQ(WC_IsCardDealt(table, 11), 1);
    EXPECT_EQ(WC_GetCardDealt(other, 120, 550, 0, 1), WC_NO_CARD_HERE);
}

// Calls alternate between windows, and a window whose deck goes loses its table: what it is asked
// next answers from the deck made after, never from the one before.
TEST_F(CardDeckTest, ADeckDeletedAndMadeAgainAnswersAsTheNewOne) {
    TableWindow otherWindow;
    const HWND other = SecondTableWithCard11(otherWindow);

    WC_DeleteCardDeck(table);
    EXPECT_EQ(WC_HasCardDeck(table), 0);
    EXPECT_EQ(WC_GetCardX(table, 11), 0);
    EXPECT_EQ(WC_GetCardX(other, 11), 600);

    WC_NewCardDeck(table);
    EXPECT_EQ(WC_IsCardDealt(table, 11), 0);
    WC_DealCard(table, 11, 300, 40);
    EXPECT_EQ(WC_GetCardX(table, 11), 300);
    EXPECT_EQ(WC_GetCardX(other, 11), 600);
}

// A row dealt together ends as its cards dealt one by one: where they lie, their faces, the
// stacking, what is drawn and what is handed to the window's paint. The row holds a card moved,
// one dealt again at its own place, one not dealt before and a code that is no card.
TEST_F(CardDeckTest, ARowDealtTogetherEndsAsItsCardsDealtOneByOne) {
    struct Outcome {
        std::vector<int> stacking;
        std::vector<int> xs;
        std::vector<int> faces;
        std::string drawn;
        platform::Rect update;
    };
    const std::vector<WC_CardPlace> row{{13, 300, 100}, {1, 120, 500}, {40, 320, 100}, {0, 5, 5}, {10, 340, 100}};
    auto play = [&](bool together, bool takeOffFirst) {
        TableWindow rowWindow;
        const HWND rowTable = MakeTable(rowWindow);
        WC_NewCardDeck(rowTable);
        DealRow(rowTable, hand, 100, 500, 20);
        WC_ExposeCard(rowTable, 13, 0);
        WC_ExposeCard(rowTable, 40, 0);
        ValidateRect(rowTable, nullptr);
        Surface(rowTable).ClearRecords();
        if (together) {
            EXPECT_EQ(WC_DealCards(rowTable, row.data(), static_cast<int>(row.size()), 1, takeOffFirst), 4);
        } else {
            for (const WC_CardPlace& place : row) {
                WC_ExposeCard(rowTable, place.card, 1);
                if (takeOffFirst && WC_IsCardDealt(rowTable, place.card)) WC_CancelCard(rowTable, place.card);
                WC_DealCard(rowTable, place.card, place.x, place.y);
            }
        }
        Outcome outcome;
        for (const tavlo::CardDeck::Dealt& dealt : tavlo::FindTable(rowTable)->cards->deck.Stacking())
            outcome.stacking.push_back(dealt.card);
        for (int card : {11, 1, 10, 13, 12, 40}) {
            outcome.xs.push_back(WC_GetCardX(rowTable, card));
            outcome.faces.push_back(tavlo::FindTable(rowTable)->cards->deck.IsFaceUp(card));
        }
        outcome.drawn = Surface(rowTable).Dump();
        GetUpdateRect(rowTable, &outcome.update);
        DestroyWindow(rowTable);
        return outcome;
    };
    for (const bool takeOffFirst : {false, true}) {
        const Outcome oneByOne = play(false, takeOffFirst);
        const Outcome together = play(true, takeOffFirst);
        EXPECT_EQ(together.stacking, (std::vector<int>{11, 12, 13, 1, 40, 10})) << takeOffFirst;
        EXPECT_EQ(together.stacking, oneByOne.stacking) << takeOffFirst;
        EXPECT_EQ(together.xs, oneByOne.xs) << takeOffFirst;
        EXPECT_EQ(together.faces, (std::vector<int>{1, 1, 1, 1, 1, 1})) << takeOffFirst;
        EXPECT_FALSE(together.drawn.empty()) << takeOffFirst;
        EXPECT_EQ(together.drawn, oneByOne.drawn) << takeOffFirst;
        EXPECT_EQ(together.update, oneByOne.update) << takeOffFirst;
    }
}

}  // namespace
}  // namespace tavlo_test
