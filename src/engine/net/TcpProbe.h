#pragma once

#include <memory>
#include <string>

namespace Quenvar {

/// Asks whether a TCP port answers, without waiting: the connection is started at once and read later.
/// Online means that something at the other end accepted it.
class TcpProbe {
public:
    /// Starts connecting to `host:port`, where the host is a numeric address or a name. A name is looked
    /// up on a thread of its own, so that a slow resolver never holds up a frame; until it has answered
    /// and the connection been accepted, the probe reads as not answered. A probe of an empty or
    /// malformed address never answers.
    explicit TcpProbe(const std::string& hostAndPort);
    TcpProbe(const TcpProbe&) = delete;
    ~TcpProbe();

    /// Whether the connection has been accepted by now.
    bool Answered();

private:
    /// The sockets being connected, shared with the name lookup, which may finish after the probe is gone.
    struct Attempt;
    std::shared_ptr<Attempt> attempt;
};

}  // namespace Quenvar
