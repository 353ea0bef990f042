/*
 * Puts the listener, the dispatcher and the injected faults together behind Server. Each request
 * reaches Serve, which looks for a fault, lets the dispatcher handle the request unless the fault
 * forbids it, and then answers, upgrades or holds the exchange. Server's operations pass their
 * work to Listener::Run, which keeps the shared state on one thread. They capture locals by
 * reference, so they count on Run returning only when the work is done.
 */
#include "sandbox/server/server.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "sandbox/server/dispatcher.h"
#include "sandbox/server/listener.h"
#include "sandbox/server/wire.h"

namespace sandbox {
namespace {

// An outcome is either a reply or the events of a socket to upgrade to. Looking for the reply by
// pointer leaves the outcome whole for the second case.
void Complete(Exchange& exchange, Dispatcher::Outcome outcome) {
  if (auto* reply = std::get_if<Reply>(&outcome)) return exchange.Answer(std::move(*reply));
  exchange.Upgrade(std::get<SocketEvents>(std::move(outcome)));
}

// An upgrade has no body to spoil and passes unchanged. Truncating 5 bytes leaves 2, as the half
// is rounded down.
void Corrupt(Dispatcher::Outcome& outcome, const ReplyFault& fault) {
  auto* reply = std::get_if<Reply>(&outcome);
  if (!reply) return;
  if (fault.kind == ReplyFault::Kind::kReplace) reply->body = fault.body;
  if (fault.kind == ReplyFault::Kind::kTruncate) reply->body.resize(reply->body.size() / 2);
}

}  // namespace

// Apart from the listener, all of this belongs to the serving thread.
struct Server::Impl {
  // Keeps the exchange alive and the finished outcome with it, so a release sends what was true
  // when the request was handled.
  struct Held {
    std::shared_ptr<Exchange> exchange;
    Dispatcher::Outcome outcome;
  };

  explicit Impl(const ServerOptions& options)
      : dispatcher(options),
        record_requests(options.record_requests),
        listener(options.port, {.request = [this](const auto& exchange) { Serve(exchange); },
                                .second_passed = [this] { dispatcher.hub().KeepAlive(); }}) {
    // Started in the body, not by the initializers: Serve uses `held`, which is constructed after
    // the listener.
    listener.Start();
  }
  // Stops the listener before any member is destroyed; `held` goes first and Serve could still
  // need it.
  ~Impl() { listener.Stop(); }

  void Serve(const std::shared_ptr<Exchange>& exchange) {
    const Request& request = exchange->request();
    // Recorded ahead of the faults, so dropped and failed requests are listed too.
    if (record_requests) requests.push_back(request);
    // Uses up one strike right here, even if the outcome turns out to be an upgrade that Corrupt
    // leaves alone.
    const std::optional<ReplyFault> fault = TakeFault(request.Path());
    const auto strikes = [&](ReplyFault::Kind kind) { return fault && fault->kind == kind; };
    // Dropping and failing return before the dispatcher sees the request, which is why it has no
    // effect.
    if (strikes(ReplyFault::Kind::kDrop)) return exchange->Drop();
    if (strikes(ReplyFault::Kind::kFail)) return exchange->Answer({.status = fault->status, .body = fault->body});

    Dispatcher::Outcome outcome = dispatcher.Handle(request, exchange->WantsUpgrade());
    if (strikes(ReplyFault::Kind::kHold)) {
      held.push_back({exchange, std::move(outcome)});
      return exchange->SetHeld(true);
    }
    if (fault) Corrupt(outcome, *fault);
    Complete(*exchange, std::move(outcome));
  }

  std::optional<ReplyFault> TakeFault(std::string_view path) {
    // Searches from the oldest fault on. An empty path is found in every path.
    const auto found =
        std::ranges::find_if(faults, [&](const ReplyFault& fault) { return path.find(fault.path) != path.npos; });
    if (found == faults.end()) return std::nullopt;
    // Copied because erasing destroys the element. With `times` at 2, the first strike leaves 1
    // and the second reaches 0 and removes the fault; one injected with 0 still strikes once.
    const ReplyFault fault = *found;
    if (fault.times != ReplyFault::kAlways && --found->times <= 0) faults.erase(found);
    return fault;
  }

  // Runs `work` on the serving thread, as one transaction on the account.
  void With(AccountId id, const std::function<void(Account)>& work) {
    listener.Run([&] { Database().Transaction([&] { work(dispatcher.accounts().Get(id)); }); });
  }
  engine::Database& Database() { return dispatcher.accounts().database(); }

  Dispatcher dispatcher;
  bool record_requests;
  std::vector<Request> requests;
  std::vector<ReplyFault> faults;
  Listener listener;
  std::vector<Held> held;
};

Server::Server(const ServerOptions& options) : impl_(std::make_unique<Impl>(options)) {}

// Defined here, where Impl is complete, as the unique_ptr needs that to delete it.
Server::~Server() = default;

// Asks the listener for the port, since the one in the options may be 0.
std::string Server::Address() const { return "http://127.0.0.1:" + std::to_string(impl_->listener.port()); }

const engine::LockStepPeer& Server::Peer() const { return impl_->listener.peer(); }

AccountId Server::AccountOf(const std::string& channel_token) {
  AccountId id = 0;
  // Cannot go through With, which needs the id that is being looked up.
  impl_->listener.Run([&] {
    impl_->Database().Transaction(
        [&] { id = impl_->dispatcher.accounts().FindOrCreate(channel_token, impl_->dispatcher.Now()).id(); });
  });
  return id;
}

AccountState Server::State(AccountId account) {
  AccountState state;
  impl_->With(account, [&](Account stored) { state = stored.State(); });
  return state;
}

// `change` runs on the serving thread inside the transaction, so it must not call the server's
// operations, which are meant for other threads.
void Server::Edit(AccountId account, const std::function<void(AccountState&)>& change) {
  impl_->With(account, [&](Account stored) { stored.Edit(change); });
}

std::vector<Item> Server::Backpack(AccountId account) {
  std::vector<Item> items;
  impl_->With(account, [&](Account stored) { items = stored.Backpack(); });
  return items;
}

void Server::Grant(AccountId account, Item item) {
  impl_->With(account, [&](Account stored) { stored.Grant(item); });
}

std::vector<std::string> Server::Feedback(AccountId account) {
  std::vector<std::string> texts;
  impl_->listener.Run([&] {
    for (const auto& row : impl_->Database().Run("SELECT content FROM feedback WHERE account = ?", {account})) {
      texts.push_back(row.Text(0));
    }
  });
  return texts;
}

int Server::PostMail(AccountId account, const Mail& mail) { return PostRawMail(account, MailContent(mail)); }

// The content is stored as given, without parsing, so a test can post a malformed mail; it is
// first read when claimed.
int Server::PostRawMail(AccountId account, const std::string& content) {
  int id = 0;
  impl_->listener.Run([&] {
    // Stored before it is announced, because the announcement carries the new id.
    id = impl_->dispatcher.accounts().Get(account).AddMail(content);
    impl_->dispatcher.hub().AnnounceMail(account, id, content);
  });
  return id;
}

void Server::DefineGiftCode(const std::string& code, const std::vector<Gift>& gifts) {
  impl_->listener.Run([&] { impl_->dispatcher.accounts().DefineGiftCode(code, GiftCodeState::kAccepted, gifts); });
}

// The state is what ReceiveAward will answer: a code defined as kExpired gives 4 and credits
// nothing.
void Server::DefineGiftCode(const std::string& code, GiftCodeState refusal) {
  impl_->listener.Run([&] { impl_->dispatcher.accounts().DefineGiftCode(code, refusal, {}); });
}

void Server::SetNotice(std::string text) {
  impl_->listener.Run([&] { impl_->dispatcher.SetNotice(std::move(text)); });
}

void Server::PublishUpdateFile(const std::string& name, std::string bytes) {
  impl_->listener.Run([&] { impl_->dispatcher.PublishUpdateFile(name, std::move(bytes)); });
}

void Server::Inject(ReplyFault fault) {
  impl_->listener.Run([&] { impl_->faults.push_back(std::move(fault)); });
}

// Replies held already are not touched; they go on waiting for ReleaseHeld.
void Server::ClearFaults() {
  impl_->listener.Run([&] { impl_->faults.clear(); });
}

void Server::ReleaseHeld() {
  impl_->listener.Run([&] {
    // Takes the whole list out first, so the loop does not walk `held` itself, which is empty and
    // ready for new entries.
    for (Impl::Held& held : std::exchange(impl_->held, {})) {
      held.exchange->SetHeld(false);
      Complete(*held.exchange, std::move(held.outcome));
    }
  });
}

std::vector<Request> Server::TakeRequests() {
  std::vector<Request> requests;
  // Swapping leaves the record empty, so each request is handed out once.
  impl_->listener.Run([&] { requests.swap(impl_->requests); });
  return requests;
}

// A count of the moment the serving thread takes it; connections may come or go before the caller
// looks.
int Server::HubConnections(AccountId account) {
  int count = 0;
  impl_->listener.Run([&] { count = impl_->dispatcher.hub().CountConnections(account); });
  return count;
}

void Server::SendHubFrame(AccountId account, const std::string& bytes) {
  impl_->listener.Run([&] { impl_->dispatcher.hub().SendFrame(account, bytes); });
}

void Server::CutHub(AccountId account) {
  impl_->listener.Run([&] { impl_->dispatcher.hub().Cut(account); });
}

}  // namespace sandbox
