/*
 * Runs HTTP requests through one curl multi handle that Poll drives. Send only queues a Transfer;
 * Poll starts those that there is room for, lets curl work, ends the late ones and hands each
 * ended reply to the Inbox, which resolves the result. The queue is shared by these calls and has
 * no lock, so they belong on one thread.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <optional>

#include "engine/core/clock.h"
#include "engine/core/inbox.h"
#include "engine/core/log.h"
#include "engine/net/url.h"

namespace engine {
namespace {

constexpr long kBufferBytes = 256L * 1024;
// Redirects are not followed, so a 302 reaches the caller with an empty error although Ok() is
// false.
constexpr int kFirstFailureStatus = 400;
// Each transfer under way holds a connection and the library's buffers; the rest wait their turn in order.
constexpr int kMostUnderWay = 16;

CURLM* Multi() {
  static CURLM* const multi = [] {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
  }();
  return multi;
}

// One request from its queueing to its reply. It waits while it has neither a curl handle nor a
// reply, is under way while it has the handle alone, and has ended once it has a reply. Curl keeps
// its address, so it must not move: the queue holds it by pointer.
class Transfer {
 public:
  explicit Transfer(HttpRequest request) : request_(std::move(request)) { RenewDeadline(); }
  ~Transfer() { Release(); }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  const Pending<HttpReply>& result() const { return result_; }
  bool Ended() const { return reply_.has_value(); }
  // Only a request that still waits is dropped with its owner; one under way runs to its end.
  bool Unwanted() const { return !easy_ && !Ended() && !request_.owner.Alive(); }
  bool UnderWay() const { return easy_ && !Ended(); }
  bool Waiting() const { return !easy_ && !Ended(); }

  // One that could not start in its first frame has its time counted from when it does.
  void Start(bool room) {
    if (!Waiting()) return;
    if (!room) {
      waited_ = true;
      return;
    }
    if (waited_) RenewDeadline();
    // This must come before SetAddress, which uses the parsed address without checking that there
    // is one.
    if (!request_.IsWellFormed()) return Abandon("Malformed address or header");
    // Multi runs curl's global set-up on its first call, so it comes before the first easy handle
    // is made.
    CURLM* multi = Multi();
    easy_ = curl_easy_init();
    SetAddress();
    SetContent();
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Work gets from a finished handle back to its transfer through this pointer.
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, kBufferBytes);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::OnBytes);
    if (curl_multi_add_handle(multi, easy_) != CURLM_OK) Abandon("Cannot start the request");
  }

  void Complete(CURLcode code) {
    // Curl gives this code when OnBytes takes fewer bytes than it was handed, which it does when
    // Append refuses them.
    if (code == CURLE_WRITE_ERROR) return Abandon("The reply is too large");
    if (code != CURLE_OK) return Abandon(curl_easy_strerror(code));
    // The status is read from the handle, so it must be taken before Release frees it.
    const int status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
    reply_ = {status, std::move(body_), status < kFirstFailureStatus ? "" : fmt::format("HTTP status {}", status)};
    Release();
  }

  // The status stays 0, and any part of a body that had come is left out of the reply.
  void Abandon(std::string error) {
    reply_ = {.error = std::move(error)};
    Release();
  }

  void CheckDeadline() {
    if (UnderWay() && Clock::PreciseNow() >= deadline_) Abandon("The request timed out");
  }

  // To be called once, after the transfer has ended, as it moves the reply out. The posted action
  // holds its own copy of the result, because Poll destroys the transfer right after.
  void Deliver() {
    Inbox::Post(
        Owner::Forever(),
        [result = result_, reply = std::move(*reply_)]() mutable { result.Resolve(std::move(reply)); },
        asked_in_frame_);
  }

  // Asks the handle, so it holds only while the transfer is under way.
  uint16_t LocalPort() const { return static_cast<uint16_t>(Info<long>(CURLINFO_LOCAL_PORT)); }

 private:
  // T must be the very type that curl writes for this value, as the call cannot check it: long for
  // the status, curl_off_t for the content length.
  template <class T>
  T Info(CURLINFO which) const {
    T value{};
    curl_easy_getinfo(easy_, which, &value);
    return value;
  }

  void SetAddress() {
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // A path segment may be a player's text, and ".." must not climb.
    curl_easy_setopt(easy_, CURLOPT_PATH_AS_IS, 1L);
    // An empty proxy also overrides one set in the environment, which could not reach this
    // machine's own loopback address.
    if (Url::Parse(request_.url)->IsLoopback()) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
  }

  void SetContent() {
    for (const auto& [name, value] : request_.headers) {
      headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
    }
    // A header without a value takes out the one that curl may add by itself for a large body,
    // which would make it wait for the server's consent before sending.
    headers_ = curl_slist_append(headers_, "Expect:");
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    if (request_.method == "GET") return;
    curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    // Curl copies nothing of the body here, so request_.body must stay as it is until Release. Its
    // size is given apart, so that it may hold zero bytes.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
    // The library sends a request again when a kept connection dies under it; a change must arrive once at most.
    curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
  }

  // An ended transfer gives its handle back at once, so that the library no longer tends it.
  void Release() {
    // The handle leaves the multi handle before it is freed, and the headers go last because it
    // refers to them. The exchanges leave null behind, so the destructor may call this again after
    // the transfer has ended.
    if (easy_) curl_multi_remove_handle(Multi(), easy_);
    curl_easy_cleanup(std::exchange(easy_, nullptr));
    curl_slist_free_all(std::exchange(headers_, nullptr));
  }

  void RenewDeadline() { deadline_ = Clock::PreciseNow() + request_.timeout_seconds; }

  static size_t OnBytes(char* bytes, size_t /*one*/, size_t size, void* transfer) {
    return static_cast<Transfer*>(transfer)->Append({bytes, size}) ? size : 0;
  }

  bool Append(std::string_view bytes) {
    if (body_.size() + bytes.size() > request_.max_reply_bytes) return false;
    body_ += bytes;
    if (request_.patient) RenewDeadline();
    const auto total = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    // Without a Content-Length the total is not above 0, and no progress is told.
    if (total > 0) result_.SetProgress(static_cast<float>(body_.size()) / static_cast<float>(total));
    return true;
  }

  HttpRequest request_;
  Pending<HttpReply> result_;
  int64_t asked_in_frame_ = Clock::FrameNumber();
  double deadline_ = 0;
  bool waited_ = false;
  CURL* easy_ = nullptr;
  curl_slist* headers_ = nullptr;
  std::string body_;
  std::optional<HttpReply> reply_;
};

std::vector<std::unique_ptr<Transfer>> transfers;

void Work() {
  int count = 0;
  curl_multi_perform(Multi(), &count);
  while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // Complete releases the handle, which also ends the message's life, so the code is passed by
    // value and the message is not touched again.
    if (message->msg == CURLMSG_DONE) static_cast<Transfer*>(transfer)->Complete(message->data.result);
  }
}

// Holds up the whole frame until the transfer ends or the peer holds the connection, which it
// knows by its local port. CheckDeadline does not run in this loop, so the limit here is the only
// one.
void WaitFor(Transfer& transfer, const LockStepPeer& peer) {
  const auto limit = std::chrono::steady_clock::now() + kLockStepPatience;
  for (Work(); !transfer.Ended() && !peer.Holds(transfer.LocalPort()); Work()) {
    if (std::chrono::steady_clock::now() > limit) {
      Log::Error("The lock-step peer left a request unanswered");
      return transfer.Abandon("The request timed out");
    }
    curl_multi_poll(Multi(), nullptr, 0, /*timeout_ms=*/1, nullptr);
  }
}

bool HasControlCharacter(std::string_view text) {
  // The characters are taken as unsigned, since iscntrl is undefined for the negative values that
  // bytes above 127 may have as char.
  return std::ranges::any_of(text, [](unsigned char c) { return std::iscntrl(c) != 0; });
}

}  // namespace

bool HttpRequest::IsWellFormed() const {
  return Url::Parse(url) && std::ranges::none_of(headers, [](const auto& header) {
           return HasControlCharacter(header.first) || HasControlCharacter(header.second);
         });
}

Pending<HttpReply> Http::Send(HttpRequest request) {
  return transfers.emplace_back(std::make_unique<Transfer>(std::move(request)))->result();
}

int Http::InFlight() { return Count(transfers); }

void Http::Poll(const LockStepPeer* peer) {
  std::erase_if(transfers, [](const auto& transfer) { return transfer->Unwanted(); });
  if (transfers.empty()) return;
  auto under_way = std::ranges::count_if(transfers, [](const auto& transfer) { return transfer->UnderWay(); });
  for (const auto& transfer : transfers) {
    const bool was_under_way = transfer->UnderWay();
    transfer->Start(under_way < kMostUnderWay);
    if (peer && transfer->UnderWay()) WaitFor(*transfer, *peer);
    // One that starts adds 1, one that was under way and ends while waited for takes 1 away, and
    // one that starts and ends within this step adds 0. With 15 under way, one more start makes 16
    // and the next has to wait.
    under_way += int{transfer->UnderWay()} - int{was_under_way};
  }
  Work();
  for (auto& transfer : transfers) {
    // Work has run by now, so a reply that was completed in this poll counts even if its deadline
    // has just passed.
    transfer->CheckDeadline();
    // The slot is only emptied here and erased after the loop, so the list keeps its length while
    // it is walked.
    if (transfer->Ended()) std::exchange(transfer, nullptr)->Deliver();
  }
  std::erase(transfers, nullptr);
}

// Transfers are destroyed without Deliver, so results still awaited are not resolved.
void Http::Reset() { transfers.clear(); }

}  // namespace engine
