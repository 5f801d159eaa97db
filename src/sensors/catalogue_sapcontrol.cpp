// The sensors of the SapControl family of accesses: SapControl for ABAP ("Ctrl"), for Java
// ("Java"), for Hana ("Hana") and Hana through ODBC ("Odbc").
#include <map>

#include "sensors/catalogue_tables.h"

namespace q::sensors {

namespace {

// Shared by the first three command lists of the Java row in commandRow; the fourth list there has
// its own text, so an edit here changes three lists at once. Entries end in a semicolon, and a
// lone "*" stands as an entry between groups. The text closes with such a star, and the last field
// of the Java row starts without one, whereas the Ctrl and Odbc rows open that field with the
// star.
constexpr const char* kJavaCommands =
    "J2EEGetProcessList /Fields=2/3;J2EEGetProcessList2 /Fields=2/3;*;J2EEGetThreadList /Fields=2/3;"
    "J2EEGetThreadList2 /Fields=2/3;*;J2EEGetSessionList /Fields=3/2;*;J2EEGetWebSessionList /Fields=1/3;"
    "J2EEGetWebSessionList2 /Fields=1/3;*;";
// The Hana counterpart, again used for the first three lists. The source line breaks in the middle
// of a command, and adjacent literals are joined as they stand: the blank after "/Fields=3+2/5" is
// what keeps "/Count" a separate option. Take it away and the two run together as
// "/Fields=3+2/5/Count".
constexpr const char* kHanaCommands =
    "GetProcessList /Fields=2/3;GetProcessList /Fields=2/6 /Unit=Hours;*;GetAccessPointList /Fields=3+2/5 "
    "/Count;GetInstanceProperties /Fields=1/3;*;";
// Two samples, each pairing a scale option with the unit that labels it, so both halves must
// change together. Rows that also offer kilobytes, such as " ShrMemo", write out their own three
// samples instead.
constexpr const char* kMegaGiga = "/Mega /Unit=MByte;/Giga /Unit=GByte;";
// Plays the part for the Odbc rows that "{request}" plays for the other kinds: the rows that check
// a table or show its fields, trace or data start from these two names. No Odbc row uses the
// "{request}" mark.
constexpr const char* kOdbcTables = "Sys.M_System_Overview;Sys.M_Rs_Memory;";

}  // namespace

// One row can serve several kinds and ranges: kinds is a list of words parted by blanks, ranges a
// string of digits. "Ctrl Java Hana" with "4" stands for three kinds in range 4, and "Hana" with
// "123" for one kind in ranges 1, 2 and 3. The word keeps its leading blank. It does not identify
// a row by itself: " Processes" appears for Ctrl in range 2 and again in range 4, with different
// descriptions, so kind and range are needed too. The table is built once and the reference stays
// valid until the program ends.
const std::vector<ControlRow>& controlRows() {
    // clang-format off
    static const std::vector<ControlRow> rows = {
        // kinds             ranges word          description                     image samples
        {"Ctrl",           "1", " AccPoints", "No. of active AccessPoints",     4,  ";"},
        {"Ctrl",           "1", " CpuUsage",  "Overview of CPU-Activities",     4,  ";"},
        {"Ctrl",           "1", " Memories",  "Memory/Paging Activities",       4,  ";"},
        {"Ctrl",           "1", " Threads",   "Overview about ICM-Threads",     52, ";"},
        {"Ctrl",           "2", " QueStates", "Queue-Entries for Writes",       8,  ";"},
        {"Ctrl",           "2", " Processes", "Listing of running Processes",   8,  ";"},
        {"Ctrl",           "2", " Responses", "Shows actual Response-Times",    8,  ";"},
        {"Ctrl",           "2", " SystemLog", "State-Overview of Systemlog",    8,
            "/Now-10;/Now-10 /Scan=Basis; /Now-10 /Scan=Comm;"},
        {"Ctrl",           "2", " WrkPrcess", "Overview of Work-Processes",     8,  ";"},
        {"Ctrl",           "2", " LogFiles",  "Display the used Logfiles",      8,
            "/Scan=Avail /Unit=Bytes;/Scan=Avail /Kilo /Unit=KByte;/Scan=Avail /Mega /Unit=MByte;"},
        {"Ctrl",           "3", " SumAlerts", "Summary of Red/Yel-Alerts",      61, ";"},
        {"Ctrl",           "3", " SumStates", "Summary of all Alerts/States",   39, ";"},
        {"Ctrl",           "3", " CpuStates", "List all States for the CPU",    60, ";"},
        {"Ctrl",           "3", " MemStates", "List all States for the Memory", 60, ";"},
        {"Ctrl",           "3", " PgeStates", "List all States for the Paging", 60, ";"},
        {"Ctrl",           "3", " LogStates", "List all States for the SysLog", 60, ";"},
        {"Ctrl",           "3", " DiaStates", "List all States for the Dialog", 60, ";"},
        {"Ctrl Java Hana", "4", " Processes", "List of running Processes",      8,  ";"},
        {"Ctrl Java Hana", "4", " ChckReqs",  "Check for a Request...",         26, "{request}"},
        {"Ctrl Java Hana", "4", " ShowFlds",  "Show Fields for Request...",     26, "{request}"},
        {"Ctrl Java Hana", "4", " ShowTrce",  "Show Trace for Request...",      26, "{request}"},
        {"Ctrl Java Hana", "4", " ShowData",  "Show Data for Request...",       26, "{request}"},
        {"Hana",         "123", " AccPoints", "AccessPoints of Hana-DBase",     6,  ";"},
        {"Hana",         "123", " Processes", "State of actual Processes",      6,  ";"},
        {"Hana",         "123", " RunTimes",  "Runtimes of the Processes",      6,  ";"},
        {"Hana",         "123", " Instance",  "Displys Instance-Properties",    6,  ";"},
        {"Odbc",           "1", " CpuInfo",   "Display Details of the CPUs",    41, ";"},
        {"Odbc",           "1", " NetStates", "Display Network-Statistics",     52, "/RecNo=1 /Hide /Unit=Segms;"},
        {"Odbc",           "1", " NetWorks",  "Network-Activities/Traffics",    52, "/RecNo=1 /Hide /Mega;"},
        {"Odbc",           "1", " LckWaits",  "Lock-Waits of Records/Tables",   8,  ";"},
        {"Odbc",           "1", " LogBuffer", "Infos about the Log-Buffers",    8,  "/RecNo=1 /Hide;"},
        {"Odbc",           "1", " SysState",  "Overview of System-States",      26, ";"},
        {"Odbc",           "1", " Services",  "Listing of running Services",    84, ";"},
        {"Odbc",           "2", " DataFiles", "Infos about Data-File(s)",       8,  kMegaGiga},
        {"Odbc",           "2", " DiskUsage", "Layout/Usage of Disk(s)",        8,  kMegaGiga},
        {"Odbc",           "2", " DataVols",  "Shows Data/Log-Volumes",         8,  kMegaGiga},
        {"Odbc",           "2", " VolCount",  "Shows the No. of Volumes",       8,  ";"},
        {"Odbc",           "2", " Pagings",   "Overview of Paging-Layout",      8,  ";"},
        {"Odbc",           "2", " Workload",  "Shows Workload-Activities",      25, "/RecNo=1 /Hide /Mega /Unit=Mega"},
        {"Odbc",           "3", " CacheBlk",  "Shows Cache Memory Blocks",      9,  ";"},
        {"Odbc",           "3", " HeapMem",   "Overview Heap Memory Areas",     9,  kMegaGiga},
        {"Odbc",           "3", " License",   "Details about Hana-License",     9,  "/RecNo=1 /Hide;"},
        {"Odbc",           "3", " Memories",  "Details of Memory-Layout",       9,  kMegaGiga},
        {"Odbc",           "3", " MemCatlg",  "Overview of Memory-Areas",       9,  kMegaGiga},
        {"Odbc",           "3", " MemInfo",   "Memory-Information/Layout",      9,  kMegaGiga},
        {"Odbc",           "3", " ShrMemo",   "Listing of Shared Memories",     9,
            "/Kilo /Unit=KByte;/Mega /Unit=MByte;/Giga /Unit=GByte;"},
        {"Odbc",           "3", " Summary",   "Summary about the System",       9,  "/Cpu;/Data;/Log;/Memory;/Trace;"},
        {"Odbc",           "4", " FindTable", "Find/Search a Table...",         7,
            "Sys.M;Sys.M Mem;Sys.M+Network;Sys.M+OverView;"},
        {"Odbc",           "4", " OverView",  "System(s) Overview for...",      7,
            "/Scan=Cpu;/Scan=Data;/Scan=Log;/Scan=Memory;/Scan=Trace;"},
        {"Odbc",           "4", " ShowFlds",  "Show Fields for Table...",       40, kOdbcTables},
        {"Odbc",           "4", " ChckTable", "Check for the Table...",         7,  kOdbcTables},
        {"Odbc",           "4", " ShowTrce",  "Show Trace for Table...",        40, kOdbcTables},
        {"Odbc",           "4", " ShowData",  "Show Data for Table...",         40, kOdbcTables},
    };
    // clang-format on
    return rows;
}

// Supplies the samples that belong to the "{request}" mark in controlRows. Those rows are shared
// by Ctrl, Java and Hana, whose request names differ, so the row can hold only the mark and the
// kind decides the text: "Java" gives "J2EEGetProcessList;J2EEGetThreadList;". A new kind added to
// the shared rows needs an entry here as well, or its samples come back empty.
std::string requestSamples(const std::string& kind) {
    static const std::map<std::string, std::string> samples = {
        {"Ctrl", "GetProcessList;GetAccessPointList;"},
        {"Java", "J2EEGetProcessList;J2EEGetThreadList;"},
        {"Hana", "GetProcessList;GetInstanceProperties;"},
    };
    auto it = samples.find(kind);
    // "Odbc" ends here with an empty string, as does an unknown kind; the two cannot be told apart
    // by the result. The caller gets its own copy.
    return it == samples.end() ? std::string() : it->second;
}

// Finds the free-command row of a kind by exact, case-sensitive comparison. Each row holds four
// command lists whose subjects follow ranges 1 to 4 of controlRows, so range 3 of Ctrl, the
// alerts, matches the list at index 2. The field before the lists is null for Ctrl, Java and Hana
// and set only for Odbc, so it must be tested before it is used as text. Many commands are broken
// across source lines; keep the blank or semicolon at each break, because the pieces are joined
// without one.
const CommandRow* commandRow(const std::string& kind) {
    // clang-format off
    static const CommandRow rows[] = {
        {"Ctrl", "SAP SapCtrl", "SapControl User-Access...", nullptr, {
            "GetProcessList /Fields=2/3;*;GetAccessPointList /Fields=4/5 /Count;GetAccessPointList /Fields=3+4/5 "
            "/Count;*;GetAlertTree /Fields=1/4 /Group=Cpu;GetAlertTree /Fields=1/4 /Group=Memory;*;"
            "ICMGetConnectionList /Fields=1/5;ICMGetProxyConnectionList /Fields=1/2;ICMGetCacheEntries "
            "/Fields=1/2;",
            "GetProcessList /Fields=2/3;*;GetQueueStatistic /Fields=1/5;GetQueueStatistic /Fields=1/6;*;"
            "GetAlertTree /Fields=1/4 /Scan=Response;*;ListLogFiles /Fields=1/2 /Scan=Avail /Unit=Bytes;"
            "ListLogFiles /Fields=1/2 /Scan=Avail /Kilo /Unit=KByte;ListLogFiles /Fields=1/2 /Scan=Avail /Mega "
            "/Unit=MByte;ListSnapshots;*;ABAPReadSyslog /Now-10 /Count;ABAPReadSyslog /Now-10 /Scan=Basis "
            "/Count;ABAPReadSyslog /Now-10 /Scan=Comm /Count;*;ABAPGetWPTable /Fields=2/4 /Count;",
            "Show AlertTree;Show AlertTree /All;*;GetAlerts /Fields=1/2 /Scan=Red /Count;GetAlerts "
            "/Fields=1+2/3 /States;GetAlertTree /Fields=3/3 /All /Count ;*;GetAlerts /Field1=CPU /Fields=1+2/3 "
            "/States;GetAlerts /Field1=Dialog /Fields=1+2/3 /States;GetAlerts /Field1=Memory /Fields=1+2/3 "
            "/States;GetAlerts /Field1=Paging /Fields=1+2/3 /States;GetAlerts /Field1=R3Syslog /Fields=1+2/3 "
            "/States;",
            "GetProcessList /Check;GetProcessList /Fields;GetProcessList /Trace;GetProcessList /Data;*;"
            "GetProcessList /Fields=2/3;"},
         "*;<SapControl-Command...>"},
        {"Java", "SAP SapJava", "SapJava User-Access...", nullptr, {
            kJavaCommands, kJavaCommands, kJavaCommands,
            "J2EEGetProcessList /Check;J2EEGetProcessList /Fields;J2EEGetProcessList /Trace;J2EEGetProcessList "
            "/Data;*;J2EEGetProcessList /Fields=2/3;"},
         "<SapJava-Command...>"},
        {"Hana", "SAP SapHana", "SapHana User-Access...", nullptr, {
            kHanaCommands, kHanaCommands, kHanaCommands,
            "GetProcessList /Check;GetProcessList /Fields;GetProcessList /Trace;GetProcessList /Data;*;"
            "GetProcessList /Fields=2/3;*;"},
         "<SapHana-Command...>"},
        {"Odbc", "SAP SapOdbc", "SapOdbc User-Access...", "<SapSql> User-Access...", {
            "Sys.M_Services /Fields=3/6;Sys.M_Host_Information /Fields=2/3 /Scan=Cpu;*;"
            "Sys.M_Lock_Waits_Statistics /Fields=3/4 /Unit=Waits;Sys.M_Log_Buffers /RecNo=1 /Hide;*;"
            "Sys.M_Host_Network_Statistics /Field=4 /Hide /RecNo=1 /Unit=Segms;Sys.M_Service_Network_Io "
            "/Field=3 /Hide /RecNo=1 /Mega;*;Sys.M_Services /Fields=3/6;",
            "Sys.M_Disks /Fields=7/8 /Mega /Unit=MByte;Sys.M_Disks /RecNo=1 /Field=7 /Mega /Unit=MByte /Hide;*;"
            "Sys.M_Disk_Usage /Fields=2/3 /Mega /Unit=MByte;Sys.M_Disk_Usage /RecNo=2 /Field=2 /Mega "
            "/Unit=MByte /Hide;*;Sys.M_PageAccess_Statistics /Fields=4/7 /Unit=Pages;"
            "Sys.M_PageAccess_Statistics /RecNo=1 /Field=4 /Hide;*;Sys.M_Volume_Files /Fields=4/6 /Mega "
            "/Unit=MByte;Sys.M_Volume_Files /Fields=4/4 /Count;Sys.M_Volume_Files /RecNo=1 /Field=4 /Mega "
            "/Unit=MByte /Hide;*;Sys.M_Workload /RecNo=1 /Hide;",
            "Sys.M_Caches /Fields=4/6 /Unit=Blcks;Sys.M_Heap_Memory_Areas /Fields=4/5 /Mega /Unit=MByte;*;"
            "Sys.M_License /RecNo=1 /Hide;*;Sys.M_Memory /Fields=3/4 /Mega /Unit=MByte;Sys.M_Memory /RecNo=1 "
            "/Field=3 /Mega /Unit=MByte /Hide;*;Sys.M_Rs_Memory /Fields=3/4 /Kilo /Unit=KByte;Sys.M_Rs_Memory "
            "/RecNo=1 /Field=3 /Kilo /Unit=KByte /Hide;Sys.M_Host_Information /Fields=2/3 /Scan=Mem /Mega "
            "/Unit=MByte;*;Sys.M_Shared_Memory /Fields=3/4 /Kilo /Unit=KByte;*;Sys.M_System_Overview "
            "/Fields=1+2/3;*;Sys.M_System_Overview /Split /Field2=CPU;Sys.M_System_Overview /Split "
            "/Field2=Memory;Sys.M_System_Overview /Split /Field2=Data;Sys.M_System_Overview /Split /Field2=Log;"
            "Sys.M_System_Overview /Split /Field2=Trace;",
            "Sys.M_System_Overview /Chck;Sys.M_System_Overview /Fields;Sys.M_System_Overview /Trace;"
            "Sys.M_System_Overview /Data;*;Sys.M_System_Overview /Split /Field2=Memory;Sys.M_System_Overview "
            "/Split /Field2=Memory /Sql;"},
         "*;<SapOdbc-Command...>"},
    };
    // clang-format on
    for (const CommandRow& row : rows)
        if (kind == row.kind) return &row;
    // An unknown kind gives null, so test the pointer before reading the row. A row that is found
    // lives in a static array, stays valid until the program ends and must not be deleted.
    return nullptr;
}

// Gives the words known for a kind as one string, with a blank before and after every word. That
// lets a search for a word with its two blanks match whole words only: " Processes " is found in
// the Java text, " Process " is not. A word added at either end must keep the outer blank, or such
// a search misses it.
std::string knownControlWords(const std::string& kind) {
    // Written by hand, not derived from controlRows, so a new row there does not make its word
    // known here. The order differs from the table too: "Threads" stands late in the Ctrl text but
    // among the first rows there. Splitting at single blanks would yield empty words, as the Java
    // text has two blanks after "Processes".
    static const std::map<std::string, std::string> words = {
        {"Ctrl",
         " AccPoints CpuUsage Memories QueStates Processes Responses SystemLog WrkPrcess LogFiles SumStates "
         "SumAlerts CpuStates LogStates MemStates PgeStates DiaStates Threads ShowData ShowFlds ShowTrce "
         "ChckReqs "},
        {"Java", " Processes  ShowData ShowFlds ShowTrce ChckReqs "},
        {"Hana", " AccPoints Processes RunTimes Instance ShowData ShowFlds ShowTrce ChckReqs "},
        {"Odbc",
         " CpuInfo NetStates NetWorks LckWaits LogBuffer DataFiles DiskUsage DataVols VolCount Pagings "
         "Memories "
         "MemCatlg MemInfo ShrMemo HeapMem CacheBlk SysState Services License Workload Summary OverView "
         "ShowData ShowFlds ShowTrce ChckTable "},
    };
    auto it = words.find(kind);
    // An unknown kind gives an empty string, in which no word can be found, so such a kind simply
    // has no known words.
    return it == words.end() ? std::string() : it->second;
}

}  // namespace q::sensors
