// SPDX-License-Identifier: MIT
#pragma once

namespace orvanne::window {

struct Controls;

// Chains the controls that take the focus in the order of their tab indexes, and gives each
// label with an access key the control that follows it in that order as its buddy, so that
// its access key moves the focus there. The focus starts in the first of the chain.
void setUpFocusOrder(const Controls& controls);

}  // namespace orvanne::window
