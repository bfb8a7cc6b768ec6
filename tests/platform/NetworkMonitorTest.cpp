// The reachability monitor never makes the frame wait: an injected status is answered at once
// with no probing, and a started monitor stops and joins promptly.
#include "platform/NetworkMonitor.h"

#include <gtest/gtest.h>

#include <chrono>

using platform::NetworkMonitor;
using platform::NetworkStatus;

namespace {

TEST(NetworkMonitorTest, AnInjectedStatusIsWhatEveryMonitorAnswers) {
    auto host = NetworkMonitor::reachabilityWithHostName("social.example.com");
    auto internet = NetworkMonitor::reachabilityForInternetConnection();
    for (NetworkStatus s : {NetworkStatus::NotReachable, NetworkStatus::ReachableViaWiFi,
                            NetworkStatus::ReachableViaWWAN, static_cast<NetworkStatus>(3)}) {
        NetworkMonitor::setInjectedStatus(s);
        EXPECT_EQ(host->currentReachabilityStatus(), s);
        EXPECT_EQ(internet->currentReachabilityStatus(), s);
    }
    NetworkMonitor::setInjectedStatus(std::nullopt);
    // Before any probe has finished the answer is "not reachable", and asking does not wait.
    EXPECT_EQ(host->currentReachabilityStatus(), NetworkStatus::NotReachable);
}

TEST(NetworkMonitorTest, AStartedMonitorStopsAndJoinsWithoutWaitingForItsInterval) {
    // Injected, so the worker never touches the network and stopping cannot wait on a lookup.
    NetworkMonitor::setInjectedStatus(NetworkStatus::ReachableViaWiFi);
    const auto start = std::chrono::steady_clock::now();
    {
        auto monitor = NetworkMonitor::reachabilityWithHostName("social.example.com");
        EXPECT_TRUE(monitor->startNotifier());
        EXPECT_TRUE(monitor->startNotifier()); // a second start keeps the one worker
        EXPECT_TRUE(monitor->isNotifying());
        monitor->stopNotifier();
        EXPECT_FALSE(monitor->isNotifying());
        EXPECT_TRUE(monitor->startNotifier());
    } // the destructor joins
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    NetworkMonitor::setInjectedStatus(std::nullopt);
}

} // namespace
