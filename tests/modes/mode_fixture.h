// The naming modes run on the test's own thread (GenerateNames) against a
// fake main window and a small in-memory name database whose 81 numbers have
// differing luck words, so that scores differ.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_fixture.h"

class ModeTest : public ::testing::Test {
 protected:
  ModeTest();

  // Adds each character with some strokes and an element (usable).
  void AddUsable(const std::vector<std::string>& characters);

  // The main window's inputs: family name, sex, name length ("二字"/"一字"),
  // and the checked mode radio button.
  void SetInputs(const std::string& surname, const std::string& sex, int name_length, const std::string& mode_radio);

  // Runs one generation run on this thread.
  void Run();

  RunFixture run_;
};

// The GBK text `text` split into its characters.
std::vector<std::string> Characters(const std::string& text);
