/*
 * Checks whether a host and port accept TCP connections, without making the caller wait for the
 * network. The constructor starts non-blocking connects, directly for a numeric address and from a
 * detached thread for a name, and each call to `Answered` looks at how they stand. Thread and
 * probe share one `Attempt`: its mutex guards the sockets, and shared ownership lets the thread
 * outlive the probe.
 */
#include "engine/net/TcpProbe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <thread>
#include <vector>

namespace Quenvar {
namespace {

/// A connection started to every address found, so that a name with an IPv6 and an IPv4 address answers
/// by whichever of them listens.
std::vector<int> StartConnecting(const addrinfo* found) {
    std::vector<int> sockets;
    for (const addrinfo* address = found; address; address = address->ai_next) {
        int socket = ::socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (socket < 0) continue;
        // EINPROGRESS is the usual result for a non-blocking connect, so that socket is kept and
        // its outcome read later.
        if (connect(socket, address->ai_addr, address->ai_addrlen) != 0 && errno != EINPROGRESS) {
            close(socket);
            continue;
        }
        sockets.push_back(socket);
    }
    return sockets;
}

std::vector<int> Resolve(const std::string& host, const std::string& port, int flags) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found) return {};
    std::vector<int> sockets = StartConnecting(found);
    freeaddrinfo(found);
    return sockets;
}

void CloseAll(std::vector<int>& sockets) {
    for (int socket : sockets) close(socket);
    sockets.clear();
}

}  // namespace

struct TcpProbe::Attempt {
    std::mutex mutex;
    std::vector<int> sockets;
    bool answered = false;
    /// Set when the probe is gone: a lookup that finishes later closes what it opened.
    bool abandoned = false;
};

TcpProbe::TcpProbe(const std::string& hostAndPort) : attempt(std::make_shared<Attempt>()) {
    // Splits at the last colon, so "[::1]:80" gives "[::1]" and "80", and the brackets come off
    // below. With no colon or no host, no socket is opened and `Answered` stays false.
    std::size_t colon = hostAndPort.rfind(':');
    if (colon == std::string::npos || colon == 0) return;
    std::string host = hostAndPort.substr(0, colon);
    std::string port = hostAndPort.substr(colon + 1);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    // A numeric address connects at once; only a name needs the lookup's thread.
    attempt->sockets = Resolve(host, port, AI_NUMERICHOST);
    if (!attempt->sockets.empty()) return;
    std::thread([attempt = attempt, host, port] {
        std::vector<int> sockets = Resolve(host, port, 0);
        // Locked only after the lookup, so a slow one never holds up `Answered` or the destructor.
        std::lock_guard lock(attempt->mutex);
        if (attempt->abandoned)
            CloseAll(sockets);
        else
            attempt->sockets = std::move(sockets);
    }).detach();
}

TcpProbe::~TcpProbe() {
    std::lock_guard lock(attempt->mutex);
    attempt->abandoned = true;
    CloseAll(attempt->sockets);
}

bool TcpProbe::Answered() {
    std::lock_guard lock(attempt->mutex);
    if (attempt->answered) return true;
    std::vector<int>& sockets = attempt->sockets;
    for (std::size_t i = 0; i < sockets.size();) {
        pollfd wait{sockets[i], POLLOUT, 0};
        if (poll(&wait, 1, 0) != 1) {
            ++i;
            continue;
        }
        // A failed connect also ends the poll, so only SO_ERROR tells a refusal from a connection.
        int error = 0;
        socklen_t length = sizeof error;
        if (getsockopt(sockets[i], SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) {
            attempt->answered = true;
            CloseAll(sockets);
            return true;
        }
        close(sockets[i]);
        // The next socket moves into slot `i`, so `i` must not advance here.
        sockets.erase(sockets.begin() + std::ptrdiff_t(i));
    }
    return false;
}

}  // namespace Quenvar
