// Crediting the goods of an order that the channel reports as paid.
#pragma once

#include <string>

#include "sandbox/server/account.h"

namespace sandbox {

// `body` is {"orderId", "product"}, the product being the game's description of the payment, as text. Refuses an order
// that was not issued to this account, or is paid already.
void Pay(engine::Database& database, Account account, const std::string& body);

}  // namespace sandbox
