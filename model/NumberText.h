#pragma once
// Whole numbers in the program's texts (the status bar's game number, the balloons' bids, the data
// panel's counts), written straight into the text: the texts are made at every step of a game, and
// a formatter's parsing and a temporary string each time cost more than the digits themselves.

#include <charconv>
#include <concepts>
#include <cstddef>
#include <string>

// Appends the value in decimal, right-aligned in `width` places with blanks before it (a minus sign
// takes one of them); a longer number takes what it needs.
template <std::integral Number>
void AppendNumber(std::string& text, Number value, std::size_t width = 0) {
    char digits[24];
    const auto length = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    if (length < width) text.append(width - length, ' ');
    text.append(digits, length);
}

// The text becomes the value alone, in the room the text had.
inline void AssignNumber(std::string& text, int value) {
    text.clear();
    AppendNumber(text, value);
}
