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

}  // namespace q::plc_snmp::caption
