/*
 * Builds the candidate-names window: one list, an export button and a context menu whose only
 * action deletes the selected row. The right-click handler finds the window by its object name to
 * pop up that menu. The delete handler renumbers the rows that remain. The close handler hides the
 * window and refuses the close, so the window and its list are kept.
 */
#include "ui/lists/candidate_names_window.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QVBoxLayout>

#include "controls/candidate_window_controls.h"
#include "engine/generation/name_list_row.h"
#include "platform/forms.h"
#include "widgets/control_lookup.h"
#include "platform/qt_text.h"
#include "ui/generation/list_exports.h"
#include "ui/lists/name_list_details.h"
#include "ui/texts.h"
#include "ui/widget_factory.h"

using namespace candidate_controls;

namespace {

// A top-level window with no parent. The menu is a public member so the right-click handler can
// reach it once it has found the window.
class CandidateNamesWindow : public QWidget {
 public:
  CandidateNamesWindow() : QWidget(nullptr, Qt::Window) {
    // The name lookup and the forms calls find the window by this object name, so it must match
    // kCandidateWindow.
    setObjectName(platform::FromGbk(kCandidateWindow));
    setWindowTitle(QStringLiteral(u"备选名字"));
    resize(744, 382);
    auto* layout = new QVBoxLayout(this);
    auto* group_content = new QWidget;
    auto* group_layout = new QVBoxLayout(group_content);
    group_layout->setContentsMargins(0, 0, 0, 0);
    group_layout->addWidget(NamedList(kCandidateList, NameListColumns(),
                                      &OnCandidateListDoubleClicked, &OnCandidateListRightClicked));
    group_layout->addWidget(
        NamedButton(kCandidateExport, QStringLiteral(u"导出列表"), &OnCandidateExportClicked),
        0, Qt::AlignLeft);
    layout->addWidget(
        Group(QStringLiteral(u"姓名列表(双击姓名可查看详细解释,右键点击姓名可以删除不要的记录)"), group_content));
    // The menu is parented to the window, so it is destroyed with it.
    menu_ = new QMenu(platform::FromGbk(kCandidateMenu), this);
    menu_->setObjectName(platform::FromGbk(kCandidateMenu));
    QAction* remove = menu_->addAction(platform::FromGbk(kRemoveItem));
    remove->setObjectName(platform::FromGbk(kRemoveItem));
    connect(remove, &QAction::triggered, [] { OnDeleteCandidateSelected(); });
    OnCandidateWindowCreated();
  }

  QMenu* menu_;

 protected:
  void closeEvent(QCloseEvent* event) override {
    // OnCandidateWindowClosing returns false, so the close is ignored and the window survives
    // hidden.
    if (OnCandidateWindowClosing()) event->accept();
    else event->ignore();
  }
};

}  // namespace

QWidget* LoadCandidateNamesWindow() { return new CandidateNamesWindow; }

void OnCandidateListRightClicked() {
  // The cast yields null when no window or a different widget carries that name, and then no menu
  // is shown.
  auto* window = dynamic_cast<CandidateNamesWindow*>(
      widgets::FindWindowByName(platform::FromGbk(kCandidateWindow)));
  if (window != nullptr) window->menu_->popup(QCursor::pos());
}

void OnDeleteCandidateSelected() {
  const int row = forms::ListSelectedRow(kCandidateWindow, kCandidateList);
  // A row with an empty full name is left in place.
  if (row < 0 || forms::ListGetCell(kCandidateWindow, kCandidateList, row, name_list_columns::kFullName).empty()) {
    return;
  }
  forms::ListDeleteRow(kCandidateWindow, kCandidateList, row);
  const int count = forms::ListRowCount(kCandidateWindow, kCandidateList);
  // Deleting the second of three rows turns the numbers 1, 3 into 1, 2.
  for (int i = 1; i <= count; ++i) {
    forms::ListSetCell(kCandidateWindow, kCandidateList, i - 1, 0, std::to_string(i));
  }
}

bool OnCandidateWindowClosing() {
  forms::SetVisible(kCandidateWindow, "", false);
  return false;
}

void OnCandidateWindowCreated() {}
