// Any bytes as a job file: the reader refuses them or reads a job that is whole, which saves
// and reads back to the same job; read as bytes followed by a NUL (a mapped file), they give the
// same answer when padded as a mapped file is. The room made for rows is never more than the
// bytes can hold (line breaks or braces by the thousand claim nothing).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "job/job_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const ktx37::JobRead read = ktx37::parse_job(bytes);
  std::string padded = bytes;
  padded.resize(size + ktx37::kJobPadding, '\0');
  const ktx37::JobRead terminated = ktx37::parse_padded_job(std::string_view(padded).substr(0, size));
  if (read.job.has_value() != terminated.job.has_value()) std::abort();
  if (!read.job) {
    if (read.error.empty() || terminated.error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  constexpr std::size_t kSmallestRow = 56;
  for (const ktx37::JobRead* job : {&read, &terminated})
    if (job->job->rows.capacity() > std::max(size / kSmallestRow, 2 * job->job->rows.size())) std::abort();
  const std::string saved = ktx37::job_bytes(*read.job);
  if (ktx37::job_bytes(*terminated.job) != saved) std::abort();
  const ktx37::JobRead again = ktx37::parse_job(saved);
  if (!again.job || ktx37::job_bytes(*again.job) != saved) std::abort();
  return 0;
}
