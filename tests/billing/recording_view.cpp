// SPDX-License-Identifier: MIT
#include "recording_view.h"

#include <array>
#include <utility>

namespace orvanne::billing {
namespace {

constexpr std::array<std::string_view, kResultLabelCount> kLabelNames{"ItemAmount", "SubTotal",
                                                                      "Tax", "Total"};

std::string quoted(std::string_view text) {
    std::string result{"\""};
    result += text;
    result += '"';
    return result;
}

std::size_t indexOf(ResultLabel label) { return static_cast<std::size_t>(label); }

}  // namespace

void RecordingView::choose(std::optional<Drink> drink) {
    controls_.selected = {};
    if (drink) controls_.selected[indexOf(*drink)] = true;
}

// Out of line: inlined into a test, g++ 12 -O3 takes this assignment for an overlapping copy
// (a false -Wrestrict warning).
void RecordingView::type(std::string_view text) { controls_.quantity = text; }

bool RecordingView::isSelected(Drink drink) const {
    calls_.push_back({CallKind::ReadSelected, indexOf(drink), {}});
    return controls_.selected[indexOf(drink)];
}

void RecordingView::setSelected(Drink drink, bool selected) {
    calls_.push_back({selected ? CallKind::Select : CallKind::Deselect, indexOf(drink), {}});
    controls_.selected[indexOf(drink)] = selected;
}

std::string RecordingView::quantityText() const {
    calls_.push_back({CallKind::ReadQuantity, 0, {}});
    return controls_.quantity;
}

void RecordingView::setQuantityText(std::string_view text) {
    calls_.push_back({CallKind::SetQuantity, 0, std::string{text}});
    controls_.quantity = text;
}

void RecordingView::focusQuantity() { calls_.push_back({CallKind::Focus, 0, {}}); }

void RecordingView::setCaption(ResultLabel label, std::string_view text) {
    calls_.push_back({CallKind::Caption, indexOf(label), std::string{text}});
    controls_.captions[indexOf(label)] = text;
}

void RecordingView::showMessage(std::string_view prompt, std::string_view title, MessageIcon icon) {
    calls_.push_back({CallKind::Message, messages_.size(), {}});
    messages_.push_back({std::string{prompt}, std::string{title}, icon});
    if (whileMessageShows_) std::exchange(whileMessageShows_, nullptr)();
}

void RecordingView::whileNextMessageShows(std::function<void()> action) {
    whileMessageShows_ = std::move(action);
}

std::vector<std::string> RecordingView::calls() const { return describeAll(true); }
std::vector<std::string> RecordingView::actions() const { return describeAll(false); }

void RecordingView::clearLog() {
    calls_.clear();
    messages_.clear();
}

std::vector<std::string> RecordingView::describeAll(bool withReads) const {
    std::vector<std::string> lines;
    for (const Call& call : calls_) {
        const bool read =
            call.kind == CallKind::ReadSelected || call.kind == CallKind::ReadQuantity;
        if (withReads || !read) lines.push_back(describe(call));
    }
    return lines;
}

std::string RecordingView::describe(const Call& call) const {
    const auto drink = [&call] {
        return std::string{factsOf(static_cast<Drink>(call.subject)).name};
    };
    switch (call.kind) {
        case CallKind::ReadSelected:
            return "read selected " + drink();
        case CallKind::Select:
            return "select " + drink();
        case CallKind::Deselect:
            return "deselect " + drink();
        case CallKind::ReadQuantity:
            return "read quantity";
        case CallKind::SetQuantity:
            return "quantity " + quoted(call.text);
        case CallKind::Focus:
            return "focus quantity";
        case CallKind::Caption:
            return "caption " + std::string{kLabelNames[call.subject]} + " " + quoted(call.text);
        case CallKind::Message: {
            const ShownMessage& message = messages_[call.subject];
            const char* icon = message.icon == MessageIcon::Warning ? "Warning" : "Information";
            return "message " + std::string{icon} + " " + quoted(message.title) + " " +
                   quoted(message.prompt);
        }
    }
    return {};  // every kind is handled above
}

}  // namespace orvanne::billing
