// SPDX-License-Identifier: MIT
// The drinks and the rate for files that cannot include them. "json": for the tests' Python
// clients; "manual": CMake settings for the manual page and the metainfo (configure_page.cmake).
#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

#include "billing/drinks.h"
#include "billing/prices.h"
#include "window/layout/layout.h"

namespace {

using namespace orvanne;

std::string quoted(std::string_view text) {
    std::string json{"\""};
    for (const char c : text) {
        if (c == '"' || c == '\\') json += '\\';
        json += c;
    }
    return json + '"';
}

std::string_view captionOf(std::size_t index) {
    const auto rows = window::controlRows();
    const window::ControlMember option{window::drinkOptions().at(index)};
    return std::ranges::find(rows, option, &window::ControlRow::control)->caption;
}

const billing::DrinkFacts& drinkAt(std::size_t index) {
    return billing::factsOf(static_cast<billing::Drink>(index));
}

std::string withoutAmpersand(std::string_view caption) {
    std::string shown{caption};
    std::erase(shown, '&');
    return shown;
}

// As the manual page prints a caption: runs of blanks made one, none at the end.
std::string printedCaption(std::string_view caption) {
    std::string text;
    for (const char c : withoutAmpersand(caption)) {
        if (c != ' ' || (!text.empty() && text.back() != ' ')) text += c;
    }
    while (text.ends_with(' ')) text.pop_back();
    return text;
}

char accessLetter(std::string_view caption) { return caption.at(caption.find('&') + 1); }

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

void writeJson() {
    std::cout << "{\"tax_rate\": " << billing::kTaxRate.tenThousandths() << ", \"drinks\": [\n";
    for (std::size_t index = 0; index < billing::kDrinkCount; ++index) {
        const std::string_view caption = captionOf(index);
        std::cout << "  {\"name\": " << quoted(drinkAt(index).name)
                  << ", \"spoken_name\": " << quoted(drinkAt(index).spokenName)
                  << ", \"caption\": " << quoted(withoutAmpersand(caption)) << ", \"access_key\": "
                  << quoted(std::string{"alt+"} + lower(accessLetter(caption)))
                  << ", \"price\": " << drinkAt(index).price.tenThousandths() << "}"
                  << (index + 1 < billing::kDrinkCount ? ",\n" : "\n");
    }
    std::cout << "]}\n";
}

std::string countInWords(std::size_t count) {
    constexpr std::array<std::string_view, 13> kWords{"no",   "one",    "two",   "three", "four",
                                                      "five", "six",    "seven", "eight", "nine",
                                                      "ten",  "eleven", "twelve"};
    return count < kWords.size() ? std::string{kWords.at(count)} : std::to_string(count);
}

// "an 8\~%", "a 7.25\~%": the article goes by how the number is said.
std::string rateWithArticle() {
    const std::int64_t hundredths = billing::kTaxRate.tenThousandths();
    std::string percent = std::to_string(hundredths / 100);
    const bool saidWithAVowel = percent.starts_with('8') || percent == "11" || percent == "18";
    if (hundredths % 100 != 0) {
        percent += '.' + std::to_string(hundredths % 100 + 100).substr(1);
        while (percent.ends_with('0')) percent.pop_back();
    }
    return (saidWithAVowel ? "an " : "a ") + percent + "\\~%";
}

void writeManualSettings() {
    std::cout << "set(ORVANNE_DRINK_COUNT [==[" << countInWords(billing::kDrinkCount) << "]==])\n"
              << "set(ORVANNE_TAX_RATE [==[" << rateWithArticle() << "]==])\n"
              << "set(ORVANNE_DRINK_KEYS [==[";
    for (std::size_t index = 0; index < billing::kDrinkCount; ++index) {
        const std::string_view caption = captionOf(index);
        std::cout << (index == 0 ? "" : "\n") << ".TP\n.B Alt+" << upper(accessLetter(caption))
                  << '\n'
                  << printedCaption(caption);
    }
    std::cout << "]==])\n";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc == 2 ? argv[1] : "";
    if (mode == "json") {
        writeJson();
    } else if (mode == "manual") {
        writeManualSettings();
    } else {
        std::cerr << "usage: drink_table json|manual\n";
        return 2;
    }
}
