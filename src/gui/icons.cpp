/*
 * Draws the program's pictures as vector shapes in code, from picture numbers instead of image
 * files. A number is first turned into a Look, a glyph plus a colour, by lookOf for small images
 * or shellLook for the side menu and diagram; drawGlyph then picks the routine that paints it
 * through a Grid. Grid maps a 16 by 16 unit square onto the target and restores the painter when
 * it goes out of scope, so its lifetime decides which coordinates are in force. drawImage paints
 * directly, imageIcon wraps the same drawing in a cached QIcon, and drawShellPicture adds the
 * tile, the word and the resting or highlighted state. A number without a look draws nothing.
 */
#include "gui/icons.h"

#include <QIconEngine>
#include <QPainterPath>
#include <QPixmap>
#include <array>
#include <cmath>

#include "ui/images.h"

namespace q::gui {

namespace img = ui::img;
namespace shell = ui::img::shell;

namespace {

// One palette for every picture. State colours follow the result states: "0" aqua, "1" green,
// "2" yellow, "3" red, anything else grey.
const QColor kAqua(0x1C, 0xA7, 0xC7);
const QColor kGreen(0x2C, 0x9E, 0x3A);
const QColor kYellow(0xE6, 0xB8, 0x1C);
const QColor kRed(0xD0, 0x34, 0x2A);
const QColor kGrey(0x9C, 0x9C, 0x9C);
const QColor kBlue(0x35, 0x6C, 0xC6);
const QColor kNavy(0x25, 0x3C, 0x7C);
const QColor kMaroon(0x8C, 0x22, 0x22);
const QColor kOrange(0xE0, 0x82, 0x1E);
const QColor kTeal(0x1B, 0x8A, 0x80);
const QColor kPurple(0x76, 0x4A, 0xAE);
const QColor kBrown(0x9C, 0x6B, 0x3C);
const QColor kOutline(0x2A, 0x2A, 0x2A);
const QColor kPaper(0xFD, 0xFD, 0xF8);

// Callers pass a picture number minus the base of its family, so a result above 3 is expected and
// falls to grey.
QColor stateColour(int digit) {
    switch (digit) {
        case 0:
            return kAqua;
        case 1:
            return kGreen;
        case 2:
            return kYellow;
        case 3:
            return kRed;
        default:
            return kGrey;
    }
}

// Names the shape only; the colour travels beside it in Look, so one shape serves many numbers. A
// new entry needs a case in drawGlyph, or it draws nothing.
enum class Glyph {
    None,
    Circle,
    Bars,
    Document,
    Envelope,
    Tag,
    Squares,
    Monitor,
    Folder,
    Globe,
    Box,
    BoxTicked,
    Play,
    Stop,
    Lock,
    Unlock,
    Warning,
    Bell,
    Reset,
    Pause,
    Cross,
    Check,
    Dash,
    Terminal,
    List,
    Gear,
    Card,
    DemoCard,
    Info,
    Table,
    Cylinder,
    Clock,
    Printer,
    Gauge,
    Magnifier,
    Tree,
    Chip,
    Disk,
    Network,
    Memory,
    Brick,
    Person,
    Server,
    Device,
    Wave,
    MailOut,
    MailIn,
    Product,
    Stopwatch,
    SapBox,
};

// A default Look means there is no picture. Callers test the glyph for None and not the colour,
// which is a valid grey even then.
struct Look {
    Glyph glyph = Glyph::None;
    QColor colour = kGrey;
};

// Handles runs of consecutive numbers that share a glyph and differ by state. Subtracting the base
// gives the state digit: 62 in the first range becomes 62 - 61 = 1, green, and 64 becomes 3, red.
// The literal bases must move together with the constants if the numbers change.
Look familyLook(int number) {
    if (number >= img::ValueGreen && number <= img::ValueRed) return {Glyph::Bars, stateColour(number - 61)};
    if (number >= img::TextGreen && number <= img::TextRed)
        return {Glyph::Document, stateColour(number - 67)};
    // This range runs past red: 73 gives digit 0, aqua, while 77 gives 4, which stateColour turns
    // into grey.
    if (number >= img::StateNone && number <= img::StateGrey)
        return {Glyph::Circle, stateColour(number - 73)};
    // Here and in the next two ranges the first number is state 0, so the offsets 0 to 3 run aqua,
    // green, yellow, red. The grey variants are separate numbers handled in lookOf.
    if (number >= img::MessageFirst && number <= img::MessageFirst + 3)
        return {Glyph::Envelope, stateColour(number - img::MessageFirst)};
    if (number >= img::SummaryFirst && number <= img::SummaryFirst + 3)
        return {Glyph::Squares, stateColour(number - img::SummaryFirst)};
    if (number >= img::TagFirst && number <= img::TagFirst + 3)
        return {Glyph::Tag, stateColour(number - img::TagFirst)};
    return {};
}

// What each number shows. Numbers that serve several purposes show their most common one.
Look lookOf(int number) {
    // Families come first, so a case below for a number inside a family range would never be
    // reached. Two case labels with the same value do not compile, so a number with several names
    // can be listed under one of them only.
    if (Look family = familyLook(number); family.glyph != Glyph::None) return family;
    switch (number) {
        case img::Product:
            return {Glyph::Product, kNavy};
        case img::DemoProfile:
            return {Glyph::DemoCard, kOrange};
        case img::GlobalProfile:
            return {Glyph::Globe, kBlue};
        case img::Profile:
            return {Glyph::Card, kBlue};
        case img::ProfileRow:
            return {Glyph::Card, kTeal};
        case img::SystemInfo:
            return {Glyph::Info, kBlue};
        case 6:
            return {Glyph::Network, kPurple};
        case img::TableRow:
            return {Glyph::Table, kTeal};
        case 8:
            return {Glyph::Document, kBrown};
        case img::Command:
            return {Glyph::Terminal, kNavy};
        case img::CommandPlaceholder:
            return {Glyph::List, kGrey};
        case 11:
            return {Glyph::Clock, kBlue};
        case img::Executing:
            return {Glyph::Gear, kOrange};
        case img::HeaderDetails:
            return {Glyph::Magnifier, kBlue};
        case 14:
            return {Glyph::Cylinder, kBlue};
        case 15:
            return {Glyph::Cylinder, kTeal};
        case 16:
            return {Glyph::Cylinder, kRed};
        case img::HeaderRouter:
            return {Glyph::Network, kNavy};
        case img::HeaderSystem:
            return {Glyph::Cylinder, kNavy};
        case 19:
            return {Glyph::Clock, kGrey};
        case 20:
            return {Glyph::Document, kGreen};
        case img::PingDone:
            return {Glyph::Wave, kGreen};
        case img::ValueError:
            return {Glyph::Cross, kRed};
        case 23:
            return {Glyph::Person, kBlue};
        case 24:
            return {Glyph::Printer, kGrey};
        case 25:
            return {Glyph::Gauge, kOrange};
        case 26:
            return {Glyph::Magnifier, kGreen};
        case 27:
            return {Glyph::Tree, kTeal};
        case img::S7Timer:
            return {Glyph::Stopwatch, kBlue};
        case img::PrtgChannel:
            return {Glyph::Check, kBlue};
        case img::BusySap:
            return {Glyph::Gear, kNavy};
        case 31:
            return {Glyph::List, kBlue};
        case img::LogNoState:
            return {Glyph::Document, kGrey};
        case img::InfoDone:
            return {Glyph::Check, kGreen};
        case 34:
            return {Glyph::Wave, kBlue};
        case 35:
            return {Glyph::Brick, kOrange};
        case img::MonitorNone:
            return {Glyph::Monitor, kAqua};
        case img::OidRow:
            return {Glyph::Tree, kGrey};
        case img::BusyS7:
            return {Glyph::Gear, kTeal};
        case img::MonitorSet:
            return {Glyph::Folder, kNavy};
        case img::TableSelected:
            return {Glyph::Table, kBlue};
        case 41:
            return {Glyph::Chip, kGreen};
        case img::BusySnmp:
            return {Glyph::Gear, kPurple};
        case img::NotFound:
            return {Glyph::Magnifier, kRed};
        case img::BusyPrtg:
            return {Glyph::Gear, kGreen};
        case img::Information:
            return {Glyph::Info, kNavy};
        case 46:
            return {Glyph::Brick, kTeal};
        case 48:
            return {Glyph::Chip, kTeal};
        case img::RunFailed:
            return {Glyph::Cross, kMaroon};
        case 50:
            return {Glyph::Chip, kBlue};
        case 51:
            return {Glyph::Disk, kBlue};
        case 52:
            return {Glyph::Network, kTeal};
        case 53:
            return {Glyph::Memory, kOrange};
        case 54:
            return {Glyph::Lock, kBlue};
        case img::NotAvailable:
            return {Glyph::Dash, kGrey};
        case 56:
            return {Glyph::Memory, kGreen};
        case 57:
            return {Glyph::Clock, kGreen};
        case 58:
            return {Glyph::Clock, kOrange};
        case img::MonitorGreen:
            return {Glyph::Monitor, kGreen};
        case img::MonitorYellow:
            return {Glyph::Monitor, kYellow};
        case img::MonitorRed:
            return {Glyph::Monitor, kRed};
        case img::Neutral:
            return {Glyph::Bars, kGrey};
        case img::ValueNone:
            return {Glyph::Bars, kAqua};
        case img::Separator:
            return {Glyph::Dash, kGrey};
        case img::TextNone:
            return {Glyph::Document, kAqua};
        case img::TextOther:
            return {Glyph::Document, kGrey};
        case img::Unticked:
            return {Glyph::Box, kGrey};
        case img::Ticked:
            return {Glyph::BoxTicked, kGreen};
        case img::GlobalUnassigned:
            return {Glyph::Globe, kGrey};
        case img::UserMonitor:
            return {Glyph::Person, kMaroon};
        case img::GlobalGraded:
            return {Glyph::Globe, kOrange};
        case img::GlobalSensor:
            return {Glyph::Globe, kGreen};
        case img::TileRunning:
            return {Glyph::Play, kGreen};
        case img::TileStopped:
            return {Glyph::Stop, kRed};
        case img::Locked:
            return {Glyph::Lock, kMaroon};
        case img::Unlocked:
            return {Glyph::Unlock, kGreen};
        case img::PrtgProbe:
            return {Glyph::Server, kNavy};
        case img::PrtgGroup:
            return {Glyph::Folder, kOrange};
        case img::PrtgDevice:
            return {Glyph::Device, kBlue};
        case img::PrtgSensor:
            return {Glyph::Gauge, kGreen};
        case img::PrtgPing:
            return {Glyph::Wave, kTeal};
        case img::PrtgHttp:
            return {Glyph::Globe, kBlue};
        case img::PrtgSmtp:
            return {Glyph::MailOut, kBlue};
        case img::PrtgPop3:
            return {Glyph::MailIn, kTeal};
        case img::PrtgSap:
            return {Glyph::SapBox, kBlue};
        case img::LogWarning:
            return {Glyph::Warning, kYellow};
        case img::LogAlert:
            return {Glyph::Bell, kRed};
        case img::LogReset:
            return {Glyph::Reset, kBlue};
        case img::LogSuspend:
            return {Glyph::Pause, kGrey};
        case img::MessageNone:
            return {Glyph::Envelope, kGrey};
        case img::SummaryNoData:
            return {Glyph::Squares, kGrey};
        case img::MonitorNoData:
            return {Glyph::Monitor, kGrey};
        case img::TagNone:
            return {Glyph::Tag, kGrey};
        // Also the answer for negative or too large numbers; drawImage and imageIcon both take the
        // None glyph as nothing to show.
        default:
            return {};
    }
}

// Drawing happens on a 16 x 16 grid scaled to the target; 1 unit is one pixel at list size.
class Grid {
  public:
    // Takes the largest centred square of the rect, so pictures are never stretched. For a 32 by
    // 20 rect the side is 20, the origin moves 6 to the right, and one unit becomes 20 / 16 =
    // 1.25.
    Grid(QPainter& painter, const QRectF& rect) : p_(painter) {
        // Saved before anything is changed, so the destructor's restore undoes the transform,
        // hint, pen and brush together.
        p_.save();
        p_.setRenderHint(QPainter::Antialiasing);
        const qreal side = std::min(rect.width(), rect.height());
        p_.translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
        p_.scale(side / 16.0, side / 16.0);
        // Each drawing starts with the dark 1-unit pen but with whatever brush the painter had, so
        // a routine must set its fill before its first closed shape.
        outline();
    }
    ~Grid() { p_.restore(); }
    // A copy would call restore a second time for a single save, so copying is ruled out.
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    QPainter& p() { return p_; }
    // Widths are in grid units and grow with the picture. Routines call this again after pen or
    // Qt::NoPen to get the dark line back. The round cap also matters: it turns a drawn point into
    // a round dot.
    void outline(qreal width = 1.0) {
        p_.setPen(QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    void pen(const QColor& colour, qreal width = 1.0) {
        p_.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    void fill(const QColor& colour) { p_.setBrush(colour); }
    void noFill() { p_.setBrush(Qt::NoBrush); }

  private:
    QPainter& p_;
};

// Raises the colour's HSV value by 45 percent: kGrey at 156 becomes about 226. Glyphs use it for
// highlights and second faces, so that they need only one colour from the Look.
QColor lighter(const QColor& colour) {
    return colour.lighter(145);
}

void drawCircle(Grid& g, const QColor& c) {
    // The gradient starts at (6, 5.5), up and left of the disc's centre at (8, 8), which makes the
    // disc look lit from that side.
    QRadialGradient shine(QPointF(6, 5.5), 8);
    shine.setColorAt(0, lighter(c));
    shine.setColorAt(1, c);
    g.p().setBrush(shine);
    g.p().drawEllipse(QRectF(2.5, 2.5, 11, 11));
}

void drawBars(Grid& g, const QColor& c) {
    g.fill(c);
    // A 1-unit pen on an edge at 2.5 covers 2 to 3, one whole pixel at list size, which is why so
    // many coordinates end in .5. The three bars start at different heights but all end at 13.5,
    // one unit above the base line.
    g.p().drawRect(QRectF(2.5, 8.5, 3, 5));
    g.p().drawRect(QRectF(6.5, 4.5, 3, 9));
    g.p().drawRect(QRectF(10.5, 6.5, 3, 7));
    g.p().drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
}

void drawDocument(Grid& g, const QColor& c) {
    QPainterPath page;
    page.moveTo(3.5, 1.5);
    page.lineTo(10, 1.5);
    // The step from (10, 1.5) to (12.5, 4) cuts off the page's upper right corner.
    page.lineTo(12.5, 4);
    page.lineTo(12.5, 14.5);
    page.lineTo(3.5, 14.5);
    page.closeSubpath();
    g.fill(kPaper);
    g.p().drawPath(page);
    // Changed only after the page is drawn, so the page keeps its dark border and the colour shows
    // in the text lines alone.
    g.pen(c, 1.6);
    for (qreal y : {5.5, 8.0, 10.5}) g.p().drawLine(QPointF(5.5, y), QPointF(10.5, y));
    g.p().drawLine(QPointF(5.5, 13), QPointF(8.5, 13));
}

void drawEnvelope(Grid& g, const QColor& c) {
    g.fill(lighter(c));
    g.p().drawRect(QRectF(1.5, 4.5, 13, 9));
    g.noFill();
    g.p().drawPolyline(QPolygonF({QPointF(1.5, 4.5), QPointF(8, 10), QPointF(14.5, 4.5)}));
    g.fill(c);
    // The state dot goes on last, in the full colour, because it overlaps the envelope's upper
    // right corner.
    g.p().drawEllipse(QRectF(10.5, 1.5, 5, 5));
}

void drawTag(Grid& g, const QColor& c) {
    QPainterPath tag;
    tag.moveTo(1.5, 3.5);
    tag.lineTo(9.5, 3.5);
    tag.lineTo(14.5, 8);
    tag.lineTo(9.5, 12.5);
    tag.lineTo(1.5, 12.5);
    tag.closeSubpath();
    g.fill(c);
    g.p().drawPath(tag);
    // The hole is a paper-coloured disc painted on top, not a real opening, so the background does
    // not show through.
    g.fill(kPaper);
    g.p().drawEllipse(QRectF(9, 6.5, 3, 3));
}

// Three 8-unit squares, each 2.5 units further right and down, painted back to front so that the
// one in the full colour stays wholly visible.
void drawSquares(Grid& g, const QColor& c) {
    g.fill(kPaper);
    g.p().drawRect(QRectF(1.5, 1.5, 8, 8));
    g.fill(lighter(c));
    g.p().drawRect(QRectF(4, 4, 8, 8));
    g.fill(c);
    g.p().drawRect(QRectF(6.5, 6.5, 8, 8));
}

void drawMonitor(Grid& g, const QColor& c) {
    g.fill(QColor(0x50, 0x50, 0x58));
    g.p().drawRoundedRect(QRectF(1.5, 2.5, 13, 9), 1, 1);
    g.fill(c);
    // The coloured screen has no border of its own; the grey case around it serves as the frame.
    g.p().setPen(Qt::NoPen);
    g.p().drawRect(QRectF(3, 4, 10, 6));
    // Brings the pen back after NoPen; without it the stand would not be drawn.
    g.outline();
    g.p().drawLine(QPointF(8, 11.5), QPointF(8, 13.5));
    g.p().drawLine(QPointF(4.5, 14), QPointF(11.5, 14));
}

void drawFolder(Grid& g, const QColor& c) {
    QPainterPath folder;
    folder.moveTo(1.5, 3.5);
    folder.lineTo(6, 3.5);
    folder.lineTo(7.5, 5);
    folder.lineTo(14.5, 5);
    folder.lineTo(14.5, 13.5);
    folder.lineTo(1.5, 13.5);
    folder.closeSubpath();
    g.fill(c);
    g.p().drawPath(folder);
    g.fill(lighter(c));
    // The lighter front covers the body from y = 7 down, leaving the tab and a strip of the back
    // in the full colour.
    g.p().drawRect(QRectF(1.5, 7, 13, 6.5));
}

void drawGlobe(Grid& g, const QColor& c) {
    g.fill(lighter(c));
    g.p().drawEllipse(QRectF(1.5, 1.5, 13, 13));
    g.pen(c.darker(130), 1);
    g.noFill();
    g.p().drawEllipse(QRectF(5, 1.5, 6, 13));
    g.p().drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
    // These two lines must end inside the circle of radius 6.5 round (8, 8). At 3.5 units from the
    // centre it reaches about 5.5 to each side, so 3 to 13 just fits.
    g.p().drawLine(QPointF(3, 4.5), QPointF(13, 4.5));
    g.p().drawLine(QPointF(3, 11.5), QPointF(13, 11.5));
    g.outline();
    // The grid lines touch the rim, so the rim is drawn again in the dark pen. The brush is still
    // off from noFill; a fill here would cover the lines.
    g.p().drawEllipse(QRectF(1.5, 1.5, 13, 13));
}

// The colour goes into the tick only, so an empty box looks the same whatever colour it is given.
void drawBox(Grid& g, bool ticked, const QColor& c) {
    g.fill(kPaper);
    g.p().drawRect(QRectF(2.5, 2.5, 11, 11));
    if (!ticked) return;
    g.pen(c, 2.2);
    g.p().drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 10.5), QPointF(11.5, 5)}));
}

void drawPlay(Grid& g, const QColor& c) {
    g.fill(c);
    g.p().drawPolygon(QPolygonF({QPointF(4, 2.5), QPointF(13.5, 8), QPointF(4, 13.5)}));
}

void drawStop(Grid& g, const QColor& c) {
    g.fill(c);
    g.p().drawRoundedRect(QRectF(3, 3, 10, 10), 1.5, 1.5);
}

void drawLock(Grid& g, bool open, const QColor& c) {
    g.noFill();
    g.outline(1.6);
    QPainterPath shackle;
    shackle.moveTo(5, 7);
    shackle.lineTo(5, 5);
    // Path arcs take plain degrees, with positive values counter-clockwise. Starting at 180, the
    // left end at (5, 5), a sweep of -180 runs over the top to (11, 5).
    shackle.arcTo(QRectF(5, 2, 6, 6), 180, -180);
    // Only a closed lock gets the right leg down to the body at y = 7. The open one ends at y = 5
    // and leaves a gap.
    if (!open) shackle.lineTo(11, 7);
    g.p().drawPath(shackle);
    g.outline();
    g.fill(c);
    // Painted after the shackle so that the body covers the ends of its legs; the call to outline
    // before it drops the pen from 1.6 back to 1.
    g.p().drawRoundedRect(QRectF(3, 7, 10, 7.5), 1, 1);
    g.fill(kPaper);
    g.p().drawEllipse(QRectF(7, 9.5, 2, 2));
}

void drawWarning(Grid& g, const QColor& c) {
    g.fill(c);
    g.p().drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(15, 14), QPointF(1, 14)}));
    g.outline(1.8);
    g.p().drawLine(QPointF(8, 5.5), QPointF(8, 9.5));
    // A single point is visible only through the pen's round cap, which makes it a dot 1.8 units
    // wide.
    g.p().drawPoint(QPointF(8, 12));
}

void drawBell(Grid& g, const QColor& c) {
    QPainterPath bell;
    bell.moveTo(3, 12);
    bell.cubicTo(4.5, 10, 4, 7, 4.5, 5.5);
    bell.cubicTo(5, 2, 11, 2, 11.5, 5.5);
    bell.cubicTo(12, 7, 11.5, 10, 13, 12);
    bell.closeSubpath();
    g.fill(c);
    g.p().drawPath(bell);
    g.p().drawEllipse(QRectF(6.5, 12, 3, 2.5));
}

void drawReset(Grid& g, const QColor& c) {
    g.pen(c, 2.2);
    g.noFill();
    // Unlike path arcs, drawArc and drawChord count in sixteenths of a degree. The arc starts at
    // 90 degrees, the top, and runs 270 degrees counter-clockwise to the right side, which leaves
    // the upper right quarter open.
    g.p().drawArc(QRectF(3, 3, 10, 10), 90 * 16, 270 * 16);
    g.fill(c);
    g.pen(c, 1);
    // The arrowhead sits where the arc starts, at (8, 3), and points right into the open quarter.
    g.p().drawPolygon(QPolygonF({QPointF(8, 0.8), QPointF(11.5, 3), QPointF(8, 5.2)}));
}

void drawPause(Grid& g, const QColor& c) {
    g.fill(c);
    g.p().drawRect(QRectF(3.5, 2.5, 3, 11));
    g.p().drawRect(QRectF(9.5, 2.5, 3, 11));
}

void drawCross(Grid& g, const QColor& c) {
    g.fill(c);
    g.p().drawEllipse(QRectF(1.5, 1.5, 13, 13));
    g.pen(Qt::white, 2.2);
    g.p().drawLine(QPointF(5.2, 5.2), QPointF(10.8, 10.8));
    g.p().drawLine(QPointF(10.8, 5.2), QPointF(5.2, 10.8));
}

void drawCheck(Grid& g, const QColor& c) {
    g.fill(c);
    g.p().drawEllipse(QRectF(1.5, 1.5, 13, 13));
    g.pen(Qt::white, 2.2);
    // The tick is a polyline, which is never filled, so the brush left over from the disc does no
    // harm.
    g.p().drawPolyline(QPolygonF({QPointF(4.5, 8.2), QPointF(7, 10.8), QPointF(11.5, 5.2)}));
}

void drawDash(Grid& g, const QColor& c) {
    g.pen(c, 2);
    g.p().drawLine(QPointF(2, 8), QPointF(14, 8));
}

void drawTerminal(Grid& g, const QColor& c) {
    g.fill(c);
    g.p().drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 1.5, 1.5);
    g.pen(Qt::white, 1.5);
    g.p().drawPolyline(QPolygonF({QPointF(4, 6), QPointF(6.5, 8), QPointF(4, 10)}));
    g.p().drawLine(QPointF(8, 10.5), QPointF(11.5, 10.5));
}

void drawList(Grid& g, const QColor& c) {
    for (qreal y : {4.0, 8.0, 12.0}) {
        g.fill(c);
        // Set again on each pass because the coloured pen for the text line replaces it at the end
        // of the pass before.
        g.outline(0.8);
        g.p().drawEllipse(QRectF(1.8, y - 1.2, 2.4, 2.4));
        g.pen(c.darker(140), 1.6);
        g.p().drawLine(QPointF(6, y), QPointF(14, y));
    }
}

void drawGear(Grid& g, const QColor& c) {
    QPainterPath gear;
    const int teeth = 8;
    // Sixteen points, 22.5 degrees apart, alternate between the tip radius 7 and the root radius
    // 5.2. Point 0 lies at (15, 8) and point 1 at about (12.8, 10.0); joining them in turn gives
    // eight teeth.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal angle = i * M_PI / teeth;
        const qreal radius = i % 2 == 0 ? 7.0 : 5.2;
        const QPointF point(8 + radius * std::cos(angle), 8 + radius * std::sin(angle));
        if (i == 0)
            gear.moveTo(point);
        else
            gear.lineTo(point);
    }
    gear.closeSubpath();
    g.fill(c);
    g.p().drawPath(gear);
    g.fill(kPaper);
    g.p().drawEllipse(QRectF(5.5, 5.5, 5, 5));
}

void drawCard(Grid& g, const QColor& c, bool demo) {
    g.fill(kPaper);
    g.p().drawRoundedRect(QRectF(1.5, 3.5, 13, 10), 1.2, 1.2);
    g.fill(c);
    g.p().drawEllipse(QRectF(3.3, 5.5, 3.6, 3.6));
    // A chord from 0 over 180 degrees is the upper half of the ellipse, here y = 9 to 11.5, which
    // forms the shoulders below the head.
    g.p().drawChord(QRectF(2.8, 9, 4.6, 5), 0, 180 * 16);
    g.pen(c.darker(120), 1.3);
    g.p().drawLine(QPointF(8.5, 6.5), QPointF(12.5, 6.5));
    g.p().drawLine(QPointF(8.5, 9), QPointF(12.5, 9));
    if (!demo) return;
    g.outline(0.8);
    g.fill(kYellow);
    QPolygonF star;
    // Ten points, 36 degrees apart, alternate between radius 3.6 and 1.5, giving five tips. The
    // angle starts at -90 degrees because y grows downwards: point 0 is the upper tip at (12,
    // 8.6).
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const qreal radius = i % 2 == 0 ? 3.6 : 1.5;
        star << QPointF(12 + radius * std::cos(angle), 12.2 + radius * std::sin(angle));
    }
    g.p().drawPolygon(star);
}

void drawInfo(Grid& g, const QColor& c) {
    g.fill(c);
    g.p().drawEllipse(QRectF(1.5, 1.5, 13, 13));
    g.pen(Qt::white, 2);
    g.p().drawLine(QPointF(8, 7), QPointF(8, 11.5));
    g.p().drawPoint(QPointF(8, 4.5));
}

void drawTable(Grid& g, const QColor& c) {
    g.fill(kPaper);
    g.p().drawRect(QRectF(1.5, 2.5, 13, 11));
    g.fill(c);
    g.p().drawRect(QRectF(1.5, 2.5, 13, 3));
    g.outline(0.8);
    // The row line lies halfway between the header's lower edge at 5.5 and the bottom at 13.5. The
    // column lines start below the header so that it stays one strip.
    g.p().drawLine(QPointF(1.5, 9.5), QPointF(14.5, 9.5));
    g.p().drawLine(QPointF(6, 5.5), QPointF(6, 13.5));
    g.p().drawLine(QPointF(10, 5.5), QPointF(10, 13.5));
}

void drawCylinder(Grid& g, const QColor& c) {
    g.fill(c);
    QPainterPath body;
    body.moveTo(2.5, 4);
    body.lineTo(2.5, 12);
    // Sweeping +180 from the left end goes round the bottom to (13.5, 12), so the front edge
    // bulges downwards.
    body.arcTo(QRectF(2.5, 10, 11, 4), 180, 180);
    body.lineTo(13.5, 4);
    // The path is not closed: filling closes it anyway, while no line is stroked across the top,
    // where the lid is painted next.
    g.p().drawPath(body);
    g.fill(lighter(c));
    g.p().drawEllipse(QRectF(2.5, 2, 11, 4));
    g.noFill();
    g.p().drawArc(QRectF(2.5, 6, 11, 4), 180 * 16, 180 * 16);
}

void drawClock(Grid& g, const QColor& c) {
    g.fill(kPaper);
    g.pen(c, 1.6);
    g.p().drawEllipse(QRectF(2, 2, 12, 12));
    g.outline(1.4);
    g.p().drawLine(QPointF(8, 8), QPointF(8, 4.5));
    // The second hand of the clock points about 30 degrees below the horizontal, so with the
    // upright one the clock reads four.
    g.p().drawLine(QPointF(8, 8), QPointF(10.8, 9.6));
}

void drawPrinter(Grid& g, const QColor& c) {
    g.fill(kPaper);
    g.p().drawRect(QRectF(4.5, 1.5, 7, 5));
    g.fill(c);
    // The order gives the depth: the sheet behind first, then the body over its lower end, then
    // the front sheet over the body.
    g.p().drawRoundedRect(QRectF(1.5, 6, 13, 6), 1, 1);
    g.fill(kPaper);
    g.p().drawRect(QRectF(4.5, 10, 7, 4.5));
}

void drawGauge(Grid& g, const QColor& c) {
    g.fill(kPaper);
    g.p().drawChord(QRectF(1.5, 3, 13, 13), 0, 180 * 16);
    g.pen(c, 2);
    g.noFill();
    // This arc and the half disc share the centre (8, 9.5), where the needle starts as well. The
    // scale runs from 20 to 160 degrees and so stops short of the base line.
    g.p().drawArc(QRectF(3.2, 4.7, 9.6, 9.6), 20 * 16, 140 * 16);
    g.outline(1.4);
    g.p().drawLine(QPointF(8, 9.5), QPointF(11, 5.5));
}

void drawMagnifier(Grid& g, const QColor& c) {
    g.fill(lighter(c));
    g.outline(1.4);
    g.p().drawEllipse(QRectF(1.5, 1.5, 9, 9));
    g.pen(c.darker(120), 2.6);
    // The lens has its centre at (6, 6) and a radius of 4.5, so its rim crosses the diagonal near
    // 9.2; the handle starts just outside it.
    g.p().drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
}

void drawTree(Grid& g, const QColor& c) {
    // The connecting lines come first so that the boxes painted afterwards cover their ends;
    // drawNetwork uses the same order.
    g.outline(1);
    g.p().drawLine(QPointF(4, 4), QPointF(4, 12));
    g.p().drawLine(QPointF(4, 8), QPointF(9, 8));
    g.p().drawLine(QPointF(4, 12), QPointF(9, 12));
    g.fill(c);
    g.p().drawRect(QRectF(1.5, 1.5, 5, 4));
    g.p().drawRect(QRectF(9.5, 6, 5, 4));
    g.p().drawRect(QRectF(9.5, 10.5, 5, 4));
}

void drawChip(Grid& g, const QColor& c) {
    g.outline(1);
    // Each line crosses the whole chip. The body, painted next from 3.5 to 12.5, hides the middle
    // and leaves the stubs as pins on all four sides.
    for (qreal t : {5.0, 8.0, 11.0}) {
        g.p().drawLine(QPointF(t, 1), QPointF(t, 15));
        g.p().drawLine(QPointF(1, t), QPointF(15, t));
    }
    g.fill(c);
    g.p().drawRect(QRectF(3.5, 3.5, 9, 9));
    g.fill(lighter(c));
    g.p().drawRect(QRectF(6, 6, 4, 4));
}

void drawDisk(Grid& g, const QColor& c) {
    g.fill(c);
    g.p().drawRoundedRect(QRectF(1.5, 4.5, 13, 8), 1.5, 1.5);
    // The lamp stays green whatever the glyph's colour, as do the lamps of the server and the
    // device.
    g.fill(kGreen);
    g.p().setPen(Qt::NoPen);
    g.p().drawEllipse(QRectF(11, 9.5, 2, 2));
    g.pen(lighter(c), 1);
    g.p().drawLine(QPointF(3.5, 7), QPointF(9, 7));
}

void drawNetwork(Grid& g, const QColor& c) {
    g.outline(1.2);
    g.p().drawLine(QPointF(8, 5), QPointF(8, 9));
    g.p().drawLine(QPointF(3.5, 9), QPointF(12.5, 9));
    g.p().drawLine(QPointF(3.5, 9), QPointF(3.5, 11));
    g.p().drawLine(QPointF(12.5, 9), QPointF(12.5, 11));
    g.fill(c);
    g.p().drawRect(QRectF(5.5, 1.5, 5, 4));
    g.p().drawRect(QRectF(1, 11, 5, 4));
    g.p().drawRect(QRectF(10, 11, 5, 4));
}

void drawMemory(Grid& g, const QColor& c) {
    g.fill(c);
    g.p().drawRect(QRectF(1.5, 4.5, 13, 6));
    g.fill(kPaper);
    for (qreal x : {3.0, 6.5, 10.0}) g.p().drawRect(QRectF(x, 6, 2.5, 3));
    g.outline(1);
    // The six contacts start at the board's lower edge, y = 10.5, and end two units below it.
    for (qreal x : {3.0, 5.0, 7.0, 9.0, 11.0, 13.0}) g.p().drawLine(QPointF(x, 10.5), QPointF(x, 12.5));
}

void drawBrick(Grid& g, const QColor& c) {
    g.fill(c);
    g.p().drawRect(QRectF(1.5, 3.5, 6, 4));
    g.p().drawRect(QRectF(8.5, 3.5, 6, 4));
    g.fill(lighter(c));
    g.p().drawRect(QRectF(4.5, 8.5, 7, 4));
}

void drawPerson(Grid& g, const QColor& c) {
    g.fill(c);
    g.p().drawEllipse(QRectF(5, 1.5, 6, 6));
    // The circle under this chord reaches down to 20.5, outside the grid, but only its upper half
    // is drawn, from 8.5 to 14.5.
    g.p().drawChord(QRectF(2, 8.5, 12, 12), 0, 180 * 16);
}

void drawServer(Grid& g, const QColor& c) {
    for (qreal y : {1.5, 6.0, 10.5}) {
        // The lamp at the end of each pass turns the pen off, so the next unit would lose its
        // border without this.
        g.outline();
        g.fill(c);
        g.p().drawRoundedRect(QRectF(2.5, y, 11, 4), 0.8, 0.8);
        g.fill(kGreen);
        g.p().setPen(Qt::NoPen);
        g.p().drawEllipse(QRectF(10.5, y + 1.3, 1.6, 1.6));
    }
}

void drawDevice(Grid& g, const QColor& c) {
    g.fill(c);
    g.p().drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1, 1);
    g.outline(1);
    g.p().drawLine(QPointF(4, 5.5), QPointF(3, 2));
    g.fill(kGreen);
    g.p().setPen(Qt::NoPen);
    for (qreal x : {8.5, 10.5, 12.5}) g.p().drawEllipse(QRectF(x - 0.8, 7.8, 1.6, 1.6));
}

void drawWave(Grid& g, const QColor& c) {
    g.pen(c, 1.8);
    g.noFill();
    g.p().drawPolyline(QPolygonF({QPointF(1, 9), QPointF(4, 9), QPointF(6, 3), QPointF(9, 14), QPointF(11, 7),
                                  QPointF(12.5, 9), QPointF(15, 9)}));
}

void drawMail(Grid& g, const QColor& c, bool outgoing) {
    g.fill(kPaper);
    g.p().drawRect(QRectF(1.5, 5.5, 10, 8));
    g.noFill();
    g.p().drawPolyline(QPolygonF({QPointF(1.5, 5.5), QPointF(6.5, 10), QPointF(11.5, 5.5)}));
    g.pen(c, 2);
    // Both arrows share the shaft at y = 3 and differ in which end carries the head: right for
    // outgoing, left for incoming.
    if (outgoing) {
        g.p().drawLine(QPointF(9, 3), QPointF(14.5, 3));
        g.p().drawPolyline(QPolygonF({QPointF(12.5, 1), QPointF(14.5, 3), QPointF(12.5, 5)}));
    } else {
        g.p().drawLine(QPointF(14.5, 3), QPointF(9, 3));
        g.p().drawPolyline(QPolygonF({QPointF(11, 1), QPointF(9, 3), QPointF(11, 5)}));
    }
}

// Paints the letters as an outline path fitted into width by 8 units, so they scale with the grid
// like the other shapes. The letters must have a visible outline, because the scale divides by the
// size of their bounds.
void drawLetters(Grid& g, const QColor& c, const QString& letters, qreal width) {
    g.fill(c);
    g.p().drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2.5, 2.5);
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(100);
    QPainterPath text;
    text.addText(0, 0, font, letters);
    const QRectF bounds = text.boundingRect();
    // The smaller ratio wins, so the text fits both ways. With bounds of 200 by 75 and a width of
    // 11 the choice is between 0.055 and about 0.107, and 0.055 is taken.
    const qreal scale = std::min(width / bounds.width(), 8.0 / bounds.height());
    QTransform fit;
    // QTransform applies the later call to the points first: they are scaled, then moved. With the
    // bounds' centre at x = 100 and a scale of 0.055 the shift is 2.5, and 100 * 0.055 + 2.5 lands
    // on 8, the middle of the grid.
    fit.translate(8 - bounds.center().x() * scale, 8 - bounds.center().y() * scale);
    fit.scale(scale, scale);
    g.p().setPen(Qt::NoPen);
    g.fill(Qt::white);
    g.p().drawPath(fit.map(text));
}

void drawStopwatch(Grid& g, const QColor& c) {
    drawClock(g, c);
    g.fill(c);
    g.outline(0.8);
    // The button fills the space above the clock face, whose circle starts at y = 2.
    g.p().drawRect(QRectF(6.8, 0.3, 2.4, 1.7));
}

// Expects a fresh Grid, since the routines rely on its starting pen. The switch has no default, so
// a compiler can warn when a new Glyph has no case.
void drawGlyph(Grid& g, const Look& look) {
    const QColor& c = look.colour;
    switch (look.glyph) {
        case Glyph::None:
            return;
        case Glyph::Circle:
            return drawCircle(g, c);
        case Glyph::Bars:
            return drawBars(g, c);
        case Glyph::Document:
            return drawDocument(g, c);
        case Glyph::Envelope:
            return drawEnvelope(g, c);
        case Glyph::Tag:
            return drawTag(g, c);
        case Glyph::Squares:
            return drawSquares(g, c);
        case Glyph::Monitor:
            return drawMonitor(g, c);
        case Glyph::Folder:
            return drawFolder(g, c);
        case Glyph::Globe:
            return drawGlobe(g, c);
        case Glyph::Box:
            return drawBox(g, false, c);
        case Glyph::BoxTicked:
            return drawBox(g, true, c);
        case Glyph::Play:
            return drawPlay(g, c);
        case Glyph::Stop:
            return drawStop(g, c);
        case Glyph::Lock:
            return drawLock(g, false, c);
        case Glyph::Unlock:
            return drawLock(g, true, c);
        case Glyph::Warning:
            return drawWarning(g, c);
        case Glyph::Bell:
            return drawBell(g, c);
        case Glyph::Reset:
            return drawReset(g, c);
        case Glyph::Pause:
            return drawPause(g, c);
        case Glyph::Cross:
            return drawCross(g, c);
        case Glyph::Check:
            return drawCheck(g, c);
        case Glyph::Dash:
            return drawDash(g, c);
        case Glyph::Terminal:
            return drawTerminal(g, c);
        case Glyph::List:
            return drawList(g, c);
        case Glyph::Gear:
            return drawGear(g, c);
        case Glyph::Card:
            return drawCard(g, c, false);
        case Glyph::DemoCard:
            // A demo card is always blue, so a change of its colour belongs here and not in
            // lookOf; the yellow star tells it from a plain card.
            return drawCard(g, kBlue, true);
        case Glyph::Info:
            return drawInfo(g, c);
        case Glyph::Table:
            return drawTable(g, c);
        case Glyph::Cylinder:
            return drawCylinder(g, c);
        case Glyph::Clock:
            return drawClock(g, c);
        case Glyph::Printer:
            return drawPrinter(g, c);
        case Glyph::Gauge:
            return drawGauge(g, c);
        case Glyph::Magnifier:
            return drawMagnifier(g, c);
        case Glyph::Tree:
            return drawTree(g, c);
        case Glyph::Chip:
            return drawChip(g, c);
        case Glyph::Disk:
            return drawDisk(g, c);
        case Glyph::Network:
            return drawNetwork(g, c);
        case Glyph::Memory:
            return drawMemory(g, c);
        case Glyph::Brick:
            return drawBrick(g, c);
        case Glyph::Person:
            return drawPerson(g, c);
        case Glyph::Server:
            return drawServer(g, c);
        case Glyph::Device:
            return drawDevice(g, c);
        case Glyph::Wave:
            return drawWave(g, c);
        case Glyph::MailOut:
            return drawMail(g, c, true);
        case Glyph::MailIn:
            return drawMail(g, c, false);
        case Glyph::Product:
            return drawLetters(g, c, "Q", 8);
        case Glyph::Stopwatch:
            return drawStopwatch(g, c);
        case Glyph::SapBox:
            return drawLetters(g, c, "SAP", 11);
    }
}

// Renders at the size and pixel ratio the view asks for, so icons stay sharp at any scale.
class ImageEngine : public QIconEngine {
  public:
    explicit ImageEngine(int number) : number_(number) {}
    // Only the disabled mode looks different: the same picture at 45 percent opacity. Selected and
    // active modes look like the normal one, and the on or off state is ignored.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        if (mode == QIcon::Disabled) painter->setOpacity(0.45);
        drawImage(*painter, rect, number_);
    }
    // The number is the engine's whole state, so a new engine with the same number is a full copy.
    // QIcon owns the result.
    QIconEngine* clone() const override { return new ImageEngine(number_); }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // The size is in logical units and the pixmap in device pixels: 16 by 16 at a scale of 2
        // gives 32 by 32 pixels.
        QPixmap pixmap(size * scale);
        // Has to be set before the painter is opened, so that painting a rect of the logical size
        // fills all the pixels.
        pixmap.setDevicePixelRatio(scale);
        // A new pixmap has undefined content, and the glyphs leave parts of it unpainted.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

  private:
    int number_;
};

// ---- Side menu and diagram ----

struct ShellLook {
    // Drawn in its own colour when normal or highlighted; drawShellPicture greys its copy for the
    // resting state.
    Look icon;
    const char* word;  // the word under a diagram picture; nullptr for side-menu pictures
};

// The word decides the layout as well as the caption: with nullptr the icon fills the tile,
// otherwise it shrinks to make room for the text. Unlisted numbers give the None glyph and are not
// drawn.
ShellLook shellLook(int number) {
    switch (number) {
        case shell::MenuProfiles:
            return {{Glyph::Card, kBlue}, nullptr};
        case shell::MenuDetails:
            return {{Glyph::Magnifier, kBlue}, nullptr};
        case shell::MenuRouter:
            return {{Glyph::Network, kTeal}, nullptr};
        case shell::MenuSystems:
            return {{Glyph::Cylinder, kNavy}, nullptr};
        case shell::MenuExit:
            return {{Glyph::Reset, kMaroon}, nullptr};
        case shell::MenuS7Info:
            return {{Glyph::Info, kTeal}, nullptr};
        case shell::MenuS7Descriptions:
            return {{Glyph::Document, kTeal}, nullptr};
        case shell::MenuPrtgServer:
            return {{Glyph::Tree, kNavy}, nullptr};
        case shell::MenuDashboards:
            return {{Glyph::Squares, kGreen}, nullptr};
        case shell::MenuLogs:
            return {{Glyph::List, kBrown}, nullptr};
        // The four tools share one glyph and are told apart by colour. The S7 entries of this
        // switch are teal and the SNMP entries purple, so a new picture for either should keep to
        // that.
        case shell::ToolSap:
            return {{Glyph::Product, kNavy}, "SAP-Quandrel"};
        case shell::ToolS7:
            return {{Glyph::Product, kTeal}, "SPS-Quandrel"};
        case shell::ToolSnmp:
            return {{Glyph::Product, kPurple}, "Snmp-Quandrel"};
        case shell::ToolPrtg:
            return {{Glyph::Product, kGreen}, "PRTG-Quandrel"};
        case shell::MonitorPrtg:
            return {{Glyph::Monitor, kGreen}, "PRTG"};
        case shell::MonitorOrion:
            return {{Glyph::Monitor, kOrange}, "Orion"};
        case shell::MonitorWhatsUp:
            return {{Glyph::Monitor, kBlue}, "WhatsUp Gold"};
        case shell::MonitorAny:
            return {{Glyph::Monitor, kAqua}, "Monitoring"};
        case shell::MonitorObjects:
            return {{Glyph::Squares, kBlue}, "Objects"};
        case shell::MonitorDashboard:
            return {{Glyph::Squares, kGreen}, "Orv(s)"};
        case shell::Graphics:
            return {{Glyph::Bars, kGreen}, "Graphics"};
        case shell::ProfileSap:
            return {{Glyph::Card, kBlue}, "SAP Profile"};
        case shell::ProfileS7:
            return {{Glyph::Card, kTeal}, "SPS Profile"};
        case shell::ProfileSnmp:
            return {{Glyph::Card, kPurple}, "Snmp Profile"};
        case shell::ProfilePrtg:
            return {{Glyph::Card, kGreen}, "PRTG Profile"};
        case shell::SensorSap:
            return {{Glyph::Gauge, kBlue}, "Sensor"};
        case shell::SensorS7:
            return {{Glyph::Gauge, kTeal}, "Sensor"};
        case shell::SensorSnmp:
            return {{Glyph::Gauge, kPurple}, "Sensor"};
        case shell::SensorPrtg:
            return {{Glyph::Gauge, kGreen}, "API"};
        case shell::Notification:
            return {{Glyph::MailOut, kOrange}, "Mail / SMS"};
        case shell::RangesSap:
            return {{Glyph::List, kBlue}, "Basics"};
        case shell::RangesS7:
            return {{Glyph::List, kTeal}, "Basics"};
        case shell::RangesSnmp:
            return {{Glyph::List, kPurple}, "Basics"};
        case shell::RangesPrtg:
            return {{Glyph::Folder, kOrange}, "Probes"};
        case shell::SystemSap:
            return {{Glyph::Server, kNavy}, "SAP R/3"};
        case shell::SystemS7:
            return {{Glyph::Chip, kTeal}, "S7 PLC"};
        case shell::SystemSnmp:
            return {{Glyph::Device, kPurple}, "Snmp Device"};
        case shell::SystemPrtg:
            return {{Glyph::Server, kGreen}, "PRTG Server"};
        case shell::WorkloadSap:
            return {{Glyph::Cylinder, kBlue}, "Workload"};
        case shell::WorkloadS7:
            return {{Glyph::Memory, kTeal}, "Buffers"};
        case shell::WorkloadSnmp:
            return {{Glyph::Memory, kPurple}, "Buffers"};
        case shell::WorkloadPrtg:
            return {{Glyph::Device, kGreen}, "Devices"};
        default:
            return {{}, nullptr};
    }
}

// qGray weighs the channels by perceived brightness: kGreen becomes 103. Lightening by 20 percent
// then lifts it to about 124, so that resting icons look pale and not dark.
QColor desaturated(const QColor& colour) {
    const int grey = qGray(colour.rgb());
    return QColor(grey, grey, grey).lighter(120);
}

// Only the highlighted state has a face of its own; a resting tile uses the normal one and gets
// its faded look from the opacity the caller has set.
void drawTile(QPainter& painter, const QRectF& rect, ShellState state) {
    QLinearGradient face(rect.topLeft(), rect.bottomLeft());
    if (state == ShellState::Highlighted) {
        face.setColorAt(0, QColor(0xFF, 0xF6, 0xC8));
        face.setColorAt(1, QColor(0xFF, 0xE0, 0x8A));
        painter.setPen(QPen(QColor(0xC8, 0x8A, 0x10), 1.2));
    } else {
        face.setColorAt(0, QColor(0xFB, 0xFB, 0xFB));
        face.setColorAt(1, QColor(0xE2, 0xE6, 0xEC));
        painter.setPen(QPen(QColor(0xA8, 0xAE, 0xB8), 1));
    }
    painter.setBrush(face);
    // The inset of half a unit keeps a 1-unit border inside the rect instead of straddling its
    // edge.
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
}

void drawDiagramLinks(QPainter& painter, const QRectF& rect) {
    // The areas lie on a 3 x 3 grid; the lines join the program, profile, sensor and system.
    const qreal columnStep = (rect.width() - 104) / 2;
    // 52 and 33 are the halves of 104 and 66, so the outer centres keep that distance from the
    // edges. In a 504 by 366 rect at the origin the steps are 200 and 150, and column 1, row 2 has
    // its centre at (252, 333).
    const qreal rowStep = (rect.height() - 66) / 2;
    const auto centre = [&](int column, int row) {
        return QPointF(rect.x() + 52 + column * columnStep, rect.y() + 33 + row * rowStep);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x8A, 0x9A, 0xB4), 2, Qt::DashLine, Qt::RoundCap));
    // Each entry is column, row, column, row. The first six run along the three rows; then come
    // three verticals and one diagonal.
    const int links[][4] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {0, 1, 1, 1}, {1, 1, 2, 1}, {0, 2, 1, 2},
                            {1, 2, 2, 2}, {0, 0, 0, 1}, {2, 0, 2, 1}, {1, 1, 1, 2}, {2, 1, 1, 2}};
    // The lines run from centre to centre, so the pictures have to be painted after them to cover
    // the ends.
    for (const auto& link : links) painter.drawLine(centre(link[0], link[1]), centre(link[2], link[3]));
    painter.restore();
}

void drawWord(QPainter& painter, const QRectF& rect, const QString& word, ShellState state) {
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(11);
    QFontMetricsF metrics(font);
    // Shrinks the font a pixel at a time from 11 until the word fits, but not below 7; a word
    // still too wide is drawn at 7 all the same.
    while (font.pixelSize() > 7 && metrics.horizontalAdvance(word) > rect.width()) {
        font.setPixelSize(font.pixelSize() - 1);
        // Metrics keep the font they were built with, so they are rebuilt after each change;
        // otherwise the loop would go on down to 7 every time.
        metrics = QFontMetricsF(font);
    }
    // Font and pen are not put back here; the save and restore in drawShellPicture take care of
    // that.
    painter.setFont(font);
    painter.setPen(state == ShellState::Highlighted ? QColor(0x00, 0x00, 0x00) : QColor(0x25, 0x3C, 0x7C));
    painter.drawText(rect, Qt::AlignCenter, word);
}

}  // namespace

// The look is checked before the Grid is made, so the painter is left untouched for a number
// without a picture.
void drawImage(QPainter& painter, const QRectF& rect, int number) {
    const Look look = lookOf(number);
    if (look.glyph == Glyph::None) return;
    Grid grid(painter, rect);
    drawGlyph(grid, look);
}

QIcon imageIcon(int number) {
    // One slot for each number from 0 to LastSmall, filled on first use and kept until the program
    // ends. The slots are filled without a lock, so calls belong on the GUI thread.
    static std::array<QIcon, img::LastSmall + 1> cache;
    // The range test also guards the array index below. Numbers without a look get a null icon and
    // take no slot.
    if (number < 0 || number > img::LastSmall || lookOf(number).glyph == Glyph::None) return {};
    QIcon& icon = cache[static_cast<std::size_t>(number)];
    // QIcon takes ownership of the engine. The icon returned is a cheap copy that shares it.
    if (icon.isNull()) icon = QIcon(new ImageEngine(number));
    return icon;
}

void drawShellPicture(QPainter& painter, const QRectF& rect, int number, ShellState state) {
    // The links are a backdrop, not a tile: they have no look, no word and no state, so they leave
    // before the lookup.
    if (number == shell::DiagramLinks) return drawDiagramLinks(painter, rect);
    ShellLook look = shellLook(number);
    if (look.icon.glyph == Glyph::None) return;
    // Changes the local copy only. The grey here and the opacity below together make up the
    // resting look.
    if (state == ShellState::Resting) look.icon.colour = desaturated(look.icon.colour);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Set after save, so restore ends it, and before drawTile, so the tile, the icon and the word
    // all fade.
    if (state == ShellState::Resting) painter.setOpacity(0.55);
    drawTile(painter, rect, state);
    if (look.word) {
        const qreal side = 30;
        // The icon is centred across the tile, 7 units from the top. In a 104 by 66 tile it starts
        // at x = 37 and ends at y = 37, which leaves the word a box 98 wide and 23 high, starting
        // at (3, 40).
        const QRectF icon(rect.center().x() - side / 2, rect.y() + 7, side, side);
        {
            // The inner block ends the Grid before the word is drawn. Otherwise the word's box,
            // given in tile coordinates, would go through the 16-unit scaling too.
            Grid grid(painter, icon);
            drawGlyph(grid, look.icon);
        }
        drawWord(painter,
                 QRectF(rect.x() + 3, icon.bottom() + 3, rect.width() - 6, rect.bottom() - icon.bottom() - 6),
                 QString::fromLatin1(look.word), state);
    } else {
        // This Grid ends with its branch, before the final restore, so the saves and restores stay
        // properly nested.
        Grid grid(painter, rect.adjusted(5, 5, -5, -5));
        drawGlyph(grid, look.icon);
    }
    painter.restore();
}

}  // namespace q::gui
