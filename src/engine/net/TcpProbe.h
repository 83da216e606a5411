#pragma once

#include <memory>
#include <string>

namespace Quenvar {

/// Asks whether a TCP port answers, without waiting: the connection is started at once and read later.
/// Online means that something at the other end accepted it.
class TcpProbe {
public:
    /// Starts connecting to `host:port`; a probe of an empty or malformed address never answers.
    explicit TcpProbe(const std::string& hostAndPort);
    TcpProbe(const TcpProbe&) = delete;
    ~TcpProbe();

    /// Whether the connection has been accepted by now.
    bool Answered();

private:
    int socket = -1;
    bool answered = false;
};

}  // namespace Quenvar
