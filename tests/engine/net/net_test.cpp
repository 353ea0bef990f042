/*
 * Drives HTTP requests, web sockets, hub record framing, URL handling and the opening of web
 * pages, the network parts mostly against small servers on loopback ports. A network test starts a
 * request or socket and then calls Engine::Step until a reply or callback arrives, since outcomes
 * come with a later frame and not from the call that asks. The seconds given to Step are the clock
 * for time-outs: zero holds it still while real traffic goes on, and quarter seconds move it by
 * known amounts. A request without a usable answer ends with status 0 and an error text.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/core/files.h"
#include "engine/net/http.h"
#include "engine/net/hub_protocol.h"
#include "engine/net/url.h"
#include "engine/net/web_socket.h"
#include "engine/platform/browser.h"
#include "engine/platform/engine.h"
#include "engine/ui/ui_fixture.h"
#include "support/loopback_port.h"

namespace engine {
namespace {

using testing::HasSubstr;

// The returned handler keeps its own copy of the bytes, so it may outlive the argument. It waits
// for one read of the request before it answers, and sends nothing if the peer closes first.
std::function<void(int)> Answering(const std::string& bytes) {
  return [bytes](int connection) {
    std::array<char, 4096> request{};
    if (read(connection, request.data(), request.size()) > 0) send(connection, bytes.data(), bytes.size(), 0);
  };
}

// Serves TLS with a certificate for "localhost" that it has signed itself, and turns every request down.
class SelfSignedServer {
 public:
  // Key, certificate and context are built by their member initialisers before this body runs; the
  // body fills in the certificate and hands it to the context.
  SelfSignedServer() {
    X509* certificate = certificate_.get();
    // The certificate carries no alternative names, so a host name is matched against this common
    // name, and only "localhost" fits.
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    // An issuer equal to the subject, with a signature by the certificate's own key, makes it
    // self-signed: it is trusted only where it is itself listed as trusted.
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    // Both bounds are seconds from now: valid since a minute ago and for an hour to come.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key_.get());
    // The signature covers the names, dates and public key, so it has to come after all of them
    // are set.
    X509_sign(certificate, key_.get(), EVP_sha256());
    SSL_CTX_use_certificate(context_.get(), certificate);
    SSL_CTX_use_PrivateKey(context_.get(), key_.get());
  }

  void WriteCertificate(const Path& path) const {
    const std::shared_ptr<BIO> file(BIO_new_file(path.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate_.get());
  }

 private:
  // A client that rejects the certificate breaks off the handshake, so the count rises only when
  // decrypted request bytes have arrived.
  void Serve(int connection) {
    const std::shared_ptr<SSL> tls(SSL_new(context_.get()), SSL_free);
    SSL_set_fd(tls.get(), connection);
    std::array<char, 4096> request{};
    if (SSL_accept(tls.get()) != 1 || SSL_read(tls.get(), request.data(), Count(request)) <= 0) return;
    ++requests_read;
    // This is a complete HTTP answer, but a web socket needs status 101 to open, so a socket
    // client ends with an error too.
    const std::string_view reply = "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n";
    SSL_write(tls.get(), reply.data(), Count(reply));
  }

  std::shared_ptr<EVP_PKEY> key_{EVP_EC_gen("P-256"), EVP_PKEY_free};
  std::shared_ptr<X509> certificate_{X509_new(), X509_free};
  std::shared_ptr<SSL_CTX> context_{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};

 public:
  std::atomic<int> requests_read = 0;
  // Declared last, so it is destroyed first, while the context and the counter that its handler
  // uses still exist.
  Port port{[this](int connection) { Serve(connection); }};
};

class Net : public testing::Test {
 protected:
  // The frame clock stands still, so no time-out comes between.
  static void Until(const std::function<bool()>& done) {
    // Gives up after 20000 frames of at least a millisecond each, some twenty seconds, and does so
    // without a word; the caller notices by the missing result.
    for (int frame = 0; frame < 20000 && !done(); ++frame) {
      Engine::Step(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  static HttpReply Fetch(HttpRequest request) {
    const auto pending = Http::Send(std::move(request));
    // Even a request that is bound to fail must not be finished when Send returns.
    EXPECT_FALSE(pending.Done());
    Until([&] { return pending.Done(); });
    return pending.Value();
  }

  static std::string SocketError(const std::string& url) {
    std::optional<std::string> error;
    // The socket is declared after the text its callback writes to, so it is gone before that text
    // is. If it never closes, value() below throws and the test fails.
    const WebSocketClient socket({.url = url}, {.opened = [] { ADD_FAILURE() << "It opened."; },
                                                .closed = [&](const std::string& text) { error = text; }});
    Until([&] { return error.has_value(); });
    return error.value();
  }

  Engine engine_;
};

TEST_F(Net, OnlyAWholeAnswerWithinTheLimitHasAStatus) {
  const struct {
    std::string answer;
    int status;
    std::string body;
  } cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n12345678", 200, "12345678"},
      {"HTTP/1.1 503 Busy\r\nContent-Length: 4\r\n\r\nbusy", 503, "busy"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n1234", 0, ""},
      {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n123456789", 0, ""},
      {"not HTTP at all", 0, ""},
      {"", 0, ""},
  };
  // The limit is 8 bytes: a body of 8 passes and one of 9 is refused whole, not cut. A body of 4
  // where 8 were promised counts as no answer. The 503 keeps its status and body, yet has an error
  // text as well.
  for (const auto& [answer, status, body] : cases) {
    SCOPED_TRACE(answer);
    const Port port(Answering(answer));
    const HttpReply reply = Fetch({.url = port.Address("http"), .max_reply_bytes = 8});
    EXPECT_EQ(reply.status, status);
    EXPECT_EQ(reply.body, body);
    EXPECT_EQ(reply.error.empty(), status == 200);
    EXPECT_THAT(reply.error, Not(HasSubstr("secret")));
  }
}

TEST_F(Net, WhatCannotBeSentFailsInALaterFrame) {
  // The temporary Port is gone at the end of this statement, which leaves an address where nobody
  // listens.
  const std::string closed = Port().Address("http");
  const Port open(Answering("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"));
  // The line break inside the header value would smuggle in a second header, "C: d". The server
  // would answer 200, so status 0 shows that the client itself turned the request down.
  for (const HttpRequest& request : {HttpRequest{.url = closed}, HttpRequest{.url = "file:///etc/passwd"},
                                     HttpRequest{.url = open.Address("http"), .headers = {{"A", "b\r\nC: d"}}}}) {
    const HttpReply reply = Fetch(request);
    EXPECT_EQ(reply.status, 0) << request.url;
    EXPECT_NE(reply.error, "");
  }
  const std::string closed_socket = Port().Address("ws");
  EXPECT_THAT(SocketError(closed_socket), HasSubstr("refused"));
}

TEST_F(Net, SilenceEndsByTheFrameClock) {
  const Port silent;
  const auto pending = Http::Send({.url = silent.Address("http"), .timeout_seconds = 1});
  std::string error;
  const WebSocketClient socket({.url = silent.Address("ws"), .timeout_seconds = 1},
                               {.closed = [&](const std::string& text) { error = text; }});
  // Three frames make 0.75 of the 1 second allowed; the fourth reaches it exactly, as quarters add
  // up without rounding.
  for (int frame = 0; frame < 3; ++frame) Engine::Step(0.25f);
  EXPECT_FALSE(pending.Done());
  EXPECT_EQ(error, "");
  Engine::Step(0.25f);
  EXPECT_EQ(pending.Value().status, 0);
  EXPECT_THAT(error, HasSubstr("timed out"));
}

// The listing itself holds a descriptor open and is counted, but that cancels out when two counts
// are subtracted.
int OpenFiles() { return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {})); }

// A reply may grant a great many items, each with a request of its own; they go out a few at a time, and the time of
// one that waits counts from when it leaves.
TEST_F(Net, ManyRequestsGoOutAFewAtATimeAndAllEnd) {
  const Port silent;
  const int files = OpenFiles();
  std::vector<Pending<HttpReply>> waiting;
  for (int i = 0; i < 200; ++i) waiting.push_back(Http::Send({.url = silent.Address("http"), .timeout_seconds = 1}));
  const auto ended = [&] { return std::ranges::count_if(waiting, [](const auto& pending) { return pending.Done(); }); };
  int frames = 0;
  // Two hundred requests at sixteen a turn take thirteen turns, the last of eight. Each turn lasts
  // four quarter-second frames, so about 52 frames are needed, and the bound of 1000 only stops a
  // run that would never end.
  for (; frames < 1000 && ended() < 200; ++frames) {
    Engine::Step(0.25f);
    // One descriptor for each of sixteen requests leaves room for four others.
    EXPECT_LE(OpenFiles() - files, 20);
    // Requests still waiting for their turn count as in flight too.
    EXPECT_EQ(Http::InFlight(), 200 - ended());
  }
  // A second apiece for each turn of sixteen.
  EXPECT_GE(frames, 4 * 12);
  EXPECT_THAT(waiting.back().Value().error, HasSubstr("timed out"));

  const Port open(Answering("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"));
  std::vector<Pending<HttpReply>> answered;
  for (int i = 0; i < 200; ++i) answered.push_back(Http::Send({.url = open.Address("http")}));
  // The clock stands still here, so waiting requests can leave only because answered ones make
  // room.
  Until([&] { return Http::InFlight() == 0; });
  EXPECT_TRUE(std::ranges::all_of(answered, [](const auto& pending) { return pending.Value().body == "ok"; }));
}

// A tap is routed before the network is polled, so what it asks for must still wait for the next frame.
class NetFromATap : public UiFixture {};

TEST_F(NetFromATap, ARequestMadeByATapEndsInALaterFrame) {
  Panel(R"({"name": "send", "Rect": "200 200", "Button": {}})");
  // The tap handler writes to these three by reference, and the socket comes last so that it is
  // destroyed before the text its callback sets.
  Pending<HttpReply> reply;
  std::optional<std::string> closed;
  std::unique_ptr<WebSocketClient> socket;
  Get<Button>("send").on_click.Add(scope_, [&] {
    reply = Http::Get("file:///etc/passwd");
    socket = std::make_unique<WebSocketClient>(
        HttpRequest{.url = "http://127.0.0.1/"},
        WebSocketClient::Events{.closed = [&](const std::string& error) { closed = error; }});
  });
  Tap("send");
  // Both addresses are of the wrong scheme and could be refused on the spot, but the code that
  // asked must have returned before it hears of it.
  EXPECT_FALSE(reply.Done());
  EXPECT_FALSE(closed);
  Step();
  EXPECT_EQ(reply.Value().status, 0);
  EXPECT_THAT(closed.value(), HasSubstr("Malformed"));
}

TEST_F(Net, NothingIsSentToAServerWhoseCertificateDoesNotHold) {
  SelfSignedServer server;
  const HttpReply reply = Fetch({.url = server.port.Address("https", "localhost")});
  EXPECT_EQ(reply.status, 0);
  EXPECT_THAT(reply.error, HasSubstr("certificate"));
  EXPECT_THAT(SocketError(server.port.Address("wss", "localhost")), HasSubstr("certificate"));

  const TemporaryFolder folder;
  server.WriteCertificate(folder.path() / "trusted.pem");
  // OpenSSL takes its default trusted certificates from the file named here. The refusals above
  // rely on this certificate not being listed yet.
  setenv("SSL_CERT_FILE", (folder.path() / "trusted.pem").c_str(), 1);
  // The certificate is trusted by now, but it names "localhost" and not this address, so it still
  // does not hold.
  EXPECT_THAT(SocketError(server.port.Address("wss", "127.0.0.1")), HasSubstr("certificate"));
  EXPECT_EQ(server.requests_read, 0);

  // With both trust and name in order the request does go out, and the 403 turns it down. This
  // shows that the zero above came from the certificate checks and not from a dead server.
  EXPECT_THAT(SocketError(server.port.Address("wss", "localhost")), HasSubstr("declined"));
  EXPECT_EQ(server.requests_read, 1);
}

// A piece may end records and begin another, and a record may come a byte a piece: each byte is searched once, so that
// the largest record so sent reads within a moment, where searching all of it again for each piece takes seconds.
TEST(HubRecords, ComeTogetherFromPiecesOfAnySize) {
  HubRecordReader reader;
  reader.Append(R"({"a":1})" + std::string(1, hub::kRecordEnd) + R"({"b":)");
  EXPECT_EQ(reader.Next().value().Dump(), R"({"a":1})");
  EXPECT_FALSE(reader.Next());
  reader.Append("2}" + std::string(1, hub::kRecordEnd) + "{}");
  EXPECT_EQ(reader.Next().value().Dump(), R"({"b":2})");
  // "{}" is already whole JSON, but a record counts only once its end mark has come.
  EXPECT_FALSE(reader.Next());
  reader.Append(std::string(1, hub::kRecordEnd));
  EXPECT_EQ(reader.Next().value().Dump(), "{}");

  // The text around the filler is 8 bytes, 6 before and 2 after, so the record is exactly at the
  // limit; the end mark does not count towards it.
  std::string largest = R"({"x":")" + std::string(hub::kMaxRecordBytes - 8, 'x') + R"("})";
  ASSERT_EQ(largest.size(), hub::kMaxRecordBytes);
  largest += hub::kRecordEnd;
  int read = 0;
  const auto start = std::chrono::steady_clock::now();
  for (const char byte : largest) {
    reader.Append({&byte, 1});
    while (reader.Next()) ++read;
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
  EXPECT_EQ(read, 1);
  // One byte more is too large, whether its end has come or not.
  largest.insert(0, " ");
  // The leading space is valid JSON, so only the size can be at fault. The second text drops the
  // end mark, which shows that an unfinished record is refused as soon as it is too long.
  for (const std::string& bytes : {largest, largest.substr(0, hub::kMaxRecordBytes + 1)}) {
    HubRecordReader too_large;
    too_large.Append(bytes);
    EXPECT_THROW(too_large.Next(), Fault);
  }
}

TEST(Url, KnowsLoopbackAddressesAndEncodesEveryReservedByte) {
  // Loopback is all of 127.x.x.x, "localhost" in any case, and ::1 in brackets.
  for (const char* local : {"http://127.0.0.1:80", "http://127.8.9.1/a", "https://LOCALHOST", "ws://[::1]:5/a?b"}) {
    EXPECT_TRUE(Url::Parse(local).value().IsLoopback()) << local;
  }
  // The loopback address here is only the start of a longer host name, or the user part before the
  // "@"; the third is a private address of another machine.
  for (const char* outside : {"http://127.0.0.1.example.org", "http://127.0.0.1@example.org", "http://10.0.0.1"}) {
    EXPECT_FALSE(Url::Parse(outside).value().IsLoopback()) << outside;
  }
  // Letters, digits and "-._~" stay as they are. The rest is encoded byte by byte, so the last
  // character, three bytes in UTF-8, becomes three escapes.
  EXPECT_EQ(PercentEncode("aZ9-._~ /&=+%尸"), "aZ9-._~%20%2F%26%3D%2B%25%E5%B0%B8");
}

TEST(Browser, OpensWebPagesOnly) {
  std::vector<std::string> opened;
  Browser::Redirect([&](const std::string& address) { opened.push_back(address); });
  for (const char* address : {"https://example.org/a", "file:///etc/passwd", "--help", "ws://example.org", ""}) {
    Browser::Open(address);
  }
  // The handler refers to the local list, so it has to be taken away before the list goes out of
  // scope.
  Browser::Redirect(nullptr);
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/a"));
}

}  // namespace
}  // namespace engine
