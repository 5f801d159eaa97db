#pragma once
// A scripted walk through the real window, for the GUI smoke test: it runs only when the
// environment variable QUANDREL_GUI_WALK names a script file. One command a line:
//   click NAME        press and release the mouse on the control's widget (bar buttons by number)
//   hover NAME        the mouse enters the control's widget
//   select NAME ROW.. select rows of a list (0-based), as a click on them does
//   shot FILE         save a picture of the window (relative to the script's folder)
//   check FILE        write one line for every visible caption that does not fit its control and
//                     every pair of visible neighbours that overlap; an empty file means clean
//   close             close the window
#include <QObject>
#include <QString>
#include <QStringList>

namespace q::gui {

class WindowView;

class Walk : public QObject {
  public:
    // Starts the walk named by the environment, if any; returns it (the caller keeps it alive).
    static Walk* fromEnvironment(WindowView& view, QObject* parent);

  private:
    Walk(WindowView& view, QString folder, QStringList commands, QObject* parent);
    void next();
    void run(const QString& command, const QString& argument);
    QString resolve(const QString& file) const;

    WindowView& view_;
    QString folder_;
    QStringList commands_;
    int position_ = 0;
};

// The layout findings the walk's "check" writes: clipped captions and overlapping controls.
QStringList layoutFindings(WindowView& view);

}  // namespace q::gui
