// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

struct _XDisplay;

namespace orvanne::bench {

// A private Xvfb server, started on a display it picks itself and stopped on destruction. No
// window manager runs on it, so a client's top-level window is mapped as soon as it asks.
class PrivateXServer final {
public:
    PrivateXServer();  // throws std::runtime_error when Xvfb does not come up
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    const std::string& displayName() const { return displayName_; }

private:
    pid_t pid_ = -1;
    std::string displayName_;
};

// A connection that watches the root window for top-level windows being mapped.
class MapWatcher final {
public:
    explicit MapWatcher(const std::string& displayName);  // throws std::runtime_error
    ~MapWatcher();
    MapWatcher(const MapWatcher&) = delete;
    MapWatcher& operator=(const MapWatcher&) = delete;

    // Waits until a top-level window titled `title` is mapped. False when `timeout` passes first
    // or when `keepWaiting` says the window can no longer come.
    bool waitForMap(std::string_view title, std::chrono::milliseconds timeout,
                    const std::function<bool()>& keepWaiting);

    // The width of the window the last wait saw mapped.
    int mappedWidth() const { return mappedWidth_; }

private:
    bool isTitled(unsigned long window, std::string_view title);

    _XDisplay* display_ = nullptr;
    int mappedWidth_ = 0;
};

}  // namespace orvanne::bench
