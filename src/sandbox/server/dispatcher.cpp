/*
 * Routes a request by method and path to login, payment, the hub, the update files or the table of
 * API routes. Handle wraps Route and turns exceptions into replies, so the code below it refuses
 * by throwing. Database writes for login, API calls and payments run inside a transaction, while
 * the accounts and the hub share one database.
 */
#include "sandbox/server/dispatcher.h"

#include "engine/core/log.h"
#include "sandbox/channel_token.h"
#include "sandbox/server/payment.h"
#include "sandbox/server/routes.h"

namespace sandbox {
namespace {

constexpr std::string_view kUpdateFolder = "/Quelvane_Debug/Android/";

constexpr const char* kNotice =
    "欢迎来到 Quelvane！\n"
    "隔离区的夜晚很长：保持移动，武器会自动开火。邮箱里有一份补给等你领取。\n"
    "本服务器是本机沙盒，购买不会产生任何费用。\n"
    "礼包码：QUELVANE\n\n"
    "Welcome to Quelvane!\n"
    "Nights are long in the quarantine zone. Keep moving: your gun fires by itself. Supplies wait in your mailbox.\n"
    "This server is a local sandbox, so purchases cost nothing.\n"
    "Gift code: QUELVANE";

// Packs the local date into one number that sorts like the calendar: year 2030, month 3, day 7
// give 20300307.
int DayNumber(engine::WallTime time) {
  const auto local = engine::LocalTime::Of(time);
  return local.year * 10000 + local.month * 100 + local.day;
}

}  // namespace

// The hub keeps a reference to the database it gets from accounts_, so accounts_ must stay
// declared before hub_: members are built in that order and destroyed in reverse.
Dispatcher::Dispatcher(const ServerOptions& options)
    : update_dir_(options.update_dir),
      clock_(options.clock),
      accounts_(AccountsFile(options.data_dir), options.tables),
      hub_(accounts_.database()),
      notice_(kNotice) {
  accounts_.DefineGiftCode(kSampleGiftCode, GiftCodeState::kAccepted,
                           {{type_id::kGold, 5000}, {type_id::kDiamond, 200}, {type_id::kMiddleMaterial, 2}});
}

Dispatcher::Outcome Dispatcher::Handle(const Request& request, bool wants_upgrade) {
  try {
    return Route(request, wants_upgrade);
  } catch (const Refusal& refusal) {
    return Reply{.status = refusal.status(), .body = refusal.what()};
  } catch (const std::exception& fault) {
    // The text of an unexpected fault goes to the log only; the client gets a bare status, unlike
    // a refusal, whose reason is the reply's body.
    engine::Log::Error("The sandbox could not serve a request: {}", fault.what());
    return Reply{.status = status::kServerError};
  }
}

Dispatcher::Outcome Dispatcher::Route(const Request& request, bool wants_upgrade) {
  const std::string_view path = request.Path();
  if (request.method == "POST") {
    if (path == "/api/Account/Login") return LogIn(request);
    if (path == kPayPath) return TakePayment(request);
    if (path == "/hub/connection/negotiate") return hub_.Negotiate(HubAccount(request));
  }
  if (request.method == "GET" && path == "/hub/connection") {
    const AccountId account = HubAccount(request);
    Demand(wants_upgrade, "the hub takes WebSockets only");
    return hub_.Connect(account, request.Parameter("id"));
  }
  if (request.method == "GET" && path.starts_with(kUpdateFolder)) {
    return UpdateFile(std::string(path.substr(kUpdateFolder.size())));
  }
  // Whatever matched no fixed path ends here, including a known path with the wrong method, and is
  // refused as not found if the table has no route for it.
  return CallApi(request);
}

Reply Dispatcher::LogIn(const Request& request) {
  std::string token;
  // Creating the account and issuing its token share one transaction, so a failure to issue leaves
  // no new account behind.
  accounts_.database().Transaction(
      [&] { token = accounts_.IssueBearerToken(accounts_.FindOrCreate(request.Parameter("sdkToken"), Now()).id()); });
  return TextReply(token);
}

Reply Dispatcher::CallApi(const Request& request) {
  const std::vector<std::string> segments = request.Segments();
  const auto* route = FindRoute(request.method, segments);
  if (!route) throw Refusal(status::kNotFound, "no such path");

  Call call{.request = request,
            .arguments = {segments.begin() + kRouteSegments, segments.end()},
            .account = accounts_.ByBearerToken(request.BearerToken()),
            .database = accounts_.database(),
            .tables = accounts_.tables(),
            .today = DayNumber(Now()),
            .notice = notice_};
  Reply reply;
  // The reply is returned only once Transaction has finished; if that throws, the reply is
  // discarded and Handle answers instead.
  accounts_.database().Transaction([&] { reply = route->handle(call); });
  return reply;
}

Reply Dispatcher::TakePayment(const Request& request) {
  // The payer is identified by a channel token, not by the bearer token that LogIn issues.
  const Account account = accounts_.ByChannelToken(request.BearerToken());
  accounts_.database().Transaction([&] { Pay(accounts_.database(), account, request.body); });
  // This must follow the transaction: it marks orders as announced and pushes to the client, which
  // must not happen for a payment that was rolled back.
  hub_.AnnouncePayouts(account.id());
  return {};
}

Reply Dispatcher::UpdateFile(const std::string& name) const {
  std::optional<std::string> bytes;
  // Published bytes win over a file of the same name on disk. The name comes from the request, so
  // it is joined to update_dir_ only if it is a plain file name.
  if (const auto published = published_.find(name); published != published_.end()) {
    bytes = published->second;
  } else if (engine::IsPlainFileName(name)) {
    bytes = engine::TryReadFile(update_dir_ / name);
  }
  if (!bytes) throw Refusal(status::kNotFound, "no such file");
  return {.body = std::move(*bytes), .content_type = "application/octet-stream"};
}

AccountId Dispatcher::HubAccount(const Request& request) {
  // A token in the query takes precedence; the header counts only when the parameter is absent or
  // empty.
  const std::string in_query = request.Parameter("access_token");
  return accounts_.ByBearerToken(in_query.empty() ? request.BearerToken() : in_query).id();
}

}  // namespace sandbox
