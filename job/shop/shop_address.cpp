#include "job/shop/shop_address.h"

#include <libpq-fe.h>

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "job/shop/shop_messages.h"

namespace ktx37 {

namespace {

constexpr std::string_view kHidden = "********";
constexpr std::string_view kUnreadable = "(a shop address that libpq cannot read)";

// libpq's own rule: a URI starts with its designator; a string without "=" is a database name.
bool is_uri(std::string_view address) {
  return address.starts_with("postgresql://") || address.starts_with("postgres://");
}
bool is_database_name(std::string_view address) {
  return !is_uri(address) && address.find('=') == std::string_view::npos;
}

bool is_secret(std::string_view keyword) { return keyword.ends_with("password"); }

using Options = std::vector<std::pair<std::string, std::string>>;  // keyword, value; libpq's order

// The options that the address sets, as libpq reads them; nullopt when it cannot.
std::optional<Options> parsed(const std::string& address) {
  char* error = nullptr;
  const std::unique_ptr<PQconninfoOption, void (*)(PQconninfoOption*)> options(PQconninfoParse(address.c_str(), &error),
                                                                               PQconninfoFree);
  if (error) PQfreemem(error);  // it may quote the address: never shown
  if (!options) return std::nullopt;
  Options set;
  for (const PQconninfoOption* o = options.get(); o->keyword; ++o)
    if (o->val) set.emplace_back(o->keyword, o->val);
  return set;
}

// Percent-encoded where a URI needs it; lists of hosts and socket folders stay readable.
std::string encoded(const std::string& value) {
  return QUrl::toPercentEncoding(QString::fromStdString(value), ",/:").toStdString();
}

std::string take(Options& options, std::string_view keyword) {
  for (auto it = options.begin(); it != options.end(); ++it) {
    if (it->first != keyword) continue;
    std::string value = std::move(it->second);
    options.erase(it);
    return value;
  }
  return {};
}

std::string as_uri(Options options) {
  const std::string user = take(options, "user");
  const bool password = !take(options, "password").empty();
  std::string uri = "postgresql://";
  if (!user.empty() || password) uri += encoded(user) + (password ? ":" + std::string(kHidden) : "") + "@";
  // One host and port go before the path; a list of them, or a socket folder, in the query.
  std::string host = take(options, "host");
  std::string port = take(options, "port");
  const bool plain_host = host.find(',') == std::string::npos && !host.starts_with('/');
  if (plain_host && port.find(',') == std::string::npos) {
    uri += host.find(':') == std::string::npos ? encoded(host) : "[" + host + "]";
    if (!port.empty()) uri += ":" + encoded(port);
  } else {
    std::ptrdiff_t at = 0;
    if (!host.empty()) options.insert(options.begin() + at++, {"host", std::move(host)});
    if (!port.empty()) options.insert(options.begin() + at, {"port", std::move(port)});
  }
  const std::string dbname = take(options, "dbname");
  if (!dbname.empty()) uri += "/" + encoded(dbname);
  std::string separator = "?";
  for (const auto& [keyword, value] : options) {
    uri += separator + keyword + "=" + (is_secret(keyword) ? std::string(kHidden) : encoded(value));
    separator = "&";
  }
  return uri;
}

// A value as a connection string writes it: quoted when empty or holding a space, a quote or a
// backslash.
std::string quoted(const std::string& value) {
  if (!value.empty() && value.find_first_of(" \t\n\r\f\v'\\") == std::string::npos) return value;
  std::string text = "'";
  for (const char c : value) {
    if (c == '\'' || c == '\\') text += '\\';
    text += c;
  }
  return text + "'";
}

std::string as_keywords(const Options& options) {
  std::string text;
  for (const auto& [keyword, value] : options)
    text += (text.empty() ? "" : " ") + keyword + "=" + (is_secret(keyword) ? std::string(kHidden) : quoted(value));
  return text;
}

}  // namespace

std::string redacted_shop(const std::string& address) {
  if (is_database_name(address)) return address;
  const auto options = parsed(address);
  if (!options) return std::string(kUnreadable);
  return is_uri(address) ? as_uri(*options) : as_keywords(*options);
}

std::string shop_address_problem(const std::string& address) {
  if (address.empty()) return "no shop is named";
  if (is_database_name(address) || parsed(address)) return {};
  return kShopAddressUnreadable;
}

std::vector<std::string> shop_secrets(const std::string& address) {
  std::vector<std::string> secrets;
  if (is_database_name(address)) return secrets;
  if (const auto options = parsed(address)) {
    for (const auto& [keyword, value] : *options)
      if (is_secret(keyword) && !value.empty()) secrets.push_back(value);
  } else if (!address.empty()) {
    // Unreadable: none of it may be shown.
    secrets.push_back(address);
  }
  return secrets;
}

std::string scrub_secrets(std::string text, const std::vector<std::string>& secrets) {
  for (const std::string& secret : secrets) {
    if (secret.empty()) continue;
    for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + kHidden.size()))
      text.replace(at, secret.size(), kHidden);
  }
  return text;
}

}  // namespace ktx37
