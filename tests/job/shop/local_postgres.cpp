#include "tests/job/shop/local_postgres.h"

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "job/shop/pg.h"

namespace ktx37::test {

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;
constexpr const char* kFolderPrefix = "ktx37_pg_";

// The folder of the installed server's programs: KTX37_PG_BINDIR, else the newest of Debian's
// /usr/lib/postgresql/N/bin, else the folder of an initdb on the PATH.
std::string server_programs() {
  if (const char* given = std::getenv("KTX37_PG_BINDIR"); given && *given) return given;
  std::optional<std::pair<int, fs::path>> newest;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", ec)) {
    const int version = std::atoi(entry.path().filename().c_str());
    if (version > 0 && fs::exists(entry.path() / "bin" / "initdb") && (!newest || version > newest->first))
      newest.emplace(version, entry.path() / "bin");
  }
  if (newest) return newest->second.string();
  const QString initdb = QStandardPaths::findExecutable("initdb");
  if (!initdb.isEmpty()) return QFileInfo(initdb).absolutePath().toStdString();
  throw std::runtime_error(
      "PostgreSQL's server programs (initdb, pg_ctl) were not found: install Debian's package postgresql "
      "(scripts/install-deps does), or name their folder in KTX37_PG_BINDIR");
}

bool as_root() { return ::geteuid() == 0; }

// A TCP port on 127.0.0.1 that nothing listens on now.
int free_port() {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  const bool bound = ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  ::close(s);
  if (!bound) throw std::runtime_error("no free TCP port on 127.0.0.1");
  return ntohs(address.sin_port);
}

std::string tail_of(const fs::path& file) {
  std::ifstream in(file);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return text.size() > 2000 ? text.substr(text.size() - 2000) : text;
}

void run(const std::string& bin, const std::string& program, const std::vector<std::string>& args,
         const std::string& folder) {
  QStringList arguments;
  QString command = QString::fromStdString(bin + "/" + program);
  if (as_root()) {
    arguments << "--reuid=" + QString::number(kNobody) << "--regid=" + QString::number(kNobody) << "--clear-groups"
              << command;
    command = "setpriv";
  }
  for (const std::string& a : args) arguments << QString::fromStdString(a);
  QProcess process;
  process.setWorkingDirectory(QString::fromStdString(folder));
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(command, arguments);
  if (!process.waitForStarted(30000)) throw std::runtime_error(program + " did not start: " + command.toStdString());
  process.closeWriteChannel();
  process.waitForFinished(180000);
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    throw std::runtime_error(program + " failed: " + process.readAll().toStdString() + "\nserver log:\n" +
                             tail_of(fs::path(folder) / "server.log"));
}

std::atomic<int> databases{0};

}  // namespace

void end_abandoned_servers() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::temp_directory_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(kFolderPrefix)) continue;
    const pid_t owner = std::atoi(name.c_str() + std::char_traits<char>::length(kFolderPrefix));
    if (owner <= 0 || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
    try {
      if (fs::exists(entry.path() / "data" / "postmaster.pid"))
        run(server_programs(), "pg_ctl", {"-D", (entry.path() / "data").string(), "-m", "immediate", "-w", "stop"},
            entry.path().string());
    } catch (const std::exception&) {
      // Stopped already.
    }
    fs::remove_all(entry.path(), ec);
  }
}

LocalPostgres::LocalPostgres(bool durable) : bin_(server_programs()) {
  std::string pattern = (fs::temp_directory_path() / (kFolderPrefix + std::to_string(::getpid()) + "_XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for the server");
  folder_ = pattern;
  if (as_root() && ::chown(folder_.c_str(), kNobody, kNobody) != 0)
    throw std::runtime_error("the server's folder cannot be given to nobody");
  const std::string data = folder_ + "/data";
  run(bin_, "initdb",
      {"-D", data, "-U", kSuperuser, "-A", "trust", "--auth-host=scram-sha-256", "-E", "UTF8", "--locale=C", "-N"},
      folder_);
  port_ = free_port();
  std::ofstream conf(data + "/postgresql.conf", std::ios::app);
  conf << "port = " << port_ << "\nlisten_addresses = '127.0.0.1'\nunix_socket_directories = '" << folder_ << "'\n";
  if (!durable) conf << "fsync = off\nfull_page_writes = off\n";
  conf.close();
  start();
}

LocalPostgres::~LocalPostgres() {
  try {
    if (running_) run(bin_, "pg_ctl", {"-D", folder_ + "/data", "-m", "immediate", "-w", "stop"}, folder_);
  } catch (const std::exception&) {
    // Its folder goes anyway.
  }
  std::error_code ec;
  fs::remove_all(folder_, ec);
}

void LocalPostgres::start() {
  run(bin_, "pg_ctl", {"-D", folder_ + "/data", "-l", folder_ + "/server.log", "-w", "-t", "120", "start"}, folder_);
  running_ = true;
}

void LocalPostgres::stop_immediately() {
  run(bin_, "pg_ctl", {"-D", folder_ + "/data", "-m", "immediate", "-w", "stop"}, folder_);
  running_ = false;
}

std::string LocalPostgres::address(const std::string& database, const std::string& user) const {
  return "host=" + folder_ + " port=" + std::to_string(port_) + " dbname=" + database + " user=" + user;
}

std::string LocalPostgres::create_database() {
  const std::string name = "shop_" + std::to_string(::getpid()) + "_" + std::to_string(++databases);
  admin("CREATE DATABASE " + name + " TEMPLATE template0 ENCODING 'UTF8'");
  return name;
}

void LocalPostgres::admin(const std::string& sql) const {
  pg::Connection db(address("postgres"), "ktx37 tests");
  db.run_script(sql);
}

}  // namespace ktx37::test
