#include "tavlo/Balloons.h"

#include <algorithm>

#include "platform/core/DrawingFlags.h"

namespace tavlo {

namespace {

constexpr int kTextWidth = kBalloonWidth - 2 * kBalloonPaddingX;

std::size_t CodePointLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    return std::min(n, text.size() - at);
}

// Breaks the text into lines no wider than the balloon's text: at blanks, a word too wide on its
// own line between characters, and at each "\n". Hands every line to `emit` in order and returns
// how many there are. A balloon whose text is empty still has its one empty line.
template <class Measure, class Emit>
std::size_t BreakLines(std::string_view text, const Measure& measure, Emit&& emit) {
    std::size_t count = 0;
    const auto put = [&](std::string_view line) {
        emit(line);
        ++count;
    };
    // One buffer for every line tried: the line so far with the next word on trial.
    std::string line;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string_view paragraph =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        line.clear();
        std::size_t at = 0;
        while (at < paragraph.size()) {
            if (paragraph[at] == ' ') {
                ++at;
                continue;
            }
            std::size_t wordEnd = paragraph.find(' ', at);
            if (wordEnd == std::string_view::npos) wordEnd = paragraph.size();
            std::string_view word = paragraph.substr(at, wordEnd - at);
            at = wordEnd;
            const std::size_t kept = line.size();
            if (kept != 0) line += ' ';
            line += word;
            if (measure(std::string_view(line)) <= kTextWidth) continue;
            line.resize(kept);
            if (!line.empty()) put(line);
            line.clear();
            while (!word.empty() && measure(word) > kTextWidth) {
                std::size_t take = CodePointLength(word, 0);
                while (take < word.size()) {
                    const std::size_t next = take + CodePointLength(word, take);
                    if (measure(word.substr(0, next)) > kTextWidth) break;
                    take = next;
                }
                put(word.substr(0, take));
                word.remove_prefix(take);
            }
            line.assign(word);
        }
        if (!line.empty() || count == 0) put(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return count;
}

platform::Rect BodyFor(platform::Point position, std::size_t lines, int lineHeight) {
    const int height = 2 * kBalloonPaddingY + lineHeight * static_cast<int>(lines);
    return {position.x, position.y, position.x + kBalloonWidth, position.y + height};
}

int TailLength(int tail) { return std::clamp(tail, 0, kBalloonMaxTail); }

// The body with the tail below its bottom edge.
platform::Rect BoundsFor(const platform::Rect& body, int tail) {
    platform::Rect bounds = body;
    bounds.bottom = std::max(body.bottom, body.bottom - 1 + TailLength(tail) + 1);
    return bounds;
}

template <class Measure>
BalloonLayout LayOut(int id, platform::Point position, int tail, std::string_view text, const Measure& measure,
                     int lineHeight) {
    BalloonLayout layout;
    const std::size_t lines =
        BreakLines(text, measure, [&layout](std::string_view line) { layout.lines.emplace_back(line); });
    layout.body = BodyFor(position, lines, lineHeight);
    layout.linePositions.reserve(lines);
    for (std::size_t i = 0; i < lines; ++i) {
        const int width = measure(std::string_view(layout.lines[i]));
        // Each line centred in the body.
        layout.linePositions.push_back({position.x + (kBalloonWidth - width) / 2,
                                        position.y + kBalloonPaddingY + lineHeight * static_cast<int>(i)});
    }
    const int length = TailLength(tail);
    const int bottom = layout.body.bottom - 1;
    if (id == 6) {
        const int right = layout.body.right;
        layout.tail = {{{right - 40, bottom}, {right - 22, bottom}, {right - 10, bottom + length}}};
    } else {
        const int left = layout.body.left;
        layout.tail = {{{left + 22, bottom}, {left + 40, bottom}, {left + 10, bottom + length}}};
    }
    layout.bounds = BoundsFor(layout.body, tail);
    return layout;
}

// What a balloon nobody draws needs: the bounds alone, from the number of lines.
template <class Measure>
platform::Rect Bounds(platform::Point position, int tail, std::string_view text, const Measure& measure,
                      int lineHeight) {
    const std::size_t lines = BreakLines(text, measure, [](std::string_view) {});
    return BoundsFor(BodyFor(position, lines, lineHeight), tail);
}

auto MeasureIn(const platform::DeviceContext& dc) {
    return [&dc](std::string_view s) { return dc.GetTextExtent(s).cx; };
}

// The balloon font's metrics guessed: half the height a character, the height a line.
int EstimatedCharWidth() { return (BalloonFont().height + 1) / 2; }

auto MeasureByEstimate() {
    return [charWidth = EstimatedCharWidth()](std::string_view s) {
        int n = 0;
        for (std::size_t at = 0; at < s.size(); at += CodePointLength(s, at)) ++n;
        return n * charWidth;
    };
}

}  // namespace

bool IsBalloonId(int id) { return id == 5 || id == 6; }

const platform::LogFont& BalloonFont() {
    static const platform::LogFont font{"Arial", 14, 0, 400};
    return font;
}

BalloonLayout LayOutBalloon(const platform::DeviceContext& dc, int id, platform::Point position, int tail,
                            std::string_view text) {
    return LayOut(id, position, tail, text, MeasureIn(dc), dc.GetTextMetrics().height);
}

platform::Rect BalloonBounds(const platform::DeviceContext& dc, platform::Point position, int tail,
                             std::string_view text) {
    return Bounds(position, tail, text, MeasureIn(dc), dc.GetTextMetrics().height);
}

platform::Rect EstimateBalloonBounds(platform::Point position, int tail, std::string_view text) {
    return Bounds(position, tail, text, MeasureByEstimate(), BalloonFont().height);
}

BalloonLayout DrawBalloon(platform::DeviceContext& dc, int id, platform::Point position, int tail,
                          std::string_view text) {
    dc.SaveDC();
    dc.SelectFont(BalloonFont());
    const BalloonLayout layout = LayOutBalloon(dc, id, position, tail, text);
    dc.SelectPen({platform::PenStyle::Solid, 1, platform::Color{0, 0, 0}});
    dc.SelectBrush(platform::Brush::Solid({255, 255, 255}));
    dc.RoundRect(layout.body.left, layout.body.top, layout.body.right, layout.body.bottom, 16, 16);
    if (layout.tail.back().y > layout.body.bottom) dc.Polygon(layout.tail);
    dc.SetBkMode(platform::BkMode::Transparent);
    dc.SetTextColor({0, 0, 0});
    dc.SetTextAlign(platform::TextAlign::Left | platform::TextAlign::Top);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        dc.TextOut(layout.linePositions[i].x, layout.linePositions[i].y, layout.lines[i]);
    }
    dc.RestoreDC(-1);
    return layout;
}

}  // namespace tavlo
