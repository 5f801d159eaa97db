#pragma once
// Picture numbers. The small list SmMain (lists and trees) and the large list Large24 (picture
// boxes) share one numbering: a number means the same thing in both, drawn at another size.
// Several numbers serve more than one purpose; each name below says what the logic uses it for.
// The Shell set holds the side-menu and start-screen diagram pictures.

namespace q::ui::img {

// Profiles, rows and commands.
inline constexpr int Product = 0;        // the program itself
inline constexpr int DemoProfile = 1;    // catalogue row of a demo profile
inline constexpr int GlobalProfile = 2;  // the profile row "Global"
inline constexpr int Profile = 3;        // catalogue row of a profile
inline constexpr int ProfileRow = 4;     // the open profile in the profile view
inline constexpr int SystemInfo = 5;
inline constexpr int TableRow = 7;             // table names, walked OIDs, MIB sections
inline constexpr int Command = 9;              // generic command row; the default large picture
inline constexpr int CommandPlaceholder = 10;  // " < Cmd... >" and the entries of a sensor-list answer
inline constexpr int Executing = 12;           // a running global request; a global parameter sensor
inline constexpr int HeaderDetails = 13;       // header strip: profile details
inline constexpr int HeaderRouter = 17;        // header strip: router strings and addresses
inline constexpr int HeaderSystem = 18;        // header strip: operating and database systems
inline constexpr int PingDone = 21;
inline constexpr int ValueError = 22;  // also the large picture of a demo profile and a failed tile
inline constexpr int S7Timer = 28;
inline constexpr int PrtgChannel = 29;  // also the login check
inline constexpr int BusySap = 30;      // busy panel pictures by family
inline constexpr int LogNoState = 32;
inline constexpr int InfoDone = 33;  // also a plain S7 symbol
inline constexpr int S7Counter = 36;
inline constexpr int OidRow = 37;
inline constexpr int BusyS7 = 38;
inline constexpr int MonitorSet = 39;
inline constexpr int TableSelected = 40;
inline constexpr int BusySnmp = 42;
inline constexpr int NotFound = 43;
inline constexpr int BusyPrtg = 44;
inline constexpr int Information = 45;   // header strip of the information and upgrade screens
inline constexpr int LargestLarge = 51;  // larger command pictures fall back to Command
inline constexpr int RunFailed = 49;
inline constexpr int NotAvailable = 55;

// Result and tree families by state digit: "0" (no alarm colour), "1" green, "2" yellow, "3" red.
inline constexpr int MonitorNone = 36;  // monitors: 36, 59, 60, 61; 114 without data
inline constexpr int MonitorGreen = 59;
inline constexpr int MonitorYellow = 60;
inline constexpr int MonitorRed = 61;
inline constexpr int ValueGreen = 62;  // values: 66 (65 with an access kind), 62, 63, 64
inline constexpr int ValueYellow = 63;
inline constexpr int ValueRed = 64;
inline constexpr int Neutral = 65;  // neutral value; inactive sensor; skipped by recolouring
inline constexpr int ValueNone = 66;
inline constexpr int Separator = 67;
inline constexpr int TextGreen = 68;  // texts: 71, 68, 69, 70; 72 other. 68 also marks walks and entries
inline constexpr int TextYellow = 69;
inline constexpr int TextRed = 70;
inline constexpr int TextNone = 71;
inline constexpr int TextOther = 72;
inline constexpr int StateNone = 73;  // states: 73, 74, 75, 76; 77 grey (also a missing program)
inline constexpr int StateGreen = 74;
inline constexpr int StateYellow = 75;
inline constexpr int StateRed = 76;
inline constexpr int StateGrey = 77;
inline constexpr int Missing = 77;
inline constexpr int Unticked = 78;
inline constexpr int Ticked = 79;
inline constexpr int GlobalUnassigned = 80;
inline constexpr int UserMonitor = 84;
inline constexpr int GlobalGraded = 85;
inline constexpr int GlobalSensor = 86;
inline constexpr int TileRunning = 87;  // also a log "Strt" line and PRTG tiles
inline constexpr int TileStopped = 88;
inline constexpr int Locked = 89;
inline constexpr int Unlocked = 90;
inline constexpr int PrtgProbe = 91;
inline constexpr int PrtgGroup = 92;
inline constexpr int PrtgDevice = 93;
inline constexpr int PrtgSensor = 94;
inline constexpr int PrtgPing = 95;
inline constexpr int PrtgHttp = 96;
inline constexpr int PrtgSmtp = 97;
inline constexpr int PrtgPop3 = 98;  // also a user-defined SapControl sensor
inline constexpr int PrtgSap = 99;
inline constexpr int LogWarning = 100;
inline constexpr int LogAlert = 101;
inline constexpr int LogReset = 102;
inline constexpr int LogSuspend = 103;
inline constexpr int MessageNone = 104;  // messages: 104 for "0", else 105 + state (105 to 108)
inline constexpr int MessageFirst = 105;
inline constexpr int SummaryNoData = 109;  // summaries: 109 without data, 110 + state (110 to 113)
inline constexpr int SummaryFirst = 110;
inline constexpr int MonitorNoData = 114;
inline constexpr int TagNone = 115;  // tags: 115 for "0", else 116 + state (116 to 119)
inline constexpr int TagFirst = 116;
inline constexpr int LastSmall = 119;

// Shell pictures: the side menu (each also drawn highlighted and at rest) and the diagram areas.
namespace shell {
inline constexpr int MenuProfiles = 1;
inline constexpr int MenuDetails = 2;
inline constexpr int MenuRouter = 3;
inline constexpr int MenuSystems = 4;
inline constexpr int MenuExit = 5;
inline constexpr int MenuS7Info = 6;
inline constexpr int MenuS7Descriptions = 7;
inline constexpr int MenuPrtgServer = 8;
inline constexpr int MenuDashboards = 9;
inline constexpr int MenuLogs = 10;

inline constexpr int DiagramLinks = 20;  // the lines behind the areas
inline constexpr int ToolSap = 21;       // area 1: the program for the family
inline constexpr int ToolS7 = 22;
inline constexpr int ToolSnmp = 23;
inline constexpr int ToolPrtg = 24;
inline constexpr int MonitorPrtg = 25;  // area 2: the monitor the sensors are made for
inline constexpr int MonitorOrion = 26;
inline constexpr int MonitorWhatsUp = 27;
inline constexpr int MonitorAny = 28;
inline constexpr int MonitorObjects = 29;
inline constexpr int MonitorDashboard = 30;
inline constexpr int Graphics = 31;    // area 3
inline constexpr int ProfileSap = 32;  // area 4
inline constexpr int ProfileS7 = 33;
inline constexpr int ProfileSnmp = 34;
inline constexpr int ProfilePrtg = 35;
inline constexpr int SensorSap = 36;  // area 5
inline constexpr int SensorS7 = 37;
inline constexpr int SensorSnmp = 38;
inline constexpr int SensorPrtg = 39;
inline constexpr int Notification = 40;  // area 6
inline constexpr int RangesSap = 41;     // area 7
inline constexpr int RangesS7 = 42;
inline constexpr int RangesSnmp = 43;
inline constexpr int RangesPrtg = 44;
inline constexpr int SystemSap = 45;  // area 8
inline constexpr int SystemS7 = 46;
inline constexpr int SystemSnmp = 47;
inline constexpr int SystemPrtg = 48;
inline constexpr int WorkloadSap = 49;  // area 9
inline constexpr int WorkloadS7 = 50;
inline constexpr int WorkloadSnmp = 51;
inline constexpr int WorkloadPrtg = 52;
}  // namespace shell

}  // namespace q::ui::img
