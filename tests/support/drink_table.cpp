// SPDX-License-Identifier: MIT
// Writes the drinks as JSON for the tests' Python clients, in the order the window lists them:
// each drink's name, spoken name, its option's caption as a screen reader names it (with
// no ampersand) and its access key as xdotool types it ("alt+o").
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>

#include "billing/drinks.h"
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

std::string_view captionOf(window::Member<QRadioButton> option) {
    const auto rows = window::controlRows();
    const auto row =
        std::ranges::find(rows, window::ControlMember{option}, &window::ControlRow::control);
    return row->caption;
}

std::string withoutAmpersand(std::string_view caption) {
    std::string shown{caption};
    std::erase(shown, '&');
    return shown;
}

std::string accessKey(std::string_view caption) {
    const char key = caption.at(caption.find('&') + 1);
    return std::string{"alt+"} + static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
}

}  // namespace

int main() {
    const auto options = window::drinkOptions();
    std::cout << "[\n";
    for (std::size_t index = 0; index < billing::kDrinkCount; ++index) {
        const billing::DrinkFacts& drink = billing::factsOf(static_cast<billing::Drink>(index));
        const std::string_view caption = captionOf(options.at(index));
        std::cout << "  {\"name\": " << quoted(drink.name)
                  << ", \"spoken_name\": " << quoted(drink.spokenName)
                  << ", \"caption\": " << quoted(withoutAmpersand(caption))
                  << ", \"access_key\": " << quoted(accessKey(caption)) << "}"
                  << (index + 1 < billing::kDrinkCount ? ",\n" : "\n");
    }
    std::cout << "]\n";
}
