// The SAP sensors reached through RFC, by range, in the order they are added.
#include "sensors/catalogue_tables.h"

namespace q::sensors {

namespace {
// The four range numbers fill the first column of the rows below, which stand in ascending range.
// In this range "SAP FreeSpace" and "SAP UsedSpace" offer their units as samples (PerCent,
// MegaByte, GigaByte), while the Gb forms, "SAP FreeSpGb" and "SAP UsedSpGb", are rows of their
// own with Gate::OwnProgram and no unit to choose. They are the only two rows of this range with a
// gate.
constexpr int Basics = 1;
// No row of this range has a gate. Several samples here hold a comma inside one entry, such as
// "Job=SD_JOB*,ToDay" or "All,Today": the semicolon alone parts the entries, and the comma belongs
// to the argument. Splitting at commas as well would tear the job pattern from its period.
constexpr int Monitr = 2;
// This range has eleven rows but only two names, "SAP ClientUsage" and "SAP WorkLoad". Rows of one
// name differ in description and samples: the first of each name begins its samples with an empty
// entry, the later ones preset a single argument such as "Dialog;" or "Response;". A lookup by
// name alone therefore stops at the first row and misses the others.
constexpr int WrkLd = 3;
// Only the rows on buffers, "SAP BufferUsage" and "SAP BufferTunes", are free of a gate here. The
// others depend on the database: names with Ora carry Gate::Oracle, names with Max carry
// Gate::MaxDb and names with Db4 carry Gate::Db4. A new database row needs its gate written out,
// since a row without one looks just like the buffer rows.
constexpr int BfrDb = 4;
}  // namespace

// The table is built once, on the first call, and the reference stays valid until the program
// ends, so rows can be pointed to but not changed. Samples are entries parted by semicolons:
// ";PerCent;MegaByte;GigaByte" splits into an empty entry and three units, and a closing semicolon
// may be there or not. Marks such as {client}, {user} and {sid} stand here unfilled. Where samples
// run over two source lines, the compiler joins the pieces without a separator, so the first must
// end in its own semicolon, as in "SAP JobFlushs".
const std::vector<CatalogueRow>& sapRows() {
    // clang-format off
    static const std::vector<CatalogueRow> rows = {
        {Basics, "SAP SysInfo",     "SAP-Info, SID, Release, DBase...",     5,  ";"},
        {Basics, "SAP SysCheck",    "Sys-Checking, Users, Sessions...",     29, ";Client={client};"},
        {Basics, "SAP CpuUsage",    "CPU-Usages: Total, User, System",      41, ";"},
        {Basics, "SAP DiskUsage",   "Disk-Usages: Queues, RSP-Times",       51, ";*;Disk=;Disk=DM-1 (Sample);"},
        {Basics, "SAP FreeSpace",   "Disk Free-Spaces, Directories (%)",    51, ";PerCent;MegaByte;GigaByte"},
        {Basics, "SAP FreeSpGb",    "Disk Free-Spaces, Directories (Gb)",   51, ";", Gate::OwnProgram},
        {Basics, "SAP MemUsage",    "Memory-Allocations, Free, Paging",     56, ";"},
        {Basics, "SAP NetUsage",    "Network, Traffics, In, Out",           52, ";*;LAN=;LAN=Eth0 (Sample);"},
        {Basics, "SAP ProcUsage",   "Processors, Usage, Times",             50,
            ";User=*;User={user};User=SAP* (Sample);Proc=*;Proc={sid}*;Proc=SAP* (Sample)"},
        {Basics, "SAP PageUsage",   "Roll/Paging, Usage, Max, Local",       53, ";"},
        {Basics, "SAP QueUsage",    "Sys-Queues, Sizing, Reads/Writes",     53, ";"},
        {Basics, "SAP SysServer",   "System-Servers, Response-Times",       2,  ";"},
        {Basics, "SAP TrnsCheck",   "Transaction Check / Verification",     8,  "TranId=SE16;"},
        {Basics, "SAP SysUsage",    "System-Usages, Interrupts, Loads",     26, ";"},
        {Basics, "SAP UsedSpace",   "Used Disk-Spaces, Directoris (%)",     51, ";PerCent;MegaByte;GigaByte"},
        {Basics, "SAP UsedSpGb",    "Used Disk-Spaces, Directoris (Gb)",    51, ";", Gate::OwnProgram},
        {Basics, "SAP UserTable",   "Embedded User's Table-Entries",        10, "Sensor(s);"},
        {Basics, "SAP WrkUsage",    "Used Workprocesses, Types",            36, ";Client={client};PerCent;"},

        {Monitr, "SAP EnqueUse",    "System-EnQueue(s), Users, Trcts",      54, ";"},
        {Monitr, "SAP JobStates",   "CCMS-Activities, Running, Done",       11, ";"},
        {Monitr, "SAP JobDones",    "CCMS-Info about Done Jobs",            59,
            ";Job=SD_Job*;Job=SD_JOB_01;Job=SD_JOB*,ToDay;Job=SD_J*,YesterDay;"},
        {Monitr, "SAP JobFlushs",   "CCMS-Info about Flushed Jobs",         19,
            ";Job=SD_Job*;Job=SD_JOB_01;Job=SD_J*,5Min;Job=SD_J*,10Min;Job=SD_J*,Hour;Job=SD_J*,ToDay;"
            "Job=SD_J*,YesterDay;"},
        {Monitr, "SAP JobRungs",    "CCMS-Info about Running Jobs",         57,
            ";Job=SD_Job*;Job=SD_JOB_01;Job=SD_JOB*,ToDay;Job=SD_J*,YesterDay;"},
        {Monitr, "SAP JobQuery",    "CCMS-Info about given Job(s)",         58,
            ";Job=SD_Job*;Job=SD_JOB_01;Job=SD_JOB*,ToDay;Job=SD_J*,YesterDay;"},
        {Monitr, "SAP JobUsage",    "Jobs Usages, Running, Done",           12, ";"},
        {Monitr, "SAP LogUsage",    "SysLog Entries, Users, Abaps",         7,  ";"},
        {Monitr, "SAP MapStates",   "BatchInput-Maps, Entries, Errors",     29, ";All;Client={client};"},
        {Monitr, "SAP Postings",    "Posting(s), Entries, Users, Trcts",    20, ";"},
        {Monitr, "SAP PrntState",   "Printers(s), Locations and States",    24, ";ListAll;"},
        {Monitr, "SAP Spooling",    "State Spoolings, Entries, Errors",     24,
            ";All;All,Today;Client={client};Client={client},Today;"},
        {Monitr, "SAP UserLoad",    "User-Loadings, Entries, LogIns",       8,  ";"},

        {WrkLd,  "SAP ClientUsage", "Steps for Dialog, Batch, Rsp, Cpu",    23, ";Client={client};"},
        {WrkLd,  "SAP ClientUsage", "Dialog about  Rsp, CpuTimes",          23, "Dialog;"},
        {WrkLd,  "SAP ClientUsage", "Batch about RspTme, CpuTme",           23, "Batch;"},
        {WrkLd,  "SAP ClientUsage", "CPU-Times for Dia, Btc, Rsp",          23, "CPU-Time;"},
        {WrkLd,  "SAP ClientUsage", "DBs-Time for Dia, Btc, Rsp",           23, "DBS-Time;"},
        {WrkLd,  "SAP ClientUsage", "Response-Times Dia, Btc, CPU",         23, "Response;"},
        {WrkLd,  "SAP ClientUsage", "Step-Usages Dia, Btc, Rsp, CPU",       23, "Steps;"},
        {WrkLd,  "SAP ClientUsage", "Susp-Times Dia, Btc, Rsp, CPU",        23, "Sus-Time;"},
        {WrkLd,  "SAP WorkLoad",    "Usages to Trct, Stps, DBs, CPU",       25,
            ";Dialog;Batch;Update.;Update2;Spool;Buffer;AutoAbap;AutoTH;RPC;Dlog;Del.TH;HTTP.;HTTPS;RFC;"},
        {WrkLd,  "SAP WorkLoad",    "Response-Times Trct, DBs, CPU",        25, "Response;"},
        {WrkLd,  "SAP WorkLoad",    "Transactions about Dia, Btc, Upd",     25, "Transaction;"},

        {BfrDb,  "SAP BufferUsage", "Buffer, Quality about Alloc, Objects", 25,
            ";Table;Fields;Short;Initial;Program;CUA;Screen;Calendar;Generic;Single;Im/Export;Message;OTR;ESM;"},
        {BfrDb,  "SAP BufferUsage", "DBase Usages Tables, Fields, CUA",     25, "DBase;"},
        {BfrDb,  "SAP BufferUsage", "Buffer-States for Alloc, Fields, CUA", 25, "State;"},
        {BfrDb,  "SAP BufferUsage", "Buffer-Swaps for Alloc, Fields, CUA",  25, "Swap;"},
        {BfrDb,  "SAP BufferTunes", "Buffers and actual Tune-Summary",      26,
            "DBase-Accesses;Extended-Memory;Heap-Memory;Logical-Accesses;Paging-Area;PXA-Info;Roll-Area;"
            "Cursor-Cache;Total-Durations;Total-HitRatio;Total-Operations;Total-Rows;Table-Entries;"},
        {BfrDb,  "SAP OraCritical", "Shows Oracle Critical Objects",        16, ";",                            Gate::Oracle},
        {BfrDb,  "SAP OraCurSize",  "Shows actual Oracle DB-Sizes",         16, ";MegaByte;GigaByte;",          Gate::Oracle},
        {BfrDb,  "SAP OraExtents",  "Shows actual TblSpace-Extents",        16, ";",                            Gate::Oracle},
        {BfrDb,  "SAP OraFreeSpc",  "Shows Oracle Free DB-Spaces",          16, ";PerCent;MegaByte;GigaByte;",  Gate::Oracle},
        {BfrDb,  "SAP OraHistSpc",  "Shows Oracle History Spaces",          16, ";PerCent;MegaByte;GigaByte;",  Gate::Oracle},
        {BfrDb,  "SAP OraLocking",  "Shows actual Oracle-DB-Locks",         16, ";",                            Gate::Oracle},
        {BfrDb,  "SAP OraLogging",  "Shows actual Oracle-Logging",          16, ";",                            Gate::Oracle},
        {BfrDb,  "SAP OraMsIndx",   "Shows Oracle missing Indices",         16, ";",                            Gate::Oracle},
        {BfrDb,  "SAP OraSegmnt",   "Shows actual TblSpc-Segments",         16, ";",                            Gate::Oracle},
        {BfrDb,  "SAP OraStates",   "Shows Oracle TblSpace-States",         16, ";",                            Gate::Oracle},
        {BfrDb,  "SAP OraUsdSpc",   "Shows Oracle Used DB-Spaces",          16, ";PerCent;MegaByte;GigaByte;",  Gate::Oracle},
        {BfrDb,  "SAP MaxCurSize",  "Shows the MaxDB Current Sizing",       15, ";",                            Gate::MaxDb},
        {BfrDb,  "SAP MaxMsIndx",   "Displays MaxDB missing Indices",       15, ";",                            Gate::MaxDb},
        {BfrDb,  "SAP MaxLgQues",   "Displays MaxDB Logging-Queues",        15, ";",                            Gate::MaxDb},
        {BfrDb,  "SAP MaxLgState",  "Displays MaxDB Logging States",        15, ";PerCent;Pages;",              Gate::MaxDb},
        {BfrDb,  "SAP MaxLogging",  "Displays actual MaxDB-Logging",        15, ";",                            Gate::MaxDb},
        {BfrDb,  "SAP Db4Infos",    "Shows the DB4 System Info(s)",         14, ";",                            Gate::Db4},
        {BfrDb,  "SAP Db4MsAbp",    "Displays the DB4 Abap-Missing(s)",     14, ";",                            Gate::Db4},
        {BfrDb,  "SAP Db4MsDbs",    "Displays the DB4 DBase-Missings",      14, ";",                            Gate::Db4},
        {BfrDb,  "SAP Db4MsDdic",   "Displays the DB4 DDIC-Missing(s)",     14, ";",                            Gate::Db4},
        {BfrDb,  "SAP Db4Sizing",   "Shows the DB4 DataBase-Sizings",       14, ";MegaByte;GigaByte;",          Gate::Db4},
        {BfrDb,  "SAP Db4Usage",    "Shows the DB4 DataBase-Usage",         14, ";MegaByte;GigaByte;",          Gate::Db4},
    };
    // clang-format on
    return rows;
}

// Stands apart from sapRows, so a loop over that table never meets this row; whoever wants it has
// to ask for it here. Its range is 0, which is none of the four range numbers, so a filter on 1 to
// 4 would not pick it either. Like the ungated rows of the table, it leaves out the last column
// and takes the default.
const CatalogueRow& sapMonitoringRow() {
    // Has to be static: the function hands out a reference, and an ordinary local would be gone by
    // the time the caller reads it.
    static const CatalogueRow row = {0, "SAP Monitoring", "Define a new Sensor (RZ20)", 39, "Monitor-Sets;"};
    return row;
}

}  // namespace q::sensors
