#pragma once
// The reference tile program on a copy of the demo dashboard: the copy, the log entries read
// back, and an SMTP sink on 127.0.0.1 that the tiles mail to through the family library.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scramble.h"
#include "app/settings.h"
#include "dashboard_test_support.h"
#include "dashboards/dashboard_file.h"
#include "dashboards/family.h"
#include "platform/files.h"
#include "support/local_server.h"
#include "tile_program_support.h"

namespace q::dashboards::test {

namespace fs = std::filesystem;

inline std::optional<LogEntry> firstEntry(const fs::path& log, const std::string& token,
                                          const std::string& key) {
    for (const std::string& line : linesOf(log)) {
        const LogEntry entry = readLogLine(line);
        if (entry.token == token && entry.key == key) return entry;
    }
    return std::nullopt;
}

inline std::vector<LogEntry> entries(const fs::path& log, const std::string& token, const std::string& key) {
    std::vector<LogEntry> found;
    for (const std::string& line : linesOf(log)) {
        LogEntry entry = readLogLine(line);
        if (entry.token == token && entry.key == key) found.push_back(std::move(entry));
    }
    return found;
}

// A copy of the demo directory (demo data, demo profile, demo dashboard) in a directory with a
// blank in its name, without any sensor program.
struct DemoCopy {
    DashboardDir top;
    fs::path dir = top / "demo copy";
    DashboardPlace place{dir, &families()[0]};

    DemoCopy() {
        fs::copy(QUANDREL_DEMO_DIR, dir, fs::copy_options::recursive);
        EXPECT_FALSE(platform::fileExists(dir / "SAP CpuUsage.Exe"));
        EXPECT_FALSE(platform::fileExists(dir / "SAP CpuUsage"));
    }
    // Changes one tile of the copied dashboard (of the SAP family unless another is given).
    void change(const std::string& key, const std::function<void(TileDefinition&)>& edit,
                const Family& family = families()[0]) const {
        const DashboardPlace familyPlace{dir, &family};
        DashboardRead read = readDashboard(familyPlace.definitionFile());
        ASSERT_TRUE(read.ok()) << read.error;
        TileDefinition tile = *read.dashboard.tile(key);
        edit(tile);
        ASSERT_EQ(putTile(read.dashboard, family, tile, key), std::nullopt);
        ASSERT_EQ(writeDashboard(familyPlace.definitionFile(), read.dashboard), "");
    }
    std::vector<std::string> args(const std::string& key) const {
        std::string base = dir.string();
        std::replace(base.begin(), base.end(), ' ', ';');
        return {base, key, "--lifetime", "60", "--headless"};
    }
    fs::path trace(const std::string& name) const { return dir / name; }
};

// An aiosmtpd sink on 127.0.0.1 and a free port that accepts the login user / password and
// stores each mail in the sink folder beside the demo copy; the demo copy gets the family
// library.
class SmtpSink {
  public:
    SmtpSink(const DemoCopy& demo, const std::string& user, const std::string& password)
        : dir_(demo.top / "sink"), port_(q::test::freeLoopbackPort()) {
        fs::create_directories(dir_);
        server_ = std::make_unique<q::test::LocalServer>(
            std::vector<std::string>{"/usr/bin/python3", QUANDREL_SMTP_SINK, std::to_string(port_),
                                     dir_.string(), user, password},
            demo.top.path(), port_);
        fs::copy_file(fs::path(QUANDREL_MAIL_LIBRARY_DIR) / "libSapOrvs.so", demo.dir / "libSapOrvs.so");
    }
    int port() const { return port_; }
    std::string server() const { return "127.0.0.1:" + std::to_string(port_); }
    // The stored mail (envelope and message as JSON), empty when there is none.
    std::string mail(int number) const {
        return platform::readBytes(dir_ / ("mail" + std::to_string(number) + ".json")).value_or("");
    }
    std::string logins() const { return platform::readBytes(dir_ / "logins.txt").value_or(""); }
    // Fills `mail` to go out through this sink, from and to fixed addresses, logging in as
    // `user` with `password` (stored scrambled as the editor stores it), activated.
    void sendVia(OrvMailSet& mail, const std::string& subject, const std::string& user,
                 const std::string& password) const {
        const app::Settings settings;
        const app::Scrambler scrambler(settings.scrambleKey, settings.byteKey);
        mail.recipient = "ops@example.com";
        mail.sender = "tiles@example.org";
        mail.subject = subject;
        mail.smtpUser = user;
        ASSERT_EQ(setMailPassword(mail, password, scrambler), std::nullopt);
        mail.smtpServer = server();
        mail.activated = mail.available = true;
    }

  private:
    fs::path dir_;
    int port_;
    std::unique_ptr<q::test::LocalServer> server_;
};

}  // namespace q::dashboards::test
