#pragma once
// How a shop's database is named: a libpq connection string ("host=shop-server dbname=ktx37
// user=bench", "service=ktx37"), a URI ("postgresql://bench@shop-server/ktx37") or a database
// name alone. libpq alone reads it (its .pgpass, service files and sslmode work as it documents
// them); this program only shows it to the operator, and never with a password in it.

#include <string>
#include <vector>

namespace ktx37 {

// The address to show: in the form given (URI or keywords), every password replaced by
// "********". An address that libpq cannot read is not shown at all, since any part of it may
// be a password.
std::string redacted_shop(const std::string& address);

// Why libpq cannot read the address (without quoting any of it); empty when it can.
std::string shop_address_problem(const std::string& address);

// The passwords that the address holds, to keep out of every message.
std::vector<std::string> shop_secrets(const std::string& address);
// `text` with each secret replaced by "********".
std::string scrub_secrets(std::string text, const std::vector<std::string>& secrets);

}  // namespace ktx37
