#pragma once
// How ktx37ctl's commands reach the shop: the shop named by --shop or KTX37_SHOP, the bench that
// this run is, and the shop's failures told as the operator reads them.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "job/shop/shop.h"

namespace ktx37 {

// "--shop URL"
QCommandLineOption shop_option();
// "--bench NAME"
QCommandLineOption bench_option();

// The shop that --shop names, else KTX37_SHOP; nullopt when neither does.
std::optional<std::string> named_shop(const QCommandLineParser& parser, const QCommandLineOption& shop);
// The same, for a command that works only on a shop: told when none is named.
std::optional<std::string> named_shop_or_tell(const QCommandLineParser& parser, const QCommandLineOption& shop);

// Whether the argument JOB of a job command names an order of a shop rather than a job file:
// when --shop is given, or KTX37_SHOP is set and JOB is not a *.ktxjob file. The shop, or nullopt.
std::optional<std::string> shop_of_job(const QCommandLineParser& parser, const QCommandLineOption& shop,
                                       const QString& job);

// This run as a bench of the shop: --bench, else the PC's host name, with the board's device
// when the run is given one (one PC may run several boards, one run each).
std::string bench_name(const QCommandLineParser& parser, const QCommandLineOption& bench, const QString& port = {});

// Connects to the shop and checks its tables; nullptr, told, when it cannot.
std::unique_ptr<Shop> open_shop_or_tell(const std::string& address);

// Runs a command's work on the shop; a refusal or failure of the shop is told and gives
// kExitFailure.
int on_shop(const std::function<int()>& work);

}  // namespace ktx37
