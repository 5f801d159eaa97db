#pragma once
// What the GUI tests share: the one application object and the check that a font is installed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

namespace q::test {

// The application of this test process, on the offscreen platform unless told otherwise.
QApplication& guiApplication();

// Success when the font resolves to the family it asks for first; otherwise a failure that names the
// Debian package to install, so a missing font never shows up as a pixel mismatch.
::testing::AssertionResult fontInstalled(const QFont& font, const char* package);

// The window's font, from fonts-liberation2.
::testing::AssertionResult windowFontInstalled();

}  // namespace q::test
