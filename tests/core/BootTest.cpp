#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "core/app/GameStart.h"
#include "core/app/QGameCore.h"
#include "core/app/QGameInstance.h"
#include "engine/host/Settings.h"
#include "engine/scene/Scene.h"
#include "support/FakeHost.h"
#include "support/TempDir.h"

namespace Quenvar::Music {
namespace {

TEST(MemoryClass, FollowsTheDevicesMegabytes) {
    const std::pair<int, MemoryType> cases[] = {{512, MemoryType::WeakMem},  {1024, MemoryType::WeakMem},
                                                {1025, MemoryType::LowMem},  {1536, MemoryType::LowMem},
                                                {1537, MemoryType::HighMem}, {8192, MemoryType::HighMem}};
    for (auto [megabytes, type] : cases) EXPECT_EQ(MemoryTypeOf(megabytes), type) << megabytes;
}

/// A TCP port on the loopback address that accepts connections, for the network probe to find.
struct Listener {
    int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port = 0;
    Listener() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(socket, reinterpret_cast<sockaddr*>(&address), length);
        listen(socket, 4);
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    Listener(const Listener&) = delete;
    ~Listener() { close(socket); }
};

/// The core booted as the game does, over a storage folder of the test's own.
class Boot : public EngineFixture, public testing::Test {
protected:
    TempDir storage;
    Settings saved = Settings::Current();
    Boot() { Settings::Current().Set("DATA_DIR", storage.Path().string()); }
    ~Boot() override { Settings::Current() = saved; }
};

TEST_F(Boot, MakesOneKeptCoreAndBuildsItAFrameLater) {
    GameStart::Start();
    ASSERT_TRUE(SceneObject::FindAnywhere("QGameCore"));
    EXPECT_FALSE(SceneObject::FindAnywhere("Boot"));
    EXPECT_EQ(QGameCore::GetInstance().CurSubSys(), ESubSys::NONESYS);
    EXPECT_EQ(QGameCore::GetInstance().GetSubSysMgr(), nullptr);

    RunFor(2.0 / 60);
    ASSERT_NE(QGameCore::GetInstance().GetSubSysMgr(), nullptr);
    EXPECT_TRUE(QGameCore::GetInstance().GetUIParentGO());

    // A scene that holds the boot component again finds the core and only removes itself.
    SceneObject::Create("Boot again")->Add<QGameBoot>();
    std::size_t cores = 0;
    for (SceneObject* root : Scene::Kept().Roots()) cores += root->Name() == "QGameCore";
    EXPECT_EQ(cores, 1u);
}

TEST_F(Boot, TheNetworkProbeAnswersAfterHalfASecond) {
    Listener listener;
    ASSERT_NE(listener.port, 0);

    GameStart::Start();
    RunFor(2.0 / 60);
    std::vector<bool> answers;
    Settings::Current().Set("PROBE", fmt::format("127.0.0.1:{}", listener.port));
    QGameCore::GetInstance().HasInternet([&](bool online) { answers.push_back(online); });
    Settings::Current().Set("PROBE", "");
    QGameCore::GetInstance().HasInternet([&](bool online) { answers.push_back(online); });
    RunFor(0.45);
    EXPECT_TRUE(answers.empty());
    RunFor(0.1);
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(Boot, TheNetworkProbeLooksUpAHostNameWithoutHoldingUpTheFrame) {
    Listener listener;
    ASSERT_NE(listener.port, 0);
    int port = listener.port;

    GameStart::Start();
    RunFor(2.0 / 60);
    std::vector<bool> answers;
    auto ask = [&] { QGameCore::GetInstance().HasInternet([&](bool online) { answers.push_back(online); }); };
    // Named by the probe setting, and by the host of a server address when no probe is set.
    Settings::Current().Set("PROBE", fmt::format("localhost:{}", port));
    ask();
    Settings::Current().Set("PROBE", "");
    Settings::Current().Set("WEB_APP_URL", fmt::format("http://localhost:{}/app/", port));
    ask();
    Settings::Current().Set("PROBE", "no-such-host.invalid:80");
    ask();

    // The lookups run in real time while the game's clock stands: wait until both named probes are in.
    int accepted = 0;
    for (auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
         accepted < 2 && std::chrono::steady_clock::now() < end;) {
        pollfd wait{listener.socket, POLLIN, 0};
        if (poll(&wait, 1, 50) == 1) {
            int connection = accept(listener.socket, nullptr, nullptr);
            if (connection >= 0) close(connection), ++accepted;
        }
    }
    ASSERT_EQ(accepted, 2);
    RunFor(0.55);
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false}));
}

}  // namespace
}  // namespace Quenvar::Music
