// The reachability probe. The worker thread owns all blocking calls (name lookup, connect); the
// main thread only reads an atomic. The probe runs at start and then every kInterval, waking
// early when stopped. A name lookup cannot be interrupted, so stopping waits for one in progress
// at most (the resolver's own timeout); with an injected status no lookup ever starts.
#include "platform/NetworkMonitor.h"

#include <chrono>
#include <climits>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr auto kInterval = std::chrono::seconds(10);
constexpr int kConnectTimeoutMs = 3000;

// Constant-initialised and trivially destroyed, so a worker still winding down while the process
// exits never reads a destroyed object. kNone means nothing is injected.
constexpr int kNone = INT_MIN;
constinit std::atomic<int> injected{kNone};

// A non-blocking connect that gives up after the timeout.
bool canConnect(const addrinfo& address) {
    const int fd =
        ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (fd < 0) return false;
    bool ok = false;
    if (::connect(fd, address.ai_addr, address.ai_addrlen) == 0) {
        ok = true;
    } else if (errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, kConnectTimeoutMs) == 1) {
            int error = 0;
            socklen_t length = sizeof error;
            ok = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
    }
    ::close(fd);
    return ok;
}

// Whether the machine has a route out: connecting a UDP socket sends nothing, it only asks the
// routing table (the address is the documentation range, never contacted).
bool hasRoute() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(9);
    ::inet_pton(AF_INET, "192.0.2.1", &to.sin_addr);
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0;
    ::close(fd);
    return ok;
}

} // namespace

std::unique_ptr<NetworkMonitor> NetworkMonitor::reachabilityWithHostName(const std::string& host) {
    return std::unique_ptr<NetworkMonitor>(new NetworkMonitor(host));
}

std::unique_ptr<NetworkMonitor> NetworkMonitor::reachabilityForInternetConnection() {
    return std::unique_ptr<NetworkMonitor>(new NetworkMonitor(std::string()));
}

NetworkMonitor::NetworkMonitor(std::string host) : host_(std::move(host)) {}

NetworkMonitor::~NetworkMonitor() { stopNotifier(); }

bool NetworkMonitor::startNotifier() {
    if (worker_.joinable()) return true;
    {
        std::lock_guard lock(mutex_);
        stop_ = false;
    }
    worker_ = std::thread([this] { run(); });
    return true;
}

void NetworkMonitor::stopNotifier() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

NetworkStatus NetworkMonitor::currentReachabilityStatus() const {
    if (std::optional<NetworkStatus> status = injectedStatus()) return *status;
    return static_cast<NetworkStatus>(status_.load());
}

void NetworkMonitor::setInjectedStatus(std::optional<NetworkStatus> status) {
    injected.store(status ? static_cast<int>(*status) : kNone);
}

std::optional<NetworkStatus> NetworkMonitor::injectedStatus() {
    const int status = injected.load();
    if (status == kNone) return std::nullopt;
    return static_cast<NetworkStatus>(status);
}

void NetworkMonitor::run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (!injectedStatus()) {
            lock.unlock();
            const NetworkStatus found = probe();
            status_.store(static_cast<int>(found));
            lock.lock();
        }
        wake_.wait_for(lock, kInterval, [this] { return stop_; });
    }
}

NetworkStatus NetworkMonitor::probe() {
    if (host_.empty()) return hasRoute() ? NetworkStatus::ReachableViaWiFi : NetworkStatus::NotReachable;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host_.c_str(), "443", &hints, &found) != 0 || !found)
        return NetworkStatus::NotReachable;
    bool reachable = false;
    for (const addrinfo* a = found; a && !reachable; a = a->ai_next) {
        {
            std::lock_guard lock(mutex_);
            if (stop_) break;
        }
        reachable = canConnect(*a);
    }
    ::freeaddrinfo(found);
    return reachable ? NetworkStatus::ReachableViaWiFi : NetworkStatus::NotReachable;
}

} // namespace platform
