// Fetches a PRTG sensor tree from the stand-in server on 127.0.0.1, reads it and fills the object
// list, against a plain download of the same answer and against reading the same bytes from disk.
//   quandrel_prtg_bench [SENSORS] [ROUNDS]   (defaults 10000 and 5)
// Prints the best time of each over the rounds and the ratios; goal: fetch+read+list <= 3 x download.
// The first round reads into fresh memory (its page faults cost most of its time here); the later
// rounds reuse it, as the program does when "Main" is pressed again; the first round is printed apart.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "platform/http.h"
#include "platform/memory.h"
#include "prtg/object_tree.h"
#include "prtg/prtg_request.h"
#include "prtg/prtg_screen.h"
#include "prtg/prtg_test_server.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace q;

namespace {

// One probe, groups of 25 devices, 20 sensors a device: a tree as a mid-size PRTG server has it.
void writeTree(const fs::path& file, int sensors) {
    std::ofstream out(file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<prtg>\n<sensortree>\n<nodes>\n<group id=\"0\">\n"
           "<name>Root</name>\n<probenode id=\"1\">\n<name>Lokale Sonde</name>\n<status>Up</status>\n";
    int id = 1000;
    for (int sensor = 0; sensor < sensors;) {
        const int group = ++id;
        out << "<group id=\"" << group << "\">\n<name>Gruppe " << group << "</name>\n<status>Up</status>\n";
        for (int device = 0; device < 25 && sensor < sensors; ++device) {
            const int host = ++id;
            out << "<device id=\"" << host << "\">\n<name>HOST-" << host << "</name>\n<host>10.0." << device
                << ".1</host>\n<status>Up</status>\n";
            for (int s = 0; s < 20 && sensor < sensors; ++s, ++sensor)
                out << "<sensor id=\"" << ++id << "\">\n<name>Disk &amp; Net " << s
                    << "</name>\n<sensortype>SNMP Traffic</sensortype>\n<sensorkind>snmptraffic</sensorkind>\n"
                       "<status>Up</status>\n<active>true</active>\n</sensor>\n";
            out << "</device>\n";
        }
        out << "</group>\n";
    }
    out << "</probenode>\n</group>\n</nodes>\n</sensortree>\n</prtg>\n";
}

// Page faults so far: on a busy machine they, not the parsing, set the time of reading a large tree.
long pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
    platform::keepFreedMemoryForReuse();  // as the program does
    const int sensors = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    const fs::path dir = fs::temp_directory_path() / ("quandrel_prtg_bench_" + std::to_string(getpid()));
    fs::create_directories(dir / "answers");
    writeTree(dir / "answers" / "tree.xml", sensors);

    double bestDisk = 1e9, bestDownload = 1e9, bestList = 1e9;
    double bestFetch = 1e9, bestRead = 1e9, bestFill = 1e9, firstList = 0;
    std::size_t bytes = 0, listed = 0;
    long faults = 0;
    {
        test::PrtgTestServer server(dir / "answers", dir, "admin", "secret");
        const prtg::PrtgAccount account{"127.0.0.1", "admin", "secret", std::to_string(server.port()), false};
        const std::string url = prtg::withCredentials(prtg::requestWithoutCredentials(account, prtg::kTreePath), account);
        platform::CurlHttp http;
        for (int round = 0; round < rounds; ++round) {
            auto start = Clock::now();
            bytes = platform::readBytes(dir / "answers" / "tree.xml").value_or("").size();
            bestDisk = std::min(bestDisk, seconds(Clock::now() - start));

            start = Clock::now();
            http.get(url, dir / "Plain.Wxx");
            bestDownload = std::min(bestDownload, seconds(Clock::now() - start));

            const long faultsBefore = pageFaults();
            start = Clock::now();
            ui::Control list;
            if (prtg::fetchAnswer(http, url, dir / "My.Wxx", {})) {
                const auto fetched = Clock::now();
                const prtg::ObjectTree tree = prtg::readTreeFile(dir / "My.Wxx").value_or(prtg::ObjectTree{});
                const auto read = Clock::now();
                prtg::fillObjectList(list, tree);
                bestFetch = std::min(bestFetch, seconds(fetched - start));
                bestRead = std::min(bestRead, seconds(read - fetched));
                bestFill = std::min(bestFill, seconds(Clock::now() - read));
            }
            bestList = std::min(bestList, seconds(Clock::now() - start));
            if (round == 0) firstList = seconds(Clock::now() - start);
            faults = pageFaults() - faultsBefore;
            listed = list.rows.size();
        }
    }
    fs::remove_all(dir);

    std::printf("sensors            %d (listed objects %zu, %zu bytes)\n", sensors, listed, bytes);
    std::printf("read bytes (disk)  %.4f s\n", bestDisk);
    std::printf("download only      %.4f s\n", bestDownload);
    std::printf("fetch+read+list    %.4f s\n", bestList);
    std::printf("  first round      %.4f s (into fresh memory)\n", firstList);
    std::printf("  best parts       fetch %.4f s, read %.4f s, list %.4f s\n", bestFetch, bestRead, bestFill);
    std::printf("page faults        %ld (fetch+read+list, last round)\n", faults);
    std::printf("ratio to download  %.2f (goal <= 3.0)\n", bestList / bestDownload);
    std::printf("ratio to disk read %.2f\n", bestList / bestDisk);
    return listed > static_cast<std::size_t>(sensors) ? 0 : 1;
}
