// Any bytes as a job file: the reader refuses them or reads a job that is whole, which saves
// and reads back to the same job.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "job/job_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ktx37::JobRead read = ktx37::parse_job(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.job) {
    if (read.error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const std::string saved = ktx37::job_bytes(*read.job);
  const ktx37::JobRead again = ktx37::parse_job(saved);
  if (!again.job || ktx37::job_bytes(*again.job) != saved) std::abort();
  return 0;
}
