#include "engine/net/TcpProbe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace Quenvar {

TcpProbe::TcpProbe(const std::string& hostAndPort) {
    std::size_t colon = hostAndPort.rfind(':');
    if (colon == std::string::npos || colon == 0) return;
    std::string host = hostAndPort.substr(0, colon);
    std::string port = hostAndPort.substr(colon + 1);
    // A numeric address only: a name lookup would block the frame.
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found) return;
    socket = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket >= 0 && connect(socket, found->ai_addr, found->ai_addrlen) != 0 && errno != EINPROGRESS) {
        close(socket);
        socket = -1;
    }
    freeaddrinfo(found);
}

TcpProbe::~TcpProbe() {
    if (socket >= 0) close(socket);
}

bool TcpProbe::Answered() {
    if (answered || socket < 0) return answered;
    pollfd wait{socket, POLLOUT, 0};
    if (poll(&wait, 1, 0) != 1) return false;
    int error = 0;
    socklen_t length = sizeof error;
    answered = getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    if (!answered) {
        close(socket);
        socket = -1;
    }
    return answered;
}

}  // namespace Quenvar
