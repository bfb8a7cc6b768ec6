// Network availability: whether a named host (or the internet at all) can be reached, answered
// at once from a cached status. The status is refreshed on a worker thread (name lookup, then a
// non-blocking connect with a timeout), so asking never blocks the frame loop. The worker starts
// with startNotifier() and is stopped and joined by stopNotifier() or the destructor.
// Tests and the runner inject a status for every monitor with setInjectedStatus(); while one is
// injected no probing happens at all. A desktop reports any working network as Wi-Fi.
#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

// The phone's values: 0, 1, 2. Other values can only come from injection and mean "unknown".
enum class NetworkStatus : int { NotReachable = 0, ReachableViaWiFi = 1, ReachableViaWWAN = 2 };

class NetworkMonitor {
public:
    // A monitor of one host name.
    static std::unique_ptr<NetworkMonitor> reachabilityWithHostName(const std::string& host);
    // A monitor of the general internet connection (is there a route out at all).
    static std::unique_ptr<NetworkMonitor> reachabilityForInternetConnection();

    ~NetworkMonitor();
    NetworkMonitor(const NetworkMonitor&) = delete;
    NetworkMonitor& operator=(const NetworkMonitor&) = delete;

    // Starts refreshing the status in the background; answers whether it is running.
    bool startNotifier();
    void stopNotifier();
    bool isNotifying() const { return worker_.joinable(); }

    // The injected status if any, otherwise the last status found (NotReachable until the first
    // probe ends). Never blocks.
    NetworkStatus currentReachabilityStatus() const;
    const std::string& hostName() const { return host_; }

    // For every monitor at once; nullopt returns to probing.
    static void setInjectedStatus(std::optional<NetworkStatus> status);
    static std::optional<NetworkStatus> injectedStatus();

private:
    explicit NetworkMonitor(std::string host);
    void run();
    NetworkStatus probe();

    std::string host_; // empty: the internet monitor
    std::atomic<int> status_{static_cast<int>(NetworkStatus::NotReachable)};
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
};

} // namespace platform
