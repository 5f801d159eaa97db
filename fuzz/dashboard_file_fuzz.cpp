// A family's dashboard definition file, read as the tile screen reads it; every tile the editor
// accepts saved again as the tile editor saves it, and the settings as the settings panel saves
// them. Read back, the file gives the same tiles and settings, in the form the writer stores.
#include "dashboards/dashboard_file.h"
#include "fuzz_input.h"
#include "platform/text.h"
#include "round_trip.h"

using namespace q;
using namespace q::dashboards;

namespace {

using platform::trim;

// One character for each flag in order, so on, off, on gives "X.X" and a failure message shows
// which position changed.
std::string eventsText(const EventFlags& events) {
    std::string text;
    for (bool on : events) text += on ? 'X' : '.';
    return text;
}

// The prefix in `name` keeps the state mail and the value mail apart in one record. Fields are
// compared by position, so both records must be built in the same order.
void addMail(fuzz::Fields& f, const std::string& name, const OrvMailSet& m) {
    f.insert(f.end(), {{name + ".activated", fuzz::flagText(m.activated)},
                       {name + ".available", fuzz::flagText(m.available)},
                       {name + ".events", eventsText(m.events)},
                       {name + ".recipient", m.recipient},
                       {name + ".sender", m.sender},
                       {name + ".subject", m.subject},
                       {name + ".smtpUser", m.smtpUser},
                       {name + ".scrambledPassword", m.scrambledPassword},
                       {name + ".smtpServer", m.smtpServer}});
}

void addExec(fuzz::Fields& f, const std::string& name, const OrvExecSet& e) {
    f.insert(f.end(), {{name + ".activated", fuzz::flagText(e.activated)},
                       {name + ".available", fuzz::flagText(e.available)},
                       {name + ".waitUntilDone", fuzz::flagText(e.waitUntilDone)},
                       {name + ".hideWindow", fuzz::flagText(e.hideWindow)},
                       {name + ".useShell", fuzz::flagText(e.useShell)},
                       {name + ".events", eventsText(e.events)},
                       {name + ".program", e.program},
                       {name + ".parameters", e.parameters},
                       {name + ".directory", e.directory}});
}

// Turns a tile into named texts for `expectSameFields`. Rules and traces add one field per entry,
// so a lost or additional one already shows as a different field count. A tile without a source
// gives "none", which keeps it apart from one whose source is present.
fuzz::Fields fieldsOf(const TileDefinition& d) {
    const OrvTile& t = d.tile;
    fuzz::Fields f{{"key", t.key},
                   {"name", t.name},
                   {"tileType", std::string(1, t.tileType)},
                   {"chartType", std::string(1, t.chartType)},
                   {"width", std::to_string(t.width)},
                   {"height", std::to_string(t.height)},
                   {"itemLimit", std::to_string(t.itemLimit)},
                   {"objectType", t.objectType},
                   {"delay", std::to_string(t.delay)},
                   {"gaugeType", t.gaugeType},
                   {"frameColour", std::to_string(t.frameColour)},
                   {"imageIndex", t.imageIndex},
                   {"holdState", fuzz::flagText(t.holdState)},
                   {"chartBars", platform::join({t.chartBars.begin(), t.chartBars.end()}, "|")},
                   {"nameDisplay", std::string(1, t.nameDisplay)},
                   {"sorting", std::string(1, t.sorting)},
                   {"zoomOnAlert", fuzz::flagText(t.zoomOnAlert)},
                   {"historyBars", std::to_string(t.historyBars)},
                   {"keepData", fuzz::flagText(t.keepData)},
                   {"mutexName", t.mutexName},
                   {"showHeader", fuzz::flagText(t.showHeader)},
                   {"showLegend", fuzz::flagText(t.showLegend)},
                   {"showTitle", fuzz::flagText(t.showTitle)},
                   {"flags", t.flags},
                   {"profile", t.profile},
                   {"sensor", t.sensor},
                   {"parameters", t.parameters},
                   {"header", t.header},
                   {"systems", platform::join(d.systems, "|")},
                   {"source", d.source ? platform::join({d.source->begin(), d.source->end()}, "|") : "none"}};
    for (std::size_t i = 0; i < d.rules.size(); ++i) {
        const OrvRule& r = d.rules[i];
        f.emplace_back("rule " + std::to_string(i), platform::join({r.item, r.op, r.value, r.reaction}, "|"));
    }
    addMail(f, "stateMail", d.stateMail);
    addMail(f, "valueMail", d.valueMail);
    addExec(f, "stateExec", d.stateExec);
    addExec(f, "valueExec", d.valueExec);
    for (std::size_t i = 0; i < d.traces.traces.size(); ++i) {
        const TraceSwitch& trace = d.traces.traces[i];
        // The switch, its availability and the file share one field, for example "yes|no|"
        // followed by the file name.
        f.emplace_back("trace " + std::to_string(i),
                       fuzz::flagText(trace.on) + "|" + fuzz::flagText(trace.available) + "|" + trace.file);
    }
    return f;
}

// The tile as its lines store it: names and the ";" fields of the sub-lines trimmed (the
// scrambled mail password excepted), an empty mutex name as "<Profile>", the image index as a
// two-digit number (one of more than two characters as picture 23, one that is no number as 00),
// the sorting only with all channels shown.
TileDefinition stored(TileDefinition d) {
    // `d` is a copy, so the caller keeps the tile as it was read and can still compare or write
    // it.
    OrvTile& t = d.tile;
    t.name = trim(t.name);
    t.mutexName = trim(t.mutexName).empty() ? "<Profile>" : trim(t.mutexName);
    long index = 0;
    // The length is tested before trimming: "7" becomes "07" and " 5" becomes "05", but "  5" has
    // three characters and becomes "23". An empty, zero or negative index ends as "00".
    if (t.imageIndex.size() > 2)
        t.imageIndex = "23";
    else
        t.imageIndex = platform::zeroPadded(platform::parseInt(trim(t.imageIndex), index) && index > 0 ? index : 0, 2);
    if (t.chartBars[0] != "xx") t.sorting = '0';
    // The pointers reach into `d` itself, so each text is trimmed in place; a text field added to
    // the rules, mails or programs needs its place in these lists if the writer trims it.
    for (OrvRule& r : d.rules)
        for (std::string* text : {&r.item, &r.op, &r.value, &r.reaction}) *text = trim(*text);
    for (OrvMailSet* m : {&d.stateMail, &d.valueMail})
        for (std::string* text : {&m->recipient, &m->sender, &m->subject, &m->smtpUser, &m->smtpServer})
            *text = trim(*text);
    for (OrvExecSet* e : {&d.stateExec, &d.valueExec})
        for (std::string* text : {&e->program, &e->parameters, &e->directory}) *text = trim(*text);
    for (TraceSwitch& trace : d.traces.traces) trace.file = trim(trace.file);
    return d;
}

// Works in memory: the lines are joined with CR LF and split again, so a line break inside a value
// would show up as an additional line.
Dashboard throughFile(const Dashboard& dashboard) {
    return Dashboard{fuzz::throughFile(dashboard.lines)};
}

// Saving one tile leaves every other tile as it was and stores this one as `stored` says.
void checkTileRoundTrip(const Dashboard& dashboard, const Family& family, const TileDefinition& definition) {
    // The change goes into a copy, because `dashboard` serves below as the state before the save.
    Dashboard changed = dashboard;
    // The tile is saved under its own key, so it replaces itself. The caller has already validated
    // it, which makes a refusal here a failure of the property.
    if (auto refused = putTile(changed, family, definition, definition.tile.key))
        fuzz::roundTripFailed("a valid tile was refused: " + *refused, dashboard.lines);
    const Dashboard readBack = throughFile(changed);
    const std::vector<TileDefinition> before = dashboard.tiles();
    const std::vector<TileDefinition> after = readBack.tiles();
    // The loop below looks up old tiles only, so a tile added by the save would go unnoticed
    // without this count.
    if (before.size() != after.size())
        fuzz::roundTripFailed("saving a tile changed the number of tiles", changed.lines);
    for (const TileDefinition& old : before) {
        const auto again = readBack.tile(old.tile.key);
        if (!again) fuzz::roundTripFailed("tile " + old.tile.key + " went missing", changed.lines);
        // Only the saved tile may take its normalised form. The others are compared exactly as
        // read, so a save that tidied a neighbour's name would be reported.
        const TileDefinition expected = old.tile.key == definition.tile.key ? stored(old) : old;
        fuzz::expectSameFields(fieldsOf(expected), fieldsOf(*again), changed.lines);
    }
    // The lookup can be dereferenced because this definition is one of the tiles in `before`, and
    // the loop has stopped the run if any of their keys was missing.
    const TileDefinition once = *readBack.tile(definition.tile.key);
    // The fields were compared with the expected form; this compares the writer's output. A tile
    // as first read and the same tile after one save must produce identical lines, so that
    // repeated saving does not keep changing the file.
    fuzz::expectSameLines(tileDefinitionLines(definition), tileDefinitionLines(once));
}

fuzz::Fields fieldsOf(const GridSettings& s) {
    return {{"columns", std::to_string(s.columns)},
            {"rows", std::to_string(s.rows)},
            {"borders", fuzz::flagText(s.borders)},
            {"detailedLogging", fuzz::flagText(s.detailedLogging)},
            {"smartLayouts", fuzz::flagText(s.smartLayouts)},
            {"hideTiles", fuzz::flagText(s.hideTiles)},
            {"gaugeFont", std::to_string(s.gaugeFont)},
            {"imageFont", std::to_string(s.imageFont)}};
}

// Unlike a tile, the settings have no normalised form here: every field has to come back exactly
// as it was read.
void checkSettingsRoundTrip(const Dashboard& dashboard, const Family& family) {
    Dashboard changed = dashboard;
    putSettings(changed, family, dashboard.settings());
    const Dashboard readBack = throughFile(changed);
    fuzz::expectSameFields(fieldsOf(dashboard.settings()), fieldsOf(readBack.settings()), changed.lines);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::inputFile(fuzz::bytesOf(data, size), "SapOrvs.Prf");
    const DashboardRead read = readDashboard(file);
    // Input that cannot be read as a dashboard is an ordinary outcome for a fuzzer, so it ends the
    // run without a failure.
    if (!read.ok()) return 0;
    // Validation and both writers get this same first family, so a tile is judged by the rules it
    // is then saved under.
    const Family& family = families()[0];
    const Dashboard& dashboard = read.dashboard;
    checkSettingsRoundTrip(dashboard, family);
    // `validate` gives an empty result for an acceptable tile; refused ones are skipped, since
    // `putTile` may refuse them too. Each check starts from the unchanged dashboard, so a failure
    // comes from a single save and not from earlier ones adding up.
    for (const TileDefinition& definition : dashboard.tiles())
        if (!validate(definition, family)) checkTileRoundTrip(dashboard, family, definition);
    return 0;
}
