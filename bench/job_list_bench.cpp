// How long a shop's list of 100,000 pagers takes to become a job: reading the CSV, the checks
// (with a record lookup for every capcode) and making the job, then saving its file. The target
// for reading, checking and making is 1 s.
//   build/bench/job_list_bench [ROWS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "job/job_file.h"
#include "job/make_job.h"
#include "job/order_checks.h"
#include "table/start_table.h"

namespace {

class NothingWritten : public ktx37::WrittenCapcodes {
 public:
  std::optional<std::string> written_on(std::uint32_t) const override { return std::nullopt; }
};

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The processor time of this program: on a busy machine the wall clock also counts others' work.
double cpu_seconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

int main(int argc, char* argv[]) {
  const int rows = argc > 1 ? std::atoi(argv[1]) : 100000;
  std::string csv = "Capcode;Name;Capcode2;Ward;Room\r\n";
  for (int i = 0; i < rows; ++i)
    csv += std::to_string(8 + 8 * i) + ";\"Pager " + std::to_string(i + 1) + ", ward\";2000000;Ward " +
           std::to_string(i % 40) + ";" + std::to_string(i % 300) + "\r\n";

  const NothingWritten written;
  const double cpu_start = cpu_seconds();
  const auto start = std::chrono::steady_clock::now();
  ktx37::OrderList list = ktx37::read_order_list(csv);
  const double read_s = seconds_since(start);
  const auto problems = ktx37::check_list(list, ktx37::start_tbl(), &written);
  const double checked_s = seconds_since(start);
  const ktx37::Job job = ktx37::job_from_list(std::move(list), {"bench", "", "list bench.csv", ktx37::start_tbl()});
  const double made_s = seconds_since(start);
  const double made_cpu_s = cpu_seconds() - cpu_start;

  const auto file = std::filesystem::temp_directory_path() / "ktx37_job_list_bench.ktxjob";
  const auto save_start = std::chrono::steady_clock::now();
  const std::string error = ktx37::save_job_file(file, job);
  const double saved_s = seconds_since(save_start);
  std::filesystem::remove(file);

  std::printf("%d rows (%.1f MB of CSV), %zu problems\n", rows, double(csv.size()) / 1e6, problems.size());
  std::printf("read %.3f s, checked %.3f s, job made %.3f s (processor time %.3f s; target 1 s): %s\n", read_s,
              checked_s - read_s, made_s, made_cpu_s, made_s <= 1.0 ? "met" : "MISSED");
  std::printf("job file saved in %.3f s%s\n", saved_s, error.empty() ? "" : (" FAILED: " + error).c_str());
  return problems.empty() && job.rows.size() == std::size_t(rows) && error.empty() ? 0 : 1;
}
