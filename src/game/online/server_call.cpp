#include "game/online/server_call.h"

#include "game/framework/ui/hud_core.h"
#include "game/online/my_server_data.h"

namespace game {
namespace {

void Judge(const ServerCall& call, const HttpReply& reply, const ServerCall::Apply& apply) {
  Log::Info("{}{}{}", call.status_line, reply.status, call.status_shows_reply ? "---" + reply.body : "");
  if (reply.Ok()) {
    if (call.success_line) Log::Info("{}{}", call.success_line, reply.body);
    ReadReply("reply to " + call.path, [&] { apply(reply.body); });
  } else if (call.failure_line) {
    Log::Info("{}{}", call.failure_line, reply.error);
  }
  if (call.ready_flag && !*call.ready_flag) MyServerData::StartUpFailed = true;
}

}  // namespace

std::string ServerCall::Address() const { return MyServerData::ServerIp + path; }

HttpRequest ServerCall::Request() const {
  // The request keeps the engine's time-out: a server that never answered would leave the busy overlay over the game
  // for good.
  return {.url = Address(),
          .method = method,
          .headers = {{"Authorization", "Bearer " + ServerData::Token()}, {"Content-Type", content_type}},
          .body = body};
}

Pending<HttpReply> ServerCall::Send(const Owner& owner, Apply apply) const {
  if (overlay) HudCore::Show(HudTag::WaitPanel, HudOpenType::AddOpen);
  Pending<HttpReply> pending = Http::Send(Request());
  // Closed first, and even when the owner has gone: a reply that nobody takes must not leave the overlay up for good.
  if (overlay) pending.Then(Owner::Forever(), [](const HttpReply& /*reply*/) { HudCore::CloseHud(HudTag::WaitPanel); });
  pending.Then(owner,
               [call = *this, apply = std::move(apply), account = MyServerData::Account()](const HttpReply& reply) {
                 // Asked for an account that has been left since.
                 if (account.Alive()) Judge(call, reply, apply);
               });
  return pending;
}

}  // namespace game
