// SPDX-License-Identifier: MIT
#include "window/widgets/xpm_image.h"

#include <QRgb>
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>

namespace orvanne::window {
namespace {

// Builds a QImage from an XPM held as an array of strings. The header's counts say which strings
// are colours and which are rows; the colours fill a table indexed by character, through which
// each row becomes pixels. The array carries no length, so those counts alone bound the reading. A
// string that does not fit gives a null image, even after earlier rows are written.
struct Header {
    int width = 0;
    int height = 0;
    int colours = 0;
};

// "32 32 14 1": width, height, colours and one character a pixel.
std::optional<Header> readHeader(std::string_view text) {
    std::array<int, 4> values{};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (int& value : values) {
        while (at != end && *at == ' ') ++at;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc{} || value <= 0) return std::nullopt;
        at = next;
    }
    if (values[3] != 1) return std::nullopt;
    return Header{values[0], values[1], values[2]};
}

// ". c #3A2A00" or "  c None": the character, then its colour.
std::optional<QRgb> readColour(std::string_view text) {
    if (text.size() < 4 || text.substr(1, 3) != " c ") return std::nullopt;
    const std::string_view colour = text.substr(4);
    if (colour == "None") return qRgba(0, 0, 0, 0);
    unsigned rgb = 0;
    if (colour.size() != 7 || colour[0] != '#') return std::nullopt;
    const auto [next, error] = std::from_chars(colour.data() + 1, colour.data() + 7, rgb, 16);
    // Parsing stops without an error at the first non-hex character, so "#12G456" is caught only
    // by where it stopped.
    if (error != std::errc{} || next != colour.data() + 7) return std::nullopt;
    // The number parsed has no alpha, 0x003A2A00 for "#3A2A00"; qRgb makes it opaque, 0xFF3A2A00.
    return qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

}  // namespace

QImage imageFromXpm(const char* const* xpm) {
    const std::optional<Header> header = readHeader(xpm[0]);
    if (!header) return {};
    std::array<std::optional<QRgb>, 256> colourOf{};
    for (int i = 1; i <= header->colours; ++i) {
        const std::optional<QRgb> colour = readColour(xpm[i]);
        if (!colour) return {};
        // Where char is signed, a character above 127 would otherwise be a negative index.
        colourOf[static_cast<unsigned char>(xpm[i][0])] = colour;
    }
    QImage image(header->width, header->height, QImage::Format_ARGB32);
    for (int y = 0; y < header->height; ++y) {
        // With 14 colours, strings 1 to 14 are colours and row 0 is string 15.
        const std::string_view row = xpm[1 + header->colours + y];
        if (row.size() != static_cast<std::size_t>(header->width)) return {};
        // A row of Format_ARGB32 is one QRgb a pixel, 32-bit aligned.
        auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (const char character : row) {
            const std::optional<QRgb>& colour = colourOf[static_cast<unsigned char>(character)];
            if (!colour) return {};
            *pixel++ = *colour;
        }
    }
    return image;
}

}  // namespace orvanne::window
