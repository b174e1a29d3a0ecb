#pragma once
// Small orders and per-test folders for the job tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "form/table_view.h"
#include "job/job.h"
#include "table/messenger.h"

namespace ktx37::test {

// An order of `count` pagers from capcode 1000 in steps of 8 on the window's start-up table
// (153.00000 MHz), one extra
// column "ward".
inline Job small_job(int count = 3) {
  Job job;
  job.name = "hospital";
  job.created = "2026-12-13T09:00:00+01:00";
  job.source = "list orders/hospital.csv";
  job.template_table = started_window().table;
  job.extra_columns = {"ward"};
  for (int i = 0; i < count; ++i) {
    JobRow row;
    row.line = i + 2;
    row.name = "Pager " + std::to_string(i + 1);
    row.capcodes[0] = static_cast<std::uint32_t>(1000 + 8 * i);
    row.extra = {"Ward " + std::to_string(i % 2)};
    job.rows.push_back(row);
  }
  return job;
}

// Row `index` (0-based) programmed: done at 10:42 on /dev/ttyUSB0 with its image.
inline void mark_done(Job& job, std::size_t index) {
  JobRow& row = job.rows[index];
  row.state = RowState::Done;
  row.time = "2026-12-13T10:42:00+01:00";
  row.port = "/dev/ttyUSB0";
  row.image = row_image(job, index);
}

inline std::string slurp_text(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Tells and asks nothing on screen: notes every text, answers questions from `answers` in
// turn (Yes once they run out unless `otherwise` says No; a guarded question No).
class ScriptedMessenger : public Messenger {
 public:
  void tell(const std::string& text, MsgIcon, const std::string& details) override {
    told.push_back(text);
    told_details.push_back(details);
  }
  bool ask_ok_cancel(const std::string& text, MsgIcon) override { return answer(text); }
  bool ask_yes_no(const std::string& text, MsgIcon) override { return answer(text); }
  bool ask_guarded(const std::string& text, Risk risk) override {
    risks.push_back(risk);
    return answer(text, false);
  }

  std::vector<std::string> told;
  std::vector<std::string> told_details;
  std::vector<std::string> asked;
  std::vector<Risk> risks;  // of the guarded questions among them
  std::vector<bool> answers;
  bool otherwise = true;

 private:
  bool answer(const std::string& text, bool when_none_left = true) {
    asked.push_back(text);
    if (answers.empty()) return when_none_left && otherwise;
    const bool yes = answers.front();
    answers.erase(answers.begin());
    return yes;
  }
};

// A fresh folder per test, removed afterwards.
class JobDir : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("ktx37_job_" + std::to_string(std::random_device{}()) + "_" + info->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::filesystem::path dir_;
};

}  // namespace ktx37::test
