// SPDX-License-Identifier: MIT
#pragma once

namespace orvanne::window {

// Installs the one factory of the program's accessible interfaces: the billing window as a
// frame with its announcement, the announcement, the text boxes, the options, the push
// buttons, the result labels and their captions. Call it before the window is made, since an
// interface, once made, is kept for the life of its object. Calling it again changes nothing.
void installAccessibleInterfaces();

}  // namespace orvanne::window
