// The game line of the format KGL1 (KGL1.md beside this file): the self-play tool writes a played
// game's record as one line and reads its cards and game names back when it scores lines.
#include "GameLine.h"

#include "model/CardCodes.h"
#include "model/GameTypeLookups.h"
#include "model/NumberText.h"

#include <algorithm>
#include <array>

namespace {

// Suits and ranks in the line's order.
constexpr char kSuitLetters[4] = {'C', 'S', 'H', 'D'};
constexpr char kRankLetters[8] = {'A', 'T', 'K', 'Q', 'J', '9', '8', '7'};
constexpr int kRankOrder[8] = {ACE, TEN, KING, QUEEN, JACK, NINE, EIGHT, SEVEN};

int RankPosition(int rank) {
    for (int i = 0; i < 8; ++i)
        if (kRankOrder[i] == rank) return i;
    return 8;
}

// Sort key: suit first, then rank, each in the line's order.
int LineOrder(int card) { return GetCardSuit(card, true) * 8 + RankPosition(GetCardRank(card)); }

void AppendCard(std::string& line, int card) {
    if (!IsCardCode(card)) {
        line += '-';
        return;
    }
    line += kSuitLetters[GetCardSuit(card, true)];
    line += kRankLetters[RankPosition(GetCardRank(card))];
}

// The cards in the line's order, separated by commas.
void AppendCardList(std::string& line, const int* cards, int count) {
    std::array<int, 10> sorted{};
    const auto last = std::copy(cards, cards + std::min(count, 10), sorted.begin());
    std::sort(sorted.begin(), last, [](int a, int b) { return LineOrder(a) < LineOrder(b); });
    for (auto it = sorted.begin(); it != last; ++it) {
        if (it != sorted.begin()) line += ',';
        AppendCard(line, *it);
    }
}

const char* GameName(int type) {
    static const char* const kNames[8] = {"clubs", "spades", "hearts", "diamonds", "null", "revolution", "grand", "ramsch"};
    return type >= 0 && type < 8 ? kNames[type] : "none";
}

}  // namespace

std::string RecordCardText(int card) {
    std::string text;
    AppendCard(text, card);
    return text;
}

int RecordCardCode(const std::string& text) {
    if (text.size() != 2) return 0;
    for (int suit = 0; suit < 4; ++suit)
        for (int position = 0; position < 8; ++position)
            if (text[0] == kSuitLetters[suit] && text[1] == kRankLetters[position]) return CardCodeOf(kRankOrder[position], suit);
    return 0;
}

int RecordGameType(const std::string& name) {
    for (int type = 0; type < 8; ++type)
        if (name == GameName(type)) return type;
    return -1;
}

std::string FormatGameLine(const CGameRecord& record, unsigned long long seed) {
    std::string line;
    line.reserve(256);
    line += "KGL1 seed=";
    AppendNumber(line, seed);
    line += " fh=";
    AppendNumber(line, record.leader);
    line += " deal=";
    for (int seat = 0; seat < 3; ++seat) {
        AppendCardList(line, record.hands[seat], 10);
        line += '|';
    }
    AppendCardList(line, record.dealtSkat, 2);
    // The auction.
    line += " bids=";
    if (record.calls.empty()) line += '-';
    for (std::size_t i = 0; i < record.calls.size(); ++i) {
        const CGameRecord::Call& call = record.calls[i];
        if (i) line += ',';
        AppendNumber(line, call.seat);
        line += call.kind;
        if (call.kind != 'p') AppendNumber(line, call.value);
    }
    // The declaration.
    line += " decl=";
    if (record.allPassed || record.gameType < 0) {
        line += "-:passed";
    } else if (record.gameType == GAME_RAMSCH) {
        line += "-:ramsch";
        if (record.passOns > 0) {
            line += ",push";
            AppendNumber(line, record.passOns);
        }
    } else {
        if (record.soloist >= 0 && record.soloist <= 2) AppendNumber(line, record.soloist);
        else line += '-';
        line += ':';
        line += GameName(record.gameType);
        if (record.hand) line += ",hand";
        if (record.ouvert) line += ",ouvert";
        if (record.schneider) line += ",schneider";
        if (record.schwarz) line += ",schwarz";
        if (record.kontraState == 2) line += ",kontra";
        if (record.kontraState == 4) line += ",rekontra";
    }
    if (record.faceUp >= 0 && record.faceUp <= 2) {
        line += ",faceup";
        AppendNumber(line, record.faceUp);
    }
    if (record.gaveUp >= 0 && record.gaveUp <= 2) {
        line += ",gaveup";
        AppendNumber(line, record.gaveUp);
    }
    // The skat at the first card and the cards.
    line += " skat=";
    if (IsCardCode(record.skat[0]) || IsCardCode(record.skat[1])) {
        AppendCard(line, record.skat[0]);
        line += ',';
        AppendCard(line, record.skat[1]);
    } else {
        line += '-';
    }
    line += " play=";
    if (record.cards.empty()) line += '-';
    for (std::size_t i = 0; i < record.cards.size(); ++i) {
        if (i) line += ',';
        AppendNumber(line, record.cards[i].seat);
        AppendCard(line, record.cards[i].card);
    }
    // The result.
    line += " result=";
    line += record.outcome > 0 ? "won" : record.outcome < 0 ? "lost" : "passed";
    line += ',';
    AppendNumber(line, record.points[0]);
    if (record.gameType == GAME_RAMSCH) {
        for (int seat = 1; seat < 3; ++seat) {
            line += '/';
            AppendNumber(line, record.points[seat]);
        }
    }
    line += ',';
    AppendNumber(line, record.score);
    return line;
}
