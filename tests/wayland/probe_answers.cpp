// SPDX-License-Identifier: MIT
// Prints, for each interface named on the command line, what the start-up probe of the Wayland
// compositor answers: "listed", "not listed" or "unreachable".
#include <cstdio>
#include <optional>
#include <string_view>

#include "startup/display_probes.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::optional<bool> listed = orvanne::startup::waylandCompositorOffers(argv[i]);
        const char* answer = "unreachable";
        if (listed) answer = *listed ? "listed" : "not listed";
        std::printf("%s: %s\n", argv[i], answer);
    }
    return 0;
}
