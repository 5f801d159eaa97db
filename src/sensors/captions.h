#pragma once
// The captions this part of the program puts on the bar buttons. Blanks in them are part of
// the caption: they place the text on its button.

namespace q::sensors::caption {

inline constexpr char Apply[] = "Apply";
inline constexpr char Back[] = " Back";
inline constexpr char Chart[] = "Chart";
inline constexpr char Check[] = "Check";
inline constexpr char Color[] = "Color";
inline constexpr char Data[] = "Data";
inline constexpr char Delete[] = "Delete";
inline constexpr char DnLd[] = "DnLd";
inline constexpr char Done[] = "Done";
inline constexpr char Edit[] = " Edit";
inline constexpr char Exec[] = "Exec";
inline constexpr char Flags[] = "Flags";
inline constexpr char Items[] = "Items";
inline constexpr char Lgnd[] = "Lgnd";
inline constexpr char LogEntries[] = "Log(s)";
inline constexpr char Monit[] = "Monit";
inline constexpr char More[] = "More";
inline constexpr char Raw[] = " Raw";
inline constexpr char RawPlain[] = "(Raw)";
inline constexpr char Rload[] = "Rload";
inline constexpr char SCmd[] = "SCmd";
inline constexpr char SOrv[] = "S.Orv";
inline constexpr char SQL[] = "SQL";
inline constexpr char Sensor[] = "Sensor";
inline constexpr char Srce[] = " Srce";
inline constexpr char Symbl[] = "Symbl";
inline constexpr char Trace[] = "Trace";
inline constexpr char Trns[] = " Trns";
inline constexpr char Value[] = "Value";
inline constexpr char View[] = "View";

}  // namespace q::sensors::caption
