#pragma once
// The subcommands of `ktx37ctl job` that move orders between job files and the shop: push, pull
// and release; and what the other job commands need to work on an order of the shop as on a job
// file. args[0] is the job subcommand's own name; each returns the exit status.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "job/job.h"
#include "job/order_problem.h"
#include "job/shop/shop.h"
#include "job/shop/shop_orders.h"

namespace ktx37 {

// job push FILE.ktxjob [--shop URL] [--name NAME] [--allow-reused] [--bench NAME]
int run_job_push_command(const QStringList& args);
// job pull NAME FILE.ktxjob [--shop URL] [--force]
int run_job_pull_command(const QStringList& args);
// job release NAME ROW [--shop URL]
int run_job_release_command(const QStringList& args);

// The job that the argument JOB names: an order of the shop (see shop_of_job) or a job file.
// nullopt, told, when it cannot be read. `benches`, when given, gets each row's bench in the
// shop (none for a job file).
std::optional<Job> read_job_or_order(const QCommandLineParser& parser, const QCommandLineOption& shop,
                                     const QString& job, std::vector<std::string>* benches = nullptr);

// job new on a shop. The shop named by `address`, when it may take an order named `name`;
// nullptr, told, when it cannot be reached or holds such an order.
std::unique_ptr<Shop> shop_for_new_order(const std::string& address, const std::string& name);
// The shop's clashes with `capcodes`, added to `problems` in line order;
// false, told, when the shop fails.
bool add_shop_clashes(Shop& shop, std::vector<OrderProblem>& problems, const std::vector<CapcodeAt>& capcodes);
// Puts the job that job new made into the shop; the exit status.
int push_new_order(Shop& shop, const Job& job, bool allow_reused, const std::string& bench, bool plan);

}  // namespace ktx37
