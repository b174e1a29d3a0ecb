#pragma once
// The translations of the repository (ui/translations/ktx37_LANGUAGE.ts) as the tests read them.

#include <QString>
#include <vector>

namespace ktx37::test {

struct TsMessage {
  QString context;
  QString source;
  QString translation;
  bool finished = false;  // neither unfinished nor vanished
};

std::vector<TsMessage> read_ts(const QString& path);

// The .ts file of a language ("de") in the repository.
QString ts_file(const QString& language);

}  // namespace ktx37::test
