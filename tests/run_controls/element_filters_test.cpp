// The master logic of the four element-filter rows.
#include <QCheckBox>

#include "controls_fixture.h"

namespace {

const char* const kMasters[4] = {"选择框_第二个字五行限定", "选择框_第三个字五行限定", "选择框_所有字必带五行",
                                 "选择框_所有字不能带五行"};
const char* const kElements[] = {"选择框_金", "选择框_木", "选择框_水", "选择框_火", "选择框_土"};

// Whether all five element boxes of `row` are enabled (false when all are
// disabled; a mixed row fails the test).
bool RowEnabled(int row) {
  int enabled = 0;
  for (const char* element : kElements) enabled += forms::IsEnabled("TalvoRarUzuMain", element + std::to_string(row));
  EXPECT_TRUE(enabled == 0 || enabled == 5) << "row " << row;
  return enabled == 5;
}

TEST_F(ControlsTest, FilterMastersExcludeEachOtherAndSwitchOnlyTheirOwnRow) {
  StartWindow();
  auto master = [](int row) {
    return widgets::FindControlAs<QCheckBox>(QStringLiteral("TalvoRarUzuMain"), platform::FromGbk(kMasters[row]));
  };
  for (int row = 0; row < 4; ++row) ASSERT_NE(master(row), nullptr);
  for (int row = 0; row < 4; ++row) EXPECT_FALSE(RowEnabled(row));
  EXPECT_TRUE(master(2)->isChecked());

  struct Step {
    int click;
    bool checked[4];
    bool enabled[4];
  } steps[] = {
      {0, {1, 0, 0, 0}, {1, 0, 0, 0}},  // a position master unchecks both all-character masters
      {1, {1, 1, 0, 0}, {1, 1, 0, 0}},  // the two position masters go together
      {0, {0, 1, 0, 0}, {0, 1, 0, 0}},  // unchecking disables the own row only
      {3, {0, 0, 0, 1}, {0, 1, 0, 1}},  // row 1 keeps its enabling though its master is off
      {2, {0, 0, 1, 0}, {0, 1, 1, 1}},  // row 3 stays enabled until its own master's handler
      {2, {0, 0, 0, 0}, {0, 1, 0, 1}},
      {1, {0, 1, 0, 0}, {0, 1, 0, 1}},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    master(steps[i].click)->click();
    for (int row = 0; row < 4; ++row) {
      EXPECT_EQ(master(row)->isChecked(), steps[i].checked[row]) << "step " << i << " master " << row;
      EXPECT_EQ(RowEnabled(row), steps[i].enabled[row]) << "step " << i << " row " << row;
      EXPECT_TRUE(master(row)->isEnabled());
    }
  }
  // The element boxes kept their states throughout.
  for (const char* element : kElements) {
    EXPECT_TRUE(forms::IsChecked(Main(), element + std::string("2")));
    EXPECT_FALSE(forms::IsChecked(Main(), element + std::string("3")));
  }
}

TEST_F(ControlsTest, ElementBoxesKeepTheirStateWhileTheirMasterIsOff) {
  StartWindow();
  auto click = [](const char* name) {
    widgets::FindControlAs<QCheckBox>(QStringLiteral("TalvoRarUzuMain"), platform::FromGbk(name))->click();
  };
  click("选择框_所有字不能带五行");
  click("选择框_火3");
  click("选择框_所有字不能带五行");  // off: row 3 disabled, 火 stays ticked
  EXPECT_FALSE(RowEnabled(3));
  EXPECT_TRUE(forms::IsChecked(Main(), "选择框_火3"));
  click("选择框_所有字不能带五行");
  EXPECT_TRUE(RowEnabled(3));
  EXPECT_TRUE(forms::IsChecked(Main(), "选择框_火3"));
  EXPECT_FALSE(forms::IsChecked(Main(), "选择框_金3"));
}

}  // namespace
