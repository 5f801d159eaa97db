#pragma once
// The captions this part of the program puts on the bar buttons. Blanks in them are part of
// the caption: they place the text on its button.

namespace q::plc_snmp::caption {

inline constexpr char Cancel[] = "Cancel";
inline constexpr char Clear[] = "Clear";
inline constexpr char Dump[] = "Dump";
inline constexpr char EditPlain[] = "Edit";
inline constexpr char Import[] = "Import";
inline constexpr char Purge[] = "Purge";
inline constexpr char RSet[] = "RSet";
inline constexpr char RSort[] = "RSort";
inline constexpr char Rfresh[] = "Rfresh";

// Walking through S7 listings.
inline constexpr char Block[] = "Block";
inline constexpr char Entry[] = "Entry";
inline constexpr char Group[] = "Group";
inline constexpr char Map[] = "Map";
inline constexpr char Rcrds[] = "Rcrds";
inline constexpr char States[] = "States";

// Walking through SNMP listings.
inline constexpr char IcmpS[] = "IcmpS";
inline constexpr char IFace[] = "IFace";
inline constexpr char IFaces[] = "IFaces";
inline constexpr char IFcFld[] = "IFcFld";
inline constexpr char IpStat[] = "IpStat";
inline constexpr char MibFld[] = "MibFld";
inline constexpr char Next[] = "Next";
inline constexpr char OidList[] = "OID-s";
inline constexpr char Prev[] = "Prev";
inline constexpr char Procs[] = "Procs";
inline constexpr char ShwMib[] = "ShwMib";
inline constexpr char SnmpS[] = "SnmpS";
inline constexpr char Srvcs[] = "Srvcs";
inline constexpr char StrFld[] = "StrFld";
inline constexpr char Strge[] = "Strge";
inline constexpr char TcpSt[] = "TcpSt";
inline constexpr char UdpSt[] = "UdpSt";
inline constexpr char Walk[] = "Walk";

}  // namespace q::plc_snmp::caption
