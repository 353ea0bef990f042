// The stand-in for the game server, its hub and the update server: HTTP and WebSocket on loopback, accounts in SQLite.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/net/lock_step.h"
#include "sandbox/server/message.h"
#include "sandbox/server/records.h"
#include "sandbox/server/reply_fault.h"
#include "sandbox/server/tables.h"

namespace sandbox {

inline constexpr const char* kSampleGiftCode = "QUELVANE";

struct ServerOptions {
  std::filesystem::path data_dir;
  std::filesystem::path update_dir;  // Served as /Quelvane_Debug/Android/.
  Tables tables;
  std::uint16_t port = 0;  // 0 takes any free one.
  // Called on the server's thread.
  std::function<engine::WallTime()> clock = engine::Clock::Wall;
  bool record_requests = false;
};

// Where a server keeps its accounts, a SQLite store, in its data folder.
inline std::filesystem::path AccountsFile(const std::filesystem::path& data_dir) { return data_dir / "accounts.db"; }

// Serves on a thread of its own from construction to destruction. Its operations may be called from any other thread.
class Server {
 public:
  // Throws when the port is taken or the accounts cannot be opened.
  explicit Server(const ServerOptions& options);
  ~Server();

  // "http://127.0.0.1:PORT", the base address of both the game server and the update server.
  std::string Address() const;
  const engine::LockStepPeer& Peer() const;

  // Finds or creates the account.
  AccountId AccountOf(const std::string& channel_token);
  AccountState State(AccountId account);
  void Edit(AccountId account, const std::function<void(AccountState&)>& change);
  std::vector<Item> Backpack(AccountId account);
  // Adds a currency, a material or a weapon; a quality of 0 stands for the one in the item's table.
  void Grant(AccountId account, Item item);
  std::vector<std::string> Feedback(AccountId account);

  // Stores the mail, announces it on the hub and returns its id.
  int PostMail(AccountId account, const Mail& mail);
  int PostRawMail(AccountId account, const std::string& content);
  void DefineGiftCode(const std::string& code, const std::vector<Gift>& gifts);
  void DefineGiftCode(const std::string& code, GiftCodeState refusal);
  void SetNotice(std::string text);
  // Serves the bytes as the update folder's file of that name, over any file there: a newer catalogue, say.
  void PublishUpdateFile(const std::string& name, std::string bytes);

  // The oldest fault that fits a request strikes it.
  void Inject(ReplyFault fault);
  void ClearFaults();
  void ReleaseHeld();
  // The requests received since the last call, in order; needs ServerOptions::record_requests.
  std::vector<Request> TakeRequests();

  int HubConnections(AccountId account);
  // Sends the bytes as one frame to the account's newest hub connection.
  void SendHubFrame(AccountId account, const std::string& bytes);
  // Cuts the account's hub connections, as a lost network would.
  void CutHub(AccountId account);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sandbox
