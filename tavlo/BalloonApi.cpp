#include "tavlo/BalloonApi.h"

#include "platform/core/WindowApi.h"
#include "tavlo/Table.h"

#include <utility>

namespace {

tavlo::BalloonDeck* BalloonsOf(HWND window) {
    tavlo::Table* table = tavlo::FindTable(window);
    return table && table->balloons ? &*table->balloons : nullptr;
}

}  // namespace

int WB_NewBalloonDeck(HWND window) {
    tavlo::Table& table = tavlo::ObtainTable(window);
    if (!table.balloons) table.balloons.emplace();
    return 1;
}

int WB_DeleteBalloonDeck(HWND window) {
    tavlo::Table* table = tavlo::FindTable(window);
    if (!table || !table->balloons) return 0;
    table->balloons.reset();
    tavlo::ReleaseTableIfEmpty(window);
    return 1;
}

int WB_ShowBalloon(HWND window, int id, int x, int y, int tail, std::string_view text) {
    tavlo::Table* table = tavlo::FindTable(window);
    if (!table || !table->balloons || !tavlo::IsBalloonId(id)) return 0;
    tavlo::BalloonDeck& deck = *table->balloons;
    auto it = deck.shown.find(id);
    if (it != deck.shown.end()) {
        table->Erase(it->second.bounds);
    } else if (deck.spare) {
        deck.spare.key() = id;
        it = deck.shown.insert(std::move(deck.spare)).position;
    } else {
        it = deck.shown.try_emplace(id).first;
    }
    // Every field is set anew, whether the place is fresh or one a removed balloon left.
    tavlo::Balloon& balloon = it->second;
    balloon.position = {x, y};
    balloon.tail = tail;
    balloon.text.assign(text);
    // Measured on the window's surface, where it will be drawn; the estimate stands for a window
    // without one. Only the bounds are kept: the lines are laid out again when it is drawn.
    if (platform::DeviceContext* dc = GetDC(window)) {
        const platform::LogFont font = dc->SelectFont(tavlo::BalloonFont());
        balloon.bounds = tavlo::BalloonBounds(*dc, balloon.position, tail, text);
        dc->SelectFont(font);
        ReleaseDC(window, dc);
    } else {
        balloon.bounds = tavlo::EstimateBalloonBounds(balloon.position, tail, text);
    }
    table->Redraw(balloon.bounds);
    return 1;
}

int WB_DrawBalloon(HWND window, int id, int x, int y, int tail, std::string_view text, platform::DeviceContext* dc) {
    if (!dc) return WB_ShowBalloon(window, id, x, y, tail, text);
    if (!BalloonsOf(window) || !tavlo::IsBalloonId(id)) return 0;
    tavlo::DrawBalloon(*dc, id, {x, y}, tail, text);
    return 1;
}

int WB_IsBalloonShown(HWND window, int id) {
    const tavlo::BalloonDeck* deck = BalloonsOf(window);
    return deck && deck->shown.count(id) ? 1 : 0;
}

int WB_RemoveBalloon(HWND window, int id) {
    tavlo::Table* table = tavlo::FindTable(window);
    if (!table || !table->balloons) return 0;
    tavlo::BalloonDeck& deck = *table->balloons;
    const auto it = deck.shown.find(id);
    if (it == deck.shown.end()) return 0;
    const platform::Rect area = it->second.bounds;
    deck.spare = deck.shown.extract(it);
    table->Erase(area);
    return 1;
}
