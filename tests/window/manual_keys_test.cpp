// SPDX-License-Identifier: MIT
// The manual page's KEYS section lists exactly the keys the window's layout table gives: Enter
// and Esc for the default and cancel buttons, then Alt with each caption's marked letter, in
// tab order, each with the caption it works.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "window/layout/layout.h"

namespace {

using orvanne::window::ControlRow;
using orvanne::window::KeyRole;
using KeyList = std::vector<std::pair<std::string, std::string>>;

// A caption as the page prints it: the ampersand dropped, runs of blanks made one, no blank at
// either end.
std::string plainCaption(std::string_view caption) {
    std::string text;
    for (const char c : caption) {
        if (c == '&') continue;
        if (c == ' ' && (text.empty() || text.back() == ' ')) continue;
        text += c;
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string captionWithRole(KeyRole role) {
    const auto rows = orvanne::window::controlRows();
    const auto row =
        std::ranges::find(rows, role, [](const ControlRow& r) { return r.settings.keyRole; });
    return row == rows.end() ? std::string{} : plainCaption(row->caption);
}

KeyList keysOfTheTable() {
    KeyList keys{{"Enter", captionWithRole(KeyRole::DefaultButton)},
                 {"Esc", captionWithRole(KeyRole::CancelButton)}};
    for (const ControlRow& row : orvanne::window::controlRowsInTabOrder()) {
        const auto mark = row.caption.find('&');
        if (mark == std::string_view::npos || mark + 1 == row.caption.size()) continue;
        const auto letter =
            static_cast<char>(std::toupper(static_cast<unsigned char>(row.caption[mark + 1])));
        keys.emplace_back(std::string{"Alt+"} + letter, plainCaption(row.caption));
    }
    return keys;
}

// The ".TP / .B KEY / TEXT" entries between ".SH KEYS" and the next section.
KeyList keysOfThePage(const std::string& path) {
    std::ifstream page(path);
    KeyList keys;
    std::string line;
    bool inside = false;
    while (std::getline(page, line)) {
        if (line.starts_with(".SH ")) {
            inside = line == ".SH KEYS";
            continue;
        }
        if (!inside || !line.starts_with(".B ")) continue;
        std::string text;
        std::getline(page, text);
        keys.emplace_back(line.substr(3), text);
    }
    return keys;
}

TEST(ManualKeys, ThePageListsTheWindowsKeysInTabOrder) {
    const KeyList page = keysOfThePage(ORVANNE_MANUAL_PAGE);
    ASSERT_FALSE(page.empty()) << ORVANNE_MANUAL_PAGE << " has no KEYS entries";
    EXPECT_EQ(page, keysOfTheTable());
}

}  // namespace
