// The remote ad settings: the record's JSON form and the fetch chain on the app-services
// stand-in, with a literal remote value, a file and a small HTTP server on 127.0.0.1.

#include "AdsWorld.h"
#include "monetization/services/FetchAdsRemoteSettings.h"

#include <arpa/inet.h>
#include <atomic>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using adstest::AdsWorld;
using adstest::Json;

// The comparisons against this text are exact, so key order and the absence of blanks matter. The
// two raw literals join into one string.
constexpr const char* defaults =
    R"({"ShowInternetPopup":true,"NextInterstitialDelay":10,"FirstInterstitialDelay":10,"ShowMediationOn2GB":true,)"
    R"("ShowAdmob":true,"ShowAdmobBanner":true,"InGameAd":true,"ShowOnlyCollapsible":true})";
// Differs from the defaults only in its last field, so ShowOnlyCollapsible alone tells whether a
// remote value took effect.
constexpr const char* notCollapsible =
    R"({"ShowInternetPopup":true,"NextInterstitialDelay":10,"FirstInterstitialDelay":10,"ShowMediationOn2GB":true,)"
    R"("ShowAdmob":true,"ShowAdmobBanner":true,"InGameAd":true,"ShowOnlyCollapsible":false})";

// Answers every request on 127.0.0.1 with one status and body, until destroyed.
class TinyHttpServer {
public:
    TinyHttpServer(int status, std::string body) : status(status), body(std::move(body)) {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so parallel test runs don't collide;
        // getsockname below reads back the port for Url().
        address.sin_port = 0;
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener, 4);
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started last, because Serve() reads the listener, status and body. A client that
        // connects before the first accept waits in the listen backlog.
        thread = std::thread([this] { Serve(); });
    }
    // The flag is set before the socket is shut down, so a loop that comes round again ends. On
    // Linux the shutdown also makes a blocked accept fail, which lets Serve() return and the join
    // finish.
    ~TinyHttpServer() {
        stopping = true;
        ::shutdown(listener, SHUT_RDWR);
        ::close(listener);
        thread.join();
    }
    [[nodiscard]] std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/ads"; }

private:
    void Serve() {
        while (!stopping) {
            const int client = ::accept(listener, nullptr, nullptr);
            if (client < 0) {
                return;
            }
            // The request is read but not looked at, so path, method and headers have no influence
            // on the reply.
            char request[2048];
            (void)::recv(client, request, sizeof request, 0);
            // Content-Length is taken from the body, and each connection carries one reply and is
            // then closed. MSG_NOSIGNAL keeps a client that hangs up early, as one may on an
            // oversized body, from ending the test process with SIGPIPE.
            const std::string reply = "HTTP/1.1 " + std::to_string(status) +
                                      " X\r\nContent-Length: " + std::to_string(body.size()) +
                                      "\r\nConnection: close\r\n\r\n" + body;
            (void)::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }

    int status;
    std::string body;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::thread thread;
};

// Runs the fetch chain to its end.
void Fetch(AdsWorld& world) {
    world.ads->RemoteConfig->Initialize();
    // The checks after Fetch() rely on the whole chain having finished within this step, including
    // an HTTP request served by another thread.
    world.Step(3.0f);
}

std::string Stored(AdsWorld& world) {
    return world.engine.Prefs().GetString(AdsManager::remoteValuesKey);
}

// Lines without a "name" read as an empty string and are not counted.
int SettingsEvents(const AdsWorld& world) {
    int events = 0;
    for (const Json& line : world.Traffic("secondAnalytics")) {
        events += line.value("name", "") == "AdsSettings" ? 1 : 0;
    }
    return events;
}

// The argument is pasted in as raw JSON, not as a quoted string: Config("{}") gives
// {"appServices":{}}.
std::string Config(const std::string& appServices) {
    return R"({"appServices":)" + appServices + "}";
}

TEST(RemoteSettingsTest, TheDefaultsWriteTheirExactJsonAndReadBack) {
    EXPECT_EQ(AdsRemoteSettings{}.ToJson(), defaults);
    // The round trip uses the non-default text, since a reader that ignored its input would still
    // reproduce the defaults.
    const auto read = AdsRemoteSettings::FromJson(notCollapsible);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ToJson(), notCollapsible);
    // Refused are empty text, a non-object, broken JSON, a string where a number belongs, a number
    // where a boolean belongs, and a number beyond the 32-bit range.
    for (const char* refused : {"", "[]", "not json", R"({"NextInterstitialDelay":"10"})",
                                R"({"ShowAdmob":1})", R"({"NextInterstitialDelay":99999999999})"}) {
        EXPECT_FALSE(AdsRemoteSettings::FromJson(refused)) << refused;
    }
}

TEST(RemoteSettingsTest, AFetchedValueIsInForceStoredAndReportedAsItCame) {
    // The settings travel as a string inside the JSON, not as a nested object; dump() escapes
    // their quotes.
    AdsWorld world(Config(Json({{"adsSettings", notCollapsible}}).dump()));
    EXPECT_TRUE(AdsManager::RemoteSettings().ShowOnlyCollapsible);
    Fetch(world);
    EXPECT_FALSE(AdsManager::RemoteSettings().ShowOnlyCollapsible);
    EXPECT_EQ(Stored(world), notCollapsible);
    EXPECT_EQ(SettingsEvents(world), 1);
}

// The name becomes the test's suffix, so it may hold only characters that GoogleTest accepts
// there.
struct Ignored {
    const char* name;
    std::string appServices;
};

class IgnoredRemoteValueTest : public ::testing::TestWithParam<Ignored> {};

TEST_P(IgnoredRemoteValueTest, ChangesNothing) {
    AdsWorld world(Config(GetParam().appServices));
    (void)AdsManager::RemoteSettings();
    // The defaults were read just before this, and the stored text must still equal them when the
    // chain has ended.
    Fetch(world);
    EXPECT_EQ(Stored(world), defaults);
    EXPECT_TRUE(AdsManager::RemoteSettings().ShowOnlyCollapsible);
    EXPECT_EQ(SettingsEvents(world), 0);
}

// The last two cases carry a readable value that would switch InGameAd off. Only the failed fetch
// or the missing dependencies can keep it out, and the comparison of the stored text would show it
// if it got through.
INSTANTIATE_TEST_SUITE_P(
    RemoteSettings, IgnoredRemoteValueTest,
    ::testing::Values(Ignored{"EmptyObject", R"({"adsSettings":"{}"})"},
                      Ignored{"NotSetRemotely", R"({"adsSettings":""})"},
                      Ignored{"RefusedByTheReader", R"({"adsSettings":"{\"ShowOnlyCollapsible\":\"no\"}"})"},
                      Ignored{"FetchFailed", R"({"fetch":"Failure","adsSettings":"{\"InGameAd\":false}"})"},
                      Ignored{
                          "DependenciesMissing",
                          R"({"dependencies":"UnavailableMissing","adsSettings":"{\"InGameAd\":false}"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RemoteSettingsTest, AnHttpAddressIsFetchedOffTheMainThreadAndApplied) {
    // Declared before the world and so destroyed after it: the server still answers for as long as
    // the world can fetch.
    TinyHttpServer server(200, notCollapsible);
    AdsWorld world(Config(Json({{"adsSettingsUrl", server.Url()}}).dump()));
    Fetch(world);
    EXPECT_EQ(Stored(world), notCollapsible);
}

TEST(RemoteSettingsTest, AnHttpErrorOrABodyOverTheLimitIsAFailedFetch) {
    // Each case has a single reason to fail. The 404 carries a valid body, and the second body is
    // valid JSON, as leading blanks are allowed, but 70 * 1024 + 2 = 71682 bytes long.
    for (const auto& [status, body] :
         {std::pair<int, std::string>{404, notCollapsible},
          std::pair<int, std::string>{200, std::string(70 * 1024, ' ') + "{}"}}) {
        TinyHttpServer server(status, body);
        AdsWorld world(Config(Json({{"adsSettingsUrl", server.Url()}}).dump()));
        (void)AdsManager::RemoteSettings();
        Fetch(world);
        EXPECT_EQ(Stored(world), defaults) << status;
        const auto lines = world.Traffic("appServices");
        const auto completed = std::find_if(lines.begin(), lines.end(), [](const Json& line) {
            return line.value("event", "") == "fetchCompleted";
        });
        // Must stop the test here, because the next line dereferences the iterator.
        ASSERT_NE(completed, lines.end());
        EXPECT_EQ((*completed)["status"], "Failure");
    }
}

TEST(RemoteSettingsTest, AFileAddressIsReadAsTheRemoteValue) {
    testsupport::TempDir files;
    const auto path = files.Path() / "ads.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // fetch reads it.
    std::ofstream(path) << notCollapsible;
    AdsWorld world(Config(Json({{"adsSettingsUrl", "file://" + path.string()}}).dump()));
    Fetch(world);
    EXPECT_EQ(Stored(world), notCollapsible);
}

} // namespace
