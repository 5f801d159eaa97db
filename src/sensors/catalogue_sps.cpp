// The S7 PLC sensors, by range, in the order they are added.
#include "sensors/catalogue_tables.h"

namespace q::sensors {

namespace {
// These numbers fill the first field of the rows in spsRows. Ranges 1, 2 and 4 are named as in the
// SNMP catalogue, but range 3 holds Values here instead of Drives; the unnamed namespace keeps the
// two sets of constants apart.
constexpr int Basics = 1;
constexpr int States = 2;  // "State's"
constexpr int Values = 3;
constexpr int System = 4;

// Shared by SPS ListBlocks, SPS LstBlckSz and SPS ChkBlcks, so an edit changes the samples of all
// three. SPS BlockInfo keeps its own list with the same seven kinds in the same order, because its
// samples also carry a block number, as in "DB=1,DataBlock". The rows store only the pointer,
// which stays valid because a string literal lives as long as the program.
constexpr const char* kBlockKinds =
    "DB,DataBlocks;FB,FncBlocks;FC,Functions;OB,OrgBlocks;SDB,SysDataBlks;SFB,SysFncBlocks;SFC,SysFunctions;";
}  // namespace

// The table is built on the first call and shared afterwards. Rows are grouped by range, and
// moving one changes its place in the order in which the sensors are added. No row names a gate,
// so the default Gate::Always holds for all of them. The samples of SPS ListStates split into one
// each for Input, Output and Merkers, then the "*" separator, then one for DBase=1. The list of
// SPS SysInfo opens with ";", so its first element is empty and five named ones follow.
const std::vector<CatalogueRow>& spsRows() {
    // clang-format off
    static const std::vector<CatalogueRow> rows = {
        {Basics, "SPS ConnPrm",     "List Connection-Parameters...",   52,  "Connection;PduParams;"},
        {Basics, "SPS Directory",   "List entries of the Directory...", 6,  ";"},
        {Basics, "SPS LedStates",   "Listing of the LED-States...",    105, ";"},
        {Basics, "SPS MemUsag",     "Listing of Memory-Usages...",     50,
            "Working-Memory;Loading-Memory;Eprom-Memory;Memory,Type=01"},
        {Basics, "SPS SysAreas",    "Listing of System-Areas...",      26,  ";"},
        {Basics, "SPS SysBlcks",    "List maximal Block-Entries...",   35,  ";"},
        {Basics, "SPS SysInfo",     "Informations and the Response...", 40,
            ";AgBlocks;Catalog;CPU-State;CP-Info;Szl-Listing;"},
        {Basics, "SPS SysCheck",    "Checking for the CP and CPU...",  105, ";"},

        {States, "SPS ListStates",  "Listing of System-State's...",    31,
            "Input,Strt=0,No=4;Output,Strt=0,No=4;Merkers,Strt=0,No=4;*;DBase=1,Strt=0,No=4"},
        {States, "SPS SlcStates",   "Selection of System-State's...",  31,
            "Slct=All;*;Input,Slct=All;Output,Slct=All;Merkers,Slct=All;*;DBase,Slct=All"},
        {States, "SPS SysStates",   "System-States of the SPS...",     31,
            "Input,EB=0;Output,AB=0;Merkers,MB=0;*;DBase=1,DB=0"},
        {States, "SPS ScnStates",   "Scanning for System-States...",   31,
            "Scan=All;*;Input,Scan=All;Output,Scan=All;Merkers,Scan=All;*;DBase,Scan=All"},
        {States, "SPS ListCnters",  "List/Edit of Counter-Values...",  36,  "Strt=0,No=4,Bcd"},
        {States, "SPS SlcCnters",   "Selection of Counter-Values...",  36,  "Slct=All;"},
        {States, "SPS ListTimers",  "List/Edit of the Timer-Values...", 28, "Strt=0,No=4;"},
        {States, "SPS SlcTimers",   "Selection of Timer-Values...",    28,  "Slct=All;"},

        {Values, "SPS ListValues",  "Listing for available Value's...", 105,
            "Input,Strt=0,To=3;Output,Strt=0,To=3;Merkers,Strt=0,To=3;*;DBase=1,Strt=0,To=3"},
        {Values, "SPS ScnValues",   "Scan for available Value's...",   105,
            "Scan=All;*;Input,Scan=All;Output,Scan=All;Merkers,Scan=All;*;DBase,Scan=All;"},
        {Values, "SPS ListByteVal", "List/Edit of Byte-Value's...",    111,
            "Input,Strt=0,No=4;Output,Strt=0,No=4;Merker,Strt=0,No=4;*;DBase=1,Strt=0,No=4;"},
        {Values, "SPS ListWrdVal",  "List/Edit of Word-Value's...",    110,
            "Input,Strt=0,No=4;Output,Strt=0,No=4;Merker,Strt=0,No=4;*;DBase=1,Strt=0,No=4;"},
        {Values, "SPS ListDwVal",   "List/Edit of DWord-Value's...",   85,
            "Input,Strt=0,No=4;Output,Strt=0,No=4;Merker,Strt=0,No=2;*;DBase=1,Strt=0,No=4;"},
        {Values, "SPS ViewArea",    "View/Show the Data-Area...",      35,
            "Input,Strt=0,No=48;Output,Strt=0,No=48;Merkers,Strt=0,No=48;DBase=1,Strt=0,No=48;*;DataBase,DbNo=1;"},
        {Values, "SPS ViewFields",  "View/Show the Data-Fields...",    35,
            "Input,Strt=0,To=3;Output,Strt=0,To=3;Merkers,Strt=0,To=3;*;DBase=1,Strt=0,To=3;"},

        {System, "SPS LstSzlGrps",  "Listing of SZL-Group(s)...",      29,  ""},
        {System, "SPS ListSzlGrp",  "Listing of a SZL-Group...",       29,  "SZLs,Group=0"},
        {System, "SPS SzlBlkInfo",  "Listing of a SZL-Block...",       40,  "SZL,Id=0.17;"},
        {System, "SPS SzlBlocks",   "Analysing of Szl-Blocks...",      48,  "Analyse,Szl=0.17"},
        {System, "SPS ListBlocks",  "Listing of Block-Records...",     35,  kBlockKinds},
        {System, "SPS LstBlckSz",   "Listing of the Block-Sizes...",   46,  kBlockKinds},
        {System, "SPS ChkBlcks",    "Check/Verify Block-Doku...",      105, kBlockKinds},
        {System, "SPS BlockInfo",   "Listing Block-Information...",    40,
            "DB=1,DataBlock;FB=1,FncBlock;FC=10,Function;OB=1,OrgBlock;SDB=0,SysDataBlk;SFB=0,SysFncBlock;"
            "SFC=0,SysFunction;"},
    };
    // clang-format on
    return rows;
}

}  // namespace q::sensors
