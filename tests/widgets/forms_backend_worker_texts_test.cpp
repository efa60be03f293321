// The cheap text paths a generation worker uses: PeekText (an edit box read
// from a copy the UI thread keeps current) and PostText (progress texts, of
// which only the latest waits in the queue).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QVBoxLayout>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/forms.h"
#include "widgets/qt_forms_backend.h"
#include "platform/qt_text.h"
#include "platform/worker_thread.h"
#include "support/deadline.h"

namespace {

const std::string kWindow = "文字窗口";

class WorkerTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    widgets::InstallQtFormsBackend();
    window_ = std::make_unique<QWidget>();
    window_->setObjectName(QStringLiteral(u"文字窗口"));
    auto* layout = new QVBoxLayout(window_.get());
    edit_ = new QLineEdit;
    edit_->setObjectName(QStringLiteral(u"编辑框_姓氏"));
    layout->addWidget(edit_);
    progress_ = new QLineEdit;
    progress_->setObjectName(QStringLiteral(u"编辑框_进度"));
    layout->addWidget(progress_);
  }

  // Runs `routine` on a worker while this thread processes no events, then
  // delivers what the worker queued.
  static void RunWithoutEvents(std::function<void()> routine) {
    platform::WorkerThread worker;
    worker.Start(std::move(routine));
    while (worker.Running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    worker.WaitProcessingEvents();
    QCoreApplication::processEvents();
  }

  std::unique_ptr<QWidget> window_;
  QLineEdit* edit_ = nullptr;
  QLineEdit* progress_ = nullptr;
};

TEST_F(WorkerTextsTest, PeekTextFollowsTheEditBoxAndItsReplacement) {
  edit_->setText(QStringLiteral(u"张"));
  std::atomic<int> step{0};
  std::string seen[3];
  platform::WorkerThread worker;
  worker.Start([&] {
    for (int i = 0; i < 3; ++i) {
      seen[i] = forms::PeekText(kWindow, "编辑框_姓氏");
      step = 2 * i + 1;
      while (i < 2 && step == 2 * i + 1) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  platform::WaitProcessingEvents([&] { return step == 1; });
  edit_->setText(QStringLiteral(u"欧阳"));  // the program's change
  step = 2;
  platform::WaitProcessingEvents([&] { return step == 3; });
  // A new window with the same names: the copy of the old box goes with it.
  window_ = std::make_unique<QWidget>();
  window_->setObjectName(QStringLiteral(u"文字窗口"));
  auto* replacement = new QLineEdit(QStringLiteral(u"李"), window_.get());
  replacement->setObjectName(QStringLiteral(u"编辑框_姓氏"));
  step = 4;
  worker.WaitProcessingEvents();
  EXPECT_EQ(seen[0], "张");
  EXPECT_EQ(seen[1], "欧阳");
  EXPECT_EQ(seen[2], "李");
}

TEST_F(WorkerTextsTest, PostTextKeepsOnlyTheLatestAndTheLastWrittenTextStays) {
  int changes = 0;
  QObject::connect(progress_, &QLineEdit::textChanged, [&] { ++changes; });
  RunWithoutEvents([] {
    for (int i = 0; i < 10000; ++i) forms::PostText(kWindow, "编辑框_进度", std::to_string(i));
  });
  EXPECT_EQ(progress_->text(), QStringLiteral("9999"));
  EXPECT_EQ(changes, 1);

  // Shown at most every 50 ms, but the latest is shown in the end without
  // anyone asking, and at once when the control is read.
  RunWithoutEvents([] { forms::PostText(kWindow, "编辑框_进度", "甲"); });
  QDeadlineTimer deadline(kHangDeadline);
  platform::WaitProcessingEvents([&] { return progress_->text() == QStringLiteral(u"甲") || deadline.hasExpired(); });
  EXPECT_EQ(progress_->text(), QStringLiteral(u"甲"));
  RunWithoutEvents([] { forms::PostText(kWindow, "编辑框_进度", "乙"); });
  EXPECT_EQ(forms::GetText(kWindow, "编辑框_进度"), "乙");

  struct Case {
    std::vector<std::pair<bool, std::string>> writes;  // (posted, text), in order
    const char16_t* stays;
  } cases[] = {
      {{{true, "甲"}, {false, "乙"}}, u"乙"},
      {{{true, "甲"}, {false, "乙"}, {true, "丙"}}, u"丙"},
      {{{false, "甲"}, {true, "乙"}, {true, "丙"}, {false, "丁"}}, u"丁"},
  };
  for (const Case& c : cases) {
    RunWithoutEvents([&] {
      for (const auto& [posted, text] : c.writes) {
        if (posted) {
          forms::PostText(kWindow, "编辑框_进度", text);
        } else {
          forms::SetText(kWindow, "编辑框_进度", text);
        }
      }
    });
    EXPECT_EQ(forms::GetText(kWindow, "编辑框_进度"), platform::ToGbk(QString::fromUtf16(c.stays)));
  }
}

}  // namespace
